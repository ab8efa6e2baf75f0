// The class library's device contexts over the GDI stand-in.
//
// TDC wraps a handle; selecting a pen, brush, font, palette or bitmap keeps
// the object that was there first, and the Restore calls put it back (the
// destructor restores everything). The drawing handle is the protected
// member Handle, which derived classes may point at another context.
#pragma once

#include "platform/gdi/gdiobjects.h"

// The inline members forward to the global GDI calls, written with a leading :: because the
// class's own members hide those names. Old-value pointers default to null, which means the caller
// does not want the previous setting. DeleteObject refuses an object that is still selected, so a
// restore has to come before the selected object is deleted.
class TDC {
 public:
  TDC(HDC handle);  // borrows the handle
  virtual ~TDC();
  // Copying is barred because two wrappers of one handle would each keep their own displaced
  // objects and each put them back when destroyed.
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  HDC GetHDC() const { return Handle; }
  operator HDC() const { return Handle; }
  HDC GetAttributeHDC() const { return Handle; }

  // Selection and restoring.
  virtual void SelectObject(const TPen& pen);
  virtual void SelectObject(const TBrush& brush);
  virtual void SelectObject(const TFont& font);
  virtual void SelectObject(const TPalette& palette, bool forceBackground = false);
  virtual void SelectObject(const TBitmap& bitmap);
  void SelectStockObject(int index);
  void RestorePen();
  void RestoreBrush();
  void RestoreFont();
  void RestorePalette();
  void RestoreBitmap();
  void RestoreObjects();
  // Gives the number of entries in the selected palette. GDI_ERROR, the answer for a handle that
  // names no context, becomes -1 as an int.
  int RealizePalette() { return static_cast<int>(::RealizePalette(GetHDC())); }

  // Mapping.
  int SetMapMode(int mode) { return ::SetMapMode(GetHDC(), mode); }
  int GetMapMode() const { return ::GetMapMode(GetHDC()); }
  bool SetViewportOrg(const TPoint& origin, TPoint* oldOrg = nullptr);
  bool OffsetViewportOrg(const TPoint& delta, TPoint* oldOrg = nullptr);
  bool GetViewportOrg(TPoint& origin) const { return ::GetViewportOrgEx(GetHDC(), &origin); }
  TPoint GetViewportOrg() const;
  bool SetWindowOrg(const TPoint& origin, TPoint* oldOrg = nullptr);
  bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr);
  bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr);
  bool DPtoLP(TPoint* points, int count = 1) const { return ::DPtoLP(GetHDC(), points, count); }
  bool LPtoDP(TPoint* points, int count = 1) const { return ::LPtoDP(GetHDC(), points, count); }
  // The rectangle is read as two points, left and top first, then right and bottom, so TRect must
  // lay out its fields in that order and with TPoint's integer type. The corners are converted but
  // not sorted: in a mode whose y axis points up, top can come out greater than bottom.
  bool DPtoLP(TRect& rect) const { return DPtoLP(reinterpret_cast<TPoint*>(&rect), 2); }
  bool LPtoDP(TRect& rect) const { return LPtoDP(reinterpret_cast<TPoint*>(&rect), 2); }

  // Drawing.
  bool MoveTo(int x, int y) { return ::MoveToEx(GetHDC(), x, y, nullptr); }
  bool MoveTo(const TPoint& p) { return MoveTo(p.x, p.y); }
  bool MoveTo(const TPoint& p, TPoint& oldPoint) { return ::MoveToEx(GetHDC(), p.x, p.y, &oldPoint); }
  bool LineTo(int x, int y) { return ::LineTo(GetHDC(), x, y); }
  bool LineTo(const TPoint& p) { return LineTo(p.x, p.y); }
  // The array is passed on as POINTs, so TPoint must add no data of its own to POINT.
  bool Polyline(const TPoint* points, int count) { return ::Polyline(GetHDC(), points, count); }
  bool Polygon(const TPoint* points, int count) { return ::Polygon(GetHDC(), points, count); }
  bool Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(GetHDC(), x1, y1, x2, y2); }
  bool Ellipse(const TRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
  bool Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(GetHDC(), x1, y1, x2, y2); }
  bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  // Paints with the given brush and leaves the selected one in place.
  bool FillRect(const TRect& r, const TBrush& brush) { return ::FillRect(GetHDC(), &r, brush); }
  TColor SetPixel(int x, int y, const TColor& color) { return ::SetPixel(GetHDC(), x, y, color); }
  TColor GetPixel(int x, int y) const { return ::GetPixel(GetHDC(), x, y); }

  // Text. TextOutA is the one text output that derived contexts override.
  virtual bool TextOutA(int x, int y, const char* text, int count = -1);
  // Goes through the virtual TextOutA, so an override there also catches this call. A count of -1
  // takes the text up to its terminating null.
  bool TextOut(int x, int y, const char* text, int count = -1) { return TextOutA(x, y, text, count); }
  bool TextOut(const TPoint& p, const char* text, int count = -1) { return TextOutA(p.x, p.y, text, count); }
  TColor SetTextColor(const TColor& color) { return ::SetTextColor(GetHDC(), color); }
  TColor GetTextColor() const { return ::GetTextColor(GetHDC()); }
  TColor SetBkColor(const TColor& color) { return ::SetBkColor(GetHDC(), color); }
  TColor GetBkColor() const { return ::GetBkColor(GetHDC()); }
  int SetBkMode(int mode) { return ::SetBkMode(GetHDC(), mode); }
  int GetBkMode() const { return ::GetBkMode(GetHDC()); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(GetHDC(), align); }
  UINT GetTextAlign() const { return ::GetTextAlign(GetHDC()); }
  TSize GetTextExtent(const char* text, int count = -1) const;
  bool GetTextMetrics(TEXTMETRIC& metrics) const { return ::GetTextMetrics(GetHDC(), &metrics); }

  // Block transfers.
  bool PatBlt(int x, int y, int w, int h, DWORD rop = PATCOPY) { return ::PatBlt(GetHDC(), x, y, w, h, rop); }
  bool PatBlt(const TRect& r, DWORD rop = PATCOPY) { return PatBlt(r.left, r.top, r.Width(), r.Height(), rop); }
  bool BitBlt(int dstX, int dstY, int w, int h, const TDC& src, int srcX, int srcY, DWORD rop = SRCCOPY) {
    return ::BitBlt(GetHDC(), dstX, dstY, w, h, src.GetHDC(), srcX, srcY, rop);
  }
  // The size of dst serves for the source too, so nothing is stretched; srcPos only gives the
  // corner to copy from.
  bool BitBlt(const TRect& dst, const TDC& src, const TPoint& srcPos, DWORD rop = SRCCOPY) {
    return BitBlt(dst.left, dst.top, dst.Width(), dst.Height(), src, srcPos.x, srcPos.y, rop);
  }
  bool StretchBlt(int dstX, int dstY, int dstW, int dstH, const TDC& src, int srcX, int srcY, int srcW, int srcH,
                  DWORD rop = SRCCOPY) {
    return ::StretchBlt(GetHDC(), dstX, dstY, dstW, dstH, src.GetHDC(), srcX, srcY, srcW, srcH, rop);
  }

  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(GetHDC(), index); }
  // Const because the context behind the handle changes, not the wrapper. The result is the level
  // to pass to RestoreDC, and 0 means failure.
  int SaveDC() const { return ::SaveDC(GetHDC()); }
  // With -1 the latest save comes back; going to an earlier level also drops the later ones.
  bool RestoreDC(int saved = -1) { return ::RestoreDC(GetHDC(), saved); }

 protected:
  TDC() = default;  // no handle yet; a derived class sets Handle
  void Init();

  HDC Handle = nullptr;
  bool ShouldDelete = false;
  HGDIOBJ OrgPen = nullptr;
  HGDIOBJ OrgBrush = nullptr;
  HGDIOBJ OrgFont = nullptr;
  HGDIOBJ OrgPalette = nullptr;
  HGDIOBJ OrgBitmap = nullptr;
};

// The context of a window's client area, released when destroyed.
class TClientDC : public TDC {
 public:
  explicit TClientDC(HWND wnd);
  ~TClientDC() override;

 protected:
  HWND Wnd;
};

// Adds nothing to TClientDC: GetWindowDC in gdi.cpp simply calls GetDC, so both kinds draw on the
// same surface.
class TWindowDC : public TClientDC {
 public:
  explicit TWindowDC(HWND wnd) : TClientDC(wnd) {}
};

// The context of one paint of a window (BeginPaint to EndPaint).
class TPaintDC : public TDC {
 public:
  explicit TPaintDC(HWND wnd);
  ~TPaintDC() override;
  // rcPaint is the area to paint, and fErase tells whether the background is still to be erased.
  // Leave hdc alone until the paint ends, since EndPaint takes the handle to release from it.
  PAINTSTRUCT Ps;

 protected:
  HWND Wnd;
};

// A memory context, deleted when destroyed.
class TMemoryDC : public TDC {
 public:
  // A new memory context holds the one-pixel stock bitmap, so select a bitmap of the wanted size
  // before drawing.
  TMemoryDC();
  explicit TMemoryDC(const TDC& dc);
  ~TMemoryDC() override;
};
