// Every test runs in a fresh temporary working folder (the system names many
// files relative to the working folder) with a scripted message-box answerer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/testing/testing.h"

namespace robottest {
namespace {

std::unique_ptr<platform::ScriptedAnswerer> answerer;
std::string tempDir;
std::string startDir;

void InstallAnswerer() {
  answerer = std::make_unique<platform::ScriptedAnswerer>();
  answerer->onUnexpected = [](const platform::BoxRecord& box) {
    ADD_FAILURE() << "unexpected message box: caption \"" << box.caption << "\" text \"" << box.text
                  << "\" style 0x" << std::hex << box.style;
  };
}

class PerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    InstallAnswerer();
    (void)info;
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "robottest-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) {
      tempDir = made;
      if (::chdir(tempDir.c_str()) != 0) tempDir.clear();
      ::setenv("ROBOTTEST_DIR", tempDir.c_str(), 1);
    }
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    answerer.reset();
    if (::chdir(startDir.c_str()) != 0) return;
    if (!tempDir.empty() && !std::getenv("ROBOTTEST_KEEP")) {
      std::error_code ec;
      std::filesystem::remove_all(tempDir, ec);
    }
    tempDir.clear();
  }
};

}  // namespace

platform::ScriptedAnswerer& Boxes() {
  if (!answerer) InstallAnswerer();
  return *answerer;
}
const std::string& TempDir() { return tempDir; }

}  // namespace robottest

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A death test's child runs in its parent's folder, so the parent sees what it wrote.
  if (!GTEST_FLAG_GET(internal_run_death_test).empty()) {
    if (const char* dir = std::getenv("ROBOTTEST_DIR"); dir && ::chdir(dir) != 0) return 2;
  }
  robottest::startDir = std::filesystem::current_path().string();
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new robottest::PerTest);
  return RUN_ALL_TESTS();
}
