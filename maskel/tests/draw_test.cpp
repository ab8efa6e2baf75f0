#include <cmath>

#include "links/tests/drawfixture.h"
#include "maskel/maskdraw.h"
#include "maskel/tests/testrobot.h"

namespace {

using TraceDraw = DrawTest;

TEST_F(TraceDraw, FootprintsAreCrossesOfTheVisiblePoints) {
  Trace t(3);
  t.SetColor(TColor(0x0000FF));
  for (double x : {100.0, 200.0, 300.0, 400.0}) t.Set(vctr3(x, 0, 0));
  // The ring holds 400, 200, 300 with the write position at 1: only 400.
  d.gl = true;
  d << t;
  ASSERT_EQ(d.lines.size(), 2u);
  ExpectVectorNear(d.lines[0].a, vctr3(420, 0, 0));
  ExpectVectorNear(d.lines[0].b, vctr3(380, 0, 0));
  ExpectVectorNear(d.lines[1].a, vctr3(400, 0, 20));
  ExpectVectorNear(d.lines[1].b, vctr3(400, 0, -20));
  EXPECT_EQ(d.lines[1].colour, 0x0000FFu);
  Clear();
  d.gl = false;
  t.SetSize(0);
  d << t;
  EXPECT_EQ(Segments(), (std::vector<Seg>{{-40, 0, -40, 0}, {-40, 0, -40, 0}}));
  Clear();
  t.Reset();
  d << t;
  EXPECT_TRUE(Segments().empty());
}

TEST_F(TraceDraw, PathLineOnBothPaths) {
  struct Case {
    int points;
    size_t gl, gdi;
  };
  const Case cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 1}, {4, 2, 1}, {6, 4, 3}};
  for (const Case& c : cases) {
    MTrace t(10);
    for (int i = 0; i < c.points; ++i) t.Set(vctr3(100.0 * i, 10.0 * i, 0));
    Clear();
    d.gl = true;
    d << t;
    EXPECT_EQ(d.lines.size(), c.gl) << c.points;
    d.gl = false;
    d << t;
    EXPECT_EQ(Segments().size(), c.gdi) << c.points;
    if (c.gdi) {
      EXPECT_EQ(Segments()[0], (Seg{0, 0, -10, 1}));
    }
  }
}

// A path that runs behind the screen plane: every segment is cut where it
// really crosses the plane, from its two points in view coordinates.
TEST_F(TraceDraw, PathSegmentsAreClippedWhereTheyAre) {
  MTrace t(10);
  for (const vctr3& p : {vctr3(0, 0, 0), vctr3(100, 0, 0), vctr3(100, 0, -1000), vctr3(0, 0, 0), vctr3(0, 0, 0)})
    t.Set(p);
  d << t;
  // (100,0,0) to (100,0,-1000) is cut at view z 100, on (-100, 0).
  EXPECT_EQ(Segments(), (std::vector<Seg>{{0, 0, -10, 0}, {-10, 0, -100, 0}}));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());

  // Wholly behind the plane: recorded, no box, and the rest of the path is
  // left out.
  MTrace behind(10);
  for (int i = 0; i < 5; ++i) behind.Set(vctr3(i, 0, -2000));
  Clear();
  d << behind;
  EXPECT_TRUE(Segments().empty());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  // Every segment that fails its clipping is recorded, drawn or not: once,
  // and the second time as a count when the error file closes.
  CloseHarlic();
  const std::string records = Records();
  size_t failed = 0;
  for (auto at = records.find("clipping(trace0,trace1,display.hScr)"); at != std::string::npos;
       at = records.find("clipping(trace0,trace1,display.hScr)", at + 1))
    ++failed;
  EXPECT_EQ(failed, 2u);
  EXPECT_NE(records.find("\nREPEAT\tCount = 1\t"), std::string::npos);
}

TEST_F(TraceDraw, NothingBeforeTheDisplayIsReady) {
  ProbeDisplay cold;
  MTrace t(10);
  StickTrace s(4);
  StickData sample;
  for (int i = 0; i < 4; ++i) {
    t.Set(vctr3(i, 0, 0));
    s.Set(sample);
  }
  cold.gl = true;
  cold << t << s;
  EXPECT_TRUE(cold.lines.empty());
}

TEST_F(TraceDraw, MassVectorsFromFootToMass) {
  MPVectorTrace v(4);
  v.Set(vctr3(0, 0, 0), vctr3(0, 800, 0));
  v.Set(vctr3(100, 0, 0), vctr3(100, 800, 0));
  d << v;
  EXPECT_EQ(Segments(), (std::vector<Seg>{{0, 0, 0, 80}, {-10, 0, -10, 80}}));
  Clear();
  MPVectorTrace empty(4);
  d << empty;
  EXPECT_TRUE(Segments().empty());
}

StickData Figure(double x) {
  StickData s;
  s.LeftFoot = vctr3(x, 0, 0);
  s.RightFoot = vctr3(x + 100, 0, 0);
  s.Left2nd = vctr3(x, 200, 0);
  s.Right2nd = vctr3(x + 100, 200, 0);
  s.Left3rd = vctr3(x, 300, 0);
  s.Right3rd = vctr3(x + 100, 300, 0);
  s.LeftClc = vctr3(x, 400, 0);
  s.RightClc = vctr3(x + 100, 400, 0);
  s.Mass = vctr3(x + 50, 600, 0);
  return s;
}

// A ring left without points pairs nothing; the other rings are not read
// past it.
TEST_F(TraceDraw, RingsLeftWithoutPointsDrawNothing) {
  MPVectorTrace v(4);
  v.Set(vctr3(0, 0, 0), vctr3(0, 800, 0));
  v.MassTrace.Init(0);
  d << v;
  StickTrace s(4);
  StickData f = Figure(0);
  s.Set(f);
  s.Set(f);
  s.Right3rdTrace.Init(0);
  d << s;
  EXPECT_TRUE(Segments().empty());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(TraceDraw, StickFigures) {
  StickTrace s(8);
  StickData f = Figure(0);
  s.Set(f);
  d << s;
  EXPECT_TRUE(Segments().empty());  // one sample draws nothing

  f = Figure(1000);
  s.Set(f);
  d << s;
  const std::vector<Seg> plain = Segments();
  ASSERT_EQ(plain.size(), 12u);
  EXPECT_EQ(plain[0], (Seg{0, 0, 0, 20}));      // left foot to second point
  EXPECT_EQ(plain[1], (Seg{0, 20, 0, 40}));     // second point to clutch
  EXPECT_EQ(plain[4], (Seg{0, 40, -10, 40}));   // clutch to clutch
  EXPECT_EQ(plain[5], (Seg{-5, 60, -5, 40}));   // mass point to hip midpoint
  EXPECT_EQ(plain[6], (Seg{-100, 0, -100, 20}));

  Clear();
  s.Use3rdLink = 1;
  d << s;
  const std::vector<Seg> bird = Segments();
  ASSERT_EQ(bird.size(), 16u);
  EXPECT_EQ(bird[1], (Seg{0, 20, 0, 30}));  // through the third point
  EXPECT_EQ(bird[2], (Seg{0, 30, 0, 40}));

  Clear();
  d.gl = true;
  d << s;
  ASSERT_EQ(d.lines.size(), 16u);
  ExpectVectorNear(d.lines[7].a, vctr3(50, 600, 0));
  ExpectVectorNear(d.lines[7].b, vctr3(50, 400, 0));

  // A zero screen distance draws nothing on the GDI path.
  Clear();
  d.gl = false;
  d.setScreen(0);
  d << s;
  EXPECT_TRUE(Segments().empty());
}

TEST_F(TraceDraw, StickFigureBehindTheScreenIsSkippedWhole) {
  StickTrace s(4);
  StickData behind = Figure(0);
  for (vctr3* p : {&behind.LeftFoot, &behind.RightFoot, &behind.Left2nd, &behind.Right2nd, &behind.Left3rd,
                   &behind.Right3rd, &behind.LeftClc, &behind.RightClc, &behind.Mass})
    p->z = -2000;
  s.Set(behind);
  StickData front = Figure(0);
  s.Set(front);
  d << s;
  // Only the sample in front is drawn.
  EXPECT_EQ(Segments().size(), 6u);
  EXPECT_EQ(Segments()[0], (Seg{0, 0, 0, 20}));
}

// The right leg lies wholly behind the screen plane, a hair in front of the
// eye, so it is not clipped; projected, it lands far off the device and is
// clamped to its edge instead of overflowing.
TEST_F(TraceDraw, StickPointNextToTheEyeIsClampedToTheDevice) {
  StickTrace s(4);
  StickData f = Figure(0);
  for (vctr3* p : {&f.RightFoot, &f.Right2nd, &f.RightClc}) p->z = -1000 + 1e-6;
  s.Set(f);
  s.Set(f);
  d << s;
  const std::vector<Seg> segments = Segments();
  ASSERT_EQ(segments.size(), 12u);
  const long long edge = 134217727;
  EXPECT_EQ(segments[4], (Seg{0, 40, -edge, edge}));  // clutch to clutch
}

TEST_F(TraceDraw, BodyAsBoxOrDrum) {
  Robot robot;
  Body& b = robot.body;
  b.SetSize(100, 50, 20);
  b.SetColor(TColor(0x00AA00));
  d << b;
  EXPECT_FALSE(Segments().empty());
  EXPECT_EQ(PenColours().at(0), 0x00AA00);

  b.ShapeFlag.Set(BODY_SHAPE_DRUM);
  Clear();
  d << b;
  EXPECT_FALSE(Segments().empty());

  b.SetSize(100, 50, 0);
  Clear();
  d << b;
  EXPECT_TRUE(Segments().empty());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_NE(Records().find("size.z"), std::string::npos);
  // The flat box of the same body still draws.
  b.ShapeFlag.Clear(BODY_SHAPE_DRUM);
  d << b;
  EXPECT_FALSE(Segments().empty());
}

}  // namespace
