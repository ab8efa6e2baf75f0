/*
 * Sets up one 3-D view and sends its window, frame, camera and mouse calls to the back end that
 * the mode word selects at that moment. A successful Init sets DF_READY, which is what IsDrawable
 * tests. With DF_OPENGL the work goes on to STREAM3D; on GDI the window and frame calls simply
 * succeed, and Tv computes the view matrix here.
 */
#include "win3d/display.h"

#include "diagnostics/harlic.h"
#include "platform/window/window.h"

namespace {
constexpr const char* kSrc = "win3d\\display";
}

Display::Display(bool useOpenGL) {
  MMDInit();
  mode.SetDefault(0);
  mode.Assign(0);
  if (useOpenGL) mode.AddDefault(DF_OPENGL);
}

Display::~Display() { PtOrgHDC.Delete(); }

HDC Display::SetHDC(HDC dc) { return Handle = dc; }

uint32_t Display::IsDrawable(HWND) { return static_cast<uint32_t>(mode.Test(DF_READY)); }

bool Display::Init(HWND hwin) {
  if (IsOpenGL()) {
    if (!STREAM3D::Init(hwin)) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "STREAM3D::Init(hwin)");
      return false;
    }
    // The mode bits are read before Reset and put back after it, so that those set earlier are not
    // lost. DF_READY has to join the default before the Reset.
    const int kept = mode.Get();
    mode.AddDefault(DF_READY);
    mode.Reset();
    mode.Set(kept);
    InitEyeLook();
    return true;
  }
  bool ok = true;
  // A handle that is not a window skips the client area step without counting as a failure.
  if (IsWindow(hwin)) {
    HDC dc = GetDC(hwin);
    SetHDC(dc);
    RECT r{};
    GetClientRect(hwin, &r);
    if (!MDASetClient(TRect(r))) {
      HARLIC_REPORT(0, kSrc, "MDASetClient(GetClientRect(hwin))");
      ok = false;
    }
    if (!ReleaseDC(hwin, dc)) {
      HARLIC_REPORT(0, kSrc, "ReleaseDC(hwin,dc)");
      ok = false;
    }
  }
  InitEyeLook();
  mode.Set(DF_NEWBITMAP);
  operation = WHITENESS;
  // The &= does not short-circuit, so MMDInit runs even after an earlier step has failed.
  ok &= HARLIC_CHECK(MMDInit(), kSrc);
  if (ok) {
    const int kept = mode.Get();
    mode.AddDefault(DF_READY);
    mode.Reset();
    mode.Set(kept);
  }
  return ok;
}

// The window lifecycle and the OpenGL frame belong to the renderer; on GDI
// they do nothing.
#define DISPLAY_GL(call, flags, text)     \
  if (!IsOpenGL()) return true;           \
  if (!(call)) {                          \
    HARLIC_REPORT((flags), kSrc, (text)); \
    return false;                         \
  }                                       \
  return true

// The macro supplies the whole body, returns included, and evaluates its call only under OpenGL.
// The STREAM3D:: prefix matters: an unqualified call would be dispatched back to this override and
// recurse.
bool Display::Create(HWND hwin) { DISPLAY_GL(STREAM3D::Create(hwin), 0, "STREAM3D::Create(HWindow)"); }

bool Display::Create(const TDC& tdc) { DISPLAY_GL(STREAM3D::Create(tdc), 0, "STREAM3D::Create(tdc)"); }

// Written out instead of using the macro because the error record is flushed after the teardown,
// whether or not it worked.
bool Display::Destroy(HWND hwin) {
  if (!IsOpenGL()) return true;
  const bool ok = STREAM3D::Destroy(hwin);
  if (!ok) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "STREAM3D::Destroy(HWindow)");
  if (platform::RecordOut* err = PtGetHarlic()) err->flush();
  return ok;
}

bool Display::ReSize(HWND hwin) { DISPLAY_GL(STREAM3D::ReSize(hwin), DBGBOX_NOBOX, "STREAM3D::ReSize(HWindow)"); }

bool Display::PaletteChanged(HWND hwin, unsigned wParam) {
  DISPLAY_GL(STREAM3D::PaletteChanged(hwin, wParam), 0, "STREAM3D::PaletteChanged(HWindow,wParam)");
}

bool Display::QueryNewPalette(HWND hwin) {
  DISPLAY_GL(STREAM3D::QueryNewPalette(hwin), 0, "STREAM3D::QueryNewPalette(HWindow)");
}

// Frame failures repeat every frame: recorded without a box.
bool Display::DrawStartUp(HWND hwin, HDC hdc) {
  DISPLAY_GL(STREAM3D::DrawStartUp(hwin, hdc), DBGBOX_NOBOX, "STREAM3D::DrawStartUp(HWindow,hdc)");
}

bool Display::DrawTrans(HDC hdc) { DISPLAY_GL(STREAM3D::DrawTrans(hdc), DBGBOX_NOBOX, "STREAM3D::DrawTrans(hdc)"); }

bool Display::DrawFinish() { DISPLAY_GL(STREAM3D::DrawFinish(), DBGBOX_NOBOX, "STREAM3D::DrawFinish()"); }

#undef DISPLAY_GL

bool Display::Tv() {
  if (IsOpenGL()) {
    if (!STREAM3D::Tv()) {
      HARLIC_REPORT(0, kSrc, "STREAM3D::Tv()");
      return false;
    }
    return true;
  }
  // The result is stored in the frame that View() returns, so Tv has to run again after the eye or
  // look point changes before the GDI projection sees the move.
  pers::Tv(GetEye(), GetLook(), 0.0);
  return true;
}

// Button events go to PersView in both modes; only mouse moves depend on the back end.
void Display::EvLButtonDown(unsigned keys, TPoint& p) { PersView::EvLButtonDown(keys, p); }
void Display::EvLButtonUp(unsigned keys, TPoint& p) { PersView::EvLButtonUp(keys, p); }
void Display::EvRButtonDown(unsigned keys, TPoint& p) { PersView::EvRButtonDown(keys, p); }
void Display::EvRButtonUp(unsigned keys, TPoint& p) { PersView::EvRButtonUp(keys, p); }

bool Display::EvMouseMove(unsigned keys, TPoint& p) {
  return IsOpenGL() ? STREAM3D::EvMouseMove(keys, p) : PersView::EvMouseMove(keys, p);
}
