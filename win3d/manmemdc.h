// ManageMemDC: the three handles of a back buffer: the memory DC, the
// back-buffer bitmap and the bitmap the memory DC held before it.
#pragma once

#include "platform/gdi/gdi.h"

class ManageMemDC {
 public:
  ManageMemDC() = default;
  virtual ~ManageMemDC() = default;
  ManageMemDC(const ManageMemDC&) = delete;
  ManageMemDC& operator=(const ManageMemDC&) = delete;

  virtual bool MMDInit();
  virtual HDC MMDSetMemDC(HDC dc) { return MemDC = dc; }
  virtual HBITMAP MMDSetMemBM(HBITMAP bm) { return MemBM = bm; }
  virtual HBITMAP MMDSetOldBM(HBITMAP bm) { return OldBM = bm; }
  // Selects the back-buffer bitmap into the memory DC; the previous bitmap
  // (null on failure).
  virtual HBITMAP MMDSetupMemDC();
  virtual HDC MMDGetMemHDC() { return MemDC; }
  virtual HDC MMDGetMemDC() { return MemDC; }
  virtual HBITMAP MMDGetMemBM() { return MemBM; }
  virtual HBITMAP MMDGetOldBM() { return OldBM; }
  // Deselects the bitmap and deletes the memory DC; the bitmap survives.
  // A handle tried is forgotten even when its release failed.
  virtual bool MMDEndMemBM();
  virtual bool MMDDeleteMemBM();

 protected:
  HDC MemDC = nullptr;
  HBITMAP MemBM = nullptr;
  HBITMAP OldBM = nullptr;
};
