// Contact flags, stick samples, draw flags, trace lines and the human knee.
#include <cmath>
#include <sstream>

#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

// Pitch and roll turn counter-clockwise about z and x; yaw is a heading, as
// stored robot files give it, and turns the other way about y, so that the
// heading read back from a yawed frame (Cut_Base_PRY_Yaw) is the yaw itself.
TEST(ClotchJointTest, EachAngleTurnsLikeTheRotationAboutItsAxis) {
  const double a = 0.3;
  struct Case {
    double pitch, roll, yaw;
    matrix44 expected;
  };
  // Cases with a single angle cannot tell in which order the three turns are multiplied; the last
  // one, with all three set, fixes it as yaw, pitch, roll from left to right.
  const Case cases[] = {
      {0, 0, a, Ty(-a)},
      {a, 0, 0, Tz(a)},
      {0, a, 0, Tx(a)},
      {0.2, -0.1, a, Ty(-a) * Tz(0.2) * Tx(-0.1)},
  };
  for (const Case& c : cases) {
    ClotchJoint j;
    j.P(c.pitch, 0);
    j.R(c.roll, 0);
    j.Y(c.yaw, 0);
    const matrix44 m = j.GetJointMatrix();
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col)
        EXPECT_NEAR(m[row][col], c.expected[row][col], 1e-12) << c.pitch << " " << c.roll << " " << c.yaw;
    // Only the first case has yaw alone, and only there is the heading compared with the yaw that
    // was set.
    if (c.pitch == 0 && c.roll == 0) {
      matrix44 heading = m;
      EXPECT_NEAR(Cut_Base_PRY_Yaw(heading), c.yaw, 1e-12);
    }
  }
}

TEST_F(RobotTest, ContactFlagsCompareWithTheGroundHeight) {
  RobotClient client;
  Bird_Man_Robot* r = CreateRobot(client, 0, Kind::Bird);
  const double fall = GetSettings().FallDownZone, touch = GetSettings().TouchDownZone;
  struct Case {
    double massY, footY;
    int32_t bits;
  };
  // The limits differ at the edge: a mass point exactly at the fall height is inside its zone,
  // while a foot exactly at the touch height is still outside. The foot counts by its distance
  // from the ground, so one at -(touch - 1), below it, is in the zone too.
  const Case cases[] = {
      {0, 500, RB_FALLEN | RB_FALLDOWNZONE},
      {fall, 500, RB_FALLDOWNZONE},
      {fall + 1, touch, 0},
      {fall + 1, touch - 0.5, RB_TOUCHDOWNZONE},
      {500, -(touch - 1), RB_TOUCHDOWNZONE},
  };
  for (const Case& c : cases) {
    r->MassPoint = vctr3(0, c.massY, 0, 1);
    // Only the height of the free leg's base changes. It is edited in a copy and handed back
    // through SetShift.
    matrix44 S = r->GetFreeLeg()->Shift;
    S[3][1] = c.footY;
    r->GetFreeLeg()->SetShift(S);
    EXPECT_EQ(r->UpdateContactFlags() & (RB_FALLEN | RB_FALLDOWNZONE | RB_TOUCHDOWNZONE), c.bits)
        << c.massY << " " << c.footY;
  }
}

TEST_F(RobotTest, StickSamplesFollowTheLegsAndTheKind) {
  RobotClient client;
  for (Kind kind : {Kind::Bird, Kind::Human}) {
    Bird_Man_Robot* r = CreateRobot(client, kind == Kind::Human ? 1 : 0, kind);
    r->Stick.Init(4);
    // With the flag off the call returns 0 and the index stays at 0, so the first real sample
    // below lands in entry 0.
    r->RobotFlag.Clear(RF_STICK);
    EXPECT_EQ(r->RecordStickTrace(), 0);
    EXPECT_EQ(r->Stick.LeftFootTrace.Index, 0u);
    r->RobotFlag.Set(RF_STICK);
    EXPECT_EQ(r->RecordStickTrace(), 1);
    RealLinks* left = r->GetLeftLeg();
    RealLinks* right = r->GetRightLeg();
    const matrix44* L = left->JPoint.Get();
    const matrix44* R = right->JPoint.Get();
    EXPECT_EQ(r->Stick.LeftFootTrace.At(0), left->Shift.bottom());
    EXPECT_EQ(r->Stick.Left2ndTrace.At(0), L[0].bottom());
    EXPECT_EQ(r->Stick.MassTrace.At(0), r->GetMassPoint(false));
    if (kind == Kind::Human) {
      EXPECT_EQ(r->Stick.LeftClcTrace.At(0), L[1].bottom());
      EXPECT_EQ(r->Stick.Left3rdTrace.At(0), R[1].bottom());
      EXPECT_EQ(r->Stick.Right3rdTrace.At(0), R[1].bottom());
    } else {
      // A bird's third trace takes joint point 1 and its Clc traces take joint point 2, whereas a
      // human's LeftClcTrace already takes joint point 1.
      EXPECT_EQ(r->Stick.Left3rdTrace.At(0), L[1].bottom());
      EXPECT_EQ(r->Stick.LeftClcTrace.At(0), L[2].bottom());
      EXPECT_EQ(r->Stick.RightClcTrace.At(0), R[2].bottom());
    }
  }
}

TEST_F(RobotTest, LegDrawFlagsByKind) {
  // The setting is made before the robots are created. A bird adds 0x4 to it, giving 0x14, and a
  // dinosaur adds 0x80, giving 0x90.
  GetSettings().LinkDrawFlag = 0x10;
  RobotClient client;
  Bird_Man_Robot* bird = CreateRobot(client, 0, Kind::Bird);
  Bird_Man_Robot* dino = CreateRobot(client, 1, Kind::Dinosaur);
  EXPECT_EQ(bird->GetLegDrawFlag(), 0x14u);
  EXPECT_EQ(dino->GetLegDrawFlag(), 0x90u);
  EXPECT_EQ(dino->GetRightLeg()->GetDrawFlag(), 0x90u);
  EXPECT_EQ(bird->GetBody()->ShapeFlag.Test(BODY_SHAPE_DRUM), 0);
  // Setting the flag replaces it rather than adding bits: the result is 0x2, not 0x16, and it
  // reaches the leg itself.
  EXPECT_EQ(bird->SetLegDrawFlag(0x2), 0x2u);
  EXPECT_EQ(bird->GetRightLeg()->GetDrawFlag(), 0x2u);
  bird->SetLinkColor(PColor(TColor::LtGreen));
  EXPECT_EQ(bird->GetRightLeg()->GetLink(2)->GetValue(), TColor(TColor::LtGreen).GetValue());
  EXPECT_EQ(bird->GetBodyColor()->GetValue(), TColor(TColor::LtGreen).GetValue());
}

TEST_F(RobotTest, TraceRecordLineHoldsTimeMassPointAndVelocity) {
  RobotClient client;
  Bird_Man_Robot* r = CreateRobot(client, 0, Kind::Bird);
  r->MassVelocity = vctr3(10, -20, 30, 1);
  client.TraceFile.Open("trace.rcd");
  r->WriteTraceRecord(1.5);
  // Closing first flushes the stream, so the whole record is on disk when it is read back.
  client.TraceFile.close();
  std::ostringstream expected;
  // The newline comes before the record and none follows it. The expected text uses the same
  // stream operators, so the number format agrees.
  expected << "\n" << 1.5 << "\t" << r->GetMassPoint(false) << "\t" << vctr3(10, -20, 30, 1);
  EXPECT_EQ(ReadFile("trace.rcd"), expected.str());
}

// The human knee bends the other way: its stretched leg has knee pitch 0.
TEST_F(RobotTest, HumanKneeBendsForward) {
  RobotClient client;
  Bird_Man_Robot* human = CreateRobot(client, 0, Kind::Human);
  // This robot is built directly instead of through CreateRobot, so the test itself has to
  // initialize it, set it up and destroy it.
  HumanTypeRobot other(&client);
  other.Initialize(nullptr);
  other.Setup();
  for (BipedRobot* r : {static_cast<BipedRobot*>(human), static_cast<BipedRobot*>(&other)}) {
    EXPECT_EQ(r->GetLegLinkNumber(), 3u);
    Link* knee = r->GetFreeKneeJoint();
    // The argument is the inner angle of the knee, and a human's pitch is pi minus it: a straight
    // leg at pi gives 0 and a folded one at 0 gives pi.
    EXPECT_NEAR(r->SetFreeKneeP(RB_PI), 0, 1e-12);
    EXPECT_NEAR(r->SetFreeKneeP(0), RB_PI, 1e-12);
    const double reach = r->GetFreeShinLength() + r->GetFreeThighLength();
    EXPECT_EQ(r->SetFootPointPCI(vctr3(0, -reach, 0)), vctr3(0, -reach, 0));
    // Near full stretch a tiny error in distance becomes a much larger one in the angle, roughly
    // its square root, so the tolerance is wider than the 1e-12 above.
    EXPECT_NEAR(knee->Data.Get()[knee->p(0)], 0, 1e-6);
    r->SetPivotPointPCI(vctr3(0, -reach, 0));
    EXPECT_NEAR(r->GetPivotKneeJoint()->Data.Get()[0], 0, 1e-6);
    // Bent: the knee pitch is positive for a human.
    r->SetFootPointPCI(vctr3(0, -0.8 * reach, 0));
    // With shin and thigh of equal length, a reach of 0.8 leaves an inner angle of 2 * asin(0.8),
    // about 106 degrees, and so a pitch near 74 degrees or 1.29, well above the limit.
    EXPECT_GT(knee->Data.Get()[knee->p(0)], 0.1);
  }
  EXPECT_DOUBLE_EQ(other.InitBodySize.y, 400);
  EXPECT_NEAR(other.GetLeftLeg()->GetLink(0)->Data.Get()[0], RB_PI / 2, 1e-9);
  EXPECT_NEAR(other.GetLeftLeg()->GetLink(2)->Data.Get()[0], RB_PI / 2, 1e-9);
  other.Destroy();

  Bird_Man_Robot* bird = CreateRobot(client, 1, Kind::Bird);
  // A bird's pitch is the inner angle minus pi, so it has the opposite sign: 0 when straight, -pi
  // when folded, and negative for the bent leg below.
  EXPECT_NEAR(bird->SetFreeKneeP(RB_PI), 0, 1e-12);
  EXPECT_NEAR(bird->SetFreeKneeP(0), -RB_PI, 1e-12);
  bird->SetFootPointPCI(vctr3(0, -0.8 * 600, 0));
  EXPECT_LT(bird->GetFreeKneeJoint()->Data.Get()[0], -0.1);
}

}  // namespace
