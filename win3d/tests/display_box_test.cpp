/*
 * Checks the display's box, text, pen and grid-line primitives by the GDI calls they leave on a
 * recording device context. The fixture supplies a ready display d, aimed from (0, 0, -1000) at
 * the origin, and each test compares recorded calls or the selected pen. Recorded calls pile up
 * until Clear, so a test that makes two comparisons clears between them.
 */
#include "win3d/solids.h"
#include "win3d/tests/display_fixture.h"

namespace {

using BoxText = RecordingDisplay;

TEST_F(BoxText, BoxEngineDrawsOnePathAndThreeEdges) {
  vctr3 v[8];
  // With z at 0 for every corner, corner k and corner k + 4 coincide, which is why points repeat
  // in the expected list. The fractions show that coordinates are cut towards zero: 10.7 gives 10
  // and -10.7 gives -10.
  for (int k = 0; k < 8; ++k) v[k] = vctr3(k & 1 ? 10.7 : -10.7, k & 2 ? 20 : -20, 0);
  EXPECT_TRUE(d.BoxDrawEngine(v));
  using V = std::vector<long long>;
  const std::vector<V> expected = {{-10, -20}, {10, -20}, {10, 20}, {-10, 20}, {-10, -20}, {-10, -20}, {10, -20},
                                   {10, 20},   {-10, 20}, {-10, -20}, {10, -20}, {10, -20}, {10, 20}, {10, 20},
                                   {-10, 20},  {-10, 20}};
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), expected.size());
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].args, expected[i]) << i;
  // The path is one move and nine lines: round the first face, across to the second and round
  // that. The three remaining side edges add a move and a line each, making 4 and 12.
  EXPECT_EQ(Count("MoveToEx"), 4);
  EXPECT_EQ(Count("LineTo"), 12);
}

TEST_F(BoxText, BoxDrawClipsEveryEdgeAndRestoresThePen) {
  HGDIOBJ before = GetCurrentObject(dc, OBJ_PEN);
  // A box from z = -1200 to z = 0: its near face lies behind the eye.
  Box box(TColor::LtRed, 200, 200, 1200);
  // The centred box reaches from -600 to 600 in z, and this shift puts it at -1200 to 0, across
  // the eye at z = -1000.
  box.Tdp(0, 0, -600);
  vctr3 corners[8];
  box.InitCorner(corners);
  EXPECT_TRUE(d.BoxDraw(box, corners));
  // Four side edges shortened, the far face whole, the near face left out.
  EXPECT_EQ(Count("LineTo"), 8);
  // That is two selections for each of the twelve edges, although only eight lines are drawn.
  EXPECT_EQ(Count("SelectObject"), 24);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), before);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(BoxText, TextFormatsAndPlacesItsValues) {
  EXPECT_TRUE(d.TextOutA(TPoint(5, 6), 3.14159));
  EXPECT_TRUE(d.TextOutA(TPoint(5, 6), -7));
  EXPECT_TRUE(d.TextOut(1, 2, "abc"));
  char lines[4][128] = {"a", "b", "c", "d"};
  // The step is added before each line is written, so the first line sits at y = 20 and the
  // result, 80, is the y of the last.
  EXPECT_EQ(d.TextOutA(TPoint(0, 0), lines, 20, -1), 80);
  double r0[2] = {1, 2}, r1[2] = {3, 4};
  double* m[2] = {r0, r1};
  // Matrix entries are 30 apart across and 10 apart down, starting at the given point.
  EXPECT_TRUE(d.TextOutA(TPoint(10, 10), m, 2));
  EXPECT_EQ(Calls({"TextOut"}), (std::vector<platform::GdiCall>{
                                    Call("TextOut", {5, 6}, " 3.14"), Call("TextOut", {5, 6}, "-7"),
                                    Call("TextOut", {1, 2}, "abc"), Call("TextOut", {0, 20}, "a"),
                                    Call("TextOut", {0, 40}, "b"), Call("TextOut", {0, 60}, "c"),
                                    Call("TextOut", {0, 80}, "d"), Call("TextOut", {10, 10}, " 1.00"),
                                    Call("TextOut", {40, 10}, " 2.00"), Call("TextOut", {10, 20}, " 3.00"),
                                    Call("TextOut", {40, 20}, " 4.00")}));
}

TEST_F(BoxText, ColourSelectionPairsWithRestore) {
  HGDIOBJ before = GetCurrentObject(dc, OBJ_PEN);
  EXPECT_EQ(d.SelectObject(TColor::LtBlue), 0);
  EXPECT_NE(GetCurrentObject(dc, OBJ_PEN), before);
  d.RestorePen();
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), before);

  PColor keep(TColor::LtGreen);
  keep.GetFlag().Set(PColor::PC_KEEPPEN);
  // A colour with PC_KEEPPEN leaves the current pen in place and only raises DF_KEEPPEN. The
  // matching RestorePen lowers that flag again, so callers can pair the two calls without looking
  // at the colour.
  d.SelectColor(keep);
  EXPECT_TRUE(d.GetFlag()->Test(DF_KEEPPEN));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), before);
  d.RestorePen();
  EXPECT_FALSE(d.GetFlag()->Test(DF_KEEPPEN));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), before);
}

TEST_F(BoxText, GraphSheetEnginesStepTheirLines) {
  // The fixture's eye lies in the plane y = 0 and would see the sheet edge-on, so the camera moves
  // above it.
  d.SetEyeLook(vctr3(100, 3000, -1000), vctr3(100, 0, 250), 0);
  vctr3 v[6];
  v[0] = vctr3(0, 0, 0);
  v[1] = vctr3(0, 0, 500);
  EXPECT_TRUE(d.graphsheet_engineX(3, 100, v));
  // The engine steps the end points in place, once per line: lines at 0, 100 and 200 leave x at
  // 300, one step past the last.
  EXPECT_EQ(v[0].x, 300);
  EXPECT_EQ(v[1].x, 300);
  // The same lines as the clipped line primitive draws them.
  const auto engine = Calls();
  Clear();
  for (double x : {0.0, 100.0, 200.0}) d.PolyLine(vctr3(x, 0, 0), vctr3(x, 0, 500));
  EXPECT_EQ(Calls(), engine);
  EXPECT_EQ(engine.size(), 6u);

  Clear();
  v[0] = vctr3(0, 0, 0);
  v[1] = vctr3(400, 0, 0);
  EXPECT_TRUE(d.graphsheet_engineY(2, 250, v));
  EXPECT_EQ(v[0].z, 500);
  const auto lines = Calls();
  Clear();
  for (double z : {0.0, 250.0}) d.PolyLine(vctr3(0, 0, z), vctr3(400, 0, z));
  EXPECT_EQ(Calls(), lines);

  Clear();
  EXPECT_TRUE(d.graphsheet_engineX(0, 100, v));
  // With no lines to draw, the points keep the z of 500 left by the previous engine and nothing is
  // recorded.
  EXPECT_EQ(v[0].z, 500);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
