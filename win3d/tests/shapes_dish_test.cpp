/*
 * Builds dishes, dish containers, tubes and drums straight from numbers and checks their points,
 * state bits and return values without looking at any drawn output. A Dish works out its rim into
 * its vectors buffer, and the containers and drums are then checked through the dishes they hand
 * out. Errors show up as message boxes, so a test that provokes one queues an answer first and
 * counts the logged boxes afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "diagnostics/harlic.h"
#include "platform/testing/testing.h"
#include "win3d/dish.h"
#include "win3d/display.h"

namespace {

double Dist(const vctr3& a, const vctr3& b) { return (a - b).norm(true); }

TEST(ShapesDish, ACircleHasItsRimPointsAroundTheCentre) {
  // The last argument is the number of rim points; with 0 the dish ends up with 12.
  Dish d(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 0, 1), vctri(1, 0, 0), 10, 1, 0);
  ASSERT_EQ(d.element, 12);
  EXPECT_EQ(d.state & (DISH_INIT | DISH_BUFFER | DISH_SETUP), DISH_INIT | DISH_BUFFER | DISH_SETUP);
  const vctr3* v = d.vectors.get();
  EXPECT_NEAR(v[0].x, 10, 1e-9);
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(Dist(v[i], vctr3(0, 0, 0)), 10, 1e-9);
    EXPECT_NEAR(v[i].z, 0, 1e-9);
  }
  // The first semi-axis follows the in-plane part of the long direction.
  Dish tilted(TColor::LtBlue, vctra(5, 5, 5), vctri(0, 0, 1), vctri(3, 0, 7), 2, 1, 6);
  // The direction (3, 0, 7) loses its part along the z axis, which leaves (3, 0, 0). Scaled to the
  // radius 2, that is (2, 0, 0).
  EXPECT_NEAR(tilted.radian_long.x, 2, 1e-9);
  EXPECT_NEAR(tilted.radian_long.z, 0, 1e-9);
}

TEST(ShapesDish, FlatnessAndPhaseShapeAnEllipse) {
  Dish e(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 0, 1), vctri(1, 0, 0), 10, 0.5, 12);
  // Both points are copied by value because Setup below refills the buffer. Of 12 points, number 3
  // is a quarter turn on, so it lies on the short semi-axis: 10 * 0.5 = 5.
  const vctr3 p0 = e.vectors.get()[0], p3 = e.vectors.get()[3];
  EXPECT_NEAR(Dist(p0, vctr3(0, 0, 0)), 10, 1e-9);
  EXPECT_NEAR(Dist(p3, vctr3(0, 0, 0)), 5, 1e-9);
  // The phase counts in rim points: after 3, point 0 stands where point 3 stood.
  e.phase = 3;
  ASSERT_TRUE(e.Setup());
  EXPECT_NEAR(Dist(e.vectors.get()[0], p3), 0, 1e-9);
  // A phase turns nothing on a circle.
  Dish c(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 0, 1), vctri(1, 0, 0), 10, 1, 12);
  c.phase = 3;
  ASSERT_TRUE(c.Setup());
  // If the phase did act here, point 0 would be a quarter turn round, with x near 0.
  EXPECT_NEAR(c.vectors.get()[0].x, 10, 1e-9);
}

TEST(ShapesDish, CopiesAndStartUpsKeepTheirBits) {
  Dish d(TColor::LtBlue, vctra(1, 2, 3), vctri(0, 1, 0), vctri(1, 0, 0), 4, 1, 8);
  d.state |= DISH_AXES;
  Dish copy(d);
  EXPECT_EQ(copy.element, 8);
  EXPECT_EQ(copy.state, d.state);
  EXPECT_EQ(copy.GetTColor(), TColor::LtBlue);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(copy.vectors.get()[i], d.vectors.get()[i]);
  // Without a buffer there is nothing to project; that succeeds.
  Display display;
  EXPECT_TRUE(d.StartUp(display, nullptr));
  EXPECT_TRUE(d.state & DISH_STARTUP);
}

TEST(ShapesDish, ContainersHoldRowsOfDishes) {
  // The answer must be queued before the constructor, since a count of 0 raises its box there.
  robottest::Boxes().Push(IDOK);
  Dish_Contener empty(TColor::Gray, 0);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("FALSE"), std::string::npos);
  vctra centres[1];
  EXPECT_EQ(empty.SetCenter(centres), 0);
  EXPECT_EQ(empty.GetDrawFlag()->Get(), 5);

  Tube t(TColor::LtRed, 3);
  Dish* first = t.GetDish(0);
  first->Init(vctra(0, 0, 0), vctri(0, 1, 0), vctri(1, 0, 0), 5, 1, 8);
  // The tube already holds three dishes, so asking for three again must keep them: the pointer and
  // the rim count of 8 both survive.
  EXPECT_EQ(t.Init(3), 1);
  EXPECT_EQ(t.GetDish(0), first);
  EXPECT_EQ(first->element, 8);

  // Dishes without point buffers cannot be set up; they still take the colour.
  Tube bare(TColor::LtRed, 2);
  // Setup raises one box for each dish that fails. With the box from the empty container still in
  // the log, the total is 1 + 2 = 3.
  for (int i = 0; i < 2; ++i) robottest::Boxes().Push(IDOK);
  EXPECT_EQ(bare.Setup(), 0);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 3u);
  EXPECT_EQ(bare.GetDish(1)->GetTColor(), TColor::LtRed);

  vctra c[2] = {vctra(0, 0, 0), vctra(0, 100, 0)};
  vctri dir[2] = {vctri(0, 1, 0), vctri(0, 1, 0)}, lng[2] = {vctri(1, 0, 0), vctri(1, 0, 0)};
  double r[2] = {10, 20};
  // The null stands where a dish takes its flatness. Point 2 of 6 lies off the long axis, so its
  // full distance of 20 shows that the rim became a circle.
  EXPECT_TRUE(bare.Init(c, dir, lng, r, nullptr, 6));
  EXPECT_EQ(bare.Setup(), 2);
  EXPECT_NEAR(Dist(bare.GetDish(1)->vectors.get()[2], vctr3(0, 100, 0)), 20, 1e-9);
}

TEST(ShapesDrum, DrumsFromOneDishShareItsAxis) {
  // The direction has length 2, yet a height of 100 puts the top at y = 100 and not 200: only its
  // direction counts.
  Dish d(TColor::LtBlue, vctra(10, 0, 0), vctri(0, 2, 0), vctri(1, 0, 0), 5, 1, 8);
  struct Case {
    long flags;
    vctr3 base, top;
  } cases[] = {{0, vctr3(10, 0, 0), vctr3(10, 100, 0)},
               {DRUM_CENTRED, vctr3(10, -50, 0), vctr3(10, 50, 0)},
               {DRUM_FARSIDE, vctr3(10, 0, 0), vctr3(10, -100, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    Drum drum(TColor::LtBlue, d, 100.0, c.flags);
    EXPECT_EQ(drum.Base()->center, c.base);
    EXPECT_EQ(drum.Top()->center, c.top);
    EXPECT_EQ(drum.element, 8);
    EXPECT_TRUE(drum.GetDrawFlag()->Test(DRUM_BUFFER));
    // Matching rim points lie on side lines parallel to the axis.
    const vctr3 side = drum.Top()->vectors.get()[3] - drum.Base()->vectors.get()[3];
    EXPECT_NEAR(side.x, 0, 1e-9);
    EXPECT_NEAR(side.z, 0, 1e-9);
  }
}

TEST(ShapesDrum, TheFullFormBuildsAFrustum) {
  Drum cone(TColor::LtBlue, vctra(0, 0, 0), vctra(0, 0, 50), vctri(0, 0, 1), vctri(0, 0, 1), vctri(1, 0, 0),
            vctri(1, 0, 0), 5, 10, 1, 1, 0, 12);
  // The centres are passed base first but the radii top first, so 5 belongs to the top at z = 50
  // and 10 to the base.
  EXPECT_NEAR(Dist(cone.Base()->vectors.get()[4], vctr3(0, 0, 0)), 10, 1e-9);
  EXPECT_NEAR(Dist(cone.Top()->vectors.get()[4], vctr3(0, 0, 50)), 5, 1e-9);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

}  // namespace
