/*
 * Puts a back-buffer bitmap into a memory DC and takes both down again. MMDSetupMemDC needs the DC
 * and bitmap handles set first. At the end MMDEndMemBM must run before MMDDeleteMemBM, because GDI
 * does not delete a bitmap that is still selected into a DC.
 */
#include "win3d/manmemdc.h"

#include "diagnostics/harlic.h"

namespace {
constexpr const char* kSrc = "win3d\\manmemdc";
}

// Forgets the handles without releasing them, so it is for an object that owns nothing yet.
bool ManageMemDC::MMDInit() {
  MemDC = nullptr;
  MemBM = nullptr;
  OldBM = nullptr;
  return true;
}

HBITMAP ManageMemDC::MMDSetupMemDC() {
  if (!MemDC || !MemBM) return nullptr;
  return MMDSetOldBM(static_cast<HBITMAP>(::SelectObject(MemDC, MemBM)));
}

bool ManageMemDC::MMDEndMemBM() {
  bool ok = true;
  if (MemDC) {
    if (OldBM && !::SelectObject(MemDC, OldBM)) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "::SelectObject( MemDC, OldBM)");
      ok = false;
    }
    if (!::DeleteDC(MemDC)) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "DeleteDC(MemDC)");
      ok = false;
    }
  }
  MemDC = nullptr;
  OldBM = nullptr;
  return ok;
}

bool ManageMemDC::MMDDeleteMemBM() {
  bool ok = true;
  // A bitmap that was never made is nothing to release.
  if (MemBM && !::DeleteObject(MemBM)) {
    HARLIC_REPORT(0, kSrc, "DeleteObject(MemBM)");
    ok = false;
  }
  MemBM = nullptr;
  return ok;
}
