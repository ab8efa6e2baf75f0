// The main perspective view: set-up, the frame's walk step, the messages it
// ignores or answers, the surface switches and the joystick.
#include <cmath>

#include "idlg/rwmsg.h"
#include "rbmain/view/persview_scene.h"
#include "rbmain/view/persview_steer.h"
#include "rbmain/view/tests/persview_fixture.h"

using namespace mainviewtest;

namespace {

// Compares x, y and z only; the fourth component, t, is left out.
void ExpectVector(const vctr3& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-9);
  EXPECT_NEAR(v.y, y, 1e-9);
  EXPECT_NEAR(v.z, z, 1e-9);
}

// Nothing moves after opening: the play timer is in mode 0 until a play message arrives.
TEST_F(MainViewTest, SetUpPlacesTheCameraTheSheetAndStopsThePlayTimer) {
  Make(0);
  RobotPersWin* v = OpenMain();
  EXPECT_EQ(v->GetKindId(), 101u);
  EXPECT_EQ(v->ViewMode, VM_LOOKFOLLOW | VM_EYEFOLLOW);
  EXPECT_EQ(v->PlayTimer.GetMode(), 0u);
  EXPECT_DOUBLE_EQ(v->PlayTimer.GetBaseInterval(), 0.01);
  ExpectVector(v->Dsp.GetRaw()->GetLook(), 0, 200, 0);
  ExpectVector(v->Dsp.GetRaw()->GetEye(), 2800, 1800, 2800);
  EXPECT_DOUBLE_EQ(v->Dsp.GetRaw()->hScr, 1000.0);
  EXPECT_EQ(std::string(v->GetCaption()), "Quarvelon");
  GraphSheet& s = v->GetGraphSheet();
  // Eleven lines span 1000 to -1000, which gives ten cells of 200.
  EXPECT_EQ(s.xlines, 11);
  EXPECT_EQ(s.ylines, 11);
  EXPECT_DOUBLE_EQ(s.x0, 1000);
  EXPECT_DOUBLE_EQ(s.y1, -1000);
  EXPECT_EQ(v->GetGround().Grid(), nullptr);
  EXPECT_FALSE(v->GroundShown());
}

// The look height goes from 200 to 400 and the eye's x and z from 2800 to 5600, but the eye height
// stays 1800.
TEST_F(MainViewTest, ADinosaurFocusDoublesTheCameraAndTheSheet) {
  Make(0, RB_DINOSAUR);
  RobotPersWin* v = OpenMain();
  ExpectVector(v->Dsp.GetRaw()->GetLook(), 0, 400, 0);
  ExpectVector(v->Dsp.GetRaw()->GetEye(), 5600, 1800, 5600);
  EXPECT_DOUBLE_EQ(v->x0, 2000);
  EXPECT_DOUBLE_EQ(v->z1, -2000);
}

TEST_F(MainViewTest, AFrameStepsTheRobotsOnlyWhileThePlayTimerRuns) {
  Make(3);
  Make(7);
  // The focus is neither the first slot nor the last robot stepped, so a frame that failed to
  // restore CurrentRobot would show.
  client->CurrentRobot = 3;
  RobotPersWin* v = OpenMain();
  const double clock = client->RobotAt(7)->Clock;
  // Drawing alone must not advance a robot: the same call is made before and after RWM_PLAY, and
  // only the second may change the clocks.
  v->DrawScene(v->Dsp);
  EXPECT_EQ(client->RobotAt(7)->Clock, clock);
  EXPECT_EQ(client->CurrentRobot, 3);

  v->SendMessage(RWM_PLAY, 0, 0);
  ASSERT_NE(v->PlayTimer.GetMode(), 0u);
  v->DrawScene(v->Dsp);
  EXPECT_GT(client->RobotAt(7)->Clock, clock);
  EXPECT_GT(client->RobotAt(3)->Clock, clock);
  EXPECT_EQ(client->CurrentRobot, 3);
}

TEST_F(MainViewTest, BackwardPlayMessagesLeaveTheMainViewAlone) {
  Make(0);
  RobotPersWin* v = OpenMain();
  for (UINT msg : {RWM_REW, RWM_BACK, RWM_SLOWBACK, RWM_TWICEBACK}) {
    v->SendMessage(msg, 0, 0);
    EXPECT_EQ(v->PlayTimer.GetMode(), 0u) << msg;
    // The magnification stays at the 10.0 of the set-up, so a message that changed the speed
    // without starting the timer would be caught too.
    EXPECT_DOUBLE_EQ(v->PlayTimer.GetMag(), 10.0) << msg;
  }
  // Set-up text without both parameters is not passed on, and still answered.
  EXPECT_EQ(v->SendMessage(RWM_SETUPTEXT, 0, 0), 1);
  EXPECT_EQ(v->SendMessage(RWM_SETUPTEXT, 1, 0), 1);
}

TEST_F(MainViewTest, AutoViewTogglesBothFollowBitsAndTheCameraStaysWhenOff) {
  BipedRobot* r = Make(0);
  RobotPersWin* v = OpenMain();
  v->CmAutoView();
  EXPECT_EQ(v->ViewMode & (VM_LOOKFOLLOW | VM_EYEFOLLOW), 0u);
  const vctr3 eye = v->Dsp.GetRaw()->GetEye();
  v->DrawScene(v->Dsp);
  ExpectVector(v->Dsp.GetRaw()->GetEye(), eye.x, eye.y, eye.z);
  // One follow bit alone counts as on: the next toggle clears both instead of flipping each, which
  // would leave the eye following without the look point.
  v->ViewMode |= VM_LOOKFOLLOW;
  v->CmAutoView();
  EXPECT_EQ(v->ViewMode & (VM_LOOKFOLLOW | VM_EYEFOLLOW), 0u);
  v->CmAutoView();
  EXPECT_EQ(v->ViewMode & (VM_LOOKFOLLOW | VM_EYEFOLLOW), VM_LOOKFOLLOW | VM_EYEFOLLOW);
  v->DrawScene(v->Dsp);
  // The timer is stopped, so drawing does not step the robot and its mass point can be read after
  // the frame. The look height stays 200 because VM_LOOKHEIGHT is not set.
  const vctr3 m = r->GetMassPoint(false);
  const vctr3 look = v->Dsp.GetRaw()->GetLook();
  EXPECT_NEAR(look.x, m.x, 1e-9);
  EXPECT_NEAR(look.z, m.z, 1e-9);
  EXPECT_NEAR(look.y, 200, 1e-9);
}

TEST_F(MainViewTest, AMiddleClickMakesEveryRobotChangeItsPivot) {
  Make(0);
  Make(5);
  RobotPersWin* v = OpenMain();
  v->SendMessage(WM_MBUTTONDOWN, 0, 0);
  for (int i : {0, 5}) EXPECT_EQ(client->RobotAt(i)->Order, 0x80000000u | ORD_CHANGEPIVOT) << i;
}

// The ground covers the sheet's rectangle: a side of 2000 at a unit of 200 gives the 10 cells in
// Zn. Switching back drops the grid, so the robots must have the sheet again by then.
TEST_F(MainViewTest, TheGroundSwitchBuildsAFlatGroundAndGivesEveryRobotTheSurface) {
  Make(0);
  Make(4);
  RobotPersWin* v = OpenMain();
  v->CmGround();
  EXPECT_TRUE(v->GroundShown());
  EXPECT_NE(v->GetGround().Grid(), nullptr);
  EXPECT_DOUBLE_EQ(v->GetGround().Unit, 200.0);
  EXPECT_EQ(v->GetGround().Zn, 10);
  for (int i : {0, 4}) EXPECT_EQ(client->RobotAt(i)->sheet.GetRaw(), &v->GetGround()) << i;

  v->CmGround();
  EXPECT_FALSE(v->GroundShown());
  EXPECT_EQ(v->GetGround().Grid(), nullptr);
  for (int i : {0, 4}) EXPECT_EQ(client->RobotAt(i)->sheet.GetRaw(), &v->GetGraphSheet()) << i;
}

// Robots that outlive the main view (the client base only forgets it) let go
// of the view and of the surface it lent them, every robot, not only the
// focus robot; a new view then steps them without reaching the old one.
TEST_F(MainViewTest, EveryRobotLetsGoOfAMainViewThatCloses) {
  for (int i : {0, 3, 7}) Make(i);
  client->CurrentRobot = 3;
  RobotPersWin* v = OpenMain();
  v->SendMessage(RWM_PLAY);
  // The robots run a frame on the lent surface first, so the close meets a view in use.
  v->SendMessage(WM_TIMER, v->TimerId);
  v->UpdateWindow();
  ASSERT_TRUE(robottest::CloseBox(v->HWindow));
  // The links are checked before Pump, so they must be cleared during the close itself and not by
  // a later message.
  for (int i : {0, 3, 7}) {
    EXPECT_FALSE(client->RobotAt(i)->PtRoboChild.Valid()) << i;
    EXPECT_FALSE(client->RobotAt(i)->sheet.Valid()) << i;
  }
  EXPECT_FALSE(client->PtPersWin.Valid());
  Pump();
  RobotPersWin* again = OpenMain();
  again->SendMessage(RWM_PLAY);
  for (int frame = 0; frame < 3; ++frame) {
    again->SendMessage(WM_TIMER, again->TimerId);
    again->UpdateWindow();
    Pump();
  }
  // OpenMain links the surviving robots again, so each one now points to the new view's sheet.
  for (int i : {0, 3, 7}) EXPECT_EQ(client->RobotAt(i)->sheet.GetRaw(), &again->GetGraphSheet()) << i;
}

TEST_F(MainViewTest, AGroundThatCannotBeBuiltFallsBackToTheSheet) {
  Make(0);
  RobotPersWin* v = OpenMain();
  // With x0 equal to x1 the rectangle has no width, so no grid can be laid over it; the switch
  // must then leave the robots on the sheet.
  v->x0 = v->x1 = 0;  // an empty rectangle
  v->CmGround();
  EXPECT_FALSE(v->GroundShown());
  EXPECT_EQ(client->RobotAt(0)->sheet.GetRaw(), &v->GetGraphSheet());
  // Saving and shaping do nothing while the sheet is shown.
  v->CmSaveGround();
  v->CmCustomGround();
  EXPECT_FALSE(v->PTDlg.Valid());
}

TEST_F(MainViewTest, TheSheetFollowsTheFocusRobotAtEveryPreDraw) {
  BipedRobot* r = Make(0);
  RobotPersWin* v = OpenMain();
  // The mass point is 50 past the edge at 1000, so the sheet moves one cell of 200: its centre
  // goes to 200 and its edges to 1200 and -800.
  r->MassPoint.x = 1050;
  v->RecenterSheet();
  EXPECT_DOUBLE_EQ(v->xc, 200);
  EXPECT_DOUBLE_EQ(v->GetGraphSheet().x0, 1200);
  EXPECT_DOUBLE_EQ(v->GetGraphSheet().x1, -800);
}

TEST_F(MainViewTest, TheGamePortJoystickOpensOnceAndItsButtonsHoldEveryRobot) {
  // Set before the view opens the stick; the fixture puts the saved settings back in TearDown.
  GetSettings().JoyStickDIO = 1;
  Make(0);
  Make(2);
  RobotPersWin* v = OpenMain();
  EXPECT_EQ(v->OpenJoyStick(), 0);
  EXPECT_TRUE(v->ViewMode & VM_JOYSTICK);
  // A second open is refused with 2 while the stick is open, unlike the 0 of the first.
  EXPECT_EQ(v->OpenJoyStick(), 2);
  // Without port access both buttons read as pressed: A2 lifts, A1 holds.
  v->Invalidate(false);
  Pump();
  v->UpdateWindow();
  for (int i : {0, 2}) EXPECT_TRUE(client->RobotAt(i)->Mode & 0x800) << i;
  EXPECT_EQ(v->CloseJoyStick(), 0);
  EXPECT_FALSE(v->ViewMode & VM_JOYSTICK);
  EXPECT_FALSE(v->JoyStickOpen());
  // The button state lives outside the view, so a held A1 would carry over into the next test that
  // steers.
  JoyStickButtons() = StickButtons{};
}

TEST_F(MainViewTest, ClosingTheMainViewMakesTheClientForgetIt) {
  Make(0);
  RobotPersWin* v = OpenMain();
  v->CloseWindow();
  Pump();
  EXPECT_FALSE(client->PtPersWin.Valid());
}

}  // namespace
