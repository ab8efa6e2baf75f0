/*
 * Draws Display primitives through a recording fixture and checks the GDI calls that come out. The
 * numbers follow from one camera unless a test moves it: eye at z = -1000 facing the origin, hScr
 * = 100, so a point at view depth z is scaled by 100 / z and x changes sign. Refusals are looked
 * for in the text records and must raise no message box. Recorded calls pile up until Clear.
 */
#include <cmath>
#include <limits>

#include "win3d/tests/display_fixture.h"

namespace {

using Prim = RecordingDisplay;

// Both ends lie at depth 1000, scale 0.1, so (100, 50) lands on (-10, 5): x is mirrored, y is not.
TEST_F(Prim, PolyLineProjectsThroughTheCamera) {
  EXPECT_TRUE(d.PolyLine(vctr3(100, 50, 0), vctr3(-100, -50, 0)));
  EXPECT_EQ(Calls(), (std::vector<platform::GdiCall>{Call("MoveToEx", {-10, 5}), Call("LineTo", {10, -5})}));
}

TEST_F(Prim, SegmentsBeforeTheScreenPlaneAreCutOrRefusedWithoutABox) {
  // Wholly before the plane (view z below hScr = 100): nothing drawn.
  EXPECT_FALSE(d.PolyLine(vctr3(0, 0, -950), vctr3(10, 0, -960)));
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  const std::string records = Records();
  EXPECT_NE(records.find("Clipping(p0,p1)"), std::string::npos);
  EXPECT_NE(records.find("PolyLineStartUp(p0,p1)"), std::string::npos);
  // Crossing the plane: cut at view z = 100, where the scale is 1.
  EXPECT_TRUE(d.PolyLine(vctr3(0, 0, -950), vctr3(0, 100, 1000)));
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  // The start has view z 50 and the end 2000, so the cut lies 50/1950 of the way along, at y =
  // 2.56, truncated to 2. The end is 100 x 100 / 2000 = 5.
  EXPECT_EQ(calls[0], Call("MoveToEx", {0, 2}));
  EXPECT_EQ(calls[1], Call("LineTo", {0, 5}));
}

TEST_F(Prim, ThePlaneItselfIsAcceptedAndAZeroScreenClipsNothing) {
  // Clipping takes view coordinates and compares z with hScr directly; a refused point is left
  // with t at 0.
  vctr3 at(0, 0, 100), before(0, 0, 99.999);
  EXPECT_TRUE(d.Clipping(at));
  EXPECT_FALSE(d.Clipping(before));
  EXPECT_EQ(before.t, 0);
  d.setScreen(0);
  vctr3 behind(5, 5, -2000);
  double r = 3;
  EXPECT_TRUE(d.PolyCircleStartUp(behind, r));
  vctr3 a(0, 0, -2000), b(10, 0, -2000);
  EXPECT_TRUE(d.PolyLineStartUp(a, b));
}

TEST_F(Prim, ProjectedCoordinatesSaturateAndNaNNeverReachesADrawingCall) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN drops the figure but the answer is still true, so the return value does not prove that
  // anything was drawn.
  EXPECT_TRUE(d.PolyLine(vctr3(nan, 0, 0), vctr3(10, 0, 0)));
  EXPECT_TRUE(d.PolyCircle(vctr3(0, nan, 0), 5.0));
  vctr3 box[8];
  for (auto& v : box) v = vctr3(nan, 1, 0);
  EXPECT_TRUE(d.BoxDrawEngine(box));
  EXPECT_TRUE(platform::Recorded(dc).empty());
  EXPECT_TRUE(d.PolyLine(vctr3(-1e30, 0, 0), vctr3(0, 0, 0)));
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  // The mirrored x turns -1e30 positive, hence the upper limit, 2^27 - 1.
  EXPECT_EQ(calls[0].args[0], 134217727);
  EXPECT_EQ(ToDeviceInt(-1e300), -134217727);
  EXPECT_EQ(ToDeviceInt(-7.9), -7);
}

TEST_F(Prim, AxisEllipsesAreClosedPolygonsOfTwelvePoints) {
  EXPECT_TRUE(d.PolyEllipseZ(vctr3(0, 0, 0), vctr3(1, 0, 0), 100, 0.5));
  const auto calls = Calls({"LineTo"});
  ASSERT_EQ(calls.size(), 12u);
  // Semi-axes 100 along x and 50 along y: 10 and 5 on the screen.
  long long maxX = 0, maxY = 0;
  for (const auto& c : calls) {
    maxX = std::max(maxX, std::llabs(c.args[0]));
    maxY = std::max(maxY, std::llabs(c.args[1]));
  }
  EXPECT_EQ(maxX, 10);
  EXPECT_EQ(maxY, 5);
  EXPECT_EQ(calls.back().args, (std::vector<long long>{-10, 0}));  // closes on the first point
  Clear();
  // dir2 along the normal axis leaves no direction in the plane.
  EXPECT_TRUE(d.PolyEllipseX(vctr3(0, 0, 0), vctr3(1, 0, 0), 10, 1));
  EXPECT_TRUE(Calls().empty());
}

// At twelve lines an ellipse the counts mean one, two, three and none. Which semi-axis is zero
// matters too: (0, 5, 5) leaves one ellipse, (5, 0, 5) two.
TEST_F(Prim, RiceDrawsTheEllipsesOfItsNonZeroSemiAxes) {
  struct Case {
    vctr3 s;
    int lines;
  } cases[] = {{vctr3(0, 5, 5), 12}, {vctr3(5, 0, 5), 24}, {vctr3(5, 5, 5), 36}, {vctr3(0, 5, 0), 0}};
  for (const auto& c : cases) {
    Clear();
    EXPECT_TRUE(d.PolyRice(vctr3(0, 0, 0), c.s));
    EXPECT_EQ(Count("LineTo"), c.lines) << c.s.x << c.s.y << c.s.z;
  }
}

TEST_F(Prim, DrumDrawsTwoRimsAndTheirSideLines) {
  EXPECT_TRUE(d.PolyDrum(vctr3(0, 0, 0), vctr3(0, 1, 0), vctr3(1, 0, 0), 100, 1, 200, true, 0));
  const auto calls = Calls({"LineTo"});
  // Twelve lines for each rim and twelve for the sides. The limits below come from 100 x 100 /
  // 1100 = 9.09 and 100 x 100 / 900 = 11.1, truncated.
  ASSERT_EQ(calls.size(), 36u);
  // Rim circles of radius 100 at y = -100 and y = 100, normal to the drum's
  // axis: seen at depths 900 to 1100, every point lies 9 to 11 off the x axis.
  for (const auto& c : calls) {
    EXPECT_LE(std::llabs(c.args[0]), 11);
    EXPECT_GE(std::llabs(c.args[1]), 9);
    EXPECT_LE(std::llabs(c.args[1]), 11);
  }
  Clear();
  // The centre behind the eye: nothing drawn, recorded without a box.
  EXPECT_FALSE(d.PolyDrum(vctr3(0, 0, -1500), vctr3(0, 1, 0), vctr3(1, 0, 0), 100, 1, 200, true, 8));
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(Prim, CircleWithRadiusVectorFollowsTheEyeElevation) {
  // Level with the centre the horizontal circle is flat; from above it is round.
  struct Case {
    vctr3 eye;
    long long height;
  } cases[] = {{vctr3(0, 0, -1000), 0}, {vctr3(0, 1000, 0.001), 6}};
  // Radius 35 at scale 0.1 is 3.5, cut to 3 on either side of the centre, so the box is 6 wide.
  // The eye's z of 0.001 keeps the sight line off the exact vertical.
  for (const auto& c : cases) {
    Clear();
    d.SetEyeLook(c.eye, vctr3(0, 0, 0), 0);
    EXPECT_TRUE(d.PolyCircle(vctr3(0, 0, 0), vctr3(0, 35, 0)));
    const auto e = Calls({"Ellipse"});
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(std::llabs(e[0].args[1] - e[0].args[3]), c.height);
    EXPECT_EQ(std::llabs(e[0].args[0] - e[0].args[2]), 6);
  }
}

// With a device context but no Init, the line passes its coordinates through unprojected. Ellipse
// and drum draw nothing and answer true, while rice answers false.
TEST_F(Prim, WithoutInitOnlyThePlainLineDraws) {
  Display fresh;
  fresh.SetHDC(dc);
  EXPECT_TRUE(fresh.PolyLine(vctr3(3, 4, 0), vctr3(7, 8, 0)));
  EXPECT_EQ(Calls(), (std::vector<platform::GdiCall>{Call("MoveToEx", {3, 4}), Call("LineTo", {7, 8})}));
  Clear();
  EXPECT_TRUE(fresh.PolyEllipseY(vctr3(0, 0, 0), vctr3(1, 0, 0), 10, 1));
  EXPECT_TRUE(fresh.PolyDrum(vctr3(0, 0, 0), vctr3(0, 1, 0), vctr3(1, 0, 0), 10, 1, 20, true, 0));
  EXPECT_FALSE(fresh.PolyRice(vctr3(0, 0, 0), vctr3(5, 5, 5)));
  EXPECT_EQ(fresh.TextOutA(TPoint(0, 0), 3.0), 0);
  EXPECT_TRUE(platform::Recorded(dc).empty());
  EXPECT_EQ(fresh.IsDrawable(nullptr), 0u);
}

TEST_F(Prim, VectorsStartUpRefusesByItsFirstPoint) {
  vctr3 src[3] = {vctr3(0, 0, 0), vctr3(100, 0, 0), vctr3(0, 0, -1500)};
  vctr3 dst[3];
  // The third point lies 500 behind the eye, yet the answer is true because only the first
  // decides; true does not vouch for the others.
  EXPECT_TRUE(d.VectorsStartUp(dst, src, 3));
  EXPECT_NEAR(dst[1].x, -10, 1e-9);
  std::swap(src[0], src[2]);
  EXPECT_FALSE(d.VectorsStartUp(dst, src, 3));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_NE(Records().find("Clipping(p0_buf)"), std::string::npos);
}

}  // namespace
