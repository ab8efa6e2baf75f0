// Display: the GDI and WinG frame cycle. A paint is StartMemoryDsp, then per
// frame the scene and TransMemoryDsp, then EndMemoryDsp. The back-buffer
// bitmap lives across paints until DF_NEWBITMAP asks for a new one; the
// memory DC lives for one paint.
#include "diagnostics/harlic.h"
#include "win3d/display.h"
#include "win3d/wingmod.h"

namespace {

constexpr const char* kSrc = "win3d\\display";

// Shared by every Display of the process: the WinG DIB format with its 256
// colours, and the halftone palette.
struct {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
} bitmapinfo;
HPALETTE hpalApp = nullptr;

// The cast works because the 256 colours follow the header directly, as in BITMAPINFO, which
// itself declares room for a single colour.
BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(&bitmapinfo); }

bool WinGLoaded() {
  return _PtWinG && _PtWinG->Instance() && _PtWinG->WinGCreateDC && _PtWinG->WinGRecommendDIBFormat &&
         _PtWinG->WinGBitBlt && _PtWinG->WinGCreateHalftonePalette && _PtWinG->WinGCreateBitmap;
}

// Every paint repeats these steps, so their failures are recorded without a
// box.
#define STEP(ok, expr, text)                                 \
  do {                                                       \
    if (!(expr)) {                                           \
      HarlicReportAt(DBGBOX_NOBOX, kSrc, __LINE__, (text));  \
      ok = false;                                            \
    }                                                        \
  } while (0)

}  // namespace

bool Display::StartMemoryDsp(HDC dc, TRect& rect, HWND) {
  bool ok = true;
  // The paint DC becomes current first, because the mapping calls and _CreateMemBitmap act on the
  // current handle. Later steps still run after a failed one, and the result is then false.
  SetHDC(dc);
  STEP(ok, MDASetClient(rect), "MDASetClient(rect)");
  if (mode.Test(DF_MEMDSP)) {
    STEP(ok, _SetupMemoryDsp(dc, rect), "_SetupMemoryDsp(dc,rect)");
  } else {
    STEP(ok, SetMapMode(MM_LOENGLISH), "SetMapMode(MM_LOENGLISH)");
    STEP(ok, MDASetViewportOrg(), "MDASetViewportOrg()");
    CrearBlt();
  }
  return ok;
}

bool Display::TransMemoryDsp(HDC dc, TRect& rect) {
  if (mode.Test(DF_MEMDSP | DF_WING)) _TransMemoryDsp(dc, rect);
  return true;
}

bool Display::EndMemoryDsp(HDC dc, TRect& rect) {
  if (mode.Test(DF_MEMDSP | DF_WING)) _EndMemoryDsp(dc, rect);
  return true;
}

bool Display::DeleteMemoryDsp(HDC dc) {
  if (mode.Test(DF_BITMAP)) _DeleteMemoryDsp(dc);
  return true;
}

bool Display::CrearBlt() {
  // BLACKNESS and WHITENESS take no brush, so the one selected in the DC does not matter. The
  // rectangle is in mapped units and needs the mapping mode and origin set beforehand.
  const TRect map = MDAGetMapClient();
  ::PatBlt(GetHDC(), map.left, map.top, map.Width(), map.Height(), operation);
  return true;
}

bool Display::_SetupMemoryDsp(HDC dc, TRect& rect) {
  bool ok = true;
  operation = mode.Test(DF_BLACKBACK) ? BLACKNESS : WHITENESS;
  // Without a WinG module the back buffer is a plain one.
  if (mode.Test(DF_WING) && !WinGLoaded()) mode.Clear(DF_WING);
  if (mode.Test(DF_WING))
    STEP(ok, MMDSetMemDC(_PtWinG->WinGCreateDC()), "MMDSetMemDC(WinGCreateDC())");
  else
    STEP(ok, MMDSetMemDC(CreateCompatibleDC(dc)), "MMDSetMemDC(CreateCompatibleDC(GetHDC()))");
  // A buffered display without a bitmap asks for one itself, which covers the first paint and the
  // one after DeleteMemoryDsp.
  if (mode.Test(DF_MEMDSP) && !mode.Test(DF_BITMAP)) mode.Set(DF_NEWBITMAP);
  // This has to come before SetHDC switches to the memory DC: CreateCompatibleBitmap on a fresh
  // memory DC would give a monochrome bitmap, since such a DC starts with a one-pixel monochrome
  // one. It also needs the memory DC made above, which WinGCreateBitmap takes.
  if (mode.Test(DF_NEWBITMAP)) STEP(ok, _CreateMemBitmap(dc, rect), "_CreateMemBitmap(dc,rect)");
  STEP(ok, MMDSetupMemDC(), "MMDSetupMemDC()");
  PtOrgHDC.Delete();
  STEP(ok, PtOrgHDC.Set(new TDC(dc), 0), "PtOrgHDC=new TDC(dc)");
  // From here on, drawing through the current handle lands in the back buffer. Mapping mode and
  // origin belong to a DC, so they are set again for this one.
  STEP(ok, SetHDC(MMDGetMemHDC()), "Handle=MMDGetMemHDC()");
  STEP(ok, SetMapMode(MM_LOENGLISH), "SetMapMode(MM_LOENGLISH)");
  STEP(ok, MDASetViewportOrg(), "MDASetViewportOrg()");
  CrearBlt();
  // WinGBitBlt is called with pixel positions from 0, 0, so the paint DC must map one unit to one
  // pixel.
  if (mode.Test(DF_WING) && PtOrgHDC.Valid()) {
    STEP(ok, PtOrgHDC.get()->SetMapMode(MM_TEXT), "PtOrgHDC.get()->SetMapMode(MM_TEXT)");
    STEP(ok, PtOrgHDC.get()->SetViewportOrg(TPoint(0, 0)), "PtOrgHDC.get()->SetViewportOrg(TPoint(0,0))");
  }
  return ok;
}

bool Display::_CreateWinGBitmap(HDC, TRect&) { return true; }

bool Display::_CreateMemBitmap(HDC dc, TRect& rect) {
  bool ok = true;
  if (!MDASetClient(rect)) {
    HARLIC_REPORT(0, kSrc, "MDASetClient(rect)");
    ok = false;
  }
  if (mode.Test(DF_BITMAP) && !_DeleteMemoryDsp(dc)) {
    HARLIC_REPORT(0, kSrc, "_DeleteMemoryDsp(dc)");
    ok = false;
  }
  const int w = MDAGetClient().Width(), h = MDAGetClient().Height();
  bool wing = mode.Test(DF_WING) && WinGLoaded();
  if (wing) {
    if (!_PtWinG->WinGRecommendDIBFormat(Info())) {
      HARLIC_REPORT(0, kSrc, "WinGRecommendDIBFormat((BITMAPINFO far *)&bitmapinfo)");
      wing = false;
    }
    // An earlier failure also falls back to the plain bitmap, and DF_WING is then cleared so that
    // _TransMemoryDsp picks the matching copy.
    wing = wing && ok;
  }
  if (!wing) mode.Clear(DF_WING);
  if (wing) {
    bitmapinfo.bmiHeader.biWidth = w;
    bitmapinfo.bmiHeader.biHeight = h;
    bitmapinfo.bmiHeader.biPlanes = 1;
    bitmapinfo.bmiHeader.biBitCount = 8;
    if (!(hpalApp = _PtWinG->WinGCreateHalftonePalette())) {
      HARLIC_REPORT(0, kSrc, "hpalApp = WinGCreateHalftonePalette()");
      ok = false;
    }
    // Palette and colour-table entries are both four bytes, so the palette is read straight into
    // the table and reordered there. This must be finished before WinGCreateBitmap, which takes
    // its colours from the table.
    PALETTEENTRY* entries = reinterpret_cast<PALETTEENTRY*>(bitmapinfo.bmiColors);
    if (!GetPaletteEntries(hpalApp, 0, 256, entries)) {
      HARLIC_REPORT(0, kSrc, "GetPaletteEntries(hpalApp,0,256,(PALETTEENTRY far *)bitmapinfo.bmiColors)");
      ok = false;
    }
    // Palette entries are red, green, blue; colour-table entries blue, green, red.
    for (RGBQUAD& q : bitmapinfo.bmiColors) std::swap(q.rgbBlue, q.rgbRed);
    if (!SelectPalette(dc, hpalApp, FALSE)) {
      HARLIC_REPORT(0, kSrc, "SelectPalette(dc,hpalApp, FALSE)");
      ok = false;
    }
    if (::RealizePalette(GetHDC()) == GDI_ERROR) {
      HARLIC_REPORT(0, kSrc, "RealizePalette()");
      ok = false;
    }
    if (mode.Test(DF_WINGCOMPAT)) {
      if (!MMDSetMemBM(CreateCompatibleBitmap(GetHDC(), w, h))) {
        HARLIC_REPORT(0, kSrc,
                      "MMDSetMemBM(CreateCompatibleBitmap(GetHDC(),MDAGetClient().Width(),MDAGetClient().Height()))");
        ok = false;
      }
    } else if (!MMDSetMemBM(_PtWinG->WinGCreateBitmap(MMDGetMemDC(), Info(), nullptr))) {
      HARLIC_REPORT(0, kSrc, "MMDSetMemBM(WinGCreateBitmap(MMDGetMemDC(),(BITMAPINFO far *)&bitmapinfo, 0))");
      ok = false;
    }
  } else if (!MMDSetMemBM(CreateCompatibleBitmap(GetHDC(), w, h))) {
    HARLIC_REPORT(0, kSrc,
                  "MMDSetMemBM(CreateCompatibleBitmap(GetHDC(),MDAGetClient().Width(),MDAGetClient().Height()))");
    ok = false;
  }
  // These flags change even after a failure, so creation is not repeated at each paint but waits
  // until DF_NEWBITMAP is set or the bitmap is deleted.
  mode.Clear(DF_NEWBITMAP);
  mode.Set(DF_BITMAP);
  return ok;
}

bool Display::_TransMemoryDsp(HDC dc, TRect&) {
  bool ok = true;
  const int w = MDAGetClient().Width(), h = MDAGetClient().Height();
  if (mode.Test(DF_WING) && WinGLoaded()) {
    // The memory DC goes to pixel units for copying and filling, then back to MM_LOENGLISH, in
    // which the next frame is drawn.
    STEP(ok, SetMapMode(MM_TEXT), "SetMapMode(MM_TEXT)");
    STEP(ok, SetViewportOrg(TPoint(0, 0)), "SetViewportOrg(TPoint(0,0))");
    STEP(ok, _PtWinG->WinGBitBlt(dc, 0, 0, w, h, MMDGetMemDC(), 0, 0),
         "WinGBitBlt( dc,0,0,MDAGetClient().Width(),MDAGetClient().Height(),MMDGetMemDC(),0,0)");
    STEP(ok, ::BitBlt(GetHDC(), 0, 0, w, h, nullptr, 0, 0, operation),
         "BitBlt(0,0,MDAGetClient().Width(),MDAGetClient().Height(), 0, 0,0, operation)");
    STEP(ok, SetMapMode(MM_LOENGLISH), "SetMapMode(MM_LOENGLISH)");
    STEP(ok, MDASetViewportOrg(), "MDASetViewportOrg()");
    return ok;
  }
  const TRect map = MDAGetMapClient();
  // One logical rectangle describes both source and target, so the two DCs must share mapping mode
  // and origin. The buffer is wiped after the copy, ready for the next frame.
  STEP(ok,
       ::BitBlt(dc, map.left, map.top, map.Width(), map.Height(), MMDGetMemDC(), map.left, map.top, SRCCOPY),
       "::BitBlt(dc, MDAGetMapClient().left,MDAGetMapClient().top,MDAGetMapClient().Width(),MDAGetMapClient()."
       "Height(), MMDGetMemDC(), MDAGetMapClient().left,MDAGetMapClient().top,SRCCOPY)");
  CrearBlt();
  return ok;
}

bool Display::_EndMemoryDsp(HDC dc, TRect&) {
  bool ok = true;
  // The display leaves the memory DC before MMDEndMemBM ends its use, and the mapping set
  // afterwards applies to the paint DC, which the WinG road had put in MM_TEXT.
  SetHDC(dc);
  STEP(ok, MMDEndMemBM(), "MMDEndMemBM()");
  STEP(ok, SetMapMode(MM_LOENGLISH), "SetMapMode(MM_LOENGLISH)");
  STEP(ok, MDASetViewportOrg(), "MDASetViewportOrg()");
  return ok;
}

bool Display::_DeleteMemoryDsp(HDC) {
  bool ok = true;
  STEP(ok, MMDDeleteMemBM(), "MMDDeleteMemBM()");
  mode.Clear(DF_BITMAP);
  return ok;
}
