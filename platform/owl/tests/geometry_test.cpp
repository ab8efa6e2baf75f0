/*
 * Checks rectangle arithmetic: intersection, union and construction while compiling, where a wrong
 * result stops the build, and containment, moving, normalising and inflating when run.
 */
#include "platform/geometry/geometry.h"
static_assert(TRect(0, 0, 10, 5).Width() == 10);
static_assert((TRect(0,0,10,10) & TRect(5,5,20,20)) == TRect(5,5,10,10));
static_assert((TRect(0,0,10,10) & TRect(15,15,20,20)).IsNull());
static_assert((TRect() | TRect(1,2,3,4)) == TRect(1,2,3,4));
static_assert(TRect(TPoint(1,2), TSize(3,4)) == TRect(1,2,4,6));

#include <gtest/gtest.h>

TEST(Geometry, RectangleOperations) {
  TRect r(10, 20, 30, 60);
  EXPECT_EQ(r.Size(), TSize(20, 40));
  EXPECT_TRUE(r.Contains(TPoint(10, 20)));
  EXPECT_FALSE(r.Contains(TPoint(30, 20)));  // right edge is outside
  EXPECT_EQ(r.OffsetBy(-10, -20), TRect(0, 0, 20, 40));
  EXPECT_EQ(TRect(5, 5, 1, 1).Normalized(), TRect(1, 1, 5, 5));
  // Every side moves outwards, so the width grows by 2 and the height by 4.
  EXPECT_EQ(r.InflatedBy(1, 2), TRect(9, 18, 31, 62));
}
