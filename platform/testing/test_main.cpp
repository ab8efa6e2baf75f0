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

class PerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "robottest-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) {
      tempDir = made;
      if (::chdir(tempDir.c_str()) != 0) tempDir.clear();
    }
    answerer = std::make_unique<platform::ScriptedAnswerer>();
    answerer->onUnexpected = [](const platform::BoxRecord& box) {
      ADD_FAILURE() << "unexpected message box: caption \"" << box.caption << "\" text \"" << box.text
                    << "\" style 0x" << std::hex << box.style;
    };
    (void)info;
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

platform::ScriptedAnswerer& Boxes() { return *answerer; }
const std::string& TempDir() { return tempDir; }

}  // namespace robottest

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  robottest::startDir = std::filesystem::current_path().string();
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new robottest::PerTest);
  return RUN_ALL_TESTS();
}
