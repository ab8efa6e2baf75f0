/*
 * Exercises the WinG functions both through pointers looked up by name and by direct calls. The
 * first test paints one scene into two windows, by way of a compatible bitmap in one and a WinG
 * bitmap in the other, and requires equal surfaces. The second changes a bitmap description step
 * by step to see which ones are refused. A paint handler must be set before the window is
 * invalidated and updated, because UpdateWindow paints at once and the surfaces are compared right
 * after.
 */
#include "platform/wing/wing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <functional>

#include "platform/base/module.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/paintwindow.h"
#include "platform/window/window.h"

namespace {

// The WinG entries as a run-time loader sees them.
struct WinGEntries {
  HDC (*createDC)();
  BOOL (*recommend)(BITMAPINFO*);
  HBITMAP (*createBitmap)(HDC, const BITMAPINFO*, void**);
  BOOL (*bitBlt)(HDC, int, int, int, int, HDC, int, int);
  HPALETTE (*halftone)();
};

// F must match the function's real signature, since the cast checks nothing. A name that is not
// found gives null.
template <typename F>
F Entry(HMODULE m, const char* name) {
  return reinterpret_cast<F>(GetProcAddress(m, name));
}

using platform::PaintWindow;

// One frame of a view: centred MM_LOENGLISH, cleared, a line, a circle, text.
void Scene(HDC dc, int width, int height) {
  SetMapMode(dc, MM_LOENGLISH);
  SetViewportOrgEx(dc, width / 2, height / 2, nullptr);
  RECT map{0, 0, width, height};
  // A RECT is laid out as two POINTs, so one call converts both corners. At 96 pixels per inch a
  // 240 x 160 target gives about (-125, 83) and (125, -83). Y grows upwards in this mode, so the
  // height passed to PatBlt is negative.
  DPtoLP(dc, reinterpret_cast<POINT*>(&map), 2);
  PatBlt(dc, map.left, map.top, map.right - map.left, map.bottom - map.top, WHITENESS);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, -80, 60, nullptr);
  LineTo(dc, 80, -60);
  // With a hollow brush the circle does not paint over the line through its centre.
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, -40, 40, 40, -40);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, -100, 70, "t=1.00", -1);
  // The pen has to leave the context before it can be deleted.
  SelectObject(dc, old);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
}

HWND Make(PaintWindow& w, int width, int height) { return w.Create(width, height); }

TEST(WinG, LoadsByNameAndDrawsLikeAMemoryContext) {
  HMODULE m = LoadLibraryA("WING32.DLL");
  ASSERT_NE(m, nullptr);
  WinGEntries e{Entry<HDC (*)()>(m, "WinGCreateDC"), Entry<BOOL (*)(BITMAPINFO*)>(m, "WinGRecommendDIBFormat"),
                Entry<HBITMAP (*)(HDC, const BITMAPINFO*, void**)>(m, "WinGCreateBitmap"),
                Entry<BOOL (*)(HDC, int, int, int, int, HDC, int, int)>(m, "WinGBitBlt"),
                Entry<HPALETTE (*)()>(m, "WinGCreateHalftonePalette")};
  ASSERT_TRUE(e.createDC && e.recommend && e.createBitmap && e.bitBlt && e.halftone);
  const int W = 240, H = 160;

  // The plain back buffer.
  PaintWindow plain;
  HWND hp = Make(plain, W, H);
  plain.onPaint = [&](HDC dc) {
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, W, H);
    HGDIOBJ old = SelectObject(mem, bmp);
    Scene(mem, W, H);
    // Scene leaves the origin in the centre and the units at hundredths of an inch. The blit reads
    // its source position in those units, so both are reset to make 0, 0 the top left pixel.
    SetMapMode(mem, MM_TEXT);
    SetViewportOrgEx(mem, 0, 0, nullptr);
    BitBlt(dc, 0, 0, W, H, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bmp);
  };
  InvalidateRect(hp, nullptr, FALSE);
  UpdateWindow(hp);

  // The WinG back buffer, driven as the view drives it.
  PaintWindow wing;
  HWND hw = Make(wing, W, H);
  wing.onPaint = [&](HDC dc) {
    // BITMAPINFO has room for one colour only; this layout puts a full table of 256 behind the
    // header.
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colors[256];
    } info{};
    HDC mem = e.createDC();
    // A failed ASSERT in here leaves only the paint handler, not the test.
    ASSERT_NE(mem, nullptr);
    ASSERT_TRUE(e.recommend(reinterpret_cast<BITMAPINFO*>(&info)));
    EXPECT_EQ(info.header.biBitCount, 8);
    EXPECT_EQ(info.header.biPlanes, 1);
    info.header.biWidth = W;
    info.header.biHeight = H;
    HPALETTE pal = e.halftone();
    ASSERT_NE(pal, nullptr);
    EXPECT_EQ(GetPaletteEntries(pal, 0, 256, reinterpret_cast<PALETTEENTRY*>(info.colors)), 256u);
    EXPECT_NE(SelectPalette(dc, pal, FALSE), nullptr);
    EXPECT_NE(RealizePalette(dc), GDI_ERROR);
    // Starting from a non-null value proves that the call itself writes the null.
    void* bits = reinterpret_cast<void*>(1);
    HBITMAP bmp = e.createBitmap(mem, reinterpret_cast<BITMAPINFO*>(&info), &bits);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bits, nullptr);
    HGDIOBJ old = SelectObject(mem, bmp);
    ASSERT_NE(old, nullptr);
    Scene(mem, W, H);
    SetMapMode(mem, MM_TEXT);
    SetViewportOrgEx(mem, 0, 0, nullptr);
    EXPECT_TRUE(e.bitBlt(dc, 0, 0, W, H, mem, 0, 0));
    SelectObject(mem, old);
    DeleteDC(mem);
    EXPECT_TRUE(DeleteObject(bmp));
  };
  InvalidateRect(hw, nullptr, FALSE);
  UpdateWindow(hw);

  const QImage& a = plain.Surface();
  const QImage& b = wing.Surface();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_TRUE(a == b);
  // And the scene is there: the diagonal passes the centre.
  EXPECT_EQ(b.pixelColor(W / 2, H / 2), QColor(200, 0, 0));
  FreeLibrary(m);
}

TEST(WinG, RefusesWhatItCannotMake) {
  BITMAPINFO info{};
  // Gives a valid description, 1 x -1 at 8 bits, from which the cases below depart.
  WinGRecommendDIBFormat(&info);
  HDC dc = WinGCreateDC();
  EXPECT_EQ(WinGCreateBitmap(dc, nullptr, nullptr), nullptr);
  HBITMAP one = WinGCreateBitmap(dc, &info, nullptr);  // 1 x 1
  EXPECT_NE(one, nullptr);
  EXPECT_TRUE(DeleteObject(one));
  info.bmiHeader.biWidth = 0;
  EXPECT_EQ(WinGCreateBitmap(dc, &info, nullptr), nullptr);
  // The width is made valid again so that only the depth of 4 can cause the refusal.
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biBitCount = 4;
  EXPECT_EQ(WinGCreateBitmap(dc, &info, nullptr), nullptr);
  EXPECT_FALSE(WinGRecommendDIBFormat(nullptr));
  EXPECT_FALSE(WinGBitBlt(nullptr, 0, 0, 1, 1, dc, 0, 0));
  DeleteDC(dc);
}

}  // namespace
