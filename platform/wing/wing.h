// A small WinG: an identity-palette back buffer that is a device context
// with a bitmap, blitted to a window. Drawing goes through the GDI stand-in,
// so a WinG bitmap draws exactly as a compatible bitmap does (in full
// colour: the halftone palette is kept and reported, not applied).
//
// The library registers its entry points as the built-in module
// "WING32.DLL" when it is loaded, so LoadLibrary and GetProcAddress find them.
#pragma once

#include "platform/gdi/gditypes.h"

HDC WinGCreateDC();
BOOL WinGRecommendDIBFormat(BITMAPINFO* info);
// The bits of the bitmap are not shared: bits (when given) receives null.
HBITMAP WinGCreateBitmap(HDC hdc, const BITMAPINFO* info, void** bits);
BOOL WinGBitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY);
BOOL WinGStretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                    int srcHeight);
HPALETTE WinGCreateHalftonePalette();

namespace platform {
// Registers the WinG entry points under "WING32.DLL" (done at load time;
// calling it again does no harm).
void RegisterWinG();
}  // namespace platform
