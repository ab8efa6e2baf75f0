// The foothold formula, its reach correction, and the mass-point area's
// shapes and out-move test.
#include <cmath>

#include "rbmain/tests/walktestkit.h"
#include "win3d/sheet.h"

using namespace walktest;

namespace {

class FootholdTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    GetSettings().DebagMoniter = 0;
    robot = std::make_unique<TestRobot>(&client);
    robot->Mode &= ~RULE_RANDOMFIRST;
  }
  TestClient client;
  std::unique_ptr<TestRobot> robot;
};

void ExpectNear(const vctr3& a, const vctr3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

TEST_F(FootholdTest, StepFromMassPointVelocityAndHeading) {
  struct Case {
    vctr3 mass, velocity, heading, step;
  };
  // Pivot foot at (0, 0, -100); step = (m.x + 0.14 v.x - d.x, d.y, m.z + 0.14 v.z - d.z).
  const Case cases[] = {
      {{0, 800, -100}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{50, 800, -100}, {100, 0, 0}, {0, 0, 0}, {64, 0, 0}},
      {{0, 800, 0}, {0, 30, 200}, {-20, 5, 10}, {20, 5, 118}},
  };
  for (const Case& c : cases) {
    robot->massPoint = c.mass;
    robot->velocity = c.velocity;
    robot->Direction = c.heading;
    const vctr3 step = robot->GetTouchPoint();
    ExpectNear(step, c.step);
    EXPECT_DOUBLE_EQ(step.t, robot->GetCycleTime());
    ExpectNear(robot->StepV, c.step);
  }
}

TEST_F(FootholdTest, StandingStillLandsOnThePivotFoot) {
  robot->massPoint = vctr3(0, 800, -100);
  robot->Direction = vctr3(0, 0, 0);
  const vctr3 t = robot->GetTouchPointW(1.0);
  ExpectNear(t, vctr3(0, 0, -100));
  EXPECT_FALSE(robot->OverLegArea);
  ExpectNear(robot->TouchPoint, t);
}

// Ground rising 1 mm per 10 mm forward.
class Slope : public Sheet {
 public:
  vctr3 GetHeight(const vctr3& p) override { return vctr3(p.x, p.x / 10, p.z); }
  vctr3 GetHeight_Low(const vctr3& p) override { return vctr3(p.x, p.x / 10 - 1, p.z); }
};

TEST_F(FootholdTest, FootholdStandsOnTheGround) {
  Slope slope;
  EXPECT_EQ(robot->GetHeight(vctr3(50, 3, 0)), 0.0);
  EXPECT_EQ(robot->SetSheet(&slope), &slope);
  EXPECT_EQ(robot->GetHeight(vctr3(50, 3, 0)), 5.0);
  EXPECT_EQ(robot->GetHeight_Low(vctr3(50, 3, 0)), 4.0);
  robot->massPoint = vctr3(200, 800, -100);
  robot->Direction = vctr3(0, 0, 0);
  ExpectNear(robot->GetTouchPointW(1.0), vctr3(200, 20, -100));
}

TEST_F(FootholdTest, OutOfReachIsPulledBackToTheReach) {
  // Centre (0, 600, 100), reach 1000: the corrected foothold lies 800 from the
  // centre's foot point, in the direction of the first foothold.
  robot->hip = vctr3(0, 600, 100);
  robot->massPoint = vctr3(2000, 800, -100);
  robot->Direction = vctr3(0, 0, 0);
  vctr3 D, Q;
  const vctr3 t = robot->GetTouchPointW(1.0, &D, &Q);
  ExpectNear(t, vctr3(800 * 2000 / std::hypot(2000, 200), 0, 100 - 800 * 200 / std::hypot(2000, 200)));
  ExpectNear(Q, vctr3(0, 600, 100));
  ExpectNear(D, vctr3(2000, -600, -200));
  EXPECT_NEAR((t - Q).norm(), 1000, 1e-9);
  EXPECT_TRUE(robot->OverLegArea);
  robot->UpdateState(true);
  EXPECT_TRUE(robot->State & STT_OVERLEGAREA);

  // A margin above 1 or below 0 counts as 1; 0.5 halves the reach.
  struct Margin {
    double margin, reach;
  } margins[] = {{1.5, 1000}, {-0.2, 1000}, {0.8, 800}};
  for (const Margin& m : margins) {
    const vctr3 c = robot->GetTouchPointW(m.margin);
    const double q = std::sqrt(m.reach * m.reach - 600 * 600);
    EXPECT_NEAR(std::hypot(c.x - Q.x, c.z - Q.z), q, 1e-9) << m.margin;
  }
}

// Ground level at a height.
class Level : public Sheet {
 public:
  vctr3 GetHeight(const vctr3& p) override { return vctr3(p.x, h, p.z); }
  vctr3 GetHeight_Low(const vctr3& p) override { return GetHeight(p); }
  double h = 0;
};

TEST_F(FootholdTest, LevelGroundAtAnyHeightPullsBackAsAtZero) {
  // The case above, lifted or lowered with its ground; reach 1000, and 800
  // across from the centre, also where the centre is higher than the reach.
  Level level;
  robot->SetSheet(&level);
  for (int form : {0, 1}) {
    GetSettings().OldTouchPointW = form;
    for (double g : {0.0, 200.0, -150.0, 1500.0}) {
      level.h = g;
      robot->hip = vctr3(0, 600 + g, 100);
      robot->massPoint = vctr3(2000, 800 + g, -100);
      robot->pivotFoot = vctr3(0, g, -100);
      robot->Direction = vctr3(0, 0, 0);
      const vctr3 t = robot->GetTouchPointW(1.0);
      ExpectNear(t, vctr3(800 * 2000 / std::hypot(2000, 200), g, 100 - 800 * 200 / std::hypot(2000, 200)));
      EXPECT_TRUE(robot->OverLegArea) << form << " " << g;
      // Just within reach on every ground: 800 across from the centre the
      // first form's reach, 1000 the second's.
      const double across = form ? 990 : 790;
      robot->massPoint = vctr3(across, 800 + g, 100);
      ExpectNear(robot->GetTouchPointW(1.0), vctr3(across, g, 100));
      EXPECT_FALSE(robot->OverLegArea) << form << " " << g;
    }
  }
}

TEST_F(FootholdTest, CentreAboveTheReachUsesTheFallbackRadius) {
  GetSettings().UnReachMagin = 10;
  robot->hip = vctr3(0, 1200, 0);
  robot->massPoint = vctr3(300, 800, -100);
  robot->Direction = vctr3(0, 0, 0);
  const vctr3 t = robot->GetTouchPointW(1.0);
  EXPECT_NEAR(std::hypot(t.x, t.z), 10, 1e-9);
  EXPECT_TRUE(robot->OverLegArea);
}

TEST_F(FootholdTest, FootholdBelowTheCentreIsDefined) {
  // The out-of-reach foothold straight below the centre has no direction.
  robot->hip = vctr3(40, 2000, 60);
  robot->massPoint = vctr3(40, 800, 60);
  robot->pivotFoot = vctr3(0, 0, 0);
  robot->Direction = vctr3(0, 0, 0);
  const vctr3 t = robot->GetTouchPointW(1.0);
  ExpectNear(t, vctr3(40, 0, 60));
  EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z));
  EXPECT_TRUE(robot->OverLegArea);
}

TEST_F(FootholdTest, SecondFormOfTheCorrection) {
  GetSettings().OldTouchPointW = 1;
  robot->hip = vctr3(0, 600, 0);
  robot->massPoint = vctr3(2000, 800, -100);
  robot->pivotFoot = vctr3(0, 0, -100);
  robot->Direction = vctr3(0, 0, 0);
  vctr3 D;
  const vctr3 t = robot->GetTouchPointW(1.0, &D);
  // D keeps the foothold's own height; the distance is taken from (x, z).
  ExpectNear(D, vctr3(2000, 0, -100));
  EXPECT_NEAR(std::hypot(t.x, t.z), 800, 1e-9);
}

TEST_F(FootholdTest, NegativePeriodIsStoredAsZero) {
  robot->Mode |= RULE_FIXEDCYCLE;
  robot->DirectionMx.m[3][3] = 1;  // the heading now subtracts the period
  robot->GetTouchPoint();
  EXPECT_EQ(robot->StepV.t, 0.0);
}

TEST_F(FootholdTest, PeekHasNoSideEffects) {
  robot->hip = vctr3(0, 600, 100);
  robot->massPoint = vctr3(2000, 800, -100);
  robot->TouchPoint = vctr3(1, 2, 3);
  robot->OverLegArea = false;
  const vctr3 peek = robot->PeekTouchPointW(1.0);
  EXPECT_EQ(Vec(robot->TouchPoint), Vec(vctr3(1, 2, 3)));
  EXPECT_FALSE(robot->OverLegArea);
  EXPECT_EQ(Vec(peek), Vec(robot->GetTouchPointW(1.0)));
}

// ---------------------------------------------------------------- area

class AreaTest : public WalkTest {};

TEST_F(AreaTest, ShapesAnswerInsideAndOutside) {
  struct Case {
    const char* name;
    int32_t shape;
    vctr3 point;
    bool outside;
  };
  // Size (100, 50, 20), centre on the pivot pole at the anchors' height 0.
  const Case cases[] = {
      {"square cube edge", MPA_SQUARECUBE, {100, -100, 100}, false},
      {"square cube y", MPA_SQUARECUBE, {0, 100.5, 0}, true},
      {"cube edge", MPA_CUBE, {-100, 50, 20}, false},
      {"cube z", MPA_CUBE, {0, 0, 20.5}, true},
      {"square ignores y", MPA_SQUARE, {100, 5000, -100}, false},
      {"square z", MPA_SQUARE, {0, 0, 101}, true},
      {"rect edge", MPA_RECT, {100, 5000, 20}, false},
      {"rect z", MPA_RECT, {0, 0, 21}, true},
      {"ball on", MPA_BALL, {60, 80, 0}, false},
      {"ball height counts", MPA_BALL, {60, 81, 0}, true},
      {"circle ignores height", MPA_CIRCLE, {60, 1000, 80}, false},
      {"circle out", MPA_CIRCLE, {60, 0, 81}, true},
      {"rice ball on", MPA_RICEBALL, {0, 50, 0}, false},
      {"rice ball inside all three", MPA_RICEBALL, {50, 20, 5}, false},
      {"rice ball out of x-y ellipse", MPA_RICEBALL, {80, 35, 0}, true},
      {"ellipse on", MPA_ELLIPSE, {0, 999, 20}, false},
      {"ellipse out", MPA_ELLIPSE, {80, 0, 13}, true},
      {"first shape bit decides", MPA_CIRCLE | MPA_SQUARE, {0, 0, 101}, true},
  };
  const vctr3 zero(0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MPArea area(zero, zero, zero, vctr3(100, 50, 20), c.shape);
    EXPECT_EQ(area.Get(c.point), c.outside);
    EXPECT_EQ((area.State & STT_MP_OUTAREA) != 0, c.outside);
    // The same area anchored elsewhere, asked with a world point.
    const vctr3 anchor(7, 8, 9);
    MPArea moved(anchor, anchor, zero, vctr3(100, 50, 20), c.shape);
    EXPECT_EQ(moved.GetW(c.point + anchor), c.outside);
  }
}

TEST_F(AreaTest, CentreOnThePoleOrOnTheMassPoint) {
  // Anchored at a change of support: mass point (10, 800, 0), pivot (0, 0, 0).
  MPArea area(vctr3(10, 800, 0), vctr3(0, 0, 0), vctr3(0, 0, 5), vctr3(50, 50, 50), MPA_BALL);
  const double pole = vctr3(10, 800, 0).norm();
  ExpectNear(area.GetPoleCenter(), vctr3(0, pole, 5));
  EXPECT_FALSE(area.Get(vctr3(0, pole + 49, 5)));
  EXPECT_TRUE(area.Get(vctr3(0, pole + 51, 5)));
  area.Mode.Set(MPA_MASSPOINT);
  // With the mass point unchanged, the tested point is Offset away from R.
  EXPECT_FALSE(area.Get(vctr3(10, 800, 5)));
  EXPECT_TRUE(area.Get(vctr3(10, 800, 56)));
  EXPECT_TRUE(area.GetW(vctr3(10, 851, 5)));
}

TEST_F(AreaTest, OutMoveFollowsTheVelocity) {
  MPArea area(vctr3(0, 800, 0), vctr3(0, 0, 0), vctr3(0, 0, 0), vctr3(100, 0, 0), MPA_CIRCLE);
  const vctr3 p(30, 800, 0);
  EXPECT_TRUE(area.GetOutMove(p, vctr3(1, 0, 0)));
  EXPECT_TRUE(area.State & STT_MP_OUTMOVE);
  EXPECT_FALSE(area.GetOutMove(p, vctr3(-1, 0, 0)));
  EXPECT_FALSE(area.State & STT_MP_OUTMOVE);
  EXPECT_FALSE(area.GetOutMove(p, vctr3(0, 0, 1)));  // across: cosine 0 is not out
  // A zero velocity or a point at the centre leaves the bit as it was.
  area.GetOutMove(p, vctr3(1, 0, 0));
  EXPECT_FALSE(area.GetOutMove(p, vctr3(0, 0, 0)));
  EXPECT_FALSE(area.GetOutMove(vctr3(0, 800, 0), vctr3(1, 0, 0)));
  EXPECT_TRUE(area.State & STT_MP_OUTMOVE);
  EXPECT_TRUE(area.GetOutMoveW(vctr3(30, 800, 0), vctr3(1, 0, 0)));
}

TEST_F(AreaTest, ModeZeroTestsNothing) {
  MPArea area(vctr3(0, 0, 0), vctr3(0, 0, 0), vctr3(0, 0, 0), vctr3(0, 0, 0), 0);
  area.State = STT_MP_OUTAREA;
  EXPECT_FALSE(area.Get(vctr3(1e6, 0, 0)));
  EXPECT_EQ(area.State, STT_MP_OUTAREA);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(AreaTest, UnusableAreaIsReportedOnceUntilItChanges) {
  MPArea area(vctr3(0, 0, 0), vctr3(0, 0, 0), vctr3(0, 0, 0), vctr3(0, 10, 10), MPA_RICEBALL);
  robottest::Boxes().Push(IDOK);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(area.Get(vctr3(500, 0, 0)));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "Areaが設定されていません");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "MPArea::Get(Vctr3 point)");

  // A mode without a shape: its own box, once.
  area.Size = vctr3(10, 10, 10);
  area.Mode = MPA_MASSPOINT;
  robottest::Boxes().Push(IDOK);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(area.Get(vctr3(500, 0, 0)));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  EXPECT_EQ(robottest::Boxes().Boxes()[1].text, "未定義のモードです");

  // Changing the size brings the report back.
  area.Size = vctr3(0, 10, 10);
  robottest::Boxes().Push(IDOK);
  area.Get(vctr3(500, 0, 0));
  area.Size = vctr3(0, 20, 10);
  robottest::Boxes().Push(IDOK);
  area.Get(vctr3(500, 0, 0));
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 4u);
}

TEST_F(AreaTest, WalkBuildsItsAreaFromTheSettings) {
  TestClient client;
  TestRobot robot(&client);
  MPAreaEx* area = robot.PtMpArea.GetRaw();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(Vec(area->Size), Vec(GetSettings().MassPointArea));
  EXPECT_EQ(Vec(area->AreaOffset), Vec(GetSettings().MassPointAreaOffset));
  EXPECT_EQ(area->Mode.Get(), GetSettings().MassPointAreaMode);
  EXPECT_EQ(area->Mode.GetDefault(), 0);
  EXPECT_EQ(area->Color.GetValue(), static_cast<COLORREF>(GetSettings().ColorMpSafe));
}

}  // namespace
