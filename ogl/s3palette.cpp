// The pixel format the renderer asks for and the RGB palette of palette
// displays.
#include <cstring>
#include <new>
#include <vector>

#include "diagnostics/harlic.h"
#include "ogl/s3platform.h"
#include "ogl/stream3d.h"

namespace {

// Chooses a pixel format for the renderer's DC and, on displays that need one, builds an RGB
// palette and realises it again when the palette messages arrive. bSetupPixelFormat sets the
// format first and then calls CreateRGBPalette, because the palette is derived from the format
// read back from the DC. The handle left in ghPalette is what PaletteChanged and QueryNewPalette
// test and select later. A separate bit of S3DState switches each of these four methods on, and a
// method that is switched off reports success.
constexpr const char* kSrc = "ogl\\stream3d";

// One request for the whole process, filled from the first renderer's
// settings.
PIXELFORMATDESCRIPTOR pfd = [] {
  PIXELFORMATDESCRIPTOR d{};
  d.nSize = sizeof(PIXELFORMATDESCRIPTOR);
  d.nVersion = 1;
  d.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  d.iPixelType = PFD_TYPE_RGBA;
  d.cDepthBits = 32;
  d.iLayerType = PFD_MAIN_PLANE;
  return d;
}();
bool pfdFilled = false;

}  // namespace

// Without S3D_PIXELFORMAT this returns before the palette step as well, so neither the format nor
// the palette is touched.
bool STREAM3D::bSetupPixelFormat(const TDC& tdc) {
  if (!(S3DState & S3D_PIXELFORMAT)) return true;
  if (!pfdFilled) {
    pfdFilled = true;
    // The casts keep the low eight bits of a setting: 32 passes unchanged, while 256 would be
    // asked for as 0.
    pfd.cColorBits = static_cast<BYTE>(ColorDepth);
    pfd.cRedBits = static_cast<BYTE>(ColorBits[0]);
    pfd.cRedShift = static_cast<BYTE>(ColorBits[1]);
    pfd.cGreenBits = static_cast<BYTE>(ColorBits[2]);
    pfd.cGreenShift = static_cast<BYTE>(ColorBits[3]);
    pfd.cBlueBits = static_cast<BYTE>(ColorBits[4]);
    pfd.cBlueShift = static_cast<BYTE>(ColorBits[5]);
    pfd.cAlphaBits = static_cast<BYTE>(AlphaBuffer);
    pfd.cAlphaShift = static_cast<BYTE>(ShiftBit);
    pfd.cAccumBits = static_cast<BYTE>(AccumulationBuffer);
    pfd.cAccumRedBits = static_cast<BYTE>(AccumBits[0]);
    pfd.cAccumGreenBits = static_cast<BYTE>(AccumBits[1]);
    pfd.cAccumBlueBits = static_cast<BYTE>(AccumBits[2]);
    pfd.cAccumAlphaBits = static_cast<BYTE>(AccumBits[3]);
    pfd.cStencilBits = static_cast<BYTE>(StencilBuffer);
    pfd.cAuxBuffers = static_cast<BYTE>(AuxiliaryBuffer);
    pfd.bReserved = static_cast<BYTE>(Reserved);
    pfd.dwLayerMask = LayerMasks[0];
    pfd.dwVisibleMask = LayerMasks[1];
    pfd.dwDamageMask = LayerMasks[2];
  }
  HDC dc = tdc.GetHDC();
  bool result = true;
  int pixelformat = ChoosePixelFormat(dc, &pfd);
  if (!pixelformat) {
    HARLIC_REPORT(0, kSrc, "(pixelformat = ChoosePixelFormat(tDC, &pfd))");
    result = false;
  }
  // The format has to be on the DC before wglCreateContext runs, which is why Create calls this
  // method first.
  if (!SetPixelFormat(dc, pixelformat, &pfd)) {
    HARLIC_REPORT(0, kSrc, "SetPixelFormat(tDC, pixelformat, &pfd)");
    result = false;
  }
  if (!CreateRGBPalette(tdc)) {
    HARLIC_REPORT(0, kSrc, "CreateRGBPalette(tDC)");
    return false;
  }
  return result;
}

// Cuts one colour field out of a palette index and widens it to a full byte through a table. For
// index 181 (binary 10110101) with 3 bits at shift 3, 181 >> 3 is 22, and 22 & 7 is 6, so the
// result is threeto8[6]. Field widths other than 1, 2 and 3 give 0.
BYTE STREAM3D::ComponentFromIndex(int i, unsigned nbits, unsigned shift) {
  // Shifted past its 32 bits the index has nothing left.
  const unsigned v = shift < 32 ? static_cast<unsigned>(i) >> shift : 0u;
  switch (nbits) {
    case 1: return oneto8[v & 0x1];
    case 2: return twoto8[v & 0x3];
    case 3: return threeto8[v & 0x7];
    default: return 0;
  }
}

bool STREAM3D::CreateRGBPalette(const TDC& tdc) {
  if (!(S3DState & S3D_RGBPALETTE)) return true;
  HDC dc = tdc.GetHDC();
  PIXELFORMATDESCRIPTOR d{};
  const int n = GetPixelFormat(dc);
  // ChoosePixelFormat returns the nearest match, so the bit counts and shifts are taken from the
  // format really set on the DC and not from the request in pfd.
  if (!DescribePixelFormat(dc, n, sizeof(PIXELFORMATDESCRIPTOR), &d)) {
    HARLIC_REPORT(0, kSrc, "DescribePixelFormat(tDC, n, sizeof(PIXELFORMATDESCRIPTOR), &pfd)");
    return false;
  }
  // Formats without this flag show colours directly; ghPalette is not assigned for them.
  if (!(d.dwFlags & PFD_NEED_PALETTE)) return true;
  const int count = 1 << d.cColorBits;
  // LOGPALETTE holds one entry; the rest follow it.
  std::vector<BYTE> buffer;
  try {
    // With 8 colour bits count is 256, and the buffer holds the LOGPALETTE with its one entry plus
    // 255 more.
    buffer.resize(sizeof(LOGPALETTE) + (count - 1) * sizeof(PALETTEENTRY));
  } catch (const std::bad_alloc&) {
    HARLIC_REPORT(0, kSrc, "LocalAlloc");
    return false;
  }
  auto* pal = new (buffer.data()) LOGPALETTE{};
  pal->palVersion = 0x300;
  pal->palNumEntries = static_cast<WORD>(count);
  PALETTEENTRY* entries = pal->palPalEntry;
  for (int i = 0; i < count; ++i) {
    entries[i].peRed = ComponentFromIndex(i, d.cRedBits, d.cRedShift);
    entries[i].peGreen = ComponentFromIndex(i, d.cGreenBits, d.cGreenShift);
    entries[i].peBlue = ComponentFromIndex(i, d.cBlueBits, d.cBlueShift);
    entries[i].peFlags = 0;
  }
  // Matches just the 3-3-2 layout: red in bits 0 to 2, green in bits 3 to 5, blue in bits 6 and 7.
  // The override tables hold positions for this layout, so another one keeps its computed colours.
  if (d.cColorBits == 8 && d.cRedBits == 3 && d.cRedShift == 0 && d.cGreenBits == 3 && d.cGreenShift == 3 &&
      d.cBlueBits == 2 && d.cBlueShift == 6) {
    // Twelve computed entries give way to fixed colours. Element 0 of both tables is skipped, and
    // each position in defaultOverride must be below count.
    for (int k = 1; k <= 12; ++k) entries[defaultOverride[k]] = defaultPalEntry[k];
  }
  bool result = true;
  if (!(ghPalette = CreatePalette(pal))) {
    HARLIC_REPORT(0, kSrc, "(ghPalette = CreatePalette(pPal))");
    result = false;
  }
  if (!(ghpalOld = SelectPalette(dc, ghPalette, FALSE))) {
    HARLIC_REPORT(0, kSrc, "(ghpalOld = SelectPalette(tDC, ghPalette, FALSE))");
    result = false;
  }
  // RealizePalette returns the number of entries it remapped, so 0 is a success and GDI_ERROR
  // alone means failure.
  if (RealizePalette(dc) == GDI_ERROR) {
    HARLIC_REPORT(0, kSrc, "(n = tDC.RealizePalette())");
    result = false;
  }
  return result;
}

namespace {

// Selects and realises the palette on the window's DC, runs the step between,
// selects the old palette back and releases the DC.
template <typename Between>
bool RealiseOn(HWND hwnd, HDC dc, HPALETTE palette, HPALETTE& old, Between between) {
  bool result = true;
  // old refers to the caller's variable, so ghpalOld is overwritten by each palette message.
  if (!(old = SelectPalette(dc, palette, FALSE))) {
    HARLIC_REPORT(0, kSrc, "(ghpalOld = SelectPalette(hDC, ghPalette, FALSE))");
    result = false;
  }
  if (RealizePalette(dc) == GDI_ERROR) {
    HARLIC_REPORT(0, kSrc, "::RealizePalette(hDC)");
    result = false;
  }
  // between() stands on the left of && so that it runs even when selecting or realising has
  // failed.
  result = between() && result;
  // The old palette goes back before the DC is released, so the DC is not handed back with ours
  // still selected. A null old means the selection failed and there is nothing to undo.
  if (old && !SelectPalette(dc, old, FALSE)) {
    HARLIC_REPORT(0, kSrc, "SelectPalette(hDC, ghpalOld, FALSE)");
    result = false;
  }
  if (!ReleaseDC(hwnd, dc)) {
    HARLIC_REPORT(0, kSrc, "ReleaseDC(HWindow, hDC)");
    result = false;
  }
  return result;
}

}  // namespace

// Answers a palette change made by some other window. The window that made the change must not
// respond, or its own realisation would set off the next message without end.
bool STREAM3D::PaletteChanged(HWND hwnd, unsigned changer) {
  if (!(S3DState & S3D_PALCHANGED) || !hwnd || !ghPalette) return true;
  // The message's wParam carries the changing window in 32 bits.
  if (static_cast<unsigned>(reinterpret_cast<uintptr_t>(hwnd)) == changer) return true;
  HDC dc = GetDC(hwnd);
  if (!dc) {
    HARLIC_REPORT(0, kSrc, "(hDC = GetDC(HWindow))");
    return false;
  }
  // UpdateColors remaps the pixels already on the screen to the new system palette, which avoids a
  // redraw. It has to run while ghPalette is selected and realised, hence its place as the step
  // between.
  return RealiseOn(hwnd, dc, ghPalette, ghpalOld, [dc] {
    if (UpdateColors(dc)) return true;
    HARLIC_REPORT(0, kSrc, "::UpdateColors(hDC)");
    return false;
  });
}

bool STREAM3D::QueryNewPalette(HWND hwnd) {
  if (!(S3DState & S3D_QUERYPALETTE) || !hwnd || !ghPalette) return true;
  HDC dc = GetDC(hwnd);
  if (!dc) return true;
  // Here the window is repainted in full instead of remapped. UpdateWindow sends the paint at
  // once, so it happens before RealiseOn selects the old palette again.
  return RealiseOn(hwnd, dc, ghPalette, ghpalOld, [hwnd] {
    bool ok = true;
    if (!InvalidateRect(hwnd, nullptr, TRUE)) {
      HARLIC_REPORT(0, kSrc, "InvalidateRect(HWindow, NULL, TRUE)");
      ok = false;
    }
    if (!UpdateWindow(hwnd)) {
      HARLIC_REPORT(0, kSrc, "UpdateWindow(HWindow)");
      ok = false;
    }
    return ok;
  });
}
