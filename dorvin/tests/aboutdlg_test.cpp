// The about box and the start dialog that closes itself.
#include "dorvin/aboutdlg.h"

#include <gtest/gtest.h>

#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "platform/owl/framewin.h"
#include "platform/testing/testing.h"

namespace {

class AboutBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new TFrameWindow(nullptr, "frame");
    ASSERT_TRUE(frame->Create());
  }
  void TearDown() override {
    delete frame;
    // Comes after the frame's deletion, so that windows condemned by the test or by that deletion
    // are freed before the next test.
    owl::DeleteCondemned();
  }
  static std::string Text(TDialog& d, int id) {
    // Zeroed, so a control that cannot be read compares as an empty string.
    char text[300] = {};
    GetDlgItemText(d.HWindow, id, text, sizeof text);
    return text;
  }
  TFrameWindow* frame = nullptr;
};

TEST_F(AboutBoxes, TheTextsReplaceTheTemplates) {
  // All three templates must end up with the same texts; the trace names the id that failed.
  for (int id : {22011, 22012, 22013}) {
    SCOPED_TRACE(id);
    aboutdialog* d = Open_aboutdialog(frame, id);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Create());
    EXPECT_EQ(Text(*d, 138), std::string("ver.") + __PrgramVersion() + "." + __PrgramVersionMyner());
    EXPECT_EQ(Text(*d, 24408), "autobalancer:TORVELIX ver.2.2");
    EXPECT_EQ(Text(*d, 24409), "walk language:TAVU ver.1.0");
    EXPECT_TRUE(d->walklan.Get()->IsWindowVisible());
    d->CloseWindow();
  }
  // The loop builds its expected text from the same functions as this line, so the literal is what
  // pins the version; it has to change with them.
  EXPECT_EQ(std::string("ver.") + __PrgramVersion() + "." + __PrgramVersionMyner(), "ver.2.50.10 A1");
}

TEST_F(AboutBoxes, TheStartDialogClosesOnItsOwnTimerOnly) {
  // A minute is long enough that the real timer stays out of the test; the ticks are sent by hand,
  // first with a foreign id.
  StartDialog* d = OpenStartDialog(frame, 103, 60000, 22013);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->Create());
  RECT desk{};
  ::GetWindowRect(::GetDesktopWindow(), &desk);
  TRect r = d->GetWindowRect();
  EXPECT_NEAR(r.left, desk.right / 2 - r.Width() / 2, 4);  // centred (the frame comes later)
  d->SendMessage(WM_TIMER, 104);
  EXPECT_TRUE(d->IsWindow());
  d->SendMessage(WM_TIMER, 103);
  EXPECT_FALSE(d->IsWindow());
}

TEST_F(AboutBoxes, WithoutATimeTheStartDialogStays) {
  // Zero and a negative time are both tried, as neither may start a timer.
  for (int elapse : {0, -5}) {
    StartDialog* d = OpenStartDialog(frame, 103, elapse, 22013);
    ASSERT_TRUE(d->Create());
    EXPECT_FALSE(d->KillTimer(103));  // no timer was started
    EXPECT_TRUE(d->IsWindow());
    delete d;  // the destructor destroys the window
  }
}

}  // namespace
