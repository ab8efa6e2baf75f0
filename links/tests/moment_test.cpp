/*
 * Checks the moments of Moment_Stick against fixed expected values and the bounds of the
 * MomentLinks array. The table builds a fresh stick for each row, so no row sees a moment cached
 * by another. The later steps on a single stick depend on their order.
 */
#include <gtest/gtest.h>

#include "links/moment.h"

namespace {

TEST(Moment, StickMomentsByMode) {
  struct Case {
    double length, width, mass;
    long mode;
    double moment;
  };
  // Mode 0 expects m(L^2 + W^2)/12, as in 3 * (14400 + 1600) / 12 = 4000. Modes 0x10 and 0x20
  // expect mL^2/3 = 9600 for the thin stick, and mode 1 expects mW^2/8 = 600.
  const Case cases[] = {
      {120, 0, 2, 0, 2400},      {120, 0, 2, 8, 2400},     {120, 0, 2, 0x10, 9600},
      {120, 0, 2, 0x20, 9600},   {120, 0, 2, 1, 0},        {0, 40, 3, 1, 600},
      {120, 40, 3, 0, 4000},     {0, 0, 0, 0x10, 0},
  };
  for (const Case& c : cases) {
    Moment_Stick s(c.length, c.width, c.mass);
    EXPECT_NEAR(s.GetMoment(c.mode), c.moment, 1e-9) << c.length << " " << c.width << " " << c.mode;
  }
}

TEST(Moment, DerivedQuantities) {
  Moment_Stick s(120, 0, 2);
  EXPECT_NEAR(s.Moment, 2400, 1e-9);
  EXPECT_NEAR(s.GetAccel(4800, 0), 2, 1e-12);
  EXPECT_NEAR(s.GetTrq(2, 0), 4800, 1e-9);
  // A shifted axis adds mass times squared distance: 2400 + 2 * (9 + 16) = 2450 here, and 2400 + 2
  // * 100 = 2600 below.
  EXPECT_NEAR(s.GetGlovalMoment(vctr3(3, 4, 0)), 2450, 1e-9);
  EXPECT_NEAR(s.GetParMoment(10), 2600, 1e-9);

  // A stick without a moment: recomputed every time, and no infinite
  // acceleration.
  Moment_Stick none;
  EXPECT_EQ(none.Moment, 0.0);
  none.Mass = 12;
  none.Length = 10;
  EXPECT_NEAR(none.GetMoment(0), 100, 1e-9);
  // The cache holds until a negative mode forces a recomputation.
  none.Length = 20;
  EXPECT_NEAR(none.GetMoment(0), 100, 1e-9);
  none.GetMoment(-1);
  EXPECT_NEAR(none.Moment, 400, 1e-9);
  Moment_Stick zero;
  EXPECT_EQ(zero.GetAccel(5, 0), 0.0);
}

TEST(Moment, ArrayBounds) {
  MomentLinks a(4, 0, 0);
  EXPECT_EQ(a.ArraySize(), 5u);
  EXPECT_EQ(a.LowerBound(), 0);
  EXPECT_EQ(a.UpperBound(), 4);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(a[i].GetMass(), 0.0);
  MomentLinks b(3, 1, 2);
  EXPECT_EQ(b.ArraySize(), 3u);
  b[3] = Moment_Stick(120, 0, 2);
  EXPECT_NEAR(b[3].GetMoment(0), 2400, 1e-9);
}

}  // namespace
