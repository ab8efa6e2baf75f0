/*
 * Loads WinG by name, keeps the module in the global _PtWinG and can blank the system palette.
 * SetupWing checks that the library exists, then lets SetWinG test-load it and build the module
 * object, whose constructor looks up the entries. Callers use the entries through _PtWinG once
 * SetupWing has answered true.
 */
#include "win3d/wingmod.h"

#include <memory>
#include <new>

#include <vector>

#include "diagnostics/harlic.h"
#include "platform/gdi/gdi.h"

TModuleWinG* _PtWinG = nullptr;

namespace {
constexpr const char* kSrc = "win3d\\wingmod";
}

TModuleWinG::TModuleWinG(const char* name, int load) : RunTimeModule(name, load != 0, true) {
  WinGCreateDC = reinterpret_cast<decltype(WinGCreateDC)>(Proc("WinGCreateDC"));
  WinGRecommendDIBFormat = reinterpret_cast<decltype(WinGRecommendDIBFormat)>(Proc("WinGRecommendDIBFormat"));
  WinGBitBlt = reinterpret_cast<decltype(WinGBitBlt)>(Proc("WinGBitBlt"));
  WinGCreateHalftonePalette =
      reinterpret_cast<decltype(WinGCreateHalftonePalette)>(Proc("WinGCreateHalftonePalette"));
  WinGCreateBitmap = reinterpret_cast<decltype(WinGCreateBitmap)>(Proc("WinGCreateBitmap"));
}

uintptr_t SetWinG(const char* name) {
  uintptr_t h = TestLoadModule(name);
  if (h > 32) {
    // A later setup replaces the module and lets the one it had go.
    std::unique_ptr<TModuleWinG> replaced(_PtWinG);
    // The old module is deleted only at the end of this block, after the new one has been built.
    // If allocation fails the pointer is null while the handle still reports success, which is why
    // SetupWing tests the pointer as well.
    _PtWinG = new (std::nothrow) TModuleWinG(name, 1);
    ReleaseModulesAtExit([] {
      delete _PtWinG;
      _PtWinG = nullptr;
    });
  }
  return h;
}

bool SetupWing() {
  static const char* const kName = "WING32.DLL";
  if (!ModuleExists(kName)) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OpenFile(MODULEWinG,&of,OF_EXIST)");
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "of.nErrCode");
    return false;
  }
  if (SetWinG(kName) <= 32) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "(LONG)wingdll>(LONG)HINSTANCE_ERROR");
    return false;
  }
  // A module that could not be made counts as no WinG.
  return _PtWinG != nullptr;
}

int ClearSystemPalette() {
  constexpr int kEntries = 256;
  // LOGPALETTE already contains one entry, so room for 255 more is added.
  std::vector<BYTE> buffer(sizeof(LOGPALETTE) + (kEntries - 1) * sizeof(PALETTEENTRY));
  auto* pal = new (buffer.data()) LOGPALETTE{};
  pal->palVersion = 0x300;
  pal->palNumEntries = kEntries;
  // PC_NOCOLLAPSE stops the equal blacks from being mapped onto one system entry, so each takes a
  // slot.
  for (int i = 0; i < kEntries; ++i) pal->palPalEntry[i] = PALETTEENTRY{0, 0, 0, PC_NOCOLLAPSE};
  HDC screen = GetDC(nullptr);
  if (HPALETTE black = CreatePalette(pal)) {
    HPALETTE old = SelectPalette(screen, black, FALSE);
    RealizePalette(screen);
    // The old palette goes back first, because a palette must not be deleted while it is selected.
    SelectPalette(screen, old, FALSE);
    DeleteObject(black);
  }
  return ReleaseDC(nullptr, screen);
}
