// Every test runs in a fresh temporary working folder (the system names many
// files relative to the working folder) with a scripted message-box answerer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <clocale>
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

// ROBOT_TEST_LOCALE names a locale (de_DE.UTF-8) that replaces the whole C
// locale after Qt has set it up, the way a desktop in that language does, so
// that the tests see what such a user sees. A missing locale is made with
// localedef (one test process at a time); when that is impossible every test
// is skipped with the reason.
class NumberLocale : public ::testing::Environment {
 public:
  explicit NumberLocale(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    if (std::setlocale(LC_ALL, name_.c_str())) return;
    Make();
    if (!std::setlocale(LC_ALL, name_.c_str())) GTEST_SKIP() << "locale " << name_ << " cannot be made here";
  }

 private:
  void Make() const {
    const std::string lang = name_.substr(0, name_.find('.'));
    const std::string charset = name_.find('.') == std::string::npos ? "UTF-8" : name_.substr(name_.find('.') + 1);
    int lock = ::open("/tmp/robottest-localedef.lock", O_CREAT | O_RDWR, 0666);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    // Into the system's locales as root, else into a folder of our own.
    const std::string own = "/tmp/robottest-locales";
    for (const std::string& target : {name_, own + "/" + name_}) {
      if (target != name_) {
        std::filesystem::create_directories(own);
        ::setenv("LOCPATH", own.c_str(), 1);
      }
      if (std::setlocale(LC_ALL, name_.c_str())) break;
      const std::string command =
          "localedef -i '" + lang + "' -f '" + charset + "' '" + target + "' >/dev/null 2>&1";
      // localedef answers 1 for mere warnings; what counts is whether the locale is there.
      [[maybe_unused]] int made = std::system(command.c_str());
      if (std::setlocale(LC_ALL, name_.c_str())) break;
    }
    if (lock >= 0) ::close(lock);
  }
  std::string name_;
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
    if (const char* locale = std::getenv("ROBOT_TEST_LOCALE"); locale && *locale)
      ::testing::AddGlobalTestEnvironment(new robottest::NumberLocale(locale));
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
