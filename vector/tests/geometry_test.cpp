/*
 * Checks the geometry helpers against answers worked out by hand and against one another. Points
 * are row vectors, so v * A * B sends v through A first, and the expected values rest on that
 * order. Directions are described by two pairs of angles: polar and azimuth, and the pitch and
 * roll that turn the x axis onto the direction; the shared direction table feeds the tests of
 * both. Several helpers write into their arguments, so those tests pass a copy and compare it with
 * values kept apart.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "vector/tests/near.h"
#include "vector/vector.h"

using vectortest::Near;
constexpr double pi = std::numbers::pi;

namespace {

// Unit vector for polar angle s, taken from +y, and azimuth a, taken from +x towards +z. With s =
// 0 it is (0, 1, 0) for any a; with s = a = pi / 2 it is (0, 0, 1) up to rounding.
vctr3 Direction(double s, double a) {
  return vctr3(std::sin(s) * std::cos(a), std::cos(s), std::sin(s) * std::sin(a));
}

// Both poles, the other axes, general directions of several lengths, and near misses: the last
// entry leans off the pole by only 1e-14, where an azimuth still exists although the polar angle
// almost vanishes.
const vctr3 kDirections[] = {{0, 1, 0},   {1, 0, 0},     {0, 0, 1},      {-1, 0, 0},       {0, -1, 0},
                             {0, 0, -1},  {2, 3, -1},    {-0.3, 5, 0.2}, {-4, -1, -2},     {0.001, 1, 0},
                             {1, -1e-9, 1}, {0, 1, -1e-14}};

}  // namespace

TEST(Geometry, Castone) {
  // Values outside -1..1 are pulled to the nearer end, even when rounding alone put them there
  // (-1.0000000001 gives -1); values inside come back exactly. Both spellings must agree.
  const double cases[][2] = {{2, 1}, {1, 1}, {-1.0000000001, -1}, {0.25, 0.25}, {-7, -1}, {-0.5, -0.5}};
  for (const auto& c : cases) {
    EXPECT_EQ(castone(c[0]), c[1]);
    EXPECT_EQ(Castone(c[0]), c[1]);
  }
}

TEST(Geometry, ArcPolorMatrixTakesThePoleToY) {
  for (const auto& v : kDirections) {
    const matrix44 A = ArcPolorMatrix(v, 1, 1);
    // Tolerance 0: for these directions the last argument must not alter a single element.
    EXPECT_TRUE(Near(ArcPolorMatrix(v, 1, 0), A, 0)) << v;
    EXPECT_TRUE(Near(v * A, vctr3(0, v.norm(), 0))) << v;
    EXPECT_TRUE(Near(A * arc(A), matrix44())) << "a rotation: " << v;
  }
  // x follows the polar angle, z the azimuth.
  const double s = 0.6, a = 2.2;
  // The factor 5 shows that only the direction counts, not the length.
  const matrix44 A = ArcPolorMatrix(Direction(s, a) * 5.0, 1, 0);
  // Derivative of Direction by s: the unit tangent along which the polar angle grows.
  const vctr3 dS(std::cos(s) * std::cos(a), -std::sin(s), std::cos(s) * std::sin(a));
  // Derivative of Direction by a, divided by sin(s) so that it has unit length too.
  const vctr3 dA(-std::sin(a), 0, std::cos(a));
  EXPECT_TRUE(Near(dS * A, vctr3(1, 0, 0)));
  EXPECT_TRUE(Near(dA * A, vctr3(0, 0, 1)));
  EXPECT_TRUE(Near(A, Ty(a) * Tz(s)));
  // A zero vector has no direction; the expected answer is the identity.
  EXPECT_TRUE(Near(ArcPolorMatrix(vctr3(0, 0, 0), 1, 1), matrix44()));
}

// The x axis taken through Tz(p) * Tx(r) becomes (cos p, sin p cos r, sin p sin r). So (0, 1, 1)
// needs p = pi / 2, r = pi / 4. For (0, -1, 0) the pitch goes negative and the roll stays 0,
// rather than pitch pi / 2 with roll pi.
TEST(Geometry, PitchAndRollByHand) {
  struct Case {
    vctr3 v;
    double pitch, roll;
  } cases[] = {
      {{1, 0, 0}, 0, 0},           {{0, 1, 0}, pi / 2, 0},        {{0, 0, 2}, pi / 2, pi / 2},
      {{0, 1, 1}, pi / 2, pi / 4}, {{-1, 0, 0}, pi, 0},           {{0, -1, 0}, -pi / 2, 0},
      {{1, 1, 0}, pi / 4, 0},      {{-1, std::sqrt(3.0), 0}, 2 * pi / 3, 0}, {{0, 0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    // 9 is no expected answer, so an output left unwritten fails the test, also for the zero
    // vector.
    double p = 9, r = 9;
    v2pr(c.v, p, r);
    EXPECT_NEAR(p, c.pitch, 1e-12) << c.v;
    EXPECT_NEAR(r, c.roll, 1e-12) << c.v;
  }
}

TEST(Geometry, PitchAndRollTurnXOntoTheDirection) {
  for (const auto& v : kDirections) {
    double p, r;
    v2pr(v, p, r);
    // The roll keeps to a half turn and the sign of the pitch covers the rest; without this bound
    // each direction would have two answers.
    EXPECT_LE(std::abs(r), pi / 2) << v;
    EXPECT_TRUE(Near(vctr3(1, 0, 0) * (Tz(p) * Tx(r)), v.one(), 1e-9)) << v;
  }
  const double angles[][2] = {{0, 0}, {0.2, 0.3}, {0.1, -2.5}, {pi / 2, pi / 2}, {2.9, 1.0}, {pi, 0.4}};
  for (const auto& sa : angles) {
    double p, r, vp, vr;
    // The route straight from the angles must agree with the route through the vector to within a
    // few units in the last place.
    sa2pr(sa[0], sa[1], p, r);
    v2pr(Direction(sa[0], sa[1]), vp, vr);
    EXPECT_DOUBLE_EQ(p, vp);
    EXPECT_DOUBLE_EQ(r, vr);
    EXPECT_TRUE(Near(vctr3(1, 0, 0) * (Tz(p) * Tx(r)), Direction(sa[0], sa[1]), 1e-9)) << sa[0] << " " << sa[1];
  }
}

TEST(Geometry, CuttingTheHeadingKeepsTheLegsShape) {
  const double L = 300;
  const matrix44 firstJoint = Tz(2.0) * Tx(0.25);
  const matrix44 bases[] = {
      Ty(-0.8) * Tdp(100, 5, -40),
      Tz(0.2) * Tx(-0.15) * Ty(-0.8) * Tdp(100, 5, -40),
      Ty(1.3) * Tz(0.4) * Tx(0.3) * Tdp(-20, 0, 60),
      Tz(pi / 2) * Tdp(1, 2, 3),  // x axis straight up: no heading to cut
      matrix44(),
  };
  // The call replaces M by the attitude without heading or translation and returns the heading, so
  // that M * Ty(-yaw) is the old rotation. For Ty(-0.8) the yaw is 0.8 and M is the identity.
  for (const auto& base : bases) {
    matrix44 M = base;
    const double yaw = Cut_Base_PRY_Yaw(M);
    EXPECT_TRUE(Near(M * Ty(-yaw), rot(base))) << "the attitude and the heading make the old rotation";
    EXPECT_EQ(M.bottom(), vctr3(0, 0, 0));
    EXPECT_NEAR(M[0][2], 0, 1e-12) << "no heading left in the x axis";

    // The robot's pivot change: new base Ty(-yaw) at the old foot point, the
    // first joint set from the direction of the first link's top.
    const vctr3 foot = base.bottom();
    // Top of the first link relative to the foot, with the heading left out. M has a zero bottom
    // row, so no translation creeps in and v keeps the length L, which lets pitch and roll alone
    // describe it.
    const vctr3 v = (Tdp(L, 0, 0) * firstJoint).bottom() * M;
    double p, r;
    v2pr(v, p, r);
    const matrix44 newBase = Ty(-yaw) * Tdp(foot.x, foot.y, foot.z, 1);
    const vctr3 before = vctr3(L, 0, 0) * firstJoint * base;
    // L along x turned by the new joint is v again; newBase then adds the heading and the foot
    // point, which must land on the same spot as the old joint and base.
    const vctr3 after = vctr3(L, 0, 0) * (Tz(p) * Tx(r)) * newBase;
    EXPECT_TRUE(Near(after, before, 1e-9)) << base;
  }
  matrix44 heading = Ty(-0.8) * Tdp(100, 5, -40);
  EXPECT_NEAR(Cut_Base_PRY_Yaw(heading), 0.8, 1e-12);
  EXPECT_TRUE(Near(heading, matrix44()));
}

// Takes away the part of the second vector that runs along the first. For axis (1, 1, 0) and (2,
// 0, 7) the share is 2 / 2 = 1, leaving (1, -1, 7). The axis length drops out, a zero axis removes
// nothing, and the result has t = 1 even for a direction.
TEST(Geometry, PartAcrossAnAxis) {
  EXPECT_TRUE(Near(DPline(vctr3(0, 2, 0), vctr3(3, 4, 5)), vctr3(3, 0, 5)));
  EXPECT_TRUE(Near(DPline(vctr3(1, 1, 0), vctr3(2, 0, 7)), vctr3(1, -1, 7)));
  EXPECT_TRUE(Near(DPline(vctr3(0, 0, 0), vctr3(2, 0, 7)), vctr3(2, 0, 7)));
  EXPECT_EQ(DPline(vctr3(0, 1, 0), vctr3(2, 3, 4, 0)).t, 1);
}

// Only y is replaced, so the starting height does not matter: on y = 1 + x the point (2, 0, 7)
// becomes (2, 3, 7). Where the three points give no single height, on a vertical plane or a line,
// the point comes back unchanged.
TEST(Geometry, PointOntoAPlaneAlongY) {
  struct Case {
    const char* what;
    vctr3 a, b, c, p, want;
  } cases[] = {
      {"y = z", {0, 0, 0}, {10, 0, 0}, {0, 10, 10}, {5, 99, 3}, {5, 3, 3}},
      {"y = 1 + x", {0, 1, 0}, {1, 2, 0}, {0, 1, 1}, {2, 0, 7}, {2, 3, 7}},
      {"flat at 4", {0, 4, 0}, {0, 4, 1}, {1, 4, 0}, {-3, -8, 2}, {-3, 4, 2}},
      {"vertical plane", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 6, 7}, {5, 6, 7}},
      {"points on a line", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 6, 7}, {5, 6, 7}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(polypoint(c.a, c.b, c.c, c.p), c.want)) << c.what;
}

TEST(Geometry, PlateCrossing) {
  const plate ground(vctr3(0, 0, 0), vctr3(0, 0, 1), vctr3(1, 0, 0));
  EXPECT_TRUE(Near(ground.Normal(), vctr3(0, 1, 0)));
  const plate tilted(vctr3(0, 0, 0) * Tx(0.4), vctr3(0, 0, 1) * Tx(0.4), vctr3(1, 0, 0) * Tx(0.4));
  const plate line(vctr3(0, 0, 0), vctr3(1, 1, 1), vctr3(2, 2, 2));
  // The plates are held by reference and must outlive this table.
  struct Case {
    const char* what;
    const plate& pl;
    vctr3 p, q;
    bool cross;
  } cases[] = {
      {"through", ground, {0, 1, 0}, {3, -1, 2}, true},
      {"both above", ground, {0, 1, 0}, {3, 2, 2}, false},
      {"both below", ground, {0, -1, 0}, {3, -2, 2}, false},
      {"one end on the plane", ground, {5, 0, 5}, {3, 2, 2}, true},
      {"tilted, through", tilted, vctr3(0, 1, 0) * Tx(0.4), vctr3(0, -1, 0) * Tx(0.4), true},
      {"tilted, same side", tilted, vctr3(0, 1, 0) * Tx(0.4), vctr3(9, 2, 0) * Tx(0.4), false},
      {"plate of a line", line, {0, 1, 0}, {3, -1, 2}, false},
  };
  // A plate counts as an unbounded plane: the "through" segment meets the ground at (1.5, 0, 1),
  // outside the triangle of its three points, and still crosses. An end lying on the plane counts
  // as a crossing; a plate without a normal has none.
  for (const auto& c : cases) EXPECT_EQ(c.pl.GetCross(c.p, c.q), c.cross) << c.what;
}

// Keeps the part with z >= d and returns 0 only if nothing is left, in which case both ends stay
// as they were. In "second cut" z falls from 20 to -20, so z = 10 lies a quarter of the way along:
// (15, 30, 10).
TEST(Geometry, SegmentClipping) {
  const double d = 10;
  struct Case {
    const char* what;
    vctr3 p, q, wantP, wantQ;
    int result;
  } cases[] = {
      {"both beyond", {1, 2, 30}, {3, 4, 40}, {1, 2, 30}, {3, 4, 40}, 1},
      {"on the plane", {1, 2, 10}, {3, 4, 10}, {1, 2, 10}, {3, 4, 10}, 1},
      {"both in front", {1, 2, 3}, {3, 4, 9.999}, {1, 2, 3}, {3, 4, 9.999}, 0},
      {"first cut", {0, 0, 0}, {20, 40, 20}, {10, 20, 10}, {20, 40, 20}, 1},
      {"second cut", {20, 40, 20}, {0, 0, -20}, {20, 40, 20}, {15, 30, 10}, 1},
      {"behind the eye", {-5, 5, -30}, {5, -5, 50}, {-0.0, 0.0, 10}, {5, -5, 50}, 1},
  };
  for (const auto& c : cases) {
    vctr3 p = c.p, q = c.q;
    EXPECT_EQ(clipping(p, q, d), c.result) << c.what;
    EXPECT_TRUE(Near(p, c.wantP, 1e-9)) << c.what;
    EXPECT_TRUE(Near(q, c.wantQ, 1e-9)) << c.what;
  }
}

// The vector is scaled in place by d / z and the factor returned: 200 / 400 = 0.5 turns (100, 50,
// 400) into (50, 25, 200). A point behind the eye gets a negative factor and is mirrored. A result
// of 0 is ambiguous: d = 0 collapses the vector, z = 0 leaves it alone.
TEST(Geometry, PerspectiveStep) {
  struct Case {
    vctr3 v;
    double d, scale;
    vctr3 image;
  } cases[] = {
      {{100, 50, 400}, 200, 0.5, {50, 25, 200}},
      {{-30, 60, 100}, 100, 1, {-30, 60, 100}},
      {{10, 20, 1000}, 0, 0, {0, 0, 0}},
      {{10, 20, -100}, 100, -1, {-10, -20, 100}},
      {{10, 20, 0}, 100, 0, {10, 20, 0}},  // no image: unchanged
  };
  for (const auto& c : cases) {
    vctr3 v = c.v;
    EXPECT_DOUBLE_EQ(Tot(v, c.d), c.scale) << c.v;
    EXPECT_TRUE(Near(v, c.image)) << c.v;
    EXPECT_EQ(v.t, 1);
  }
  // 1e10 / 1e-300 overflows a double; this is handled like z = 0, with result 0 and the vector
  // unchanged.
  vctr3 huge(1e300, 1e300, 1e-300);
  EXPECT_EQ(Tot(huge, 1e10), 0);
  EXPECT_EQ(huge, vctr3(1e300, 1e300, 1e-300));
}
