// A leg, a body and the traces drawn through a real OpenGL frame.
#include "links/linkdraw.h"
#include "links/tests/testlink.h"
#include "maskel/maskdraw.h"
#include "ogl/ogldll.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/paintwindow.h"
#include "platform/wgl/wgl.h"

namespace {

constexpr int kW = 320, kH = 240;

// Reads the pixels back through the window's own DC, so it counts what reached the window. The
// mask drops the top byte: a failed GetPixel gives 0xFFFFFFFF, which becomes white and matches
// none of the three colour tests below.
int CountPixels(HWND h, bool (*test)(COLORREF)) {
  HDC dc = GetDC(h);
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += test(GetPixel(dc, x, y) & 0xFFFFFF);
  ReleaseDC(h, dc);
  return n;
}

// One channel above 120 with the other two below 80 leaves room for shading and keeps the three
// tests disjoint; grey and white pass none of them.
bool Reddish(COLORREF c) { return GetRValue(c) > 120 && GetGValue(c) < 80 && GetBValue(c) < 80; }
bool Bluish(COLORREF c) { return GetBValue(c) > 120 && GetRValue(c) < 80 && GetGValue(c) < 80; }
bool Greenish(COLORREF c) { return GetGValue(c) > 120 && GetRValue(c) < 80 && GetBValue(c) < 80; }

TEST(GlDraw, LegBodyAndTracesReachTheFrame) {
  if (!platform::OpenGLAvailable()) GTEST_SKIP() << "no off-screen OpenGL";
  if (!_PtMudGl) {
    ASSERT_TRUE(SetupOpengl());
  }
  platform::PaintWindow w;
  HWND h = w.Create(kW, kH);
  Display d(true);
  d.GetFlag()->Reset();
  ASSERT_TRUE(d.Init(h));
  ASSERT_TRUE(d.Create(h));
  ASSERT_TRUE(d.ReSize(h));
  d.setScreen(400);
  d.SetEyeLook(vctr3(0, 400, -2500), vctr3(0, 400, 0), 0);

  // The leg is red, the path blue and the sticks green, so each pixel count at the end answers for
  // one kind of drawing.
  ZChain leg({{400, 1}, {400, 1}});
  leg.chain.SetShift(Tdp(-300, 0, 0, 1));
  leg[0].P(1.2, 0);
  leg[1].P(0.6, 0);
  for (unsigned i = 0; i < 2; ++i) leg[i].SetColor(TColor::LtRed);
  leg.chain.SetDrawFlag(LINK_DRAW_PILLAR | LINK_DRAW_LINE);

  MTrace path(20);
  path.SetColor(TColor::LtBlue);
  for (int i = 0; i < 10; ++i) path.Set(vctr3(100.0 + 40 * i, 100.0 + 50 * i, 0));

  StickTrace sticks(4);
  sticks.SetColor(TColor::LtGreen);
  // Two samples, because a single one draws no figure. The third points are not set, since they
  // are not drawn while Use3rdLink is 0.
  for (double x : {300.0, 500.0}) {
    StickData s;
    s.LeftFoot = vctr3(x, 0, 0);
    s.RightFoot = vctr3(x + 60, 0, 0);
    s.Left2nd = vctr3(x, 200, 0);
    s.Right2nd = vctr3(x + 60, 200, 0);
    s.LeftClc = vctr3(x, 400, 0);
    s.RightClc = vctr3(x + 60, 400, 0);
    s.Mass = vctr3(x + 30, 600, 0);
    sticks.Set(s);
  }

  // The second pass checks that a new frame can start after DrawFinish.
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_TRUE(d.DrawStartUp(h, nullptr));
    d << leg.chain << path << sticks;
    ASSERT_TRUE(d.DrawTrans(nullptr));
    ASSERT_TRUE(d.DrawFinish());
  }
  EXPECT_GT(CountPixels(h, Reddish), 80);
  EXPECT_GT(CountPixels(h, Bluish), 40);
  EXPECT_GT(CountPixels(h, Greenish), 40);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_TRUE(d.Destroy(h));
}

}  // namespace
