// WinG loaded by name at run time: the module object and its five entries.
#pragma once

#include "platform/base/windef.h"
#include "win3d/runmodule.h"

struct BITMAPINFO;

class TModuleWinG : public RunTimeModule {
 public:
  TModuleWinG(const char* name, int load);

  HDC (*WinGCreateDC)() = nullptr;
  BOOL (*WinGRecommendDIBFormat)(BITMAPINFO*) = nullptr;
  BOOL (*WinGBitBlt)(HDC, int, int, int, int, HDC, int, int) = nullptr;
  HPALETTE (*WinGCreateHalftonePalette)() = nullptr;
  HBITMAP (*WinGCreateBitmap)(HDC, const BITMAPINFO*, void**) = nullptr;
};

extern TModuleWinG* _PtWinG;

// The test-load result (32 or less: failure); sets _PtWinG on success.
uintptr_t SetWinG(const char* name);
// Loads "WING32.DLL"; true when _PtWinG is set.
bool SetupWing();
// Realises an all-black palette on the screen, so that the next window to
// realise its palette starts from an empty system palette. Answers
// ReleaseDC's result.
int ClearSystemPalette();
