/*
 * Checks the corner points of boxes and pillars as plain numbers, without a display. A Box works
 * out its corners on each InitCorner call from its size, mode and placement, whereas a Piller
 * stores them when it is built and the drawing variants take them over. The order of the eight
 * corners matters as much as their positions, so each is compared by index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "win3d/solids.h"

namespace {

// Compares x, y and z only; t has to be checked separately.
void ExpectNear(const vctr3& a, const vctr3& b, double eps = 1e-9) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(BoxTest, CornersFollowThePlacementMode) {
  struct Case {
    int32_t mode;
    // Bit 0 of the index flips y, bit 1 flips x and bit 2 picks the other z end. In mode 0 with
    // size (100, 50, 20), corner 5 is therefore (50, -25, 10).
    vctr3 corners[8];
  } cases[] = {
      {0,
       {{50, 25, -10}, {50, -25, -10}, {-50, 25, -10}, {-50, -25, -10},
        {50, 25, 10}, {50, -25, 10}, {-50, 25, 10}, {-50, -25, 10}}},
      {1,
       {{100, 50, 0}, {100, 0, 0}, {0, 50, 0}, {0, 0, 0},
        {100, 50, 20}, {100, 0, 20}, {0, 50, 20}, {0, 0, 20}}},
      {2,
       {{-100, -50, 0}, {-100, 0, 0}, {0, -50, 0}, {0, 0, 0},
        {-100, -50, -20}, {-100, 0, -20}, {0, -50, -20}, {0, 0, -20}}},
  };
  for (const Case& c : cases) {
    Box box(TColor::Gray, 100, 50, 20);
    box.mode = c.mode;
    vctr3 got[8];
    box.InitCorner(got);
    for (int k = 0; k < 8; ++k) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << " corner " << k);
      ExpectNear(got[k], c.corners[k]);
      EXPECT_EQ(got[k].t, 1.0);
    }
  }
}

TEST(BoxTest, PlacementAndSizeApplyOnRequest) {
  Box box(TColor::Gray, vctr3(2, 4, 6));
  // The left factor acts first: (1, 2, -3) turns to (-2, 1, -3) and then moves to x = 8. The other
  // way round the result would be (-2, 11, -3).
  box.Set(Tz(M_PI / 2) * Tdp(10, 0, 0));
  vctr3 c[8];
  box.InitCorner(c);
  // (1, 2, -3) turned a quarter about z, then moved by 10 along x.
  ExpectNear(c[0], vctr3(8, 1, -3));
  box.SetSize(4, 4, 4);
  ExpectNear(c[0], vctr3(8, 1, -3));  // nothing stored
  // The placement survives the new size: (2, 2, -2) turns to (-2, 2, -2) and moves to (8, 2, -2).
  box.InitCorner(c);
  ExpectNear(c[0], vctr3(8, 2, -2));

  // For a mode other than 0, 1 and 2, such as 7, the caller's vectors keep their default value.
  box.mode = 7;
  vctr3 untouched[8];
  box.InitCorner(untouched);
  ExpectNear(untouched[5], vctr3());

  Box copy(box);
  EXPECT_EQ(copy.mode, 7);
  ExpectNear(copy.size, vctr3(4, 4, 4));
  EXPECT_EQ(copy.GetValue(), TColor::Gray.GetValue());
}

TEST(PillerTest, SquareCrossSectionAboutTheAxis) {
  // A width of 0 asks for one derived from the axis: 10 for this length of 100, and 0 when both
  // ends coincide.
  Piller p(TColor::LtRed, vctr3(0, 0, 0), vctr3(0, 0, 100), vctr3(1, 0, 0), 0);
  EXPECT_DOUBLE_EQ(p.width, 10);
  const vctr3 expect[8] = {{10, 10, 0},   {10, -10, 0},   {-10, 10, 0},   {-10, -10, 0},
                           {10, 10, 100}, {10, -10, 100}, {-10, 10, 100}, {-10, -10, 100}};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    ExpectNear(p.corner[k], expect[k]);
    vctr3 axisPoint = k < 4 ? vctr3(0, 0, 0) : vctr3(0, 0, 100);
    // The width is measured from the axis to a side, so the square is 20 across and its corners
    // lie at 10 * sqrt(2).
    EXPECT_NEAR((p.corner[k] - axisPoint).norm(true), 10 * std::sqrt(2.0), 1e-9);
  }
}

TEST(PillerTest, DegenerateDirectionsCollapseTheEnds) {
  struct Case {
    vctr3 p1, p2, dir;
    double width;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 100}, {0, 0, 1}, 5},  // direction along the axis
      {{3, 4, 5}, {3, 4, 5}, {1, 0, 0}, 0},    // both ends on one point
  };
  for (const Case& c : cases) {
    Piller p(TColor::Black, c.p1, c.p2, c.dir, c.width);
    // Without a usable direction across the axis the cross-section shrinks to a point, even with a
    // width of 5, and no coordinate becomes NaN.
    for (int k = 0; k < 8; ++k) ExpectNear(p.corner[k], k < 4 ? c.p1 : c.p2);
  }
  Piller same(TColor::Black, vctr3(3, 4, 5), vctr3(3, 4, 5), vctr3(1, 0, 0), 0);
  EXPECT_EQ(same.width, 0);
}

TEST(PillerTest, DrawingVariantsCopyOrFixTheirCorners) {
  Piller p(TColor::LtBlue, vctr3(0, 0, 0), vctr3(0, 100, 0), vctr3(1, 0, 0), 4);
  p.GetFlag().Assign(PColor::PC_KEEPPEN);
  RealPiller r(p);
  HighSpeedPiller h(p);
  for (int k = 0; k < 8; ++k) {
    ExpectNear(r.corner[k], p.corner[k]);
    ExpectNear(h.corner[k], p.corner[k]);
  }
  // The width is copied but the direction is not: p has (1, 0, 0). The corners are already
  // finished, so they do not depend on it.
  EXPECT_EQ(r.width, 4);
  ExpectNear(r.dir, vctr3(0, 0, 1));  // the colour-only default
  EXPECT_EQ(r.CopyFlag().Get(), PColor::PC_KEEPPEN);
  EXPECT_EQ(r.GetValue(), TColor::LtBlue.GetValue());

  HighSpeedCube cube(TColor::LtGreen, vctr3(0, 0, 0), vctr3(2, 4, 6));
  // The last vector is the full size, so the corners lie at half of it. Here bit 2 of the index
  // flips x, where a Box flips z.
  ExpectNear(cube.corner[0], vctr3(1, 2, 3));
  ExpectNear(cube.corner[3], vctr3(1, -2, -3));
  ExpectNear(cube.corner[4], vctr3(-1, 2, 3));
  ExpectNear(cube.corner[7], vctr3(-1, -2, -3));
  EXPECT_EQ(cube.width, 0);

  Pole pole(TColor::LtRed);
  ExpectNear(pole.p1, vctr3());
  ExpectNear(pole.p2, vctr3());
}

}  // namespace
