/*
 * Implements the WinG calls on top of ordinary GDI contexts, bitmaps and blits. A caller makes a
 * context, has a description filled in, puts its own size into it, then creates the bitmap and
 * selects it into the context. The description decides only whether a bitmap is made and how large
 * it is. A static initialiser registers the functions by name.
 */
#include "platform/wing/wing.h"

#include <cstdlib>

#include "platform/base/module.h"
#include "platform/gdi/gdi.h"

HDC WinGCreateDC() { return CreateCompatibleDC(nullptr); }

BOOL WinGRecommendDIBFormat(BITMAPINFO* info) {
  if (!info) return FALSE;
  info->bmiHeader = BITMAPINFOHEADER{};
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = 1;
  info->bmiHeader.biHeight = -1;  // top-down is the fast orientation
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = 8;
  info->bmiHeader.biCompression = BI_RGB;
  return TRUE;
}

HBITMAP WinGCreateBitmap(HDC hdc, const BITMAPINFO* info, void** bits) {
  // Cleared ahead of the checks, so a refused call leaves null here too.
  if (bits) *bits = nullptr;
  if (!info || info->bmiHeader.biPlanes != 1 || info->bmiHeader.biCompression != BI_RGB) return nullptr;
  if (info->bmiHeader.biWidth == 0 || info->bmiHeader.biHeight == 0) return nullptr;
  switch (info->bmiHeader.biBitCount) {
    case 8:
    case 16:
    case 24:
    case 32: break;
    default: return nullptr;
  }
  // A negative height only marks top-down rows, so 240 x -160 yields a 240 x 160 bitmap. The
  // requested depth is not passed on: the bitmap follows hdc.
  return CreateCompatibleBitmap(hdc, std::abs(info->bmiHeader.biWidth), std::abs(info->bmiHeader.biHeight));
}

BOOL WinGBitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY) {
  return BitBlt(dst, x, y, width, height, src, srcX, srcY, SRCCOPY);
}

BOOL WinGStretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                    int srcHeight) {
  return StretchBlt(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, SRCCOPY);
}

HPALETTE WinGCreateHalftonePalette() { return CreateHalftonePalette(nullptr); }

namespace platform {

void RegisterWinG() {
  RegisterBuiltinModule("WING32.DLL", {
                                          {"WinGCreateDC", Proc(&WinGCreateDC)},
                                          {"WinGRecommendDIBFormat", Proc(&WinGRecommendDIBFormat)},
                                          {"WinGCreateBitmap", Proc(&WinGCreateBitmap)},
                                          {"WinGBitBlt", Proc(&WinGBitBlt)},
                                          {"WinGStretchBlt", Proc(&WinGStretchBlt)},
                                          {"WinGCreateHalftonePalette", Proc(&WinGCreateHalftonePalette)},
                                      });
}

namespace {
// The comma expression runs the registration during static initialisation and gives the constant
// its value.
[[maybe_unused]] const bool registered = (RegisterWinG(), true);
}

}  // namespace platform
