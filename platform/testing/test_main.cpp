// Every test runs in a fresh temporary working folder (the system names many
// files relative to the working folder) with a scripted message-box answerer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "platform/base/language.h"
#include "platform/owl/language.h"
#include "platform/testing/testing.h"

extern char** environ;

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

// What a test must leave as it found it, so that no test passes or fails
// for what ran before it: each is read at a test's start and end, and a test
// that changed one fails, naming it, and has it put back. What starting the
// program itself changes for good is only put back.
struct Kept {
  const char* name;
  std::string (*read)();
  void (*restore)(const std::string&);
  bool told = true;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The program's words, as the menus' language switches them.
std::string Language() { return std::to_string(platform::EnglishTexts()); }
void SetLanguage(const std::string& saved) { platform::EnglishTexts() = std::stoi(saved); }

// The toolkit's texts follow the language last asked for; the program asks
// for Japanese whenever it starts.
std::string ToolkitLanguage() { return owl::ToolkitText("ja", "en"); }
void SetToolkitLanguage(const std::string& saved) { owl::SetToolkitLanguage(saved == "ja" ? "ja" : ""); }

std::string Locale() {
  const char* c = std::setlocale(LC_ALL, nullptr);
  return std::string(c ? c : "") + "\n" + QLocale().name().toStdString();
}
void SetLocale(const std::string& saved) {
  const std::vector<std::string> lines = Lines(saved);
  std::setlocale(LC_ALL, lines.at(0).c_str());
  QLocale::setDefault(QLocale(QString::fromStdString(lines.size() > 1 ? lines[1] : "C")));
}

// One line each, sorted, so that the order things were made in does not count.
std::string Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// The folder each test gets is its own: only its name is left out.
std::string Environment() {
  std::vector<std::string> vars;
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, "ROBOTTEST_DIR=", 14) != 0) vars.emplace_back(*e);
  return Sorted(vars);
}
void SetEnvironment(const std::string& saved) {
  const std::vector<std::string> keep = Lines(saved);
  for (const std::string& now : Lines(Environment())) ::unsetenv(now.substr(0, now.find('=')).c_str());
  for (const std::string& v : keep) ::setenv(v.substr(0, v.find('=')).c_str(), v.substr(v.find('=') + 1).c_str(), 1);
}

std::string Folder() {
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}
void SetFolder(const std::string& saved) { [[maybe_unused]] int ignored = ::chdir(saved.c_str()); }

// Windows shown on the screen; a window the test left open is hidden.
std::string WindowName(const QWidget* w) {
  return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
}
std::string ShownWindows() {
  std::vector<std::string> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.push_back(WindowName(w));
  return Sorted(shown);
}
void HideWindows(const std::string& saved) {
  const std::vector<std::string> keep = Lines(saved);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && std::find(keep.begin(), keep.end(), WindowName(w)) == keep.end()) w->hide();
}

const Kept kKept[] = {
    {"the program's language", Language, SetLanguage},
    {"the toolkit's language", ToolkitLanguage, SetToolkitLanguage, false},
    {"the locale", Locale, SetLocale},
    {"the environment", Environment, SetEnvironment},
    {"the working folder", Folder, SetFolder},
    {"the windows on the screen", ShownWindows, HideWindows},
};

// The lines of one text that the other lacks.
std::string Missing(const std::string& from, const std::string& in) {
  const std::vector<std::string> others = Lines(in);
  const std::set<std::string> there(others.begin(), others.end());
  std::string lines;
  for (const std::string& line : Lines(from))
    if (!there.count(line)) lines += "\n    " + line;
  return lines;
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
    found_.clear();
    for (const Kept& k : kKept) found_.push_back(k.read());
  }
  // Runs before the result is printed: a failure here is the test's own.
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (size_t i = 0; i < found_.size(); ++i) {
      const Kept& k = kKept[i];
      const std::string left = k.read();
      if (left == found_[i]) continue;
      if (k.told)
        ADD_FAILURE() << "the test left " << k.name << " changed; it found:" << Missing(found_[i], left)
                      << "\n  and left:" << Missing(left, found_[i]);
      k.restore(found_[i]);
    }
    found_.clear();
    answerer.reset();
    if (::chdir(startDir.c_str()) != 0) return;
    if (!tempDir.empty() && !std::getenv("ROBOTTEST_KEEP")) {
      std::error_code ec;
      std::filesystem::remove_all(tempDir, ec);
    }
    tempDir.clear();
  }
  std::vector<std::string> found_;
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
