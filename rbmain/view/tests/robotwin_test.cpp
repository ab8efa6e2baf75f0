/*
 * Drives a robot view by window messages and direct command calls, then checks the robots, the
 * client, the display or the dialogs it opened. Robots go into client slots with AddRobot before
 * the view is made, because a view built without one raises a box. CurrentRobot selects the robot
 * a command works on, and box and colour answers must be set before the call that asks for them.
 */
#include "idlg/rwmsg.h"
#include "maskel/pendulum.h"
#include "platform/owl/commdlg.h"
#include "rbmain/view/tests/viewtestkit.h"
#include "rbmain/walkdefs.h"

namespace viewtest {
namespace {

class RobotViewTest : public ViewTest {
 protected:
  CountingRobotView* MakeRobotView() { return MakeView<CountingRobotView>(); }
};

TEST_F(RobotViewTest, AViewWithoutARobotSaysSoAndIsBuiltAnyway) {
  Boxes().Push(IDOK);
  CountingRobotView* v = MakeRobotView();
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].text, "NULL ROBOT!!");
  EXPECT_EQ(Boxes().Boxes()[0].caption, __ProgramName());
  EXPECT_TRUE(v->IsWindow());
  EXPECT_EQ(v->GetKindId(), 106u);
  EXPECT_EQ(v->ViewMode, 0u);
  EXPECT_EQ(v->GetClient(), client);
  EXPECT_EQ(v->GetChildHandle(), v->HWindow);
}

TEST_F(RobotViewTest, AClosingViewTellsTheClientItsKindAndEvent) {
  AddRobot(0);
  CountingRobotView* v = MakeRobotView();
  // Overwriting the kind, 106 for this view, shows that the notice reads the field when the view
  // closes.
  v->KindId = 103;
  v->CloseWindow();
  app.PumpWaitingMessages();
  ASSERT_FALSE(client->notices.empty());
  // Repeated notices are accepted as long as each carries the same kind and event.
  for (const auto& n : client->notices) EXPECT_EQ(n, std::make_pair(103u, 16));
}

TEST_F(RobotViewTest, TheBlackDisplayMessageTogglesTheBackground) {
  AddRobot(0);
  CountingRobotView* v = MakeRobotView();
  FLAG* mode = v->GetDisplay()->GetFlag();
  const int before = mode->Test(DF_BLACKBACK);
  v->SendMessage(RWM_BLACKDISPLAY);
  EXPECT_NE(mode->Test(DF_BLACKBACK), before);
  v->SendMessage(RWM_BLACKDISPLAY);
  EXPECT_EQ(mode->Test(DF_BLACKBACK), before);
}

TEST_F(RobotViewTest, TheResetMessageForcesTheResetOrderOnTheCurrentRobot) {
  AddRobot(0);
  Bird_Man_Robot* r = AddRobot(2);
  client->CurrentRobot = 2;
  CountingRobotView* v = MakeRobotView();
  v->SendMessage(RWM_RESETWALK);
  // The forced bit is what makes the next DecideOrder take this reset ahead of its rules.
  EXPECT_EQ(r->Order, ORD_RESET | ORD_FORCED);
}

TEST_F(RobotViewTest, InBatchModeATraceSwitchActsOnEveryRobotAndKeepsTheFocus) {
  // Slots 0, 3 and 7 leave gaps, so the batch has to pass over empty slots and still end with the
  // focus on 3.
  Bird_Man_Robot* robots[] = {AddRobot(0), AddRobot(3), AddRobot(7)};
  client->CurrentRobot = 3;
  client->MutiOperate = 1;
  CountingRobotView* v = MakeRobotView();
  v->SendMessage(RWM_FOOTTRACE);
  for (Bird_Man_Robot* r : robots) EXPECT_TRUE(r->GetBodyFlag().Test(0x100000));
  EXPECT_EQ(client->CurrentRobot, 3);
  v->SendMessage(RWM_FOOTTRACE2);
  for (Bird_Man_Robot* r : robots) EXPECT_FALSE(r->GetBodyFlag().Test(0x100000));

  client->MutiOperate = 0;
  // With MutiOperate at 0 the command reaches slot 3 alone, which is robots[1].
  v->CmMassTrace();
  EXPECT_TRUE(robots[1]->GetBodyFlag().Test(0x200000));
  EXPECT_FALSE(robots[0]->GetBodyFlag().Test(0x200000));
}

TEST_F(RobotViewTest, ATraceThatGetsNoPointsStaysOff) {
  Bird_Man_Robot* r = AddRobot(0);
  GetSettings().FootTrace = 0;
  GetSettings().MassVectTraceP = 0;
  CountingRobotView* v = MakeRobotView();
  v->CmFootTrace();
  v->CmPivotLegVectorTrace();
  EXPECT_FALSE(r->GetBodyFlag().Test(0x100000 | 0x800000));
  // The free leg's trace gets its points from MassVectTrace; MassVectTraceP is still 0 here.
  GetSettings().MassVectTrace = 10;
  v->CmFreeLegVectorTrace();
  EXPECT_TRUE(r->GetBodyFlag().Test(0x400000));
}

// A play button leaves the pendulum's sub-steps alone: each tick takes as
// many as its length asks, the setting Exact at the least, so a replayed
// tick integrates as its recording did whatever was pressed before.
TEST_F(RobotViewTest, ThePendulumsSubStepsFollowTheTickNotThePlayButton) {
  Bird_Man_Robot* r = AddRobot(0);
  CountingRobotView* v = MakeRobotView();
  v->GetTimer().SetBaseInterval(0.01);
  // The count is the tick's length over PendulumExactTime, but at least Exact. A base tick of 0.01
  // over 0.001 gives 10; fast forward gives 100 and twice gives 40 because their ticks are longer;
  // slow asks for no more than the floor of 10. An exact time of 0 leaves the 10 as it is.
  struct Case {
    const char* name;
    int (PersWin::*button)();
    double exactTime;  // PendulumExactTime
    unsigned subSteps;
  } cases[] = {
      {"play", &PersWin::Play, 0.001, 10},  {"fast forward", &PersWin::FF, 0.001, 100},
      {"twice", &PersWin::Twice, 0.001, 40}, {"slow", &PersWin::Slow, 0.001, 10},
      {"fast forward, no time set", &PersWin::FF, 0.0, 10},
  };
  for (const Case& c : cases) {
    GetSettings().PendulumExactTime = c.exactTime;
    // Dynamic leaves its own count in Exact, so each case has to start from 10 again.
    r->GetPendulum()->Exact = 10;
    (v->*c.button)();
    EXPECT_EQ(r->GetPendulum()->Exact, 10u) << c.name;
    r->Dynamic(v->GetTimer());
    EXPECT_EQ(r->GetPendulum()->Exact, c.subSteps) << c.name;
  }
}

TEST_F(RobotViewTest, MatrixViewersOpenOnTheCurrentRobotWithItsNumberInTheCaption) {
  AddRobot(0);
  AddRobot(4);
  // Captions count robots from 1, so slot 4 appears as [5].
  client->CurrentRobot = 4;
  CountingRobotView* v = MakeRobotView();
  struct Case {
    void (RobotWin::*command)();
    const char* caption;
  } cases[] = {
      {&RobotWin::CmBodyMatrix, "Body Matrix [5]"},
      {&RobotWin::CmLeftLink2Matrix, "Left Link2 Matrix [5]"},
      {&RobotWin::CmRightJoint4Matrix, "Right Joint41 Matrix [5]"},
      {&RobotWin::CmDirectionCfc, "Directin Cfc [5]"},
      {&RobotWin::CmStepVector, "Step Vector [5]"},
      {&RobotWin::CmMassPointVector, "Mass Point Vector [5]"},
  };
  for (const Case& c : cases) {
    const unsigned before = v->NumChildren();
    (v->*c.command)();
    ASSERT_EQ(v->NumChildren(), before + 1) << c.caption;
    // The newest child is last in the list; the count checked before this makes sure it is the
    // dialog just opened.
    TWindow* dlg = v->Children().back();
    EXPECT_TRUE(dlg->IsWindow()) << c.caption;
    EXPECT_EQ(dlg->GetWindowTextString(), c.caption);
  }
  EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(RobotViewTest, ACancelledLegColourStillGivesEveryLinkTheFirstLinksColour) {
  Bird_Man_Robot* r = AddRobot(0);
  CountingRobotView* v = MakeRobotView();
  Links* leg = r->GetLeftLeg();
  ASSERT_GE(leg->Number, 2u);
  leg->GetLink(0)->SetColor(10, 20, 30);
  leg->GetLink(1)->SetColor(200, 0, 0);
  std::vector<COLORREF> offered;
  // Returning nullopt is the answer of a user who cancels; the colour offered is kept for the
  // check.
  auto previous = platform::SetColorAnswerer([&](platform::ColorRequest& r) -> std::optional<COLORREF> {
    offered.push_back(r.Initial);
    return std::nullopt;
  });
  v->CmColorLeftLeg();
  ASSERT_EQ(offered.size(), 1u);
  // A COLORREF holds red in its lowest byte, so 10, 20, 30 (0x0A, 0x14, 0x1E) reads 0x1E140A.
  EXPECT_EQ(offered[0], 0x1E140Au);
  for (unsigned i = 0; i < leg->Number; ++i) EXPECT_EQ(leg->GetLink(i)->GetValue(), 0x1E140Au) << i;

  // The chooser still cancels here, and the body colour 1, 2, 3 spreads to the legs as 0x030201.
  r->GetBodyColor()->SetColor(1, 2, 3);
  v->CmColorRobot();
  EXPECT_EQ(r->GetRightLeg()->GetLink(0)->GetValue(), 0x030201u);

  // A chosen colour goes to the one link named.
  platform::SetColorAnswerer([](platform::ColorRequest&) -> std::optional<COLORREF> { return 0x00FF00u; });
  v->CmColorRightLink3();
  EXPECT_EQ(r->GetRightLeg()->GetLink(1)->GetValue(), 0x00FF00u);
  EXPECT_EQ(r->GetRightLeg()->GetLink(0)->GetValue(), 0x030201u);
  // The answerer outlives the test, so the earlier one is put back; otherwise later tests would be
  // answered with green.
  platform::SetColorAnswerer(previous);
}

}  // namespace
}  // namespace viewtest
