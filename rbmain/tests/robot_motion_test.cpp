// One tick of the robot's dynamics by state, the pivot change and the
// landing after a flight, and the numerics that must stay finite.
#include <cmath>
#include <string>

#include "diagnostics/harlic.h"
#include "rbmain/tests/robottestkit.h"
#include "rbmain/walkdefs.h"

using namespace robottest;

namespace {

class RobotMotionTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    r = CreateRobot(client, 0, Kind::Bird);
    r->PtRoboChild.Set(&child, 0);
  }
  void TearDown() override {
    r->PtRoboChild.Cls();
    RobotTest::TearDown();
  }
  RobotClient client;
  RobotChild child;
  Bird_Man_Robot* r = nullptr;
};

TEST_F(RobotMotionTest, TickIntegratesBySupportOrFlight) {
  struct Case {
    uint32_t state;
    uint32_t mode;
    bool flight;
  };
  const uint32_t base = 0x5BA231 & ~RULE_JUMPFIRST & ~RULE_CENTRIFUGALLIFT;
  const Case cases[] = {
      {STT_TOUCHING_PIVOT, base, false},
      {STT_TOUCHING_PIVOT | STT_TOUCHING_FREE, base, false},
      {0, base, true},
      {STT_TOUCHING_PIVOT | STT_JUMPING, base, false},
      {STT_TOUCHING_PIVOT | STT_JUMPING, base | RULE_JUMPFIRST, true},
      {STT_TOUCHING_PIVOT | STT_OVEROUTFORTH, base | RULE_CENTRIFUGALLIFT, false},
      {STT_TOUCHING_PIVOT | STT_OVEROUTFORTH, base | RULE_CENTRIFUGALLIFT | RULE_JUMPFIRST, true},
      // The free foot alone is no state of its own: a supported tick.
      {STT_TOUCHING_FREE, base, false},
  };
  for (const Case& c : cases) {
    r->Setup();
    Pendulum* pd = r->GetPendulum();
    r->State = c.state;
    r->Mode = c.mode;
    r->Dynamic(child.timer);
    // Gravity turns a supported pendulum; a free one keeps its rates.
    EXPECT_EQ(pd->DtSita != 0 || pd->DtAlpha != 0, !c.flight) << std::hex << c.state << " " << c.mode;
    EXPECT_TRUE(Finite(r->MassVelocity));
    const double footY = r->GetPivotFootPoint().y;
    if ((c.state & (STT_TOUCHING_PIVOT | STT_TOUCHING_FREE)) && !(c.state & STT_JUMPING)) {
      EXPECT_DOUBLE_EQ(footY, 0) << std::hex << c.state;
    }
    EXPECT_GE(footY, 0);
  }
  EXPECT_TRUE(Boxes().Boxes().empty());

  // The undefined state is shown when asked for, and still integrated.
  GetSettings().UnknowStateMsg = 1;
  r->Setup();
  r->State = STT_TOUCHING_FREE;
  r->Mode = base;
  Boxes().Push(IDOK);
  r->Dynamic(child.timer);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].text, "未定義の状態");
  EXPECT_EQ(Boxes().Boxes()[0].caption, "BipedRobot::Dynamic");
  // Once for each stretch of ticks in that state, not on every tick.
  const uint32_t states[] = {STT_TOUCHING_FREE, STT_TOUCHING_FREE, STT_TOUCHING_PIVOT, STT_TOUCHING_FREE,
                             STT_TOUCHING_FREE};
  Boxes().Push(IDOK);
  for (uint32_t state : states) {
    r->State = state;
    r->Dynamic(child.timer);
  }
  EXPECT_EQ(Boxes().Boxes().size(), 2u);
}

TEST_F(RobotMotionTest, StoppedDynamicsOnlyRebuildsFrames) {
  r->Mode |= RULE_NODYNAMICS;
  r->State = STT_TOUCHING_PIVOT;
  Pendulum* pd = r->GetPendulum();
  const double sita = pd->Sita, alpha = pd->Alpha;
  const matrix44 shift = r->GetPivotLeg()->Shift;
  const vctr3 v = r->MassVelocity;
  r->Dynamic(child.timer);
  EXPECT_EQ(pd->Sita, sita);
  EXPECT_EQ(pd->Alpha, alpha);
  EXPECT_EQ(r->MassVelocity, v);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r->GetPivotLeg()->Shift.m[i / 4][i % 4], shift.m[i / 4][i % 4]);
}

TEST_F(RobotMotionTest, RevisedVelocityIsNeverSlowerThanThePendulum) {
  GetSettings().UseSpeedByPendulum = 3;
  r->State = STT_TOUCHING_PIVOT;
  Pendulum* pd = r->GetPendulum();
  for (int tick = 0; tick < 20; ++tick) {
    r->Dynamic(child.timer);
    const double speed = std::hypot(pd->DtSita, pd->DtAlpha) * r->PoleVector.norm();
    EXPECT_GE(r->MassVelocity.norm(), speed * (1 - 1e-9)) << tick;
  }
  // A tick that moves nothing has no velocity direction: the pendulum's own
  // direction stands in.
  r->MassVelocity = vctr3(0, 0, 0, 1);
  child.timer.SetInterval(0);
  r->Dynamic(child.timer);
  const double speed = std::hypot(pd->DtSita, pd->DtAlpha) * r->PoleVector.norm();
  ASSERT_GT(speed, 0);
  EXPECT_NEAR(r->MassVelocity.norm(), speed, 1e-9);
  EXPECT_TRUE(Finite(r->MassVelocity));
}

TEST_F(RobotMotionTest, PivotChangeHandsTheSupportToTheLandedFoot) {
  r->State = STT_TOUCHING_PIVOT;
  for (int tick = 0; tick < 10; ++tick) r->Dynamic(child.timer);
  const vctr3 touch = r->GetPivotFootPoint() + vctr3(80, 0, 110);
  r->SetFreeFootPointW(touch);
  r->SetupMatrix();
  const vctr3 mp = r->GetMassPoint(true);
  const vctr3 v = r->MassVelocity;
  r->GetBodyFlag().Set(RB_LEGMOVING);
  ASSERT_EQ(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), RB_LEFTPIVOT);
  r->ChangePivot();
  EXPECT_EQ(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), RB_RIGHTPIVOT);
  EXPECT_EQ(r->GetBodyFlag().Test(RB_LEGMOVING | RB_LEGREVICING | RB_LEGREACH), RB_LEGREACH);
  EXPECT_DOUBLE_EQ(r->FreeLegSpeed, 0);
  const vctr3 foot = r->GetPivotFootPoint();
  EXPECT_NEAR(foot.x, touch.x, 1e-6);
  EXPECT_NEAR(foot.z, touch.z, 1e-6);
  EXPECT_NEAR(foot.y, 0, 1e-6);
  // The mass point stays, the pendulum stands on the new foot.
  const vctr3 after = r->GetMassPoint(true);
  EXPECT_NEAR((after - mp).norm(), 0, 1e-6);
  EXPECT_NEAR(r->GetPendulum()->Radian, (after - foot).norm(), 1e-6);
  EXPECT_EQ(r->MassVelocity, v);
  EXPECT_FALSE(r->GetBodyFlag().Test(RB_THROWN));

  // Hopping kicks the mass point away from the landed foot.
  r->Mode |= RULE_HOPPING;
  r->StepV = vctr3(0, 300, 0, 1);
  r->SetFreeFootPointW(r->GetPivotFootPoint() + vctr3(60, 0, -110));
  r->ChangePivot();
  EXPECT_TRUE(r->GetBodyFlag().Test(RB_THROWN));
  EXPECT_NEAR((r->MassVelocity - v).norm(), 300, 1e-6);
}

TEST_F(RobotMotionTest, HeadingOnlyStepPutsTheLegsAttitudeIntoItsFirstJoint) {
  r->RobotFlag.Set(RF_ROLLPITCH_STEP);
  r->RobotFlag.Clear(RF_POLAR_STEP);
  // The whole robot turned and tilted on its pivot foot.
  r->GetLeftLeg()->SetShift(Tz(0.1) * Tx(-0.05) * Ty(0.3));
  r->SetupMatrix();
  RealLinks* right = r->GetRightLeg();
  right->GetTopTopMatrix();
  const vctr3 knee = right->JPoint.Get()[0].bottom() - right->Shift.bottom();
  r->ChangePivot();
  ASSERT_EQ(r->GetPivotLeg(), right);
  const matrix44 S = r->GetPivotLeg()->Shift;
  // Only the heading is left in the base: its y axis is up.
  EXPECT_NEAR(S.roty().y, 1, 1e-9);
  r->GetPivotLeg()->GetTopTopMatrix();
  const vctr3 kneeNow = r->GetPivotLeg()->JPoint.Get()[0].bottom() - S.bottom();
  EXPECT_NEAR((kneeNow - knee).norm(), 0, 1e-6);
}

TEST_F(RobotMotionTest, JumpDownKeepsTheLegsAndTheirRoles) {
  r->State = 0;
  for (int tick = 0; tick < 5; ++tick) r->Dynamic(child.timer);
  r->SetFreeLegTargetW(vctr3(1, 2, 3), 500);
  r->JumpDown();
  EXPECT_EQ(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), RB_LEFTPIVOT);
  EXPECT_DOUBLE_EQ(r->FreeLegSpeed, 500);
  EXPECT_NEAR(r->GetPivotFootPoint().y, 0, 1e-9);
  EXPECT_TRUE(Finite(r->GetMassPoint(true)));
}

TEST_F(RobotMotionTest, UnusableNumbersAreReportedOnceAndNeverStored) {
  *DebagBoxFlag() = 0;
  const int no = SetupHarlic("RobotMotionTest", "rm");
  r->State = STT_TOUCHING_PIVOT;
  // A pendulum without length and a tick without time.
  r->GetPendulum()->Radian = 0;
  child.timer.SetInterval(0);
  for (int tick = 0; tick < 5; ++tick) r->Dynamic(child.timer);
  EXPECT_TRUE(Finite(r->GetMassPoint(true)));
  EXPECT_TRUE(Finite(r->MassVelocity));
  EXPECT_TRUE(Boxes().Boxes().empty());
  GetHarlic().flush();
  const std::string log = ReadFile("rm" + std::to_string(no) + ".txt");
  auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Pdlm->Radian > 0"), 1);
  EXPECT_EQ(count("dt > 0"), 1);
  CloseHarlic();
}

}  // namespace
