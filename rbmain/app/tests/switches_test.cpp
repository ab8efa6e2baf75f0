// Display, trace and dynamics switches of the client: what each command
// changes in the robots it reaches, and what its menu item shows.
#include <algorithm>
#include <gtest/gtest.h>

#include "diagnostics/harlic.h"
#include "platform/joystick/joystick.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::AppTest;
using apptest::Item;
using apptest::Enabler;
using apptest::Pump;

// Commands go to the client by id, not through the menu, so a test can send one whose item is
// disabled. What changed is read from the objects themselves, what the item shows from Enabler.
class Switches : public AppTest {
 protected:
  // The ASSERT leaves this helper alone: after an unhandled command the failure is recorded and
  // the calling test goes on. Pump runs before the caller looks at any state.
  void Command(UINT id) {
    ASSERT_TRUE(client->HandleCommand(id)) << id;
    Pump();
  }
  // May return null, so callers assert the result. It goes through the client's selection, so a
  // test that compares CurrentRobot must read it after this call.
  BipedRobot* SecondRobot() {
    client->SelectRobot(1, nullptr);
    Pump();
    return client->RobotOfSlot(1);
  }
};

TEST_F(Switches, DynamicsPairsKeepExactlyOneBitOfEachPair) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  FLAG& f = robot->GetRobotFlag();
  struct Case {
    UINT id;
    int bit, partner;
  } cases[] = {{24460, 0x10, 0x20}, {24461, 0x20, 0x10}, {24462, 0x40, 0x80}, {24463, 0x80, 0x40}};
  for (const Case& c : cases) {
    // With neither bit set, the first command must set its own bit, and the second must hand over
    // to the partner. For 24460 the pair goes from 0 to 0x10, then to 0x20.
    f.Clear(c.bit | c.partner);
    Command(c.id);
    EXPECT_TRUE(f.Test(c.bit)) << c.id;
    EXPECT_FALSE(f.Test(c.partner)) << c.id;
    Command(c.id);
    EXPECT_FALSE(f.Test(c.bit)) << c.id;
    EXPECT_TRUE(f.Test(c.partner)) << c.id;
  }
  // The roll-pitch pair was left with its second switch off, so the first is on.
  EXPECT_EQ(Enabler(*client, 24460).check, 1);
  EXPECT_EQ(Enabler(*client, 24461).check, 0);
  // The last case left 0x40 set, yet the item is disabled: a set bit does not by itself enable the
  // item.
  EXPECT_FALSE(Enabler(*client, 24462).enabled);
}

TEST_F(Switches, TraceSwitchesPrepareAndDropTheirTraces) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  FLAG& f = robot->GetRobotFlag();
  // The commands toggle, so the bits start cleared to make the first 24442 and 24444 switch on.
  f.Clear(0x7);
  const unsigned samples = static_cast<unsigned>(GetSettings().MassTrace);
  Command(24442);
  EXPECT_TRUE(f.Test(0x1));
  EXPECT_EQ(robot->LTopTrace.N, samples);
  EXPECT_EQ(Enabler(*client, 24442).check, 1);
  Command(24444);
  EXPECT_TRUE(f.Test(0x4));
  EXPECT_EQ(robot->Stick.MassTrace.N, samples);
  EXPECT_EQ(robot->Stick.Use3rdLink, 1);  // a bird's legs bend at the third point
  Command(24442);
  EXPECT_FALSE(f.Test(0x1));
  // Switching off must drop the trace's points as well as the bit.
  EXPECT_FALSE(robot->LTopTrace.Point.Valid());
  EXPECT_EQ(Enabler(*client, 24442).check, 0);
}

TEST_F(Switches, BatchModeTogglesEveryRobotFromItsOwnState) {
  BipedRobot* first = OpenMainView();
  ASSERT_TRUE(first);
  BipedRobot* second = SecondRobot();
  ASSERT_TRUE(second);
  // Opposite starting states tell a toggle of each robot from one value copied to both: set and
  // clear must become clear and set.
  first->GetRobotFlag().Set(0x2);
  second->GetRobotFlag().Clear(0x2);
  client->MutiOperate = 1;
  const int32_t current = client->CurrentRobot;
  Command(24443);
  EXPECT_FALSE(first->GetRobotFlag().Test(0x2));
  EXPECT_TRUE(second->GetRobotFlag().Test(0x2));
  // Reaching the other robots must not leave a different one current.
  EXPECT_EQ(client->CurrentRobot, current);
  Command(24448);
  EXPECT_EQ(first->TraceModulus, 10);
  EXPECT_EQ(second->TraceModulus, 10);
  // With batch mode off, the same kind of command must reach slot 0 alone. The check on the second
  // robot relies on its StickModulus not being 10 already.
  client->MutiOperate = 0;
  client->CurrentRobot = 0;
  Command(24453);
  EXPECT_EQ(first->StickModulus, 10);
  EXPECT_NE(second->StickModulus, 10);
  EXPECT_EQ(Enabler(*client, 24453).check, 1);
  EXPECT_EQ(Enabler(*client, 24452).check, 0);
  EXPECT_EQ(Enabler(*client, 24448).check, 1);
}

TEST_F(Switches, LinkDrawingReachesBothLegsAndTheBodyFollowsDrums) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  // The expected flags are worked out from whatever the robot starts with. From 0x60, the first
  // command gives 0x20 and drums off, the second gives 0; from 0, they give 0x40 and drums on,
  // then 0x60.
  const uint32_t before = robot->GetLegDrawFlag();
  Command(24468);
  EXPECT_EQ(robot->GetPivotLeg()->GetDrawFlag(), before ^ 0x40u);
  EXPECT_EQ(robot->GetFreeLeg()->GetDrawFlag(), before ^ 0x40u);
  EXPECT_EQ(robot->GetBody()->ShapeFlag.Test(BODY_SHAPE_DRUM) != 0, ((before ^ 0x40u) & 0x40u) != 0);
  EXPECT_EQ(Enabler(*client, 24468).check, ((before ^ 0x40u) & 0x40u) ? 1 : 0);
  Command(24455);
  EXPECT_EQ(robot->GetLegDrawFlag(), before ^ 0x40u ^ 0x20u);
  EXPECT_EQ(robot->GetRightLeg()->GetDrawFlag(), before ^ 0x40u ^ 0x20u);
}

TEST_F(Switches, TubeLinesAreForDinosaursOnly) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  ASSERT_FALSE(robot->GetBodyFlag().Test(RB_DINOSAUR));
  EXPECT_FALSE(Enabler(*client, 24479).enabled);
  // A copy, not a reference, or the comparison below would compare the flags with themselves.
  const FLAG flagBefore = robot->GetBodyFlag();
  // The command must still be handled although its item is disabled, but it must change nothing.
  Command(24479);
  EXPECT_EQ(robot->GetBodyFlag().Get(), FLAG(flagBefore).Get());
}

TEST_F(Switches, DialogTogglesOpenBesideTheMainViewAndCloseAgain) {
  // The splash (which stays while StartDlgCount is 0) closed by the user:
  // it would take the middle of the screen.
  ASSERT_TRUE(app->lw.Valid());
  robottest::CloseByTitleBar(app->lw.GetRaw()->HWindow);
  Pump();
  ASSERT_TRUE(OpenMainView());
  struct Case {
    UINT id;
    PPTRW<TDialog> robotMDIClient::*holder;
  } cases[] = {{116, &robotMDIClient::PTWalkDlg},
               {24422, &robotMDIClient::PTRobotDlg},
               {10, &robotMDIClient::PtDlgColors}};
  for (const Case& c : cases) {
    // A reference to the client's own holder, so that it shows the dialog's closing after the
    // second command. The raw dlg pointer must not be used after that command.
    PPTRW<TDialog>& holder = client->*c.holder;
    Command(c.id);
    ASSERT_TRUE(holder.Valid()) << c.id;
    TDialog* dlg = holder.GetRaw();
    EXPECT_TRUE(dlg->IsWindow()) << c.id;
    // Beside the view, as far as the screen leaves room for it; where that
    // place covers the play row of the box below the view, lower, below
    // the frame's bars all the same.
    TRect view = client->PersView()->GetWindowRect();
    TRect desk;
    ::GetWindowRect(::GetDesktopWindow(), &desk);
    const TRect r = dlg->GetWindowRect();
    // The dialog starts at the view's right edge, pulled left if it would pass the desktop's. With
    // the view ending at 800, a desktop of 1000 and a dialog 300 wide, x is min(800, 700) = 700.
    // The max keeps a dialog wider than the desktop at 0.
    const int x = std::max(0, std::min<int>(view.right, desk.right - r.Width()));
    const int y = std::max(0, std::min<int>(view.top, desk.bottom - r.Height()));
    TRect row;
    ASSERT_TRUE(::GetWindowRect(client->PersView()->CtlDlg.GetRaw()->GetDlgItem(118), &row));
    EXPECT_EQ(r.left, x) << c.id;
    // The expected place is tested against the play row, not the dialog's actual one. Making way
    // for the row may change top but not left, which is checked in both cases.
    if ((TRect(TPoint(x, y), r.Size()) & row).IsNull()) {
      EXPECT_EQ(r.top, y) << c.id;
    } else {
      EXPECT_GE(r.top, y) << c.id;
      EXPECT_GE(r.top, client->GetWindowRect().top) << c.id;
      EXPECT_LE(r.bottom, desk.bottom) << c.id;
    }
    if (c.id == 10) {
      EXPECT_STREQ(dlg->GetCaption(), "Colors");
    }
    Command(c.id);
    EXPECT_FALSE(holder.Valid()) << c.id;
  }
  EXPECT_EQ(Enabler(*client, 10).check, 0);
  Command(116);
  EXPECT_EQ(Enabler(*client, 116).check, 1);
}

TEST_F(Switches, WinGSwitchesTheMainViewsBackBuffer) {
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(view->HasDisplay());
  FLAG* mode = view->GetDisplay()->GetFlag();
  const bool before = mode->Test(0x8) != 0;
  // Cleared first so that the command is seen to set both bits.
  mode->Clear(0x30);
  // Looked at before the next paint, which rebuilds the back buffer.
  ASSERT_TRUE(client->HandleCommand(127));
  EXPECT_NE(mode->Test(0x8) != 0, before);
  // Test returns the masked bits, so comparing with 0x30 demands both; a test for non-zero would
  // pass with one.
  EXPECT_EQ(mode->Test(0x30), 0x30);
  client->Option.Clear(CLOPT_WING);
  EXPECT_FALSE(Enabler(*client, 127).enabled);
  client->Option.Set(CLOPT_WING);
  Item item = Enabler(*client, 127);
  EXPECT_TRUE(item.enabled);
  EXPECT_EQ(item.check, before ? 0 : 1);
}

TEST_F(Switches, DebugConsoleOnlyWhenTheSettingIsOne) {
  // With 2 the item is enabled but the command leaves the console alone; 0 disables the item, and
  // 1 lets the command toggle.
  GetSettings().DebagMoniter = 2;
  const int open = *IsDbgMoniter();
  Command(24403);
  EXPECT_EQ(*IsDbgMoniter(), open);
  EXPECT_TRUE(Enabler(*client, 24403).enabled);
  GetSettings().DebagMoniter = 0;
  EXPECT_FALSE(Enabler(*client, 24403).enabled);
  GetSettings().DebagMoniter = 1;
  Command(24403);
  EXPECT_NE(*IsDbgMoniter() != 0, open != 0);
  EXPECT_EQ(Enabler(*client, 24403).check, *IsDbgMoniter() ? 1 : 0);
  Command(24403);
  EXPECT_EQ(*IsDbgMoniter() != 0, open != 0);
}

TEST_F(Switches, OpenGLItemsShareOneBit) {
  client->Option.Set(CLOPT_OGLREADY);
  const bool before = client->Option.Test(CLOPT_OGL) != 0;
  Command(24483);
  EXPECT_NE(client->Option.Test(CLOPT_OGL) != 0, before);
  // Both items must show the same check after either command, and 24482 then undoes what 24483
  // did.
  EXPECT_EQ(Enabler(*client, 24482).check, Enabler(*client, 24483).check);
  Command(24482);
  EXPECT_EQ(client->Option.Test(CLOPT_OGL) != 0, before);
  client->Option.Clear(CLOPT_OGLREADY);
  EXPECT_FALSE(Enabler(*client, 24482).enabled);
}

TEST_F(Switches, RobotItemsAreDisabledWithoutTheMainView) {
  // No main view is opened in this test, so these items have no robot or view to act on.
  for (UINT id : {24442u, 24445u, 24455u, 24460u, 24464u, 24479u, 116u, 128u, 24456u})
    EXPECT_FALSE(Enabler(*client, id).enabled) << id;
  EXPECT_TRUE(Enabler(*client, 24457).enabled);
  EXPECT_FALSE(Enabler(*client, 24458).enabled);
}

// Joystick set-up with no stick present says so, once, and asks for no move.
TEST_F(Switches, JoystickSetUpWithoutAStickSaysThereIsNone) {
  platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/none");
  // The answer is queued before the command, because the box is shown while the command runs.
  robottest::Boxes().Push(IDOK);
  Command(24457);
  platform::SetJoystickDevice(JOYSTICKID1, "");
  // An ASSERT, since the lines below index the first box. The device path is replaced before it,
  // so a failure here cannot leave the test's path set.
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "JoyStick Setup");
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("接続されていません"), std::string::npos);
}

TEST_F(Switches, StateDialogItemFollowsTheMainViewsDialog) {
  ASSERT_TRUE(OpenMainView());
  EXPECT_EQ(Enabler(*client, 128).check, 0);
  Command(128);
  EXPECT_EQ(Enabler(*client, 128).check, 1);
  Command(128);
  EXPECT_EQ(Enabler(*client, 128).check, 0);
}

}  // namespace
