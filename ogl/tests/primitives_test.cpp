#include <cmath>

#include "ogl/ring.h"
#include "ogl/tests/harness.h"

namespace {

// The point generators need no context; drawability is switched by hand, as
// a Display does through its ready bit.
class Points : public STREAM3D {
 public:
  uint32_t IsDrawable(HWND) override { return drawable; }
  uint32_t drawable = 1;
};

void ExpectNear(const vctr3& a, const vctr3& b, double eps = 1e-9) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

using PrimitivesTest = ErrorFileTest;

TEST_F(PrimitivesTest, AxisEllipsePoints) {
  Points r;
  struct Case {
    int axis;
    vctr3 dir2;
    double rad, a;
    vctr3 first, quarter;
  } cases[] = {
      {0, vctr3(0, 1, 0), 10, 0.5, vctr3(0, 5, 0), vctr3(0, 0, 10)},  // y-z plane, y scaled
      {1, vctr3(1, 0, 0), 10, 0.5, vctr3(10, 0, 0), vctr3(0, 0, -5)},  // x-z plane, z scaled
      {2, vctr3(1, 0, 0), 10, 0.5, vctr3(10, 0, 0), vctr3(0, 5, 0)},  // x-y plane, y scaled
      {2, vctr3(3, 0, 0), 4, 1.0, vctr3(4, 0, 0), vctr3(0, 4, 0)},    // dir2 only gives the direction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    vctr3 v[12];
    vctr3 p0(1, 2, 3);
    bool ok = c.axis == 0   ? r.PolyEllipseXStartUp(p0, c.dir2, c.rad, c.a, v, 12)
              : c.axis == 1 ? r.PolyEllipseYStartUp(p0, c.dir2, c.rad, c.a, v, 12)
                            : r.PolyEllipseZStartUp(p0, c.dir2, c.rad, c.a, v, 12);
    ASSERT_TRUE(ok);
    ExpectNear(v[0], p0 + c.first);
    ExpectNear(v[3], p0 + c.quarter, 1e-8);
    EXPECT_EQ(v[5].t, 1.0);
  }
}

TEST_F(PrimitivesTest, EllipseStartUpRefusals) {
  Points r;
  vctr3 v[12];
  v[0] = vctr3(7, 7, 7);
  EXPECT_FALSE(r.PolyEllipseXStartUp(vctr3(0, 0, 0), vctr3(0, 0, 0), 5, 1, v, 12));
  ExpectNear(v[0], vctr3(7, 7, 7));
  r.drawable = 0;
  EXPECT_FALSE(r.PolyEllipseZStartUp(vctr3(0, 0, 0), vctr3(1, 0, 0), 5, 1, v, 12));
  ExpectNear(v[0], vctr3(7, 7, 7));
  // Not drawable: the chains draw nothing and succeed, the circles fail.
  EXPECT_TRUE(r.PolyEllipseX(vctr3(0, 0, 0), vctr3(0, 1, 0), 5, 1));
  EXPECT_FALSE(r.PolyCircle(vctr3(0, 0, 0), vctr3(5, 0, 0)));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(PrimitivesTest, CircleBoundingPoints) {
  Points r;
  r.SetEye(vctr3(0, 100, 0));
  vctr3 p[6];
  for (vctr3& x : p) x = vctr3(9, 9, 9);
  vctr3 centre(0, 0, 0);
  ASSERT_TRUE(r.PolyCircleStartUp(centre, vctr3(0, -3, 7), p));
  ExpectNear(p[0], vctr3(9, 9, 9));  // no first radius: untouched
  // Seen from straight above, k = -1.
  ExpectNear(p[2], vctr3(3, -3, 0));
  ExpectNear(p[3], vctr3(-3, 3, 0));
  ExpectNear(p[4], vctr3(9, 9, 9));

  // A centre on the eye has no view direction: nothing to draw.
  for (vctr3& x : p) x = vctr3(9, 9, 9);
  vctr3 atEye(0, 100, 0);
  EXPECT_FALSE(r.PolyCircleStartUp(atEye, vctr3(2, 2, 0), p));
  for (const vctr3& x : p) ExpectNear(x, vctr3(9, 9, 9));
}

TEST_F(PrimitivesTest, RingsLieAcrossTheirAxisAndTurnAboutIt) {
  Points r;
  const vctr3 dirs[] = {vctr3(0, 1, 0), vctr3(1, 0, 0), vctr3(0, 0, 1),   vctr3(1, 1, 1),
                        vctr3(-1, 0.5, 2), vctr3(0, -1, 0), vctr3(2, 0, -3)};
  for (const vctr3& dir : dirs) {
    SCOPED_TRACE(testing::Message() << dir.x << "," << dir.y << "," << dir.z);
    const vctr3 p0(10, -20, 30), u = dir.one(true);
    for (bool circle : {true, false}) {
      vctr3 dir2(0.3, 0.2, 1);
      vctr3 v[12];
      ASSERT_TRUE(r.PolyEllipseExStartUp(p0, dir, dir2, 5, 0.5, v, circle, 12, 0));
      for (int i = 0; i < 12; ++i) {
        vctr3 d = v[i] - p0;
        EXPECT_NEAR(d * u, 0, 1e-9);  // in the plane across the axis
        if (circle) {
          EXPECT_NEAR(d.norm(true), 5, 1e-9);
        }
        // Counter-clockwise about the axis.
        EXPECT_GT(exmul(d, v[(i + 1) % 12] - p0) * u, 0);
      }
      if (!circle) {
        // The long radius along dir2 taken across the axis, the short one r x a.
        vctr3 across = DPline(u, dir2).one(true);
        EXPECT_NEAR(std::fabs((v[0] - p0).one(true) * across), 1, 1e-9);
        EXPECT_NEAR((v[0] - p0).norm(true), 5, 1e-9);
        EXPECT_NEAR((v[3] - p0).norm(true), 2.5, 1e-9);
      }
    }
  }
}

}  // namespace
