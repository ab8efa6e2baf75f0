/*
 * Draws sheets, grounds and planes on the recording display and counts the lines and pen
 * selections they cause. The fixture moves the eye up and back so that a sheet 4000 wide lies
 * wholly in front of it; one test then puts the eye over the ground to force clipping.
 */
#include "win3d/ground.h"
#include "win3d/tests/display_fixture.h"

namespace {

class SheetDraw : public RecordingDisplay {
 protected:
  void SetUp() override {
    RecordingDisplay::SetUp();
    d.SetEyeLook(vctr3(0, 6000, -6000), vctr3(0, 0, 0), 0);
  }
  // Pens selected in the given colour.
  int Pens(COLORREF colour) {
    int n = 0;
    for (const auto& c : Calls({"SelectObject"})) n += c.args[0] == OBJ_PEN && c.args[3] == colour;
    return n;
  }
};

TEST_F(SheetDraw, AGridSheetDrawsItsLinesUpToTheSecondBounds) {
  GraphSheet s(-2000, -2000, 2000, 2000);
  s.SetLineNumber(21, 21);
  d << s;
  EXPECT_EQ(Count("LineTo"), 42);
  const auto lines = Calls();
  EXPECT_EQ(Pens(TColor::Gray), 1);
  // The last line along z lies at x = 2000; the last along x at z = 2000.
  Clear();
  d.PolyLine(vctr3(2000, 0, -2000), vctr3(2000, 0, 2000));
  d.PolyLine(vctr3(-2000, 0, 2000), vctr3(2000, 0, 2000));
  const auto expected = Calls();
  // Each line is a MoveToEx and LineTo pair and the 21 lines along z come first, so entries 40 and
  // 41 are the 21st line and 82 and 83 the 42nd.
  EXPECT_EQ(lines[40], expected[0]);
  EXPECT_EQ(lines[41], expected[1]);
  EXPECT_EQ(lines[82], expected[2]);
  EXPECT_EQ(lines[83], expected[3]);

  Clear();
  s.SetLineNumber(1, 1);
  d << s;
  EXPECT_EQ(Count("LineTo"), 2);
}

TEST_F(SheetDraw, TheGroundDrawsEverySegmentOnceWithItsHighlightInGreen) {
  struct Case {
    double x1, z1;
    int segments;
  } cases[] = {{100, 100, 2}, {200, 250, 16}, {1000, 1000, 345}};
  // A lattice has Xn(Zn - 1) segments within rows and (Xn - 1)(2Zn - 1) between them: 3 x 3 points
  // give 6 + 10 = 16.
  for (const auto& c : cases) {
    Clear();
    Ground g(100, 0, 0, c.x1, c.z1);
    d << g;
    EXPECT_EQ(Count("LineTo"), c.segments) << c.x1;
  }
  Ground g(100, 0, 0, 1000, 1000);
  g.SetHighLight(4, 5);
  Clear();
  d << g;
  // An inner point has six neighbours.
  EXPECT_EQ(Pens(TColor::LtGreen), 6);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(SheetDraw, GroundBehindTheEyeIsLeftOutWithoutABox) {
  d.SetEyeLook(vctr3(0, 100, 0), vctr3(0, 100, 1000), 0);
  Ground g(100, -500, -500, 500, 500);
  d << g;
  EXPECT_LT(Count("LineTo"), g.count * 3);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_NE(Records().find("n=clipp_and_draw(display,v1,v2,display.hScr)"), std::string::npos);
}

TEST_F(SheetDraw, PlanesDrawNothingOnGdiAndKeepTheCallersPoints) {
  // Plane keeps pointers to these points. The inner block ends its life before b is checked, so a
  // destructor that changed them would show.
  vctra a(0, 0, 0), b(1, 0, 0), c(0, 0, 1);
  {
    Plane p(&a, &b, &c);
    d << p;
    EXPECT_EQ(&p.Point(1), &b);
  }
  EXPECT_EQ(b, vctr3(1, 0, 0));
  EXPECT_TRUE(platform::Recorded(dc).empty());
}

}  // namespace
