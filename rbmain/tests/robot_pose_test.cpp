// The three default kinds standing after Initialize and Setup, against
// values worked out by hand from their link angles, lengths and masses.
#include <cmath>

#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

// Checks robots against numbers worked out outside the program: first the standing pose of each
// kind, then the scaling, pivot choice, leg solving, foot movement and mass point behind it.
// CreateRobot runs Initialize, the walk's reset and Setup, so a test starts from a standing robot
// and reads it through getters or changes it and reads again. Several tests write to the shared
// settings, which the RobotTest fixture puts back afterwards. Lengths are in mm with y up, and the
// tolerance covers hand values rounded to three decimals.
constexpr double kTol = 0.01;

// Copies the vector first, so an argument that changes the robot, such as the SetMassPoint call
// below, runs once and not once per component. The do-while makes the macro a single statement,
// and EXPECT rather than ASSERT lets one failure show all three components.
#define EXPECT_VEC(actual, ex, ey, ez)             \
  do {                                              \
    const vctr3 a_ = (actual);                      \
    EXPECT_NEAR(a_.x, (ex), kTol) << #actual;       \
    EXPECT_NEAR(a_.y, (ey), kTol) << #actual;       \
    EXPECT_NEAR(a_.z, (ez), kTol) << #actual;       \
  } while (0)

// Expected results for one kind, in world coordinates. The bird's leg shows how they are made: the
// link angles add up to 120, 60 and 180 degrees, so the knee is 300 * (cos 120, sin 120) = (-150,
// 259.808), the second link leads to (0, 519.615) and the third, 150 mm straight back, to the hip
// at (-150, 519.615).
struct Pose {
  Kind kind;
  const char* name;
  vctr3 rightFoot;
  vctr3 knee;  // end of the pivot leg's first link
  vctr3 hip;   // top of the pivot leg
  // Lies midway between the feet in z: 50 for feet 100 apart, 150 for the dinosaur's 300.
  vctr3 bodyOrigin;
  double totalMass;
  vctr3 massPoint;
  double cycle;
};

// Left foot at the origin, left leg pivot. Bird: 120, -60, 120 degrees of
// 300, 300, 150 mm; human: 90, 0, 90 of 300, 300, 1; dinosaur: 120, -60, 90
// of 500, 600, 300, its body pitched by 205 - 210 = -5 degrees.
const Pose kPoses[] = {
    {Kind::Bird, "DEF_BIRDROBOT", {0, 0, 100}, {-150, 259.808, 0}, {-150, 519.615, 0}, {-50, 519.615, 50}, 4000,
     {-56.25, 493.635, 50}, 0.3},
    {Kind::Human, "DEF_HUMANROBOT", {0, 0, 100}, {0, 300, 0}, {-1, 600, 0}, {0, 780, 50}, 7002,
     {-1.0 / 7002, 3541200.0 / 7002, 50}, 0.3},
    {Kind::Dinosaur, "DEF_DINOSAUR", {0, 0, 300}, {-250, 433.013, 0}, {-209.808, 1102.628, 0},
     {39.241, 1080.839, 150}, 128000, {11.531, 1040.831, 150}, 0.5},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one RobotTest already has.
class RobotPoseTest : public RobotTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(RobotPoseTest, StandsAsComputedByHand) {
  const Pose& p = GetParam();
  RobotClient client;
  Bird_Man_Robot* r = CreateRobot(client, 0, p.kind);

  EXPECT_STREQ(r->GetRobotName().Get(), p.name);
  // Test gives back the bits that are set out of those asked for, so this one comparison requires
  // the left bit on and the right bit off.
  EXPECT_EQ(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), RB_LEFTPIVOT);
  EXPECT_EQ(r->RobotFlag.Get(), 0x1A0);
  EXPECT_DOUBLE_EQ(r->CycleTime, p.cycle);
  EXPECT_EQ(r->GetPivotLeg(), r->GetLeftLeg());

  EXPECT_VEC(r->GetLeftFootPoint(), 0, 0, 0);
  EXPECT_VEC(r->GetRightFootPoint(), p.rightFoot.x, p.rightFoot.y, p.rightFoot.z);
  EXPECT_VEC(r->GetLeftLeg()->JPoint.Get()[0].bottom(), p.knee.x, p.knee.y, p.knee.z);
  EXPECT_VEC(r->PivotTopTop.bottom(), p.hip.x, p.hip.y, p.hip.z);
  EXPECT_VEC(r->BodyMatrix.bottom(), p.bodyOrigin.x, p.bodyOrigin.y, p.bodyOrigin.z);
  // The free leg hangs from the free hip: its top is the pivot hip moved
  // across the body.
  const vctr3 freeHip = (r->GetFreeClotchPoint() - r->GetPivotClotchPoint()) * rot(r->BodyMatrix);
  // The difference of the two hip points is a direction, so it is turned by the body's rotation
  // alone; the body's position must not be added to it.
  EXPECT_VEC(r->FreeTopTop.bottom(), p.hip.x + freeHip.x, p.hip.y + freeHip.y, p.hip.z + freeHip.z);

  EXPECT_DOUBLE_EQ(r->GetTotalMass(), p.totalMass);
  EXPECT_VEC(r->GetMassPoint(false), p.massPoint.x, p.massPoint.y, p.massPoint.z);
  EXPECT_VEC(r->SetupMassPoint, p.massPoint.x, p.massPoint.y, p.massPoint.z);
  // The pivot foot is at the origin here, so a point measured from that foot and one measured in
  // the world have the same numbers. This pose cannot tell the two apart.
  EXPECT_VEC(r->GetMassPointPTW(false, false), p.massPoint.x, p.massPoint.y, p.massPoint.z);

  // The pendulum stands on the pivot foot and points at the mass point.
  Pendulum* pd = r->GetPendulum();
  // Both sides come from the robot itself, not from rounded hand values, hence the tighter
  // tolerance. For the bird the length is sqrt(56.25^2 + 493.635^2 + 50^2), about 499.34.
  EXPECT_NEAR(pd->Radian, r->GetMassPointPTW(false, false).norm(), 1e-9);
  EXPECT_DOUBLE_EQ(pd->Mass, p.totalMass);
  EXPECT_EQ(pd->Exact, 10u);
  EXPECT_VEC(pd->GetVector(), p.massPoint.x, p.massPoint.y, p.massPoint.z);
  EXPECT_DOUBLE_EQ(pd->DtSita, 0);
  EXPECT_DOUBLE_EQ(pd->DtAlpha, 0);
  r->Destroy();
}

// The kind's name becomes the test's name, which must be unique within the suite: a second pose
// for the same kind would need a longer name.
INSTANTIATE_TEST_SUITE_P(Kinds, RobotPoseTest, ::testing::ValuesIn(kPoses),
                         [](const auto& info) { return std::string(KindName(info.param.kind)); });

TEST_F(RobotTest, KindsGetTheirOwnWalkScaleAndShapes) {
  RobotClient client;
  Bird_Man_Robot* dino = CreateRobot(client, 0, Kind::Dinosaur);
  EXPECT_DOUBLE_EQ(dino->AproachSpeed, 2000);
  EXPECT_DOUBLE_EQ(dino->LiftSpeed, 2000);
  EXPECT_EQ(dino->GetLeftLeg()->LinkAxisLength, 100);
  EXPECT_VEC(dino->PtMpArea.Get()->Size, 240, 400, 160);
  // Entries 0 and 2 of the diagonal belong to x and z, the two directions along the ground.
  EXPECT_DOUBLE_EQ(dino->MassVelosityMx[0][0], 0.28);
  EXPECT_DOUBLE_EQ(dino->MassVelosityMx[2][2], 0.28);
  // Set up again, as a reload without a file does: the lead is not scaled twice.
  dino->Initialize(nullptr);
  EXPECT_DOUBLE_EQ(dino->MassVelosityMx[0][0], 0.28);
  EXPECT_DOUBLE_EQ(dino->MassVelosityMx[2][2], 0.28);
  // The robot file holds no walk matrices: reloaded from its own file, or
  // made from it, the dinosaur keeps the same lead.
  ASSERT_TRUE(dino->FileSave("dino.rbt"));
  // The save before this is asserted, so the file loaded here is known to be the one just written.
  dino->Initialize("dino.rbt");
  EXPECT_DOUBLE_EQ(dino->MassVelosityMx[0][0], 0.28);
  EXPECT_DOUBLE_EQ(dino->MassVelosityMx[2][2], 0.28);
  // Takes the other route to the file, through a new robot's first Initialize. Slot 5 stays clear
  // of slots 0 to 2, which this test uses for its other robots.
  Bird_Man_Robot* fromFile = CreateRobot(client, 5, Kind::Dinosaur, "dino.rbt");
  EXPECT_DOUBLE_EQ(fromFile->MassVelosityMx[0][0], 0.28);
  EXPECT_DOUBLE_EQ(fromFile->MassVelosityMx[2][2], 0.28);
  EXPECT_DOUBLE_EQ(dino->AproachSpeed, 2000);
  // The body's share of the 128000 total in kPoses; the legs carry the other 28000.
  EXPECT_DOUBLE_EQ(dino->InitBodyMass, 100000);
  EXPECT_TRUE(dino->BioLeg_vct.Valid());
  EXPECT_TRUE(dino->BioBody_point.Valid());
  EXPECT_EQ(dino->Stick.Use3rdLink, 1);

  Bird_Man_Robot* human = CreateRobot(client, 1, Kind::Human);
  EXPECT_EQ(human->Stick.Use3rdLink, 0);
  // Two links of 300 mm. The human's third link, 1 mm long, is not counted, in line with
  // Use3rdLink being 0.
  EXPECT_DOUBLE_EQ(human->GetFreeLegReach(), 600);
  EXPECT_DOUBLE_EQ(human->MassPointMx[0][0], 0.98);
  EXPECT_DOUBLE_EQ(human->MassVelosityMx[2][2], 0.16);
  EXPECT_FALSE(human->BioLeg_vct.Valid());

  // Set before the robot is made, so that its Initialize and Setup work with the new values.
  GetSettings().DinosaurScale = 1.5;
  GetSettings().JointAxisLength = 33;
  Bird_Man_Robot* scaled = CreateRobot(client, 2, Kind::Dinosaur);
  // 33 * 1.5 = 49.5, cut to a whole 49; rounding would give 50.
  EXPECT_EQ(scaled->GetRightLeg()->LinkAxisLength, 49);
  for (int i = 0; i < 3; ++i) client.PtRobots[i].Get()->Destroy();
}

TEST_F(RobotTest, PivotSetupFollowsTheSettingAndSwapsBack) {
  // A setting of 1 picks the left leg even from no pivot at all, 2 picks the right, 3 turns a
  // right pivot into a left one, and 0 leaves the pivot as it was.
  struct Case {
    int32_t initPivot;
    int32_t before;
    int32_t after;
  };
  const Case cases[] = {{1, 0, RB_LEFTPIVOT},
                        {2, RB_LEFTPIVOT, RB_RIGHTPIVOT},
                        {3, RB_RIGHTPIVOT, RB_LEFTPIVOT},
                        {0, RB_RIGHTPIVOT, RB_RIGHTPIVOT}};
  RobotClient client;
  Bird_Man_Robot* r = CreateRobot(client, 0, Kind::Bird);
  for (const Case& c : cases) {
    // Set only adds bits. Without this Clear the last case would start with both pivot bits on,
    // since the case before it ends on the left leg.
    r->GetBodyFlag().Clear(RB_LEFTPIVOT | RB_RIGHTPIVOT);
    r->GetBodyFlag().Set(c.before);
    GetSettings().InitPivotLeg = c.initPivot;
    r->Initialize(nullptr);
    EXPECT_EQ(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), c.after) << c.initPivot;
  }
  GetSettings().InitPivotLeg = 1;
  r->Initialize(nullptr);
  r->Setup();
  // Turned on by hand, so that the check after the two swaps proves that swapping drops them: a
  // hip or body worked out for the old pivot no longer holds.
  r->GetBodyFlag().Set(RB_HIPVALID | RB_BODYVALID);
  const int32_t pivot = r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT);
  r->SwapPivotLeg();
  EXPECT_NE(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), pivot);
  r->SwapPivotLeg();
  EXPECT_EQ(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), pivot);
  EXPECT_EQ(r->GetBodyFlag().Test(RB_HIPVALID | RB_BODYVALID), 0);
  // With both bits on there is no single pivot to exchange, and the swap must keep both rather
  // than lose one.
  r->GetBodyFlag().Set(RB_LEFTPIVOT | RB_RIGHTPIVOT);
  r->SwapPivotLeg();
  EXPECT_EQ(r->GetBodyFlag().Test(RB_LEFTPIVOT | RB_RIGHTPIVOT), RB_LEFTPIVOT | RB_RIGHTPIVOT);

  // Every bit is on before the reset, so a bit that it fails to clear shows up in the result. In
  // RobotFlag the lowest nine bits survive.
  r->GetBodyFlag().Assign(-1);
  r->RobotFlag.Assign(-1);
  EXPECT_EQ(r->ResetLegFlags(), RB_KEEP_ON_RESET);
  EXPECT_EQ(r->RobotFlag.Get(), 0x1FF);
  r->Destroy();
}

// The expected angles follow from the law of cosines. With d the distance to the target, p2 is the
// angle between the links, cos p2 = (leg1^2 + leg2^2 - d^2) / (2 * leg1 * leg2), and p1 is acos(x
// / d) plus or minus the angle between the first link and the target line.
TEST_F(RobotTest, InverseKinematicsSolvesTheTwoLinkLeg) {
  struct Case {
    // Chooses the side to which the knee bends. For target (100, 100, 0) and links of 100 the line
    // lies at 45 degrees and the first link 45 degrees off it, so p1 is 90 degrees for 1 and 0 for
    // -1.
    double sign;
    vctr3 vi;
    double leg1, leg2;
    double p1, r1, p2;
  };
  const double pi = RB_PI;
  // Out-of-range cosines are bounded before acos. At distance 900 with two links of 300, cos p2
  // would be -3.5 and becomes -1, a straight leg; the first joint then uses (300 + 300) / 900 =
  // 2/3.
  const Case cases[] = {
      {1, {0, 600, 0}, 300, 300, pi / 2, 0, pi},
      {1, {100, 100, 0}, 100, 100, pi / 2, 0, pi / 2},
      {-1, {100, 100, 0}, 100, 100, 0, 0, pi / 2},
      // Out of reach: a straight chain, the bounded cosine at the first joint.
      {1, {0, -900, 0}, 300, 300, pi / 2 + std::acos(2.0 / 3), 0, pi},
      // At the first joint and on the x axis: finite, folded.
      {1, {0, 0, 0}, 300, 300, 0, 0, 0},
      {1, {200, 0, 0}, 300, 300, std::acos(1.0 / 3) * 0 + std::acos(castone((300 - 300 * std::cos(std::acos(
                                                                      (2 * 90000.0 - 40000) / 180000))) / 200)),
       0, std::acos((2 * 90000.0 - 40000) / 180000)},
      {1, {1, 2, 3}, 0, 300, std::acos(1 / std::sqrt(14.0)) + std::acos(castone(300 / std::sqrt(14.0))),
       -std::asin(3 / std::sqrt(13.0)), pi},
  };
  for (const Case& c : cases) {
    // No case expects 7, so an output left unwritten fails.
    double p1 = 7, r1 = 7, p2 = 7;
    SetFootPointIEngine(c.sign, c.vi, c.leg1, c.leg2, p1, r1, p2);
    EXPECT_NEAR(p1, c.p1, 1e-6) << vtoa(c.vi);
    EXPECT_NEAR(r1, c.r1, 1e-6) << vtoa(c.vi);
    EXPECT_NEAR(p2, c.p2, 1e-6) << vtoa(c.vi);
  }
}

// A foot put on a world point lands there, for each kind's knee.
TEST_F(RobotTest, FootPlacedOnAWorldPointReachesIt) {
  RobotClient client;
  const Kind kinds[] = {Kind::Bird, Kind::Human, Kind::Dinosaur};
  for (int i = 0; i < 3; ++i) {
    Bird_Man_Robot* r = CreateRobot(client, i, kinds[i]);
    const vctr3 foot = r->GetFreeFootPoint();
    // Each offset lifts the foot, because the human stands with its legs fully stretched. The last
    // one leaves about 591 mm from hip to foot, just inside its reach of 600.
    const vctr3 targets[] = {foot + vctr3(60, 40, 0), foot + vctr3(-40, 80, 30), foot + vctr3(20, 10, -25)};
    for (const vctr3& t : targets) {
      r->SetFreeFootPointW(t);
      r->SetupMatrix();
      EXPECT_VEC(r->GetFreeFootPoint(), t.x, t.y, t.z);
    }
    // Putting the pivot foot where it already stands must not move it.
    const vctr3 pivot = r->GetPivotFootPoint();
    r->SetPivotFootPointW(pivot);
    r->SetupMatrix();
    EXPECT_VEC(r->GetPivotFootPoint(), pivot.x, pivot.y, pivot.z);
    r->Destroy();
  }
}

TEST_F(RobotTest, FreeLegMovesAtItsSpeedAndReportsReaching) {
  RobotClient client;
  Bird_Man_Robot* r = CreateRobot(client, 0, Kind::Bird);
  TimerEx timer(100, 1, 1, 1.0);
  timer.SetInterval(0.01);
  const vctr3 start = r->GetFreeFootPoint();
  r->SetFreeLegTargetW(start + vctr3(25, 0, 0), 1000);
  FLAG& f = r->GetBodyFlag();
  const int32_t moving = RB_LEGMOVING, reached = RB_LEGREVICING | RB_LEGREACH;
  for (int tick = 1; tick <= 3; ++tick) {
    r->FreeLegStep(timer);
    r->SetupMatrix();
    // 1000 mm/s for 0.01 s is 10 mm a tick, so the foot is 10, 20 and then 25 mm along: the last
    // step is cut short to end on the target.
    EXPECT_NEAR(r->GetFreeFootPoint().x - start.x, std::min(10.0 * tick, 25.0), kTol) << tick;
    // Also checks that the other bits are off: no reach is reported on ticks 1 and 2, and the
    // moving bit is gone on tick 3.
    EXPECT_EQ(f.Test(moving | reached), tick < 3 ? moving : reached) << tick;
    EXPECT_TRUE(f.Test(RB_MOVE_WORLD));
  }
  // Stopped: no speed, a relative target, or both pivot bits.
  timer.SetMode(0);
  r->FreeLegStep(timer);
  timer.SetMode(1);
  r->SetFreeLegTargetW(start, 0);
  double dt = 0.01;
  EXPECT_VEC(r->FreeLegMoveW(start, dt), 0, 0, 0);
  // A speed of 0 leaves the reach bit alone; RB_LEGREVICING, which came with it on tick 3, stays
  // off.
  EXPECT_EQ(f.Test(moving | reached), RB_LEGREACH);
  r->SetFreeLegTargetR(vctr3(0, 0, 0), 1000);
  r->FreeLegStep(timer);
  EXPECT_FALSE(f.Test(RB_MOVE_WORLD));
  EXPECT_TRUE(f.Test(RB_TARGET_RELATIVE));
  r->Destroy();
}

TEST_F(RobotTest, MassPointShiftKeepsThePointAndFallsBackWithoutMass) {
  RobotClient client;
  Bird_Man_Robot* r = CreateRobot(client, 0, Kind::Bird);
  const vctr3 mp = r->GetMassPoint(true);
  // The return value is the shift that was made, zero when the point is already in place.
  EXPECT_VEC(r->SetMassPoint(mp, true, true, true, false), 0, 0, 0);
  EXPECT_VEC(r->GetMassPoint(true), mp.x, mp.y, mp.z);
  const vctr3 target = mp + vctr3(10, -5, 3);
  r->SetMassPoint(target, true, true, true, false);
  EXPECT_VEC(r->GetMassPoint(true), target.x, target.y, target.z);

  r->RobotFlag.Set(RF_BODYMASSONLY);
  // A copy, so the later comparison shows that asking for the point in body-only mode leaves the
  // stored one untouched.
  const vctr3 stored = r->MassPoint;
  const vctr3 body = r->GetBody()->GetMassPoint();
  EXPECT_VEC(r->GetMassPoint(true), body.x, body.y, body.z);
  EXPECT_VEC(r->MassPoint, stored.x, stored.y, stored.z);
  // Left on, this flag would answer with the body's point anyway, and the massless case below
  // would prove nothing.
  r->RobotFlag.Clear(RF_BODYMASSONLY);

  // Without any mass the body's point stands in: finite, reported once.
  for (RealLinks* leg : {r->GetLeftLeg(), r->GetRightLeg()})
    for (unsigned i = 0; i < leg->Number; ++i) leg->GetRealLink(i)->Weight = 0;
  // With the link weights at 0 as well, a mass-weighted mean would divide 0 by 0, and Finite
  // rejects the resulting NaN.
  r->InitBodyMass = 0;
  r->Setup();
  EXPECT_TRUE(Finite(r->GetMassPoint(true)));
  EXPECT_TRUE(Finite(r->GetMassPointPTW(true, true)));
  r->Destroy();
}

}  // namespace
