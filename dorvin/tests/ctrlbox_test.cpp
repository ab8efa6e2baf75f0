// The drive ladder, the control box's buttons and texts and the drive
// dialog's caption and place.
#include "dorvin/ctrlbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dorvin/tests/testview.h"
#include "idlg/rwmsg.h"
#include "platform/testing/testing.h"

namespace {

using dorvintest::Click;
using dorvintest::ViewOnClient;

TEST(SpeedLadder, PressesFromEachStartingSpeed) {
  struct Case {
    double start;
    double sign;
    std::vector<double> after;
  } cases[] = {
      {0.1, 1, {5, 6, 7.2, 8.64}},
      {0.1, -1, {-5, -6}},
      {5, -1, {0.1, -5, -6}},
      {-6, 1, {-5, -0.1, 5}},
      {12, -1, {10, 8.333333333333334}},
      {0, 1, {5}},
      {-5, 1, {-0.1}},
  };
  for (const Case& c : cases) {
    // x is carried from press to press, so each expected value is also the start of the next step.
    double x = c.start;
    for (double want : c.after) {
      StepDrc(x, c.sign);
      EXPECT_NEAR(x, want, 1e-12) << "from " << c.start << " sign " << c.sign;
    }
  }
}

class ControlBox : public ::testing::Test {
 protected:
  ViewOnClient vc;
  TWindow mdi{nullptr, "client"};
  // The first three components are what the drive buttons step; t holds 7 as a marker that a stop
  // must leave in place.
  vctr3 drive{0.1, 0, 0, 7};
  PPTRW<TDialog> owner;
  CtrlBox* box = nullptr;
  void Open(int resId) {
    // The client's stand-in only takes messages: the user does not see it.
    mdi.Attr.Style &= ~WS_VISIBLE;
    mdi.Create();
    box = OpenCtrlBox(vc.view, resId, &mdi, &drive, &owner, nullptr);
    ASSERT_NE(box, nullptr);
    // As with the other dialogs, owner is set before Create, because closing the box clears it
    // through the address passed above.
    owner.set(box, 0);
    ASSERT_TRUE(box->Create());
  }
  void TearDown() override { delete box; }
};

TEST_F(ControlBox, DriveButtonsStepTheirComponentAndStopKeepsT) {
  Open(101);
  Click(*box, 90);
  // Two presses climb the ladder from 0.1 to 5 and then to 6.
  Click(*box, 90);
  EXPECT_DOUBLE_EQ(drive.x, 6);
  Click(*box, 93);
  EXPECT_DOUBLE_EQ(drive.z, 5);
  Click(*box, 92);
  EXPECT_DOUBLE_EQ(drive.z, 0.1);  // against the motion: 0.1 the other way
  Click(*box, 360);
  EXPECT_DOUBLE_EQ(drive.y, 5);
  Click(*box, 361);
  // Turning round takes two presses: 5 falls to 0.1, then goes to -5.
  Click(*box, 361);
  EXPECT_DOUBLE_EQ(drive.y, -5);
  // Stop puts x back to 0.1, not to 0, while y and z become 0.
  Click(*box, 24514);
  EXPECT_EQ(drive.x, 0.1);
  EXPECT_EQ(drive.y, 0);
  EXPECT_EQ(drive.z, 0);
  EXPECT_EQ(drive.t, 7);
  // The drive buttons work on the vector alone. Nothing was taken from the view earlier in this
  // test, so this covers the opening of the box as well.
  EXPECT_TRUE(vc.view->Take().empty());
}

TEST_F(ControlBox, PlaybackAndCameraButtonsOnlySendToTheView) {
  Open(101);
  // Take empties the record, so the comparison below sees the clicks and nothing from the opening.
  // It compares whole lists, so an extra message or another order fails too.
  vc.view->Take();
  for (int id : {102, 104, 105, 107, 108, 110, 94, 95, 96, 97}) Click(*box, id);
  EXPECT_EQ(vc.view->Take(),
            (std::vector<UINT>{RWM_STOP, RWM_PLAY, RWM_PAUSE, RWM_FF, RWM_TWICE, RWM_SLOW, RWM_EYEFRONT,
                               RWM_EYEBACK, RWM_EYEZOOMUP, RWM_EYEZOOMDOWN}));
}

TEST_F(ControlBox, TextsStoredAlwaysShownByTheirBits) {
  Open(101);
  ControlBoxTexts both{"WALK", "(1, 2, 3)"};
  // The first argument holds the bits of the texts to show: 1 for control 114, 2 for control 115.
  // Here both texts are stored but only the first is shown, so 115 still reads NUM.
  EXPECT_EQ(box->SendMessage(RWM_SETUPTEXT, 1, reinterpret_cast<LPARAM>(&both)), 1);
  char shown[64];
  GetDlgItemText(box->HWindow, 114, shown, sizeof shown);
  EXPECT_STREQ(shown, "WALK");
  GetDlgItemText(box->HWindow, 115, shown, sizeof shown);
  EXPECT_STREQ(shown, "NUM");
  ControlBoxTexts none{nullptr, nullptr};
  // Null pointers leave the stored texts as they were: bit 2 now shows the second text kept from
  // the call before.
  box->SendMessage(RWM_SETUPTEXT, 2, reinterpret_cast<LPARAM>(&none));
  GetDlgItemText(box->HWindow, 115, shown, sizeof shown);
  EXPECT_STREQ(shown, "(1, 2, 3)");

  // With no bit set nothing is shown, yet the text is still stored, cut from 400 characters to
  // 254.
  const std::string longer(400, 'w');
  ControlBoxTexts big{longer.c_str(), nullptr};
  box->SendMessage(RWM_SETUPTEXT, 0, reinterpret_cast<LPARAM>(&big));
  EXPECT_EQ(std::string(box->GetText1()), longer.substr(0, 254));
}

TEST_F(ControlBox, EndRobotPostsTheBoxToTheClientAndClosingForgetsIt) {
  struct Client : TWindow {
    Client() : TWindow(nullptr, "mdi") {}
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
      if (msg == RWM_ENDROBOT) ended = l;
      return TWindow::WindowProc(msg, w, l);
    }
    LPARAM ended = 0;
  } client;
  client.Create();
  // Opened by hand, not through Open, because the box must have this recording client as its
  // parent.
  box = OpenCtrlBox(vc.view, 102, &client, &drive, &owner, nullptr);
  owner.set(box, 0);
  ASSERT_TRUE(box->Create());
  Click(*box, 24513);
  // The message is posted, not sent, so it reaches the client only when the pending messages are
  // run.
  platform::ProcessPendingMessages();
  EXPECT_EQ(client.ended, reinterpret_cast<LPARAM>(box));
  box->CloseWindow();
  EXPECT_FALSE(owner.valid());
}

TEST_F(ControlBox, SitsBelowItsViewLeftEdgesAligned) {
  Open(101);
  const TRect v = vc.view->GetWindowRect();
  const TRect b = box->GetWindowRect();
  EXPECT_EQ(b.left, v.left);
  EXPECT_EQ(b.top, v.bottom);
}

TEST(DriveDialog, CaptionedWithTheRobotNumber) {
  ViewOnClient vc;
  vctr3 drive{0.1, 0, 0, 1};
  DrcDialog* d = OpenDrcDialog(vc.view, 350, 4, &drive, nullptr, nullptr);
  ASSERT_NE(d, nullptr);
  // OpenDrcDialog has already made the window, so no Create follows here, unlike with the control
  // box.
  ASSERT_TRUE(d->IsWindow());
  EXPECT_EQ(d->GetWindowTextString(), "Duror CockPit [5]");
  Click(*d, 91);
  EXPECT_DOUBLE_EQ(drive.x, -5);
  Click(*d, 70);
  EXPECT_EQ(drive.x, 0.1);
  delete d;
}

TEST(DriveDialog, SitsBelowItsViewRightEdgesAligned) {
  ViewOnClient vc;
  // Room on the screen left of the view's right edge for the dialog, which
  // is as wide as its title.
  vc.view->SetWindowPos(nullptr, 400, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  vctr3 drive;
  DrcDialog d(vc.view, 350, &drive, nullptr);
  ASSERT_TRUE(d.Create());
  const TRect v = vc.view->GetWindowRect();
  const TRect b = d.GetWindowRect();
  EXPECT_EQ(b.right, v.right);
  EXPECT_EQ(b.top, v.bottom);
}

TEST(DriveDialog, NullDriveReportedAtConstructionAndAtEachPress) {
  ViewOnClient vc;
  robottest::Boxes().AllowUnscripted();
  DrcDialog d(vc.view, 350, nullptr, nullptr);
  ASSERT_TRUE(d.Create());
  // Taken after construction as the base for the press, which must add exactly one box more.
  const size_t atConstruction = robottest::Boxes().Boxes().size();
  EXPECT_GE(atConstruction, 1u);
  Click(d, 90);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), atConstruction + 1);
}

}  // namespace
