/*
 * Draws shapes through the GDI path into a recording device context and checks which calls arrive.
 * The fixture supplies the display d, the device context dc and the helpers Calls, Count and
 * Clear. The log grows with each shape drawn, so a test that draws several clears it in between.
 * Line counts stand in for the picture, and the drawn bits of dishes and drums are checked beside
 * them.
 */
#include <vector>

#include "win3d/shapeops.h"
#include "win3d/tests/display_fixture.h"

namespace {

using ShapesGdi = RecordingDisplay;

TEST_F(ShapesGdi, FastPillarsProjectTheirCornersOnce) {
  Piller p(TColor::LtRed, vctr3(0, 0, 0), vctr3(0, 300, 0), vctr3(1, 0, 0), 50);
  HighSpeedPiller fast(p);
  RealPiller real(p);
  d << fast;
  const auto a = Calls();
  Clear();
  d << real;
  EXPECT_EQ(Calls(), a);
  // A pillar has twelve edges; four moves suffice because lines run on from one another.
  EXPECT_EQ(Count("LineTo"), 12);
  EXPECT_EQ(Count("MoveToEx"), 4);
  // Corner 0 is (50, 0, -50): at depth 950 it lands on (-5, 0).
  EXPECT_EQ(a[0].args, (std::vector<long long>{-5, 0}));
  Clear();
  // The plain pillar goes through the clipped edge pipeline: twelve segments.
  d << p;
  EXPECT_EQ(Count("MoveToEx"), 12);
  EXPECT_EQ(Count("LineTo"), 12);
}

TEST_F(ShapesGdi, BoxesDrawFromTheirPlacedCorners) {
  Box b(TColor::LtRed, 200, 200, 200);
  b.Tdp(100, 0, 0);
  d << b;
  const auto calls = Calls();
  // Sixteen calls match the twelve lines and four moves of a fast pillar.
  ASSERT_EQ(calls.size(), 16u);
  vctr3 c[8];
  // The expected point repeats the drawing steps in order: InitCorner includes the placement by
  // Tdp, the view transform follows, and Tot comes last.
  b.InitCorner(c);
  vctr3 first = c[0] * d.View();
  Tot(first, d.hScr);
  EXPECT_EQ(calls[0].args, (std::vector<long long>{ToDeviceInt(first.x), ToDeviceInt(first.y)}));
}

TEST_F(ShapesGdi, ADishDrawsItsRimOnlyWhenSetUp) {
  Dish bare{PColor(TColor::LtBlue)};
  d << bare;
  EXPECT_TRUE(platform::Recorded(dc).empty());
  // The drawn bit is set although nothing was recorded, so it does not prove that a rim appeared.
  EXPECT_TRUE(bare.state & DISH_DRAWN);

  Dish rim(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 0, 1), vctri(1, 0, 0), 100, 1, 8);
  rim.state |= DISH_AXES;
  d << rim;
  // Eight rim lines close the circle, and DISH_AXES adds three more.
  EXPECT_EQ(Count("LineTo"), 8 + 3);
  EXPECT_TRUE(rim.state & DISH_DRAWN);
}

TEST_F(ShapesGdi, DrumsBehindTheScreenDrawNothing) {
  Dish base(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 1, 0), vctri(1, 0, 0), 100, 1, 8);
  Drum drum(TColor::LtBlue, base, 200.0, 0);
  d << drum;
  // Eight lines for each of the two rims and eight side lines make 24.
  EXPECT_EQ(Count("LineTo"), 24);
  EXPECT_TRUE(drum.flag.Test(DRUM_DRAWN));
  Clear();
  Dish behind(TColor::LtBlue, vctra(0, 0, -1500), vctri(0, 1, 0), vctri(1, 0, 0), 100, 1, 8);
  // DRUM_DRAWN is set from the start, so the check below shows that drawing clears it when nothing
  // is visible.
  Drum hidden(TColor::LtBlue, behind, 200.0, DRUM_DRAWN);
  d << hidden;
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(hidden.flag.Test(DRUM_DRAWN));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(ShapesGdi, DrumsOfDishesWithOtherRimCountsDrawNothing) {
  // The drum's buffers take the base dish's count; each rim fills one.
  struct Case {
    // The mismatch is tried both ways round, with the top larger than the base and smaller.
    int base, top;
    int lines;
  } cases[] = {{8, 8, 24}, {8, 16, 0}, {16, 8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    Clear();
    Dish base(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 1, 0), vctri(1, 0, 0), 100, 1, c.base);
    Dish top(TColor::LtBlue, vctra(0, 200, 0), vctri(0, 1, 0), vctri(1, 0, 0), 100, 1, c.top);
    Drum drum(TColor::LtBlue, base, top, DRUM_DRAWN);
    d << drum;
    EXPECT_EQ(Count("LineTo"), c.lines);
    EXPECT_EQ(drum.flag.Test(DRUM_DRAWN) != 0, c.lines > 0);
  }
}

TEST_F(ShapesGdi, TubesDrawRimsJoinsAndAxesByTheirOptions) {
  Tube t(TColor::LtRed, 3);
  for (int i = 0; i < 3; ++i)
    t.GetDish(i)->Init(vctra(0, 100.0 * i, 0), vctri(0, 1, 0), vctri(1, 0, 0), 50, 1, 8);
  struct Case {
    // Three rims of 8 lines give 24, two gaps with 8 joins give 16, and three dishes with 3 axis
    // lines give 9.
    int options;
    int lines;
  } cases[] = {{TUBE_RIMS | TUBE_LINES, 3 * 8 + 2 * 8}, {TUBE_RIMS, 24}, {TUBE_LINES, 16}, {TUBE_AXES, 9}};
  for (const auto& c : cases) {
    Clear();
    // Assign replaces the whole flag word, so options of an earlier case do not carry over.
    t.GetDrawFlag()->Assign(c.options);
    d << t;
    EXPECT_EQ(Count("LineTo"), c.lines) << c.options;
  }
}

}  // namespace
