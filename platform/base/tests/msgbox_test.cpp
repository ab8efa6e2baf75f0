/*
 * Checks where a message box gets its answer: from the style's default button, from answers pushed
 * in advance, from a box waiting in its own event loop, or, with no answerer set, from the default
 * button again. The answerer is shared by the whole process, so the test that takes it out puts it
 * back. The last test loads libraries by name and calls through a function it looked up.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/base/module.h"
#include "platform/base/msgbox.h"
#include "platform/testing/testing.h"

namespace {

TEST(MessageBoxService, DefaultButtonsFollowTheStyle) {
  struct Case {
    UINT style;
    int want;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first
  };
  for (const Case& c : cases) EXPECT_EQ(platform::DefaultBoxAnswer(c.style), c.want) << c.style;
}

TEST(MessageBoxService, ScriptedAnswersAreRecordedInOrder) {
  robottest::Boxes().Push(IDNO);
  EXPECT_EQ(MessageBox(nullptr, "text", "caption", MB_YESNO | MB_ICONQUESTION), IDNO);
  {
    // While it lives, this answerer takes the boxes in place of the outer one. Nothing is pushed
    // to it, so it has to allow unscripted boxes, which the default button then answers.
    platform::ScriptedAnswerer inner;
    inner.AllowUnscripted();
    EXPECT_EQ(MessageBox(nullptr, "inner", "c", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(inner.Boxes().size(), 1u);
  }
  // Still one: the inner box was recorded by the inner answerer alone.
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "caption");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].style, MB_YESNO | MB_ICONQUESTION);
}

// Answered as a user: the box waits in its own loop, so what was posted
// meanwhile runs first, even a second box, which takes the next answer and
// is answered before the first.
TEST(MessageBoxService, BoxesAnsweredAsAUserRunWhatWasPostedMeanwhile) {
  robottest::AnswerBoxesAsUser();
  robottest::Boxes().Push(IDNO);
  robottest::Boxes().Push(IDRETRY);
  int inner = 0;
  bool innerFirst = false;
  // Queued before the outer box opens, this can run only when that box's loop turns.
  QTimer::singleShot(0, [&] {
    inner = MessageBox(nullptr, "inner", "c", MB_RETRYCANCEL);
    // The inner box has been answered by now, so a count of one means the outer box is still open.
    innerFirst = platform::OpenBoxCount() == 1;
  });
  EXPECT_EQ(MessageBox(nullptr, "outer", "c", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(inner, IDRETRY);
  EXPECT_TRUE(innerFirst);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  EXPECT_EQ(robottest::Boxes().Boxes()[1].text, "inner");
}

TEST(MessageBoxService, WithoutAnswererTheDefaultButtonAnswersAndStderrGetsTheText) {
  platform::BoxAnswerer saved = platform::SetBoxAnswerer({});
  ::testing::internal::CaptureStderr();
  int answer = MessageBox(nullptr, "Cannot Open File", "robot", MB_OKCANCEL | MB_DEFBUTTON2);
  std::string err = ::testing::internal::GetCapturedStderr();
  platform::SetBoxAnswerer(std::move(saved));
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_NE(err.find("Cannot Open File"), std::string::npos);
}

int Twice(int x) { return 2 * x; }

TEST(Modules, BuiltinAndMappedLibrariesLoadByWindowsName) {
  platform::RegisterBuiltinModule("TEST32.DLL", {{"Twice", platform::Proc(&Twice)}});
  HMODULE m = LoadLibrary("test32.dll");
  ASSERT_NE(m, nullptr);
  // The pointer must be cast back to the function's real signature before it is called.
  auto f = reinterpret_cast<int (*)(int)>(GetProcAddress(m, "Twice"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f(21), 42);
  EXPECT_EQ(GetProcAddress(m, "Missing"), nullptr);
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_FALSE(FreeLibrary(m));  // stale handle

  HMODULE gl = LoadLibrary("OPENGL32.DLL");
  ASSERT_NE(gl, nullptr);
  EXPECT_NE(GetProcAddress(gl, "glBegin"), nullptr);
  FreeLibrary(gl);
  EXPECT_EQ(LoadLibrary("NOSUCHLIB.DLL"), nullptr);
}

}  // namespace
