// The mass-point area's drawing: the shape's primitives, the out colours
// and the area's own colour afterwards.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "rbmain/tests/walktestkit.h"
#include "win3d/display.h"

using namespace walktest;

namespace {

// Records the calls the area makes instead of drawing.
class RecordingDisplay : public Display {
 public:
  // IsOpenGL answers with this flag, so one class stands for both kinds of display; axis lines are
  // then expected through OglLine for true and through PolyLine for false.
  explicit RecordingDisplay(bool gl) : gl_(gl) {}
  int SelectObject(const TColor& c) override {
    calls.push_back("select " + std::to_string(c.GetValue()));
    return 1;
  }
  void RestorePen() override { calls.push_back("restore"); }
  bool IsOpenGL() override { return gl_; }
  bool PolyLine(const vctr3& a, const vctr3& b) override {
    calls.push_back("line " + Vec(a) + " " + Vec(b));
    return true;
  }
  bool OglLine(const vctr3& a, const vctr3& b) override {
    calls.push_back("ogl " + Vec(a) + " " + Vec(b));
    return true;
  }
  bool PolyCircle(vctr3 c, vctr3 r) override {
    calls.push_back("circle " + Vec(c) + " " + Vec(r));
    return true;
  }
  bool PolyRice(vctr3 c, vctr3 s) override {
    calls.push_back("rice " + Vec(c) + " " + Vec(s));
    return true;
  }
  // std::to_string writes a double with six decimals, so a radius of 40 and a ratio of 0.5 are
  // recorded as "40.000000 0.500000", the text the ellipse case spells out.
  bool PolyEllipseY(const vctr3& c, const vctr3& d, const double& r, const double& a) override {
    calls.push_back("ellipse " + Vec(c) + " " + Vec(d) + " " + std::to_string(r) + " " + std::to_string(a));
    return true;
  }
  // The corners are dropped; the mark alone lets the box test notice a filled body where it
  // expects edges.
  bool OglPiller(const vctr3*) override {
    calls.push_back("solid");
    return true;
  }
  std::vector<std::string> calls;

 private:
  bool gl_;
};

class AreaDrawTest : public WalkTest {
 protected:
  // Centred on the mass point: W = MassPoint + Offset.
  MPAreaEx area{vctr3(10, 300, 20), vctr3(10, 0, 20), vctr3(0, 0, 0), vctr3(40, 30, 20), MPA_MASSPOINT};
  // Expected coordinates are built from W, which repeats the first constructor argument of area;
  // change the two together.
  const vctr3 W{10, 300, 20};
  std::string Sel(COLORREF c) { return "select " + std::to_string(c); }
};

// The shapes use different parts of the size (40, 30, 20): ball and circle take x alone, the rice
// ball takes x, y and z, and the ellipse takes x as radius with 20 / 40 = 0.5 as its ratio. Whole
// call lists are compared, so order and nesting count: an axis line selects and restores the pen
// inside the shape's own pair.
TEST_F(AreaDrawTest, CurvedShapes) {
  struct Case {
    int32_t shape;
    bool gl;
    std::vector<std::string> calls;
  };
  const std::string own = Sel(GetSettings().ColorMpSafe);
  const vctr3 dx(40, 0, 0), dy(0, 30, 0), dz(0, 0, 20);
  const Case cases[] = {
      {MPA_BALL, false, {own, "circle " + Vec(W) + " " + Vec(vctr3(40, 40, 0)), "restore"}},
      {MPA_CIRCLE, false, {own, "circle " + Vec(W) + " " + Vec(vctr3(0, 40, 0)), "restore"}},
      {MPA_RICEBALL,
       false,
       {own, "rice " + Vec(W) + " " + Vec(vctr3(40, 30, 20)), own, "line " + Vec(W + dx) + " " + Vec(W - dx),
        "restore", own, "line " + Vec(W + dy) + " " + Vec(W - dy), "restore", own,
        "line " + Vec(W + dz) + " " + Vec(W - dz), "restore", "restore"}},
      {MPA_ELLIPSE,
       true,
       {own, "ellipse " + Vec(W) + " " + Vec(vctr3(1, 0, 0)) + " 40.000000 0.500000", own,
        "ogl " + Vec(W + dx) + " " + Vec(W - dx), "restore", own, "ogl " + Vec(W + dz) + " " + Vec(W - dz),
        "restore", "restore"}},
      {MPA_MASSPOINT, false, {own, "restore"}},
  };
  RecordingDisplay gdi(false), gl(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    RecordingDisplay& display = c.gl ? gl : gdi;
    // The two recorders are shared by the cases, so the previous shape's calls must go first.
    display.calls.clear();
    area.Mode = c.shape | MPA_MASSPOINT;
    EXPECT_EQ(&area.Draw(display), &display);
    EXPECT_EQ(display.calls, c.calls);
  }
}

// Twelve edges with two ends each give 24 points. The flat shapes keep that count: with a half
// height of 0 their upright edges shrink to points, which is why an edge may differ along no axis
// at all.
TEST_F(AreaDrawTest, BoxShapesAreTheirTwelveEdgesOnOpenGL) {
  struct Case {
    int32_t shape;
    vctr3 half;  // half edge lengths of the drawn box
  } cases[] = {{MPA_SQUARECUBE, vctr3(40, 40, 40)},
               {MPA_CUBE, vctr3(40, 30, 20)},
               {MPA_SQUARE, vctr3(40, 0, 40)},
               {MPA_RECT, vctr3(40, 0, 20)}};
  const std::string own = Sel(GetSettings().ColorMpSafe);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    area.Mode = c.shape | MPA_MASSPOINT;
    RecordingDisplay gl(true);
    area.Draw(gl);
    std::vector<vctr3> ends;
    for (const std::string& call : gl.calls) {
      EXPECT_NE(call, "solid");
      if (call.rfind("ogl ", 0) != 0) continue;
      // Skips the four characters of the "ogl " prefix; the rest is two vectors as Vec wrote them,
      // so that text must stay readable by the stream operator.
      std::istringstream in(call.substr(4));
      vctr3 a, b;
      in >> a >> b;
      ends.push_back(a);
      ends.push_back(b);
    }
    ASSERT_EQ(ends.size(), 24u);
    // Every edge runs between two corners of the box about W, along one axis.
    for (size_t i = 0; i < ends.size(); i += 2) {
      const vctr3 d = ends[i] - ends[i + 1];
      const int axes = (d.x != 0) + (d.y != 0) + (d.z != 0);
      EXPECT_LE(axes, 1);
      for (const vctr3& e : {ends[i], ends[i + 1]}) {
        EXPECT_DOUBLE_EQ(std::fabs(e.x - W.x), c.half.x);
        EXPECT_DOUBLE_EQ(std::fabs(e.y - W.y), c.half.y);
        EXPECT_DOUBLE_EQ(std::fabs(e.z - W.z), c.half.z);
      }
    }
    EXPECT_EQ(gl.calls.front(), own);
    EXPECT_EQ(gl.calls.back(), "restore");
  }
}

// Both out bits together select a colour setting of their own, not one of the two single-bit
// colours.
TEST_F(AreaDrawTest, ColoursFollowTheOutBits) {
  const SettingsRecord& s = GetSettings();
  struct Case {
    uint32_t state;
    COLORREF colour;
  } cases[] = {{0, s.ColorMpSafe},
               {STT_MP_OUTAREA, s.ColorMpOutArea},
               {STT_MP_OUTMOVE, s.ColorMpOutMove},
               {STT_MP_OUTAREA | STT_MP_OUTMOVE, s.ColorMpOut}};
  RecordingDisplay display(false);
  for (const Case& c : cases) {
    for (int32_t shape : {MPA_CIRCLE, MPA_CUBE}) {
      display.calls.clear();
      area.Mode = shape;
      area.State = c.state;
      area.Draw(display);
      ASSERT_FALSE(display.calls.empty());
      EXPECT_EQ(display.calls.front(), Sel(c.colour));
      EXPECT_EQ(display.calls.back(), "restore");
      // The out colour lasts for one drawing: afterwards the area holds its safe colour again,
      // whatever State says.
      EXPECT_EQ(area.Color.GetValue(), static_cast<COLORREF>(s.ColorMpSafe));
    }
  }
}

}  // namespace
