/*
 * Checks the GDI layer by drawing into windows, memory contexts, recording contexts and Qt paint
 * devices, then reading pixels, recorded calls or return values back. Make creates a PaintWindow,
 * whose Surface gives the image; CanvasOf gives that of a recording context. Expected positions
 * follow from the mapping mode, at 96 pixels an inch unless the device sets another resolution.
 * The tests share no objects, and they swap pens, brushes and bitmaps out of a context before
 * expecting their deletion to succeed.
 */
#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>
#include <functional>

#include "platform/gdi/dc.h"
#include "platform/gdi/paintwindow.h"
#include "platform/gdi/gdiinternal.h"
#include "platform/testing/testing.h"
#include "platform/window/window.h"

namespace {

using platform::GdiCall;

using platform::PaintWindow;

HWND Make(PaintWindow& w, int width, int height) { return w.Create(width, height); }

QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

// Whether a pixel of the colour lies within d of (x, y).
bool Near(const QImage& img, int x, int y, QColor c, int d = 1) {
  // Looks at a square of side 2d + 1: nine pixels for d = 1, just (x, y) for d = 0. Points off the
  // image are skipped, and the colour must match exactly, so a blended edge pixel doesn't count.
  for (int yy = y - d; yy <= y + d; ++yy)
    for (int xx = x - d; xx <= x + d; ++xx)
      if (img.rect().contains(xx, yy) && img.pixelColor(xx, yy) == c) return true;
  return false;
}

// QRect's right and bottom are the last pixels inside, hence the <= in both loops. The grey limit
// of 100 also takes in pure red (87) and pure blue (39), so the area must keep clear of coloured
// lines when text is to be counted.
int CountDark(const QImage& img, QRect r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 100;
  return n;
}

TEST(Gdi, MappingModesTurnLogicalIntoDevicePoints) {
  // `org` is the viewport origin in device pixels. In the metric case 254 tenths of a millimetre
  // are one inch, so 96 pixels; in twips 1440 are an inch, and 720 upwards gives -48.
  struct Case {
    int mode;
    POINT org;
    POINT logical;
    POINT device;
  } cases[] = {
      {MM_TEXT, {0, 0}, {10, 20}, {10, 20}},
      {MM_TEXT, {5, 7}, {10, 20}, {15, 27}},
      {MM_LOENGLISH, {150, 100}, {0, 0}, {150, 100}},
      {MM_LOENGLISH, {150, 100}, {100, 100}, {246, 4}},     // 1 inch = 96 px, y up
      {MM_LOENGLISH, {150, 100}, {-100, -50}, {54, 148}},
      {MM_LOMETRIC, {0, 0}, {254, -254}, {96, 96}},
      {MM_TWIPS, {0, 0}, {1440, 720}, {96, -48}},
  };
  HDC dc = CreateCompatibleDC(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " point " << c.logical.x << "," << c.logical.y);
    // One context serves all cases, so each sets both the mode and the origin and inherits nothing
    // from the one before.
    SetMapMode(dc, c.mode);
    SetViewportOrgEx(dc, c.org.x, c.org.y, nullptr);
    POINT p = c.logical;
    ASSERT_TRUE(LPtoDP(dc, &p, 1));
    EXPECT_EQ(p.x, c.device.x);
    EXPECT_EQ(p.y, c.device.y);
    ASSERT_TRUE(DPtoLP(dc, &p, 1));
    // Each logical point above falls on a whole pixel, so the way back may be off by rounding
    // alone. A point between pixels could miss by more: in twips a pixel is 15 units wide.
    EXPECT_NEAR(p.x, c.logical.x, 1);
    EXPECT_NEAR(p.y, c.logical.y, 1);
  }
  // Offsetting moves the origin; the old one is reported.
  POINT old;
  // The offset counts device pixels even though MM_TWIPS is still set. The last case left the
  // origin at (0, 0), so it becomes (10, -5).
  OffsetViewportOrgEx(dc, 10, -5, &old);
  POINT now;
  GetViewportOrgEx(dc, &now);
  EXPECT_EQ(now.x, old.x + 10);
  EXPECT_EQ(now.y, old.y - 5);
  DeleteDC(dc);
}

// The back-buffer frame: a memory context mapped MM_LOENGLISH with the
// origin at the client centre, cleared, drawn on, copied to the window.
TEST(Gdi, WindowPaintsThroughMemoryContextInLoEnglish) {
  PaintWindow w;
  HWND h = Make(w, 300, 200);
  // Runs inside UpdateWindow below, while `dc` is valid. An ASSERT in here returns from the
  // lambda, not from the test.
  w.onPaint = [&](HDC dc) {
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 300, 200);
    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    ASSERT_NE(oldBmp, nullptr);
    RECT map{0, 0, 300, 200};
    // Both contexts get the same mapping because BitBlt reads its target and source positions in
    // the logical units of their own context.
    for (HDC d : {dc, mem}) {
      SetMapMode(d, MM_LOENGLISH);
      SetViewportOrgEx(d, 150, 100, nullptr);
    }
    // A RECT is four numbers in the order left, top, right, bottom, so it can be converted as two
    // points. (0, 0) becomes about (-156, 104) and (300, 200) about (156, -104).
    DPtoLP(mem, reinterpret_cast<POINT*>(&map), 2);
    EXPECT_LT(map.bottom - map.top, 0);  // y up: a negative height
    PatBlt(mem, map.left, map.top, map.right - map.left, map.bottom - map.top, WHITENESS);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ oldPen = SelectObject(mem, red);
    MoveToEx(mem, -100, 75, nullptr);
    LineTo(mem, 100, 75);
    SelectObject(mem, blue);
    // The hollow brush keeps the circle's inside white, which the check of the centre pixel relies
    // on. As a stock object it is not deleted.
    HGDIOBJ oldBrush = SelectObject(mem, GetStockObject(HOLLOW_BRUSH));
    Ellipse(mem, -50, 50, 50, -50);
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, RGB(0, 0, 0));
    TextOut(mem, -140, 90, "Hi", 2);
    EXPECT_TRUE(BitBlt(dc, map.left, map.top, map.right - map.left, map.bottom - map.top, mem, map.left, map.top,
                       SRCCOPY));
    // oldPen was taken when red went in, so it is the context's own pen and not red. With all
    // three back in place, nothing created here is still selected when it is deleted.
    SelectObject(mem, oldPen);
    SelectObject(mem, oldBrush);
    SelectObject(mem, oldBmp);
    DeleteDC(mem);
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(blue));
  };
  // UpdateWindow sends WM_PAINT before it returns, so the surface is complete when it is read
  // below.
  InvalidateRect(h, nullptr, TRUE);
  UpdateWindow(h);
  const QImage& img = w.Surface();
  // Setting DUMP in the environment keeps the picture for a look at a failure.
  if (getenv("DUMP")) img.save("/tmp/loenglish.png");
  // The line at logical y 75: device y 100 - 72 = 28, x 54 .. 246.
  EXPECT_TRUE(Near(img, 150, 28, Qt::red, 0));
  // 55 and 244 lie just inside the ends, because LineTo leaves out its end point and rounding may
  // shift an end by a pixel. The white pixels at y 30 and x 50 show that the line is thin and
  // starts where it should.
  EXPECT_TRUE(Near(img, 55, 28, Qt::red, 0));
  EXPECT_TRUE(Near(img, 244, 28, Qt::red, 0));
  EXPECT_EQ(At(img, 150, 30), QColor(Qt::white));
  EXPECT_EQ(At(img, 50, 28), QColor(Qt::white));
  // The circle of radius 50 logical = 48 px around the centre, hollow.
  EXPECT_TRUE(Near(img, 150 + 48, 100, Qt::blue));
  // The extremes are at x 102 and 198 and y 148. Near allows one pixel, as rounding and the
  // excluded right and bottom edge of an ellipse can move the outline.
  EXPECT_TRUE(Near(img, 150 - 48, 100, Qt::blue));
  EXPECT_TRUE(Near(img, 150, 100 + 48, Qt::blue));
  EXPECT_EQ(At(img, 150, 100), QColor(Qt::white));
  // The text's top left corner at logical (-140, 90): device (16, 14).
  EXPECT_GT(CountDark(img, QRect(16, 14, 24, 20)), 5);
  // Nothing dark above and to the left of the text, nor in the far corner, shows that the text was
  // placed and not smeared.
  EXPECT_EQ(CountDark(img, QRect(0, 0, 15, 13)), 0);
  EXPECT_EQ(CountDark(img, QRect(200, 150, 100, 50)), 0);
}

TEST(Gdi, RecordingContextKeepsEveryCallInLogicalUnits) {
  HDC dc = platform::CreateRecordingDC(200, 100);
  SetMapMode(dc, MM_LOENGLISH);
  SetViewportOrgEx(dc, 100, 50, nullptr);
  // Creating a pen names no context and isn't recorded. Its selection is, as type, style, width
  // and colour instead of the handle, so the expected list doesn't depend on handle values.
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
  SelectObject(dc, pen);
  MoveToEx(dc, -10, 20, nullptr);
  LineTo(dc, 30, -40);
  POINT pts[3] = {{0, 0}, {5, 5}, {10, 0}};
  // The points are recorded flat, as x and y in turn.
  Polyline(dc, pts, 3);
  Ellipse(dc, -5, 5, 5, -5);
  // A count of -1 takes the text up to its terminator, and the record holds the text itself.
  TextOut(dc, 7, 8, "text", -1);
  PatBlt(dc, -100, 50, 200, -100, BLACKNESS);
  std::vector<GdiCall> expected = {
      {"SetMapMode", {MM_LOENGLISH}, ""},
      {"SetViewportOrgEx", {100, 50}, ""},
      {"SelectObject", {OBJ_PEN, PS_SOLID, 3, RGB(1, 2, 3)}, ""},
      {"MoveToEx", {-10, 20}, ""},
      {"LineTo", {30, -40}, ""},
      {"Polyline", {0, 0, 5, 5, 10, 0}, ""},
      {"Ellipse", {-5, 5, 5, -5}, ""},
      {"TextOut", {7, 8}, "text"},
      {"PatBlt", {-100, 50, 200, -100, BLACKNESS}, ""},
  };
  EXPECT_EQ(platform::Recorded(dc), expected);
  // It still draws: the black fill covers the bitmap.
  EXPECT_EQ(platform::CanvasOf(dc)->Image().pixelColor(150, 50), QColor(Qt::black));
  // The fill runs from (100 - 96, 50 - 48) = (4, 2) to (196, 98), so this corner lies outside it
  // and keeps the white the context began with.
  EXPECT_EQ(platform::CanvasOf(dc)->Image().pixelColor(199, 99), QColor(Qt::white));
  platform::ClearRecorded(dc);
  EXPECT_TRUE(platform::Recorded(dc).empty());
  // This selection is recorded again after the clearing, so the empty list at the end comes from
  // deleting the context.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  DeleteDC(dc);
  EXPECT_TRUE(platform::Recorded(dc).empty());
}

// Refusal shows in the return value: false, null or 0, according to the function. Deleted handles
// are used here on purpose.
TEST(Gdi, StaleAndWrongHandlesAreRefused) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  ASSERT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_FALSE(LineTo(dc, 1, 1));
  EXPECT_FALSE(TextOut(dc, 0, 0, "x", 1));
  EXPECT_EQ(SelectObject(dc, pen), nullptr);
  EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, WHITENESS));
  ASSERT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));
  HDC live = CreateCompatibleDC(nullptr);
  // The context is live this time, so the deleted pen alone is the reason for the refusal.
  EXPECT_EQ(SelectObject(live, pen), nullptr);
  // A window handle is no device context and the other way round.
  EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(live), reinterpret_cast<HGDIOBJ>(live)), nullptr);
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(live)), nullptr);
  // A bitmap is in one memory context at a time and cannot be deleted there.
  HBITMAP bmp = CreateCompatibleBitmap(live, 4, 4);
  // A second context is needed to show that the bitmap is refused while the first one holds it.
  // Deleting the first frees the bitmap, and its own deletion then succeeds.
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_NE(SelectObject(live, bmp), nullptr);
  EXPECT_EQ(SelectObject(other, bmp), nullptr);
  EXPECT_FALSE(DeleteObject(bmp));
  DeleteDC(live);
  EXPECT_TRUE(DeleteObject(bmp));
  DeleteDC(other);
  // The window of a context may go; the context then draws nothing.
  PaintWindow w;
  HWND h = Make(w, 10, 10);
  HDC wdc = GetDC(h);
  EXPECT_EQ(WindowFromDC(wdc), h);
  // The context outlives its window: drawing fails, but the handle can still be released, exactly
  // once.
  DestroyWindow(h);
  EXPECT_FALSE(LineTo(wdc, 5, 5));
  EXPECT_EQ(ReleaseDC(h, wdc), 1);
  EXPECT_EQ(ReleaseDC(h, wdc), 0);
}

// A window of no size (minimised to nothing, not laid out yet) is drawn on
// without complaint, as Win32 clips everything away; only a gone window fails.
TEST(Gdi, EmptyTargetsDrawNothingButSucceed) {
  PaintWindow w;
  HWND h = Make(w, 0, 0);
  HDC dc = GetDC(h);
  EXPECT_TRUE(MoveToEx(dc, 0, 0, nullptr));
  EXPECT_TRUE(LineTo(dc, 10, 10));
  EXPECT_TRUE(Ellipse(dc, 0, 0, 5, 5));
  EXPECT_TRUE(TextOut(dc, 0, 0, "x", 1));
  EXPECT_TRUE(PatBlt(dc, 0, 0, 5, 5, WHITENESS));
  HDC mem = CreateCompatibleDC(dc);
  // A bitmap of size 0 by 0 is not an error but comes back one pixel wide, so it can be selected
  // like any other. A negative width is refused.
  HBITMAP bmp = CreateCompatibleBitmap(dc, 0, 0);
  ASSERT_NE(bmp, nullptr);
  BITMAP info;
  ASSERT_TRUE(GetObject(bmp, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), nullptr);
  HGDIOBJ old = SelectObject(mem, bmp);
  // Copies in both directions, since the empty window can be the target as well as the source.
  EXPECT_TRUE(BitBlt(dc, 0, 0, 5, 5, mem, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(mem, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(bmp);
  ReleaseDC(h, dc);
}

TEST(Gdi, RasterOperationsAndBrushes) {
  HDC dc = platform::CreateRecordingDC(40, 40);
  // Fetches the image anew at each call, so it shows what has been drawn up to then.
  auto px = [&](int x, int y) { return platform::CanvasOf(dc)->Image().pixelColor(x, y); };
  PatBlt(dc, 0, 0, 40, 40, BLACKNESS);
  EXPECT_EQ(px(20, 20), QColor(Qt::black));
  // Inverts x 0 to 19 only: black turns white at (5, 5), while (30, 5) stays black.
  PatBlt(dc, 0, 0, 20, 40, DSTINVERT);
  EXPECT_EQ(px(5, 5), QColor(Qt::white));
  EXPECT_EQ(px(30, 5), QColor(Qt::black));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  SelectObject(dc, green);
  // PATCOPY paints with the selected brush, unlike the fixed colours and the inversion before it.
  PatBlt(dc, 0, 0, 40, 10, PATCOPY);
  EXPECT_EQ(px(30, 5), QColor(Qt::green));
  // A solid brush fills the ellipse, the hollow one leaves it.
  PatBlt(dc, 0, 0, 40, 40, WHITENESS);
  Ellipse(dc, 0, 0, 20, 20);
  EXPECT_EQ(px(10, 10), QColor(Qt::green));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, 20, 20, 40, 40);
  EXPECT_EQ(px(30, 30), QColor(Qt::white));
  // The outline comes from the context's initial pen, as none has been selected yet. Its leftmost
  // point is at (20, 30).
  EXPECT_TRUE(Near(platform::CanvasOf(dc)->Image(), 20, 30, Qt::black));
  // A wide pen is wide; a null pen draws nothing.
  HPEN wide = CreatePen(PS_SOLID, 6, RGB(255, 0, 0));
  SelectObject(dc, wide);
  // Six pixels centred on y 5 reach from about 2 to 8, so rows 3 and 7 are both covered.
  MoveToEx(dc, 0, 5, nullptr);
  LineTo(dc, 39, 5);
  EXPECT_EQ(px(20, 3), QColor(Qt::red));
  EXPECT_EQ(px(20, 7), QColor(Qt::red));
  SelectObject(dc, GetStockObject(NULL_PEN));
  MoveToEx(dc, 0, 15, nullptr);
  LineTo(dc, 39, 15);
  EXPECT_EQ(px(20, 15), QColor(Qt::white));
  // Copy between contexts, in place and stretched.
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 10, 10);
  HGDIOBJ old = SelectObject(mem, bmp);
  PatBlt(mem, 0, 0, 10, 10, BLACKNESS);
  // Covers 30 to 39 both ways, so (29, 29) is the nearest pixel that must stay white.
  BitBlt(dc, 30, 30, 10, 10, mem, 0, 0, SRCCOPY);
  EXPECT_EQ(px(35, 35), QColor(Qt::black));
  EXPECT_EQ(px(29, 29), QColor(Qt::white));
  // Spreads 5 by 5 source pixels over x 0 to 19 and y 20 to 29; (19, 29) is the last pixel of that
  // target.
  StretchBlt(dc, 0, 20, 20, 10, mem, 0, 0, 5, 5, SRCCOPY);
  EXPECT_EQ(px(19, 29), QColor(Qt::black));
  SelectObject(mem, old);
  DeleteDC(mem);
  // Stock objects take the places in the context, so green and wide are surely free for deletion.
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_TRUE(DeleteObject(green));
  EXPECT_TRUE(DeleteObject(wide));
  DeleteDC(dc);
}

TEST(Gdi, TextBackgroundFollowsTheMode) {
  HDC dc = platform::CreateRecordingDC(80, 30);
  SetBkColor(dc, RGB(0, 0, 255));
  SetTextColor(dc, RGB(255, 0, 0));
  // No background mode has been set yet: the default is opaque and fills the text's box with the
  // background colour, up to its corner.
  TextOut(dc, 0, 0, "Wm", -1);
  const QImage& a = platform::CanvasOf(dc)->Image();
  EXPECT_TRUE(Near(a, 1, 1, Qt::blue));
  SIZE ext;
  ASSERT_TRUE(GetTextExtentPoint32(dc, "Wm", 2, &ext));
  // The size depends on the font found on the machine, so only a lower bound is checked.
  EXPECT_GT(ext.cx, 4);
  EXPECT_GT(ext.cy, 4);
  PatBlt(dc, 0, 0, 80, 30, WHITENESS);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 0, 0, "Wm", -1);
  const QImage& b = platform::CanvasOf(dc)->Image();
  // Counts exact matches; the blended pixels at the edges of the letters are neither pure red nor
  // pure blue.
  int red = 0, blue = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) {
      red += b.pixelColor(x, y) == QColor(Qt::red);
      blue += b.pixelColor(x, y) == QColor(Qt::blue);
    }
  EXPECT_GT(red, 5);
  EXPECT_EQ(blue, 0);
  DeleteDC(dc);
}

TEST(Gdi, WindowContextFollowsTheSurfaceAcrossResizes) {
  PaintWindow w;
  HWND h = Make(w, 20, 20);
  // Taken before the resize and used after it: the context must draw on the window's present
  // surface, not on the one it began with.
  HDC dc = GetDC(h);
  PatBlt(dc, 0, 0, 20, 20, BLACKNESS);
  MoveWindow(h, 0, 0, 50, 40, FALSE);
  PatBlt(dc, 30, 30, 10, 10, BLACKNESS);
  const QImage& img = w.Surface();
  EXPECT_EQ(img.size(), QSize(50, 40));
  EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::black));  // kept across the resize
  EXPECT_EQ(img.pixelColor(35, 35), QColor(Qt::black));
  // Outside both the old 20 by 20 area and the second fill, so it shows the colour of newly gained
  // surface.
  EXPECT_EQ(img.pixelColor(25, 25), QColor(Qt::white));
  ReleaseDC(h, dc);
}

TEST(Gdi, ClassLibraryContextsSelectAndRestore) {
  HDC raw = platform::CreateRecordingDC(20, 20);
  HGDIOBJ pen0 = GetCurrentObject(raw, OBJ_PEN);
  HGDIOBJ brush0 = GetCurrentObject(raw, OBJ_BRUSH);
  HGDIOBJ font0 = GetCurrentObject(raw, OBJ_FONT);
  {
    // The objects are declared before the TDC and so are destroyed after it, when its destructor
    // has already put the originals back.
    TPen red(TColor::LtRed, 2);
    TPen blue(TColor::LtBlue);
    TBrush brush(TColor(1, 2, 3));
    TFont font("Sans", -20, 0, 0, 0, FW_BOLD);
    TDC dc(raw);
    dc.SelectObject(red);
    dc.SelectObject(blue);
    EXPECT_EQ(GetCurrentObject(raw, OBJ_PEN), blue.GetHandle());
    dc.RestorePen();  // back to the pen before the first selection
    EXPECT_EQ(GetCurrentObject(raw, OBJ_PEN), pen0);
    dc.SelectObject(brush);
    dc.SelectObject(font);
    EXPECT_EQ(font.GetHeight(), -20);
    // The temporary is gone at the end of this line, yet the stock brush stays selected, as the
    // next check shows.
    dc.SelectObject(THollowBrush());
    EXPECT_EQ(GetCurrentObject(raw, OBJ_BRUSH), GetStockObject(HOLLOW_BRUSH));
  }  // the context restores everything before the objects go
  // Two brushes were selected in turn, and the first object remembered is the one that returns.
  EXPECT_EQ(GetCurrentObject(raw, OBJ_BRUSH), brush0);
  EXPECT_EQ(GetCurrentObject(raw, OBJ_FONT), font0);

  // A memory context with a bitmap, copied to another context through TDC.
  TDC target(raw);
  {
    TMemoryDC mem(target);
    TBitmap bmp(target, 8, 8);
    EXPECT_EQ(bmp.Size(), TSize(8, 8));
    mem.SelectObject(bmp);
    mem.PatBlt(0, 0, 8, 8, BLACKNESS);
    target.PatBlt(TRect(0, 0, 20, 20), WHITENESS);
    // The target rectangle is an origin and a size, (4, 4) to (12, 12) with the far edges
    // excluded: (6, 6) is inside and (13, 13) outside.
    EXPECT_TRUE(target.BitBlt(TRect(TPoint(4, 4), TSize(8, 8)), mem, TPoint(0, 0)));
    // bmp is declared after mem and so destroyed first. Without this line it would still be
    // selected when its destructor tries to delete it.
    mem.RestoreBitmap();
  }
  const QImage& img = platform::CanvasOf(raw)->Image();
  EXPECT_EQ(img.pixelColor(6, 6), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(13, 13), QColor(Qt::white));
  // Map client of a centred MM_LOENGLISH mapping, as the view computes it.
  target.SetMapMode(MM_LOENGLISH);
  target.SetViewportOrg(TPoint(10, 10));
  TRect map(0, 0, 20, 20);
  // 10 pixels are 10.4 hundredths of an inch, rounded to 10. With y upwards, the top becomes 10
  // and the bottom -10.
  target.DPtoLP(map);
  EXPECT_EQ(map, TRect(-10, 10, 10, -10));
  // `target` lives on until the end of the test, but nothing was selected through it, so its
  // destructor selects nothing into the deleted context.
  DeleteDC(raw);
}

TEST(Gdi, PalettesSucceedAndKeepTheirEntries) {
  HDC dc = GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  HPALETTE half = CreateHalftonePalette(dc);
  PALETTEENTRY e[256];
  ASSERT_EQ(GetPaletteEntries(half, 0, 256, e), 256u);
  EXPECT_EQ(e[255].peRed, 255);
  EXPECT_EQ(e[255].peGreen, 255);
  EXPECT_EQ(e[0].peBlue, 0);
  HPALETTE old = SelectPalette(dc, half, FALSE);
  EXPECT_NE(old, nullptr);
  EXPECT_NE(RealizePalette(dc), GDI_ERROR);
  EXPECT_TRUE(UpdateColors(dc));
  // Selecting the old palette again hands back `half`, which is then free to be deleted.
  EXPECT_EQ(SelectPalette(dc, old, FALSE), half);
  EXPECT_EQ(platform::RgbOf(PALETTEINDEX(255)), 0xFFFFFFu);
  // RgbOf puts red in the high byte, the reverse of a COLORREF: RGB(1, 2, 3) is 0x030201 there and
  // 0x010203 here.
  EXPECT_EQ(platform::RgbOf(RGB(1, 2, 3)), 0x010203u);
  EXPECT_TRUE(DeleteObject(half));
  EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
}

TEST(Gdi, DeviceContextsDrawInTheDevicesResolution) {
  // An image of 300 dpi stands in for a printer page.
  QImage page(900, 600, QImage::Format_RGB32);
  page.fill(Qt::white);
  // 11811 dots a metre times 0.0254 are 300 an inch.
  page.setDotsPerMeterX(11811);
  page.setDotsPerMeterY(11811);
  HDC dc = platform::CreateDeviceDC(&page);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 900);
  SetMapMode(dc, MM_LOENGLISH);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  SelectObject(dc, pen);
  MoveToEx(dc, 0, -100, nullptr);
  // 200 hundredths of an inch at 300 dpi are 600 pixels, and 100 are 300. The line thus ends at x
  // 600: 598 is drawn and 610 is not.
  LineTo(dc, 200, -100);  // two inches along, one inch down
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  // The page belongs to the caller and is still read after its context has gone.
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(page.pixelColor(300, 300), QColor(Qt::black));
  EXPECT_EQ(page.pixelColor(598, 300), QColor(Qt::black));
  EXPECT_EQ(page.pixelColor(610, 300), QColor(Qt::white));

  // A PDF writer: the document is complete once the context is deleted.
  std::string file = robottest::TempDir() + "/page.pdf";
  {
    QPdfWriter writer(QString::fromStdString(file));
    writer.setResolution(600);
    HDC pdf = platform::CreateDeviceDC(&writer);
    SetMapMode(pdf, MM_LOENGLISH);
    TextOut(pdf, 100, -100, "Page 1", -1);
    Ellipse(pdf, 100, -200, 300, -400);
    // Must happen while the writer exists; the block then closes the writer before the file is
    // read.
    DeleteDC(pdf);
  }
  std::string bytes = robottest::ReadFile(file);
  EXPECT_EQ(bytes.substr(0, 4), "%PDF");
  EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
}

}  // namespace
