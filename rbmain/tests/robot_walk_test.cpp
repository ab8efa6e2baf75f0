// Default robots walking by themselves, made as the MDI client makes them and
// stepped as the main view steps them, at the play timer's base interval, for
// five simulated minutes: falls show late (one came only after 58 s).
#include <cmath>
#include <string>
#include <vector>

#include "rbmain/tests/robottestkit.h"
#include "rbmain/tests/walkrun.h"
#include "win3d/ground.h"

using namespace robottest;

namespace {

constexpr double kWalkSeconds = 300;

// Least progress along the heading of a steered walk, per simulated minute.
constexpr double kProgressPerMinute = 20;
// Rounding at another height grows through the walk's own sensitivity (the
// one that makes steered robots drift); while it is still rounding the two
// walks must agree.
constexpr double kSameWalkSeconds = 20;
constexpr double kSameWalkTolerance = 1e-3;  // mm

std::string Where(const WalkRun& run) { return "first non-finite tick " + std::to_string(run.firstNonFinite); }

// Each kind at the largest heading at which, as the README says, no start
// falls: from every first step the program's defaults let a walk start with
// (k/n of the cycle, n = RandomBase1stStep), five minutes on level ground at
// two heights. The sanitizer build, several times slower, walks every
// twentieth start. (Below these headings falls come and go: the README counts
// them.) Progress is not asked: from a few starts a robot drifts round and
// walks against its heading.
#ifdef __SANITIZE_ADDRESS__
constexpr int kStartStride = 20;
#else
constexpr int kStartStride = 1;
#endif

struct EnvelopeCase {
  Kind kind;
  double heading;  // mm per step, as the view's steering sets it
};

class RobotWalkTest : public RobotTest, public ::testing::WithParamInterface<EnvelopeCase> {};

TEST_P(RobotWalkTest, HoldsItsHeadingFromEveryFirstStep) {
  const EnvelopeCase& c = GetParam();
  const int starts = GetSettings().RandomBase1stStep;
  ASSERT_GT(starts, 1);
  for (Terrain ground : {Terrain::Flat, Terrain::Raised})
    for (int k = 0; k < starts; k += kStartStride) {
      SCOPED_TRACE(testing::Message() << TerrainName(ground) << ", first step " << k << "/" << starts);
      const WalkRun run = RunWalk(c.kind, ground, c.heading, kWalkSeconds, {k, starts});
      EXPECT_TRUE(run.finite) << Where(run);
      EXPECT_EQ(run.falls, 0) << "first fall after " << run.firstFall << " s";
      // One step in about the cycle time, and none much longer.
      EXPECT_GT(run.pivotChanges, 0.8 * kWalkSeconds / run.cycleTime);
      EXPECT_LT(run.longestStance, 2 * run.cycleTime);
      EXPECT_GE(run.lowestFoot, -2.0);
    }
}

const EnvelopeCase kEnvelope[] = {
    {Kind::Bird, 10},
    {Kind::Human, 50},
    {Kind::Dinosaur, 35},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RobotWalkTest, ::testing::ValuesIn(kEnvelope),
                         [](const auto& info) { return std::string(KindName(info.param.kind)); });

// Set up on a raised ground, the robot stands on it; pushed into the ground,
// the free foot stands on it again after the next tick.
TEST_F(RobotTest, FeetStandOnTheGroundNotInIt) {
  for (Kind kind : {Kind::Bird, Kind::Human, Kind::Dinosaur}) {
    PlaneGround ground = MakeGround(Terrain::Raised);
    CountingClient client;
    RobotChild child;
    Bird_Man_Robot* robot = StandRobot(client, child, kind, ground);
    EXPECT_NEAR(robot->GetPivotFootPoint().y, kRaisedHeight, 1e-9) << KindName(kind);
    EXPECT_NEAR(robot->GetFreeFootPoint().y, kRaisedHeight, 1e-9) << KindName(kind);

    // The human stands on stretched legs, which reach no deeper.
    if (kind == Kind::Human) continue;
    vctr3 deep = robot->GetFreeFootPoint();
    deep.y -= 50;
    robot->SetFreeFootPointW(deep);
    robot->SetupMatrix();
    ASSERT_LT(robot->GetFreeFootPoint().y, kRaisedHeight - 40) << KindName(kind);
    robot->Dynamic(child.timer);
    EXPECT_NEAR(robot->GetFreeFootPoint().y, kRaisedHeight, 1e-6) << KindName(kind);
    EXPECT_NEAR(robot->GetPivotFootPoint().y, kRaisedHeight, 1e-6) << KindName(kind);
    }
}

// On bumps, a set-up and a reset stand both feet on the ground or above it:
// the free foot hangs from the pivot leg, not from its own start place.
TEST_F(RobotTest, SetUpsAndResetsOnBumpsLeaveNoFootInTheGround) {
  ::Ground bumps(100, -3000, -3000, 3000, 3000);
  for (int phase = 0; phase < 6; ++phase) {
    for (int i = 0; i < bumps.Xn; ++i)
      for (int n = 0; n < bumps.Zn; ++n) {
        const vctr3 p = bumps.GetPoint(i, n);
        bumps.SetPoint(i, n, 60 * std::sin((p.x + 37 * phase) / 150) + 40 * std::cos((p.z - 53 * phase) / 120));
      }
    for (Kind kind : {Kind::Bird, Kind::Human, Kind::Dinosaur}) {
      SCOPED_TRACE(testing::Message() << KindName(kind) << ", bumps " << phase);
      CountingClient client;
      RobotChild child;
      Bird_Man_Robot* robot = StandRobot(client, child, kind, bumps);
      EXPECT_GE(FootAboveGround(bumps, robot->GetLeftLeg()), -1e-6) << "set-up";
      EXPECT_GE(FootAboveGround(bumps, robot->GetRightLeg()), -1e-6) << "set-up";
      robot->SetDirection(vctr3(20, 0, 0, 1));
      for (int t = 0; t < 150; ++t) robot->Step(child.timer);
      robot->OrderReset(true);
      EXPECT_GE(FootAboveGround(bumps, robot->GetLeftLeg()), -1e-6) << "reset";
      EXPECT_GE(FootAboveGround(bumps, robot->GetRightLeg()), -1e-6) << "reset";
    }
  }
}

// The ground users shape and load, raised level, with lattice lines through
// the start feet as the main view lays them out (a row at x = 0, a column at
// z = 0): every kind walks on it as on the level plane at that height, the
// same pivot changes on the same footholds.
TEST_F(RobotTest, LevelGroundLatticeWalksAsTheLevelPlane) {
  constexpr double kLatticeSeconds = 60;
  constexpr double kCell = 200;
  const double x0 = -40 * kCell * ::Ground::kRowStep;
  ::Ground lattice(kCell, x0, -8000, -x0, 8000);
  ASSERT_EQ(lattice.GetPoint(40, 0).x, 0);
  ASSERT_EQ(lattice.GetPoint(0, 40).z, 0);
  for (double height : {100.0, 250.0, -40.0}) {
    for (int i = 0; i < lattice.Xn; ++i)
      for (int n = 0; n < lattice.Zn; ++n) lattice.SetPoint(i, n, height);
    PlaneGround plane(height, 0);
    for (Kind kind : {Kind::Bird, Kind::Human, Kind::Dinosaur}) {
      SCOPED_TRACE(testing::Message() << KindName(kind) << " at " << height);
      const WalkRun onLattice = RunWalk(kind, lattice, 20, kLatticeSeconds);
      const WalkRun onPlane = RunWalk(kind, plane, 20, kLatticeSeconds);
      EXPECT_GE(onLattice.lowestFoot, -2.0);
      ASSERT_GT(onPlane.changeTicks.size(), 30u);
      EXPECT_EQ(onLattice.changeTicks, onPlane.changeTicks);
      ASSERT_EQ(onLattice.footholds.size(), onPlane.footholds.size());
      for (size_t k = 0; k < onPlane.footholds.size(); ++k)
        ASSERT_EQ(onLattice.footholds[k], onPlane.footholds[k]) << "foothold " << k;
    }
  }
}

// Every kind at every heading on every ground.
struct TableCase {
  Kind kind;
  Terrain ground;
  double heading;
};

class WalkTableTest : public RobotTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(WalkTableTest, StaysFiniteAndAboveTheGround) {
  const TableCase& c = GetParam();
  const WalkRun run = RunWalk(c.kind, c.ground, c.heading, kWalkSeconds);
  EXPECT_TRUE(run.finite) << Where(run);
  EXPECT_GE(run.lowestFoot, -2.0);
  // From a whole first step, level ground at the heading of five accelerate
  // presses and below: no fall, and a steered robot gets on. Above that, on
  // the slope and from other first steps, the walk is what the model holds
  // (the envelope program prints it).
  if (c.ground != Terrain::Slope && c.heading <= kFivePresses) {
    EXPECT_EQ(run.falls, 0);
    if (c.heading > 0) {
      EXPECT_GT(run.progress, kProgressPerMinute * kWalkSeconds / 60);
    }
  }
  if (c.ground == Terrain::Raised) {
    const WalkRun flat = RunWalk(c.kind, Terrain::Flat, c.heading, kSameWalkSeconds);
    ASSERT_GE(run.samples.size(), flat.samples.size());
    for (size_t i = 0; i < flat.samples.size(); ++i) {
      const vctr3& a = flat.samples[i];
      const vctr3& b = run.samples[i];
      EXPECT_NEAR(b.x, a.x, kSameWalkTolerance) << "second " << i + 1;
      EXPECT_NEAR(b.y - kRaisedHeight, a.y, kSameWalkTolerance) << "second " << i + 1;
      EXPECT_NEAR(b.z, a.z, kSameWalkTolerance) << "second " << i + 1;
    }
  }
}

std::vector<TableCase> AllWalks() {
  std::vector<TableCase> cases;
  for (Kind kind : {Kind::Bird, Kind::Human, Kind::Dinosaur})
    for (Terrain ground : {Terrain::Flat, Terrain::Raised, Terrain::Slope})
      for (double heading : {0.0, kFivePresses, 20.0, 50.0, 100.0}) cases.push_back({kind, ground, heading});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, WalkTableTest, ::testing::ValuesIn(AllWalks()), [](const auto& info) {
  const TableCase& c = info.param;
  return std::string(KindName(c.kind)) + "_" + TerrainName(c.ground) + "_" +
         std::to_string(static_cast<int>(c.heading * 10));
});

}  // namespace
