/*
 * Wraps Win32 GDI handles in classes that delete what they create and put back what they select.
 * The pen, brush, font, bitmap and palette constructors hand a fresh handle to TGdiObject with the
 * flag that makes its destructor delete it. A TDC selects such objects into its context and
 * remembers, per kind, the object found there first; the Restore methods select that one again.
 * The derived contexts obtain their handle in the constructor and, in the destructor, restore
 * before they give it back.
 */
#include "platform/gdi/dc.h"

// A handle held without ShouldDelete is left alone, and a creation that failed leaves a null
// handle, for which there is nothing to delete.
TGdiObject::~TGdiObject() {
  if (ShouldDelete && Handle) ::DeleteObject(Handle);
}

TPen::TPen(const TColor& color, int width, int style) : TGdiObject(::CreatePen(style, width, color), true) {}

TPen::TPen(const LOGPEN* logPen) : TGdiObject(::CreatePenIndirect(logPen), true) {}

// The leading :: is needed, since the member's own name hides the Win32 function. That function
// answers the number of bytes written, so 0 means the record was not filled.
bool TPen::GetObject(LOGPEN& logPen) const { return ::GetObject(Handle, sizeof logPen, &logPen) != 0; }

TBrush::TBrush(const TColor& color) : TGdiObject(::CreateSolidBrush(color), true) {}

TBrush::TBrush(const TColor& color, int hatchStyle) : TGdiObject(::CreateHatchBrush(hatchStyle, color), true) {}

TBrush::TBrush(const LOGBRUSH* logBrush) : TGdiObject(::CreateBrushIndirect(logBrush), true) {}

bool TBrush::GetObject(LOGBRUSH& logBrush) const { return ::GetObject(Handle, sizeof logBrush, &logBrush) != 0; }

// CreateFont takes its arguments in another order than this constructor: height and width come
// first, pitchAndFamily and facename last. Several neighbours share a type, so a swapped pair
// would still compile.
TFont::TFont(const char* facename, int height, int width, int escapement, int orientation, int weight,
             BYTE pitchAndFamily, BYTE italic, BYTE underline, BYTE strikeout, BYTE charSet, BYTE outputPrecision,
             BYTE clipPrecision, BYTE quality)
    : TGdiObject(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeout, charSet,
                              outputPrecision, clipPrecision, quality, pitchAndFamily, facename),
                 true) {}

TFont::TFont(const LOGFONT* logFont) : TGdiObject(::CreateFontIndirect(logFont), true) {}

bool TFont::GetObject(LOGFONT& logFont) const { return ::GetObject(Handle, sizeof logFont, &logFont) != 0; }

// Gives lfHeight as stored, sign included: a font made with -20 answers -20. A record that can't
// be read gives 0.
int TFont::GetHeight() const {
  LOGFONT lf;
  return GetObject(lf) ? lf.lfHeight : 0;
}

TBitmap::TBitmap(const TDC& dc, int width, int height)
    : TGdiObject(::CreateCompatibleBitmap(dc.GetHDC(), width, height), true) {}

int TBitmap::Width() const {
  BITMAP b;
  return ::GetObject(Handle, sizeof b, &b) ? b.bmWidth : 0;
}

int TBitmap::Height() const {
  BITMAP b;
  return ::GetObject(Handle, sizeof b, &b) ? b.bmHeight : 0;
}

TPalette::TPalette(const LOGPALETTE* logPalette) : TGdiObject(::CreatePalette(logPalette), true) {}

TDC::TDC(HDC handle) : Handle(handle) {}

// Leaves the handle itself open, so a plain TDC over a borrowed handle doesn't end it. After a
// derived destructor the slots are already null and nothing is selected into the released context.
TDC::~TDC() { RestoreObjects(); }

// Forgets the remembered objects without selecting them back.
void TDC::Init() { OrgPen = OrgBrush = OrgFont = OrgPalette = OrgBitmap = nullptr; }

namespace {
// Selects and keeps the first object the slot held.
void Keep(HDC hdc, HGDIOBJ object, HGDIOBJ& org) {
  // A failed selection returns null and leaves the slot as it was. With pen A in the context,
  // selecting red and then blue returns A and then red, but org stays A.
  HGDIOBJ old = ::SelectObject(hdc, object);
  if (old && !org) org = old;
}
// Clearing the slot makes a second restore do nothing and lets the next selection remember afresh.
void Restore(HDC hdc, HGDIOBJ& org) {
  if (org) ::SelectObject(hdc, org);
  org = nullptr;
}
}  // namespace

void TDC::SelectObject(const TPen& pen) { Keep(GetHDC(), pen.GetHandle(), OrgPen); }
void TDC::SelectObject(const TBrush& brush) { Keep(GetHDC(), brush.GetHandle(), OrgBrush); }
void TDC::SelectObject(const TFont& font) { Keep(GetHDC(), font.GetHandle(), OrgFont); }
void TDC::SelectObject(const TBitmap& bitmap) { Keep(GetHDC(), bitmap.GetHandle(), OrgBitmap); }

// Palettes go through SelectPalette, as SelectObject doesn't accept them; the rule of the first
// object is the same as in Keep.
void TDC::SelectObject(const TPalette& palette, bool forceBackground) {
  HPALETTE old = ::SelectPalette(GetHDC(), palette.GetHandle(), forceBackground);
  if (old && !OrgPalette) OrgPalette = old;
}

void TDC::SelectStockObject(int index) {
  HGDIOBJ object = ::GetStockObject(index);
  // The object's own type picks the slot, so the matching Restore method undoes a stock selection
  // too. Any other type is ignored.
  switch (GetObjectType(object)) {
    case OBJ_PEN: Keep(GetHDC(), object, OrgPen); break;
    case OBJ_BRUSH: Keep(GetHDC(), object, OrgBrush); break;
    case OBJ_FONT: Keep(GetHDC(), object, OrgFont); break;
    case OBJ_PAL:
      if (HPALETTE old = ::SelectPalette(GetHDC(), object, false); old && !OrgPalette) OrgPalette = old;
      break;
    default: break;
  }
}

void TDC::RestorePen() { Restore(GetHDC(), OrgPen); }
void TDC::RestoreBrush() { Restore(GetHDC(), OrgBrush); }
void TDC::RestoreFont() { Restore(GetHDC(), OrgFont); }
void TDC::RestoreBitmap() { Restore(GetHDC(), OrgBitmap); }

void TDC::RestorePalette() {
  if (OrgPalette) ::SelectPalette(GetHDC(), OrgPalette, false);
  OrgPalette = nullptr;
}

void TDC::RestoreObjects() {
  RestorePen();
  RestoreBrush();
  RestoreFont();
  RestorePalette();
  RestoreBitmap();
}

bool TDC::SetViewportOrg(const TPoint& origin, TPoint* oldOrg) {
  return ::SetViewportOrgEx(GetHDC(), origin.x, origin.y, oldOrg);
}

bool TDC::OffsetViewportOrg(const TPoint& delta, TPoint* oldOrg) {
  return ::OffsetViewportOrgEx(GetHDC(), delta.x, delta.y, oldOrg);
}

// The point starts as (0, 0), which is the answer if the call writes nothing.
TPoint TDC::GetViewportOrg() const {
  TPoint p;
  ::GetViewportOrgEx(GetHDC(), &p);
  return p;
}

bool TDC::SetWindowOrg(const TPoint& origin, TPoint* oldOrg) {
  return ::SetWindowOrgEx(GetHDC(), origin.x, origin.y, oldOrg);
}

bool TDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
  return ::SetViewportExtEx(GetHDC(), extent.cx, extent.cy, oldExtent);
}

bool TDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
  return ::SetWindowExtEx(GetHDC(), extent.cx, extent.cy, oldExtent);
}

bool TDC::TextOutA(int x, int y, const char* text, int count) { return ::TextOut(GetHDC(), x, y, text, count); }

TSize TDC::GetTextExtent(const char* text, int count) const {
  TSize s;
  ::GetTextExtentPoint32(GetHDC(), text, count, &s);
  return s;
}

TClientDC::TClientDC(HWND wnd) : TDC(::GetDC(wnd)), Wnd(wnd) {}

TClientDC::~TClientDC() {
  // Must come before the release, since restoring selects into the handle.
  RestoreObjects();
  ::ReleaseDC(Wnd, Handle);
}

// BeginPaint runs in the body because it fills Ps, a member that doesn't exist yet while the base
// is constructed. EndPaint later needs the same record.
TPaintDC::TPaintDC(HWND wnd) : Wnd(wnd) { Handle = ::BeginPaint(wnd, &Ps); }

TPaintDC::~TPaintDC() {
  RestoreObjects();
  ::EndPaint(Wnd, &Ps);
}

TMemoryDC::TMemoryDC() : TDC(::CreateCompatibleDC(nullptr)) {}

TMemoryDC::TMemoryDC(const TDC& dc) : TDC(::CreateCompatibleDC(dc.GetHDC())) {}

TMemoryDC::~TMemoryDC() {
  RestoreObjects();
  ::DeleteDC(Handle);
}
