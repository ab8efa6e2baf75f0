// Construction, initialisation and the lighting state of the renderer.
#include "diagnostics/harlic.h"
#include "ogl/inifile.h"
#include "ogl/oglerror.h"
#include "ogl/s3platform.h"
#include "ogl/stream3d.h"

namespace {
constexpr const char* kSrc = "ogl\\s3init";
}

STREAM3D::STREAM3D() {
  // One read and at most one write of the settings file per renderer.
  strm3d::Session settings;
  int32_t debag = strm3d::ReadInt("DEBAG", "Debag", 0);
  if (debag != 0) {
    SetupHarlic("stream3d", "str3d");
    S3DState |= S3D_DEBAG;
  }
  strm3d::WriteInt("DEBAG", "Debag", debag);
  Init_data();
}

STREAM3D::~STREAM3D() {
  // A renderer dropped without Destroy gives back its own context and the DC
  // it fetched, so closed views leak neither.
  if (hRC) {
    if (wglGetCurrentContext() == hRC) wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(hRC);
  }
  if (hDC && dcWindow) ReleaseDC(dcWindow, hDC);
  CloseHarlic();
  lights.Destroy();
}

bool STREAM3D::Init(HWND hwnd) {
  if (S3DState & S3D_INIT) return false;
  if (!hwnd) {
    MessageBox(nullptr, "[STREAM3D::Init] window handle unabled", "stream 3d", MB_OK);
    return false;
  }
  bool result = true;
  if (!InitLighting()) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "InitLighting()");
  if (!GetClientRect(hwnd, &oldrect)) {
    HARLIC_REPORT(0, kSrc, "GetClientRect(HWindow, &oldrect)");
    result = false;
  }
  if (!ReSize(hwnd)) {
    HARLIC_REPORT(0, kSrc, "ReSize(HWindow)");
    result = false;
  }
  S3DState |= S3D_INIT;
  return result;
}

bool STREAM3D::InitLighting() {
  // The state belongs to this renderer's context; without one there is
  // nothing to set up yet (ReSize applies it once the context exists).
  if (!_PtMudGl || !MakeOwnCurrent()) return hRC == nullptr;
  GL_.glClearColor(0, 0, 0, 0);
  GL_.glClearAccum(0, 0, 0, 0);
  lights.glLightfv(GL_POSITION);
  lights.glLightfv(GL_DIFFUSE);
  lights.glLightfv(GL_SPECULAR);
  lights.glLightf(GL_CONSTANT_ATTENUATION);
  lights.glLightf(GL_LINEAR_ATTENUATION);
  lights.glLightf(GL_QUADRATIC_ATTENUATION);
  GL_.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, light_ambient);
  GL_.glEnable(GL_LIGHTING);
  lights.glEnable();
  GL_.glEnable(GL_NORMALIZE);
  GL_.glDepthFunc(GL_LEQUAL);
  GL_.glEnable(GL_DEPTH_TEST);
  GL_.glEnable(GL_AUTO_NORMAL);
  GL_.glShadeModel(Smooth ? GL_SMOOTH : GL_FLAT);
  GL_.glEdgeFlag(EdgeFlag != 0 ? GL_TRUE : GL_FALSE);
  GL_.glPolygonMode(GL_FRONT, static_cast<GLenum>(PolygonModeFront));
  GL_.glPolygonMode(GL_BACK, static_cast<GLenum>(PolygonModeBack));
  if (PolygonModeFBEnable) GL_.glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(PolygonModeFrontBack));
  GL_.glFrontFace(static_cast<GLenum>(FrontFace));
  GL_.glCullFace(static_cast<GLenum>(CullFace));
  if (CullFaceEnable) GL_.glEnable(GL_CULL_FACE);
  GL_.glClearDepth(ClearDepth);
  if (OglGetError("InitLighting") != 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"InitLighting\")");
    return false;
  }
  return true;
}

bool STREAM3D::ReSize_Lighting() { return InitLighting(); }

bool STREAM3D::SetLighting() {
  if (!_PtMudGl || !MakeOwnCurrent()) return false;
  bool result = true;
  if (OglGetError("SetLighting") != 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"SetLighting\")");
    result = false;
  }
  lights.glLightfv(GL_POSITION);
  if (OglGetError("SetLighting") != 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"SetLighting\")");
    result = false;
  }
  return result;
}
