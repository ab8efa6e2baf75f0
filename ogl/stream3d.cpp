// The renderer's context, frame cycle, colours, test scene and GL error check.
#include "ogl/stream3d.h"

#include <dlfcn.h>

#include <GL/freeglut.h>

#include <cstdlib>

#include "diagnostics/harlic.h"
#include "ogl/oglerror.h"
#include "ogl/s3platform.h"

namespace {
// Owns the renderer's GL context, runs a frame through it and offers helpers for colour and GL
// errors. Draw calls DrawStartUp, which creates the context on first use and clears it, then
// DrawParts, then DrawTrans, which swaps the buffers, and DrawFinish. Bits in S3DState record what
// has been set up, and IsDrawable joins the needed ones into one test. Since a thread has one
// current context, the frame steps call MakeOwnCurrent before they touch GL. A failed step is
// reported and Draw still runs the next.
constexpr const char* kSrc = "ogl\\stream3d";

// freeglut ends the process when its teapot is drawn before glutInit, and
// glutInit ends it when no X display answers; so the teapot is drawn only
// after a display was found and freeglut set up.
bool TeapotReady() {
  // The static runs its setup once per process, and the answer stays: a display that appears later
  // does not bring the teapot back.
  static const bool ready = [] {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return false;
    // Loading the library at run time means that a system without it merely goes without the
    // teapot.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11) return false;
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
    // The connection serves as proof that a server answers. It is closed before dlclose, while the
    // code behind close is still loaded.
    void* display = open && close ? open(name) : nullptr;
    if (display) close(display);
    dlclose(x11);
    if (!display) return false;
    int argc = 1;
    // glutInit takes a writable argument list, so the name is an array and not a literal, and the
    // list ends in a null pointer.
    char program[] = "galvex";
    char* argv[] = {program, nullptr};
    glutInit(&argc, argv);
    // freeglut draws its solids only for a window of its own; a hidden one
    // serves, while the frames go to the renderer's context.
    glutInitDisplayMode(GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(1, 1);
    // Creating the freeglut window makes freeglut's context current, so the present pair is saved
    // here and restored once the window exists.
    HDC dc = wglGetCurrentDC();
    HGLRC rc = wglGetCurrentContext();
    wglMakeCurrent(nullptr, nullptr);
    glutCreateWindow("galvex");
    glutHideWindow();
    // Give up freeglut's own context so the renderer's can be current again.
    using CurrentDisplay = void* (*)();
    using MakeCurrent = int (*)(void*, unsigned long, void*);
    // Both functions are looked up among the libraries already loaded, and the release is skipped
    // if either is absent or no GLX context is current.
    auto display2 = reinterpret_cast<CurrentDisplay>(dlsym(RTLD_DEFAULT, "glXGetCurrentDisplay"));
    auto release = reinterpret_cast<MakeCurrent>(dlsym(RTLD_DEFAULT, "glXMakeCurrent"));
    if (display2 && release && display2()) release(display2(), 0, nullptr);
    if (rc) wglMakeCurrent(dc, rc);
    return true;
  }();
  return ready;
}

}  // namespace

// Returns the GL error code, or 0 when there is none or GL is not bound. glGetError hands over a
// recorded error and clears it, so the error may stem from any GL call since the last check and
// not just from the step named by label.
unsigned OglGetError(const char* label) {
  if (!_PtMudGl || !_PtMudGl->glGetError) return 0;
  GLenum e = _PtMudGl->glGetError();
  if (e == GL_NO_ERROR) return 0;
  const GLubyte* text = _PtMudGlu && _PtMudGlu->gluErrorString ? _PtMudGlu->gluErrorString(e) : nullptr;
  platform::RecordOut& err = GetHarlic();
  if (err.is_open()) {
    err << "\n" << "OpneGL Err" << " [" << label << "]" << "\t";
    // GLU has no text for some codes: write the number so the stream stays good.
    if (text) err << reinterpret_cast<const char*>(text);
    else err << e;
  }
  return e;
}

void SetDiffuseMaterial(float r, float g, float b) {
  if (!_PtMudGl) return;
  const GLfloat c[4] = {r, g, b, 1.0f};
  GL_.glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, c);
}

// Makes this renderer's context current on its own DC. Both are compared, because a context can be
// current on a different DC. When both match the switch is skipped, which keeps the repeated calls
// within a frame cheap.
bool STREAM3D::MakeOwnCurrent() {
  if (!hRC || !hDC) return false;
  if (wglGetCurrentContext() == hRC && wglGetCurrentDC() == hDC) return true;
  return wglMakeCurrent(hDC, hRC) != FALSE;
}

bool STREAM3D::Create(HWND hwnd) {
  if (!hwnd) {
    MessageBox(nullptr, "[STREAM3D::Create] window handle unabled", "stream 3d", MB_OK);
    return false;
  }
  // This bit is set after a failed attempt too, so true here means that creation was tried.
  // MakeOwnCurrent tells whether a context really exists.
  if (S3DState & S3D_CONTEXT) return true;
  HDC dc = GetDC(hwnd);
  if (!dc) {
    HARLIC_REPORT(0, kSrc, "hDC");
    return false;
  }
  hDC = dc;
  // Remembering the window marks the DC as fetched here, so that Destroy or the destructor
  // releases it. If creation fails below, the DC stays in hDC for them to give back.
  dcWindow = hwnd;
  TDC tdc(dc);
  if (!STREAM3D::Create(tdc)) {
    HARLIC_REPORT(0, kSrc, "STREAM3D::Create(hDC)");
    return false;
  }
  return true;
}

bool STREAM3D::Create(const TDC& tdc) {
  if (S3DState & S3D_CONTEXT) return true;
  bool result = true;
  HDC dc = tdc.GetHDC();
  // A DC lent by the caller is noted without a dcWindow, which is what keeps Destroy from
  // releasing it.
  if (!hDC) hDC = dc;
  if (!bSetupPixelFormat(tdc)) {
    HARLIC_REPORT(0, kSrc, "bSetupPixelFormat(tdc)");
    result = false;
  }
  if (!(hRC = wglCreateContext(dc))) {
    HARLIC_REPORT(0, kSrc, "(hRC = wglCreateContext( tdc ))");
    result = false;
  } else if (!wglMakeCurrent(dc, hRC)) {
    HARLIC_REPORT(0, kSrc, "wglMakeCurrent( tdc, hRC )");
    result = false;
  }
  // Set also after a failure, so that a failed creation is not tried again.
  S3DState |= S3D_CONTEXT;
  return result;
}

// Takes things down in the reverse order of creation: the context stops being current, is deleted,
// and then the DC is given back. A missing context or DC makes the result false, but whatever does
// exist is still freed.
bool STREAM3D::Destroy(HWND hwnd) {
  if (S3DState & S3D_DESTROYED) return false;
  bool result = true;
  // Only this renderer's own context and DC: another view's stay untouched.
  HGLRC rc = hRC;
  HDC dc = hDC;
  if (!rc) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "(hRC = wglGetCurrentContext())");
    result = false;
  }
  if (!dc) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "(hDC = wglGetCurrentDC())");
    result = false;
  }
  // The context is released from the thread only if it is this renderer's own; otherwise another
  // view would lose its context.
  if (rc && wglGetCurrentContext() == rc && !wglMakeCurrent(nullptr, nullptr)) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "wglMakeCurrent(NULL, NULL)");
    result = false;
  }
  if (rc) {
    if (!wglDeleteContext(rc)) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "wglDeleteContext(hRC)");
      result = false;
    }
    // Cleared even if the deletion failed, so that the destructor does not delete the context a
    // second time.
    hRC = nullptr;
  }
  if (dc) {
    // A null window affects just the result, because the release below uses dcWindow.
    if (!hwnd) {
      result = false;
      if (S3DState & S3D_DEBAG) GetHarlic() << "\n" << "[STREAM3D::Destroy] window handle unabled";
    }
    // The DC of Create(HWND) is ours to give back, to the window it came
    // from; one a caller lent stays with the caller.
    if (dcWindow && !ReleaseDC(dcWindow, dc)) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "ReleaseDC(HWindow, hDC)");
      result = false;
    }
    hDC = nullptr;
    dcWindow = nullptr;
    // Set only when there was a DC, so a Destroy that comes before creation does not block the
    // real one later.
    S3DState |= S3D_DESTROYED;
  }
  CloseHarlic();
  return result;
}

// Returns the state bits when context, Init and settings are all in place, and 0 otherwise.
// S3D_DRAWABLE is an outcome of the test and not a condition for it: it is set or cleared anew at
// each call.
uint32_t STREAM3D::IsDrawable(HWND hwnd) {
  constexpr uint32_t need = S3D_CONTEXT | S3D_INIT | S3D_SETTINGS;
  if ((S3DState & need) == need && hwnd) {
    S3DState |= S3D_DRAWABLE;
    return S3DState;
  }
  S3DState &= ~S3D_DRAWABLE;
  return 0;
}

bool STREAM3D::ReSize(HWND hwnd) {
  if (IsDrawable(hwnd) == 0) return true;
  bool result = true;
  if (!ReSize_Lighting()) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "ReSize_Lighting()");
    result = false;
  }
  if (!GetClientRect(hwnd, &display_rect)) {
    HARLIC_REPORT(0, kSrc, "GetClientRect(HWindow, &display_rect)");
    result = false;
  }
  if (!STREAM3D::Tv()) {
    HARLIC_REPORT(0, kSrc, "STREAM3D::Tv()");
    result = false;
  }
  // Windows sends no paint message when a window merely shrinks, so one is posted here. Going from
  // 800 by 600 to 700 by 650 posts it, since one smaller side is enough. The comparison has to
  // come before oldrect takes the new size.
  if (display_rect.right < oldrect.right || display_rect.bottom < oldrect.bottom) PostMessage(hwnd, WM_PAINT, 0, 0);
  oldrect.right = display_rect.right;
  oldrect.bottom = display_rect.bottom;
  return result;
}

bool STREAM3D::DrawStartUp(HWND hwnd, HDC hdc) {
  bool result = true;
  SetHandle(hwnd);
  if (!(S3DState & S3D_CONTEXT) && !Create(hwnd)) {
    HARLIC_REPORT(0, kSrc, "Create(HWindow)");
    result = false;
  }
  // Has an effect only if the window gave no DC above; in other cases S3D_CONTEXT is already set
  // and Create returns at once.
  if (hdc) {
    TDC tdc(hdc);
    if (!Create(tdc)) {
      HARLIC_REPORT(0, kSrc, "Create(_tdc)");
      result = false;
    }
  }
  // Each view draws into its own context, whichever was current before.
  if (IsDrawable(hwnd) != 0 && _PtMudGl && MakeOwnCurrent()) {
    GL_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Materials are GL state that outlives a frame, so the defaults are set again or the last
    // colour of the previous frame would carry over.
    GL_.glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, def_material_specular);
    GL_.glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, def_material_diffuse);
    GL_.glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, def_material_ambient);
    GL_.glMaterialfv(GL_FRONT_AND_BACK, GL_SHININESS, def_mat_shininess);
    if (OglGetError("STREAM3D::DrawStartUp 7") != 0) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"STREAM3D::DrawStartUp 7\")");
      return false;
    }
  }
  return result;
}

bool STREAM3D::DrawTrans(HDC hdc) {
  bool result = true;
  // Waits until GL has finished drawing, so that the swap shows a complete picture.
  if (_PtMudGl && MakeOwnCurrent()) GL_.glFinish();
  if (hdc) {
    TDC tdc(hdc);
    if (!Create(tdc)) {
      HARLIC_REPORT(0, kSrc, "Create(TDC(in_hdc))");
      result = false;
    }
  }
  HDC dc = MakeOwnCurrent() ? hDC : nullptr;
  if (!dc) {
    // The flag limits this to one report per renderer, as it would otherwise come with every
    // frame.
    if (!noContextReported) HARLIC_REPORT(0, kSrc, "(hdc = wglGetCurrentDC())");
    noContextReported = true;
    return false;
  }
  if (!SwapBuffers(dc)) {
    HARLIC_REPORT(0, kSrc, "SwapBuffers(hdc)");
    result = false;
  }
  return result;
}

bool STREAM3D::DrawFinish() {
  if (!_PtMudGl || !MakeOwnCurrent()) return true;
  GL_.glFlush();
  if (OglGetError("STREAM3D::DrawFinish") != 0)
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"STREAM3D::DrawFinish\")");
  return true;
}

bool STREAM3D::Draw(HWND hwnd) {
  bool result = true;
  if (!DrawStartUp(hwnd, nullptr)) {
    HARLIC_REPORT(0, kSrc, "DrawStartUp(HWindow)");
    result = false;
  }
  if (!DrawParts()) {
    HARLIC_REPORT(0, kSrc, "DrawParts()");
    result = false;
  }
  if (!DrawTrans(nullptr)) {
    HARLIC_REPORT(0, kSrc, "DrawTrans()");
    result = false;
  }
  if (!DrawFinish()) {
    HARLIC_REPORT(0, kSrc, "DrawFinish()");
    result = false;
  }
  return result;
}

bool STREAM3D::DrawParts() {
  if (!_PtMudGl) return true;
  const double s = TeapotSize;
  GL_.glPushMatrix();
  SetDiffuseMaterial(static_cast<float>(TeapotColor[0]), static_cast<float>(TeapotColor[1]),
                     static_cast<float>(TeapotColor[2]));
  GL_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Told once in each error file, not at every frame.
  static int toldRun = -1;
  // TeapotReady comes first because its setup may change the current context; MakeOwnCurrent then
  // makes sure that the teapot goes into this renderer's.
  if (TeapotReady() && MakeOwnCurrent()) {
    glutSolidTeapot(s);
  } else if (toldRun != *GetHarlicNo()) {
    toldRun = *GetHarlicNo();
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "no X display: the teapot of STREAM3D::DrawParts() is left out");
  }
  SetDiffuseMaterial(0, 0, 1);
  // The top corners of a cube in order around its edge, so that neighbours in the array share an
  // edge and the remainder joins the last to the first. The three loops draw 4 top, 4 bottom and 4
  // upright edges, 12 in all.
  const vctr3 top[4] = {vctr3(s, s, s), vctr3(s, s, -s), vctr3(-s, s, -s), vctr3(-s, s, s)};
  for (int i = 0; i < 4; ++i) OglLine(top[i], top[(i + 1) % 4]);
  for (int i = 0; i < 4; ++i) {
    const vctr3& a = top[i];
    const vctr3& b = top[(i + 1) % 4];
    OglLine(vctr3(a.x, -s, a.z), vctr3(b.x, -s, b.z));
  }
  for (int i = 0; i < 4; ++i) OglLine(vctr3(top[i].x, -s, top[i].z), top[i]);
  GL_.glPopMatrix();
  if (OglGetError("STREAM3D::DrawParts()") != 0)
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"STREAM3D::DrawParts()\")");
  return true;
}

// Makes c the current colour and keeps the one before it, scaling 0..255 to 0..1, so 255 becomes 1
// and 51 becomes 0.2. Just one earlier colour is kept: after selecting red and then blue,
// RestorePen goes back to red.
int STREAM3D::SelectObject(const TColor& c) {
  GetOldColor() = GetColor();
  GetColor() = vctr3(c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, 1);
  const vctr3& now = GetColor();
  SetDiffuseMaterial(static_cast<float>(now.x), static_cast<float>(now.y), static_cast<float>(now.z));
  return 0;
}

// Brings back the colour saved by SelectObject. The saved colour stays where it is, so a second
// call in a row changes nothing.
void STREAM3D::RestorePen() {
  GetColor() = GetOldColor();
  const vctr3& now = GetColor();
  if (_PtMudGl) GL_.glColor3f(static_cast<float>(now.x), static_cast<float>(now.y), static_cast<float>(now.z));
  // Lit primitives take their colour from the material, so the restored
  // colour becomes the material too.
  SetDiffuseMaterial(static_cast<float>(now.x), static_cast<float>(now.y), static_cast<float>(now.z));
  if (!CheckColor()) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "CheckColor()");
}
