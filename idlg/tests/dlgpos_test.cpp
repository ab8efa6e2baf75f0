// Window placement: the cascade's next position in each of its cases,
// centring and sizing to the desktop.
#include <gtest/gtest.h>

#include "idlg/dlgpos.h"
#include "idlg/tests/dlgtestkit.h"
#include "platform/testing/testing.h"

namespace {

// Each test gets a real top-level window and the desktop's rectangle to compute its expectations
// from. The cascade is shared state, so TearDown puts back the copy taken at the start.
class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::RegisterTestDialog();
    ASSERT_TRUE(::GetWindowRect(::GetDesktopWindow(), &desk));
    window = new TDialog(nullptr, dlgtest::TestDlg);
    ASSERT_TRUE(window->Create());
    saved = GetDlgCascade();
  }
  void TearDown() override {
    GetDlgCascade() = saved;
    delete window;
  }
  // Sizes the test window (its frame comes on top) and answers its outer
  // size; starts the cascade at (x, y).
  TSize Start(int x, int y, int w, int h) {
    // SWP_NOMOVE leaves the position alone, so any move seen later comes from the placement under
    // test.
    EXPECT_TRUE(window->SetWindowPos(nullptr, 0, 0, w, h, SWP_NOZORDER | SWP_NOMOVE));
    GetDlgCascade().DlgPosX = x;
    GetDlgCascade().DlgPosY = y;
    return window->GetWindowRect().Size();
  }
  RECT desk{};
  TDialog* window = nullptr;
  DlgCascade saved;
};

TEST_F(Placement, TheCascadeGoesDownThenToANewColumnThenStartsOver) {
  // This first call only measures the outer size that the table is built from. The loop sets the
  // same 200 by 100 again, so W and H hold for each case.
  const TSize outer = Start(0, 0, 200, 100);
  const int W = outer.cx, H = outer.cy;
  struct Case {
    const char* name;
    int askedX, askedY;  // where the cascade stands
    int x, y;            // where the window goes: wholly on the screen
    int nextX, nextY;    // where the cascade puts the next one
  };
  DlgCascade& c = GetDlgCascade();
  // 30 and 25 differ from the columns and rows used in the cases, so a restart cannot be mistaken
  // for an ordinary step.
  c.INI_DlgPositionX = 30;  // the restarts use the file's values
  c.INI_DlgPositionY = 25;
  // These are the largest top and left at which the window still fits. On a desktop 1080 high with
  // H = 130, bottom is 950: a window asked for at 960 goes to 950.
  const int bottom = desk.bottom - H, right = desk.right - W;
  // The next position is counted from where the window ended up, not from where it was asked for:
  // -10 becomes 0, and the next top is H rather than H - 10. Touching an edge exactly already
  // counts as reaching it. The right edge takes precedence over the bottom, so the corner starts
  // over instead of opening another column.
  const Case cases[] = {
      {"below the last one", 400, 40, 400, 40, 400, 40 + H},
      {"bottom reached: a new column", 100, bottom, 100, bottom, 100 + W, 25},
      {"bottom passed: moved up, a new column", 100, bottom + 10, 100, bottom, 100 + W, 25},
      {"right edge reached: start over", right, 40, right, 40, 30, 25},
      {"right edge passed: moved left, start over", right + 10, 40, right, 40, 30, 25},
      {"right edge and bottom: start over", right, bottom, right, bottom, 30, 25},
      {"beyond the corner: moved in, start over", right + 10, bottom + 10, right, bottom, 30, 25},
      {"above the desktop: moved down", 100, -10, 100, 0, 100, H},
      {"left of the desktop: moved right", -10, 40, 0, 40, 0, 40 + H},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Both coordinates are set afresh, so no case depends on where the one before it left the
    // cascade.
    Start(k.askedX, k.askedY, 200, 100);
    RECT answer = SetDlgCountPos(window->HWindow);
    TRect r = window->GetWindowRect();
    EXPECT_EQ(r.left, k.x);
    EXPECT_EQ(r.top, k.y);
    EXPECT_EQ(c.DlgPosX, k.nextX);
    EXPECT_EQ(c.DlgPosY, k.nextY);
    EXPECT_EQ(answer.right, desk.right);
    EXPECT_EQ(answer.bottom, desk.bottom);
  }
}

TEST_F(Placement, AWindowMovedInFromTheBottomLeftStartsTheNextColumnBesideIt) {
  // The window is at least 100 high and starts 50 above the bottom, so it must move up, and from
  // -10 it must also move right. The next column then begins at 0 + outer.cx; counting from the
  // asked -10 would overlap this window by 10.
  const TSize outer = Start(-10, desk.bottom - 50, 200, 100);
  GetDlgCascade().INI_DlgPositionX = 30;
  SetDlgCountPos(window->HWindow);
  EXPECT_EQ(window->GetWindowRect().TopLeft(), TPoint(0, desk.bottom - outer.cy));
  EXPECT_EQ(GetDlgCascade().DlgPosX, outer.cx);
  EXPECT_EQ(GetDlgCascade().DlgPosY, GetDlgCascade().INI_DlgPositionY);
}

TEST_F(Placement, CentringKeepsTheSizeBothWays) {
  // The odd size makes the rounding visible, since desktop and window are halved separately. An
  // outer width of 201 on a desktop 1920 wide gives 960 - 100 = 860, where halving the difference
  // would give 859.
  ASSERT_TRUE(window->SetWindowPos(nullptr, 3, 4, 201, 101, SWP_NOZORDER));
  const TSize size = window->GetWindowRect().Size();
  EXPECT_TRUE(CenterringWindow(window->HWindow));
  TRect r = window->GetWindowRect();
  EXPECT_EQ(r.left, desk.right / 2 - size.cx / 2);
  EXPECT_EQ(r.top, desk.bottom / 2 - size.cy / 2);
  EXPECT_EQ(r.Size(), size);

  // Moves the window away from the centre without resizing it, so the overload taking a TWindow
  // has real work to do.
  ASSERT_TRUE(window->SetWindowPos(nullptr, 3, 4, 0, 0, SWP_NOZORDER | SWP_NOSIZE));
  EXPECT_TRUE(CenterringWindow(window));
  r = window->GetWindowRect();
  EXPECT_EQ(r.left, desk.right / 2 - size.cx / 2);
  EXPECT_EQ(r.top, desk.bottom / 2 - size.cy / 2);
  EXPECT_EQ(r.Size(), size);
}

TEST_F(Placement, MaxWindowFillsTheDesktop) {
  EXPECT_TRUE(MaxWindow(window->HWindow));
  TRect r = window->GetWindowRect();
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  // The far edges may lie beyond the desktop but must not fall short of it.
  EXPECT_GE(r.right, desk.right);
  EXPECT_GE(r.bottom, desk.bottom);
}

TEST_F(Placement, FailedCallsAreReportedAndAnswerFalse) {
  // A null handle leads to two reports in one call, so two answers are queued beforehand. The cast
  // on the null selects the overload.
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(CenterringWindow(static_cast<HWND>(nullptr)));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("::GetWindowRect(hwnd, &myrect)"), std::string::npos);
  // Empties the record so that the next count covers the second overload alone, which reports just
  // once.
  robottest::Boxes().Clear();
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(CenterringWindow(static_cast<TWindow*>(nullptr)));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("CenterringWindow ptw"), std::string::npos);
}

}  // namespace
