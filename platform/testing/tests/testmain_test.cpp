// The test main's own check that a test leaves the process as it found it:
// a test that leaves the program's language, the locale, the environment,
// the working folder or a window on the screen changed fails, naming what
// it left, and the tests after it find it put back. Seen from outside: this
// program runs itself again with tests that leave each of them changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/language.h"

namespace {

constexpr const char* kLeave = "ROBOTTEST_LEAVE";

// The tests that leave something behind run only in the second run.
class Leaving : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv(kLeave)) GTEST_SKIP() << "run by TestMain only";
  }
};

TEST_F(Leaving, TheProgramsLanguage) { platform::EnglishTexts() = !platform::EnglishTexts(); }
TEST_F(Leaving, TheLocale) {
  const std::string now = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, now == "C" ? "C.UTF-8" : "C");
}
TEST_F(Leaving, TheEnvironment) { ::setenv("ROBOTTEST_LEFT", "1", 1); }
TEST_F(Leaving, TheWorkingFolder) { ASSERT_EQ(::chdir("/"), 0); }
TEST_F(Leaving, AWindowOnTheScreen) {
  auto* w = new QWidget;  // left to the end of the process, as a careless test leaves it
  w->setWindowTitle("left open");
  w->show();
}

TEST_F(Leaving, ZFoundPutBack) {
  EXPECT_EQ(platform::EnglishTexts(), 0);
  EXPECT_EQ(std::getenv("ROBOTTEST_LEFT"), nullptr);
  EXPECT_NE(std::string(::get_current_dir_name()), "/");
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}

TEST(TestMain, ATestThatLeavesSomethingChangedFailsNamingItAndItIsPutBack) {
  std::array<char, 4096> self{};
  ASSERT_GT(::readlink("/proc/self/exe", self.data(), self.size() - 1), 0);
  const std::string command = std::string(kLeave) + "=1 LSAN_OPTIONS=detect_leaks=0 '" + self.data() +
                              "' --gtest_filter='Leaving.*' 2>&1";
  FILE* run = ::popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string output;
  std::array<char, 4096> chunk;
  while (size_t n = std::fread(chunk.data(), 1, chunk.size(), run)) output.append(chunk.data(), n);
  const int status = ::pclose(run);
  EXPECT_NE(status, 0) << output;
  for (const char* named : {"the program's language", "the locale", "the environment", "the working folder",
                            "the windows on the screen"})
    EXPECT_NE(output.find(std::string("the test left ") + named + " changed"), std::string::npos) << named << "\n"
                                                                                                   << output;
  EXPECT_NE(output.find("[       OK ] Leaving.ZFoundPutBack"), std::string::npos) << output;
}

}  // namespace
