// The class library's drawing objects: each wraps a GDI handle and deletes
// it when it made it (a wrapper around a borrowed handle leaves it alone).
#pragma once

#include "platform/gdi/color.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/geometry.h"

// Handle ownership sits in one base class, which keeps the raw handle beside a flag for deleting
// it. The derived classes either wrap an existing handle, borrowed unless the caller passes true,
// or are built from a description of the object. Each converts implicitly to its own handle type,
// so it can be passed straight to the drawing calls. No size, colour or font data is stored beside
// the handle.
class TDC;

class TGdiObject {
 public:
  virtual ~TGdiObject();
  // Copies would share one handle, and two owning wrappers would then both delete it.
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;
  HGDIOBJ GetHandle() const { return Handle; }
  operator HGDIOBJ() const { return Handle; }
  // Asks for the object's type instead of testing for null, so a non-null handle alone is not
  // enough.
  bool IsGDIObject() const { return GetObjectType(Handle) != 0; }

 protected:
  // Leaves the handle null but ownership on, so a derived constructor that assigns Handle later
  // owns it without setting the flag.
  TGdiObject() = default;
  TGdiObject(HGDIOBJ handle, bool autoDelete) : Handle(handle), ShouldDelete(autoDelete) {}
  HGDIOBJ Handle = nullptr;
  bool ShouldDelete = true;
};

class TPen : public TGdiObject {
 public:
  TPen(HPEN handle, bool autoDelete = false) : TGdiObject(handle, autoDelete) {}
  TPen(const TColor& color, int width = 1, int style = PS_SOLID);
  TPen(const LOGPEN* logPen);
  operator HPEN() const { return Handle; }
  // Hides the global GetObject inside the class; reaching that one from a member takes the ::
  // prefix.
  bool GetObject(LOGPEN& logPen) const;
};

class TBrush : public TGdiObject {
 public:
  TBrush(HBRUSH handle, bool autoDelete = false) : TGdiObject(handle, autoDelete) {}
  TBrush(const TColor& color);
  TBrush(const TColor& color, int hatchStyle);
  TBrush(const LOGBRUSH* logBrush);
  operator HBRUSH() const { return Handle; }
  bool GetObject(LOGBRUSH& logBrush) const;
};

// A brush that paints nothing (the stock hollow brush).
class THollowBrush : public TBrush {
 public:
  THollowBrush() : TBrush(static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH)), false) {}
};

class TFont : public TGdiObject {
 public:
  TFont(HFONT handle, bool autoDelete = false) : TGdiObject(handle, autoDelete) {}
  TFont(const char* facename = nullptr, int height = 0, int width = 0, int escapement = 0, int orientation = 0,
        int weight = FW_NORMAL, BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE, BYTE italic = false,
        BYTE underline = false, BYTE strikeout = false, BYTE charSet = DEFAULT_CHARSET,
        BYTE outputPrecision = OUT_DEFAULT_PRECIS, BYTE clipPrecision = CLIP_DEFAULT_PRECIS,
        BYTE quality = DEFAULT_QUALITY);
  TFont(const LOGFONT* logFont);
  operator HFONT() const { return Handle; }
  bool GetObject(LOGFONT& logFont) const;
  int GetHeight() const;
};

class TBitmap : public TGdiObject {
 public:
  TBitmap(HBITMAP handle, bool autoDelete = false) : TGdiObject(handle, autoDelete) {}
  // A bitmap compatible with the context.
  TBitmap(const TDC& dc, int width, int height);
  operator HBITMAP() const { return Handle; }
  int Width() const;
  int Height() const;
  TSize Size() const { return TSize(Width(), Height()); }
};

class TPalette : public TGdiObject {
 public:
  TPalette(HPALETTE handle, bool autoDelete = false) : TGdiObject(handle, autoDelete) {}
  TPalette(const LOGPALETTE* logPalette);
  operator HPALETTE() const { return Handle; }
  UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const {
    return ::GetPaletteEntries(Handle, start, count, entries);
  }
  // With no buffer and a count of 0, the Win32 call copies nothing and returns the palette's size.
  int GetNumEntries() const { return static_cast<int>(::GetPaletteEntries(Handle, 0, 0, nullptr)); }
};
