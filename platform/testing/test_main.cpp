// Every test runs in a fresh temporary working folder (the system names many
// files relative to the working folder) with a scripted message-box answerer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/testing/testing.h"

// Fontconfig keeps what its font fallback finds (Japanese texts in edit
// windows) until the process ends; the leak checker is not to count it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace robottest {
namespace {

std::unique_ptr<platform::ScriptedAnswerer> answerer;
std::string tempDir;
std::string startDir;

// Libraries may read files of the working folder when they are loaded and
// write them when they are unloaded, before and after main. So every test
// process starts in a folder of its own, made before any library loads, and
// the boxes shown outside main are recorded instead of shown.
char processDir[128];
std::vector<platform::BoxRecord>& OutsideBoxes() {
  static auto* boxes = new std::vector<platform::BoxRecord>;  // outlives every library
  return *boxes;
}
void RecordOutsideBoxes() {
  platform::SetBoxAnswerer([](const platform::BoxRecord& box) {
    OutsideBoxes().push_back(box);
    return platform::DefaultBoxAnswer(box.style);
  });
}
void EnterProcessFolder(int, char**, char**) {
  const char* tmp = std::getenv("TMPDIR");
  if (!tmp || !*tmp || std::strlen(tmp) > 80) tmp = "/tmp";
  std::snprintf(processDir, sizeof processDir, "%s/robottest-proc-XXXXXX", tmp);
  if (::mkdtemp(processDir) && ::chdir(processDir) == 0)
    RecordOutsideBoxes();
  else
    processDir[0] = 0;
}
__attribute__((section(".preinit_array"), used)) void (*enterProcessFolder)(int, char**, char**) = EnterProcessFolder;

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

const std::vector<platform::BoxRecord>& LoadTimeBoxes() { return OutsideBoxes(); }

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
  if (robottest::processDir[0] && robottest::startDir != robottest::processDir) {
    ::rmdir(robottest::processDir);
    robottest::processDir[0] = 0;
  }
  platform::SetBoxAnswerer(nullptr);
  int result;
  {
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new robottest::PerTest);
    result = RUN_ALL_TESTS();
  }
  // What the libraries write when they unload goes nowhere: the folder is
  // gone (their failure boxes are recorded, not shown).
  robottest::RecordOutsideBoxes();
  if (robottest::processDir[0]) {
    std::error_code ec;
    std::filesystem::remove_all(robottest::processDir, ec);
  }
  return result;
}
