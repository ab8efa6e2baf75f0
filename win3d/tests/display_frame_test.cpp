/*
 * Draws one scene into a real window through each drawing mode and judges the pixels read back.
 * PaintGDI runs the GDI frame cycle for a given set of mode bits, and the direct, back-buffer and
 * WinG pictures must agree exactly. The OpenGL picture is lit and cannot match them pixel for
 * pixel, so it is checked by counting colours. The library pointers _PtWinG and _PtMudGl are
 * shared between the tests.
 */
#include <gtest/gtest.h>

#include "ogl/ogldll.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/paintwindow.h"
#include "platform/wgl/wgl.h"
#include "platform/testing/testing.h"
#include "win3d/tests/display_scene.h"
#include "platform/wing/wing.h"
#include "win3d/wingmod.h"

namespace {

constexpr int kW = 400, kH = 300;

struct Picture {
  std::vector<COLORREF> px;
  // Pixels are stored row by row, the order in which Read appends them; swapping its loops would
  // break this index.
  COLORREF At(int x, int y) const { return px[y * kW + x]; }
  int Count(bool (*test)(COLORREF)) const {
    int n = 0;
    for (COLORREF c : px) n += test(c);
    return n;
  }
};

Picture Read(HWND hwnd) {
  Picture p;
  HDC dc = GetDC(hwnd);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) p.px.push_back(GetPixel(dc, x, y) & 0xFFFFFF);
  ReleaseDC(hwnd, dc);
  return p;
}

bool White(COLORREF c) { return c == RGB(255, 255, 255); }
bool Green(COLORREF c) { return c == RGB(0, 255, 0); }
// Red and Blue test for a dominant channel so that shaded faces count: (90, 30, 30) is red, while
// (200, 160, 160) is not, its lead being only 40.
bool Red(COLORREF c) { return GetRValue(c) > 80 && GetRValue(c) > GetGValue(c) + 50 && GetRValue(c) > GetBValue(c) + 50; }
bool Blue(COLORREF c) { return GetBValue(c) > 80 && GetBValue(c) > GetGValue(c) + 50 && GetBValue(c) > GetRValue(c) + 50; }
bool Dark(COLORREF c) { return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60; }
bool Lit(COLORREF c) { return !White(c) && !Dark(c); }

// Two paints of two frames each through the GDI frame cycle.
Picture PaintGDI(int32_t modeBits, Display* out = nullptr) {
  platform::PaintWindow w;
  HWND h = w.Create(kW, kH);
  Display d;
  // The bits go into the default word and Reset makes them current, before Init reads the mode.
  d.GetFlag()->SetDefault(modeBits);
  d.GetFlag()->Reset();
  EXPECT_TRUE(d.Init(h));
  AimCamera(d);
  Scene s;
  // The second paint exercises a back buffer kept from the first.
  for (int paint = 0; paint < 2; ++paint) {
    HDC dc = GetDC(h);
    RECT r{};
    GetClientRect(h, &r);
    TRect rect(r);
    EXPECT_TRUE(d.StartMemoryDsp(dc, rect, h));
    for (int frame = 0; frame < 2; ++frame) {
      // The back buffer still holds the previous frame and has to be wiped before each new one.
      // Direct drawing gets its clearing from StartMemoryDsp instead, once per paint.
      if (d.GetFlag()->Test(DF_MEMDSP)) d.CrearBlt();
      s.Draw(d);
      d.TransMemoryDsp(dc, rect);
    }
    d.EndMemoryDsp(dc, rect);
    ReleaseDC(h, dc);
  }
  // The mode word is copied out before DeleteMemoryDsp, which clears DF_BITMAP, a bit the callers
  // test.
  if (out) out->GetFlag()->Assign(d.GetFlag()->Get());
  d.DeleteMemoryDsp(nullptr);
  return Read(h);
}

TEST(DisplayFrame, EveryGdiRoadDrawsTheSamePicture) {
  platform::RegisterWinG();
  // The WinG module has to be loaded before the DF_WING picture below, or that mode would fall
  // back to a plain back buffer.
  ASSERT_TRUE(SetupWing());
  const Picture direct = PaintGDI(0);
  EXPECT_GT(direct.Count(Green), 3);    // the ground's highlighted point
  EXPECT_GT(direct.Count(Red), 30);     // the box
  EXPECT_GT(direct.Count(Blue), 30);    // the drum
  EXPECT_GT(direct.Count(Dark), 10);    // the time text
  EXPECT_TRUE(White(direct.At(2, 2)));  // background
  EXPECT_GT(direct.Count(White), kW * kH / 2);

  Display modes;
  const Picture memory = PaintGDI(DF_MEMDSP, &modes);
  EXPECT_EQ(modes.GetFlag()->Test(DF_BITMAP | DF_NEWBITMAP), DF_BITMAP);
  const Picture wing = PaintGDI(DF_MEMDSP | DF_WING, &modes);
  EXPECT_TRUE(modes.GetFlag()->Test(DF_WING));
  int differ = 0;
  for (size_t i = 0; i < direct.px.size(); ++i) differ += direct.px[i] != memory.px[i];
  EXPECT_EQ(differ, 0);
  differ = 0;
  for (size_t i = 0; i < direct.px.size(); ++i) differ += direct.px[i] != wing.px[i];
  EXPECT_EQ(differ, 0);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST(DisplayFrame, WinGWithoutItsModuleFallsBackToAPlainBackBuffer) {
  TModuleWinG* loaded = _PtWinG;
  _PtWinG = nullptr;
  Display modes;
  const Picture p = PaintGDI(DF_MEMDSP | DF_WING, &modes);
  // The module pointer goes back right after the paint, so tests that run later still find WinG.
  _PtWinG = loaded;
  EXPECT_FALSE(modes.GetFlag()->Test(DF_WING));
  EXPECT_GT(p.Count(Green), 3);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST(DisplayFrame, BlackBackgroundComesWithTheBackBuffer) {
  const Picture p = PaintGDI(DF_MEMDSP | DF_BLACKBACK);
  EXPECT_EQ(p.At(2, 2), RGB(0, 0, 0));
  EXPECT_GT(p.Count(Green), 3);
}

TEST(DisplayFrame, OpenGLDrawsTheSceneLit) {
  if (!platform::OpenGLAvailable()) GTEST_SKIP() << "no off-screen OpenGL";
  // An earlier test in the same process may already have loaded the library.
  if (!_PtMudGl) {
    ASSERT_TRUE(SetupOpengl());
  }
  platform::PaintWindow w;
  HWND h = w.Create(kW, kH);
  Display d(true);
  d.GetFlag()->Reset();
  ASSERT_TRUE(d.IsOpenGL());
  // The window must be initialised, created and sized before the first frame, and each frame then
  // runs DrawStartUp, the drawing, DrawTrans and DrawFinish.
  ASSERT_TRUE(d.Init(h));
  ASSERT_TRUE(d.Create(h));
  ASSERT_TRUE(d.ReSize(h));
  AimCamera(d);
  Scene s;
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_TRUE(d.DrawStartUp(h, nullptr));
    s.Draw(d);
    EXPECT_TRUE(d.DrawTrans(nullptr));
    EXPECT_TRUE(d.DrawFinish());
  }
  // The picture is read while the renderer is still attached; Destroy comes last.
  const Picture p = Read(h);
  EXPECT_GT(p.Count(Lit), 500);
  EXPECT_GT(p.Count(Red), 30);
  EXPECT_GT(p.Count(Blue), 30);
  EXPECT_TRUE(d.Destroy(h));
}

}  // namespace
