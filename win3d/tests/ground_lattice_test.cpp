#include <gtest/gtest.h>

#include "diagnostics/harlic.h"
#include "platform/testing/testing.h"
#include "win3d/ground.h"

namespace {

struct LatticeCase {
  double unit, x0, z0, x1, z1;
  int xn, zn;
};

TEST(GroundLattice, CountsFollowCellSizeAndBounds) {
  const LatticeCase cases[] = {
      {200, -2000, -2000, 2000, 2000, 25, 20},
      {100, 0, 0, 100, 100, 3, 1},
      {100, 0, 0, 200, 250, 3, 3},
      {100, 200, 250, 0, 0, 3, 3},  // bounds in reverse order
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    Ground g(c.unit, c.x0, c.z0, c.x1, c.z1);
    EXPECT_EQ(g.Xn, c.xn);
    EXPECT_EQ(g.Zn, c.zn);
    EXPECT_EQ(g.count, c.xn * c.zn);
    EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  }
}

TEST(GroundLattice, PointsFormShiftedRowsGrowingTowardTheSecondBounds) {
  Ground g(200, -2000, -2000, 2000, 2000);
  EXPECT_NEAR(g.GetPoint(24, 0).x, 2156.92, 0.01);
  EXPECT_DOUBLE_EQ(g.GetPoint(0, 19).z, 1800);
  EXPECT_DOUBLE_EQ(g.GetPoint(1, 19).z, 1900);
  EXPECT_DOUBLE_EQ(g.GetPoint(1, 0).z, -1900);
  // Index n + i * Zn: column Zn of row 0 is the first point of row 1.
  EXPECT_EQ(g.GetPoint(0, 20), g.GetPoint(1, 0));
  EXPECT_EQ(g.GetPoint(0, 500), vctr3(0, 0, 0));
  EXPECT_EQ(g.GetPoint(-1, 0), vctr3(0, 0, 0));

  Ground back(100, 200, 250, 0, 0);
  EXPECT_DOUBLE_EQ(back.GetPoint(0, 0).x, 200);
  EXPECT_NEAR(back.GetPoint(2, 0).x, 200 - 173.20508, 1e-4);
  EXPECT_DOUBLE_EQ(back.GetPoint(1, 1).z, 250 - 150);

  // The half-cell shift is added before the origin (0.55 rounds differently).
  Ground fine(0.3, 0, 0.1, 1, 1.1);
  EXPECT_EQ(fine.GetPoint(1, 1).z, 1 * 0.3 + 0.3 * 0.5 + 0.1);
  EXPECT_EQ(fine.GetPoint(2, 1).z, 1 * 0.3 + 0.1);
}

TEST(GroundLattice, InvalidBoundsEmptyTheGroundAndReport) {
  const double units[] = {0, -10, 5000};
  for (double unit : units) {
    SCOPED_TRACE(unit);
    Ground g(100, 0, 0, 1000, 1000);
    EXPECT_EQ(g.SetPoints(unit, 0, 0, 1000, 1000), 0);
    EXPECT_EQ(g.count, 0);
    EXPECT_EQ(g.Unit, 0);
    EXPECT_EQ(g.Grid(), nullptr);
    EXPECT_EQ(g.GetX(vctr3(10, 0, 10)), -1);
    EXPECT_EQ(g.GetHeight(vctr3(10, 7, 10)), vctr3(10, 0, 10));
  }
  robottest::Boxes().Push(IDOK);
  Ground empty(0, 0, 0, 1000, 1000);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("SetPoints(ele,x0,y0,x1,y1)"), std::string::npos);
}

TEST(GroundLattice, AnOversizedLatticeIsRefusedAndTheGroundKept) {
  Ground g(100, 0, 0, 1000, 1000);
  g.SetPoint(2, 3, 42);
  const int before = g.count;
  robottest::Boxes().Push(IDOK);
  // About 1.15e10 x 1e10 points: the product overflows 32 bits.
  EXPECT_EQ(g.SetPoints(0.001, -5000000, -5000000, 5000000, 5000000), 0);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(g.count, before);
  EXPECT_EQ(g.Unit, 100);
  EXPECT_EQ(g.GetPoint(2, 3).y, 42);
}

TEST(GroundHeight, InterpolatesOnTheCellTriangle) {
  Ground g(100, 0, 0, 400, 400);
  // A plane rising along x: h = 0.5 x at every lattice point.
  for (int r = 0; r < g.Xn; ++r)
    for (int c = 0; c < g.Zn; ++c) g.SetPoint(r, c, 0.5 * g.GetPoint(r, c).x);
  const vctr3 p(100, 99, 130);
  EXPECT_NEAR(g.GetHeight(p).y, 50, 1e-9);
  EXPECT_EQ(g.GetHeight(p).x, 100);
  EXPECT_EQ(g.GetHeight(p).z, 130);
  // On a row line or a column line too.
  const double row = g.GetPoint(1, 0).x;
  EXPECT_NEAR(g.GetHeight(vctr3(row, 9, 130)).y, 0.5 * row, 1e-9);
  EXPECT_NEAR(g.GetHeight(vctr3(100, 9, 200)).y, 50, 1e-9);
  // Outside the lattice.
  EXPECT_EQ(g.GetHeight(vctr3(-5, 9, 130)).y, 0);

  vctr3 a, b, c;
  ASSERT_EQ(g.getclosevector(p, a, b, c), 1);
  EXPECT_NEAR(g.GetHeight_Low(p).y, (a.y + b.y + c.y) / 3, 1e-12);
  EXPECT_EQ(g.GetHeight_Low(vctr3(-5, 9, 130)).y, 0);

  // A sheet asked through its base answers the same.
  Sheet& sheet = g;
  EXPECT_NEAR(sheet.GetHeight(p).y, 50, 1e-9);
}

// A level lattice is level ground everywhere inside it: on its row and
// column lines, at its corners and on its outer edges as between them.
TEST(GroundHeight, LevelLatticeIsLevelOnItsLinesAndCorners) {
  Ground g(200, -1000, -1000, 1000, 1000);
  for (int r = 0; r < g.Xn; ++r)
    for (int c = 0; c < g.Zn; ++c) g.SetPoint(r, c, 100);
  const double row = g.GetPoint(3, 0).x, column = g.GetPoint(0, 5).z;
  ASSERT_EQ(column, 0);
  const vctr3 points[] = {
      {row, 0, 30, 1},        // on a row line
      {30, 0, column, 1},     // on a column line
      {row, 0, column, 1},    // on a corner
      {-1000, 0, -1000, 1},   // the lattice's first corner
      {-1000, 0, 70, 1},      // its first row
      {30, 0, -1000, 1},      // its first column
      {123.4, 0, 567.8, 1},   // inside a cell
  };
  for (const vctr3& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << " " << p.z);
    EXPECT_EQ(g.GetHeight(p).y, 100);
    EXPECT_EQ(g.GetHeight_Low(p).y, 100);
  }
}

TEST(GroundHeight, FlatSheetsHaveHeightZero) {
  GraphSheet s(-2000, -2000, 2000, 2000);
  EXPECT_EQ(s.GetHeight(vctr3(10, 25, -3)), vctr3(10, 0, -3));
  EXPECT_EQ(s.GetHeight_Low(vctr3(10, 25, -3)), vctr3(10, 0, -3));
}

TEST(GroundHighlight, MatchesEitherEndOfASegment) {
  Ground g(200, -2000, -2000, 2000, 2000);
  g.SetHighLight(2, 3);
  EXPECT_EQ(g.CheckHighLight(43, 0), 1);
  EXPECT_EQ(g.CheckHighLight(0, 43), 1);
  EXPECT_EQ(g.CheckHighLight(42, 44), 0);
  g.SetHighLight(-1, 3);
  EXPECT_EQ(g.CheckHighLight(-17, -17), 0);
  g.SetHighLight(2, -1);
  EXPECT_EQ(g.CheckHighLight(39, 39), 0);
}

TEST(GroundLattice, DestroyEmptiesOnceAndClearsTheHighlight) {
  Ground g(200, -2000, -2000, 2000, 2000);
  g.SetHighLight(1, 1);
  EXPECT_TRUE(g.Destroy());
  EXPECT_FALSE(g.Destroy());
  EXPECT_EQ(g.hlRow, -1);
  EXPECT_EQ(g.Xn, 0);
  EXPECT_EQ(g.X1, 2000);  // the bounds stay
}

}  // namespace
