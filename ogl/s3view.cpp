// The renderer's OpenGL projection and its mouse navigation.
#include <cmath>

#include "diagnostics/harlic.h"
#include "ogl/oglerror.h"
#include "ogl/s3platform.h"
#include "ogl/stream3d.h"

namespace {

// Loads the viewpoint into GL and turns mouse drags into changes of that viewpoint. EvMouseMove
// changes the eye, the look point or the field of view and then calls Tv, which sets viewport,
// perspective and camera. Tv ends in SynchPrjMx, which reads GL's modelview matrix back into the
// renderer's own, so a change of viewpoint reaches both through Tv. Each drag moves its anchor to
// the current point, so an event handles just the distance since the one before.
constexpr const char* kSrc = "ogl\\stream3d";
constexpr double kTurn = 0.01;  // radians per pixel of the left and two-button drags

// Shared by every renderer of the process.
GLfloat synchBuffer[16];
matrix44 synchMatrix;

void Trace(platform::RecordOut& err, const char* label, const vctr3& v) { err << "\n" << label << v; }

void TracePoints(platform::RecordOut& err, const TPoint& p, double dx, double dy, const TPoint& rightAnchor) {
  err << "\n" << "point " << p.x << " " << p.y;
  err << "\n" << "Delta " << dx << " " << dy;
  err << "\n" << "LastMsPointR " << rightAnchor.x << " " << rightAnchor.y;
}

}  // namespace

// Returns true without doing anything when GL is not bound or there is no context, so that a drag
// before the first frame is no error. The size comes from display_rect, which ReSize fills.
bool STREAM3D::Tv() {
  if (!_PtMudGl || !_PtMudGlu || !MakeOwnCurrent()) return true;
  // The window's buffer holds its screen's own pixels, GetDpiForWindow of
  // them per 96 client units: the viewport covers them all.
  const UINT dpi = GetDpiForWindow(WindowFromDC(hDC));
  // At 144 DPI a client width of 800 becomes 800 * 144 / 96 = 1200 pixels. A DPI of 0 falls back
  // to 96, which leaves sizes as they are.
  const int pixels = dpi ? static_cast<int>(dpi) : 96;
  GL_.glViewport(0, 0, MulDiv(display_rect.right, pixels, 96), MulDiv(display_rect.bottom, pixels, 96));
  GL_.glMatrixMode(GL_PROJECTION);
  GL_.glLoadIdentity();
  const double w = display_rect.right - display_rect.left + 1.0;
  const double h = display_rect.bottom - display_rect.top;
  // A window of height 0 would otherwise divide by zero. The unscaled rectangle will do here,
  // because the DPI factor cancels out of the ratio.
  const double aspect = h != 0 ? w / h : 1.0;
  GLU_.gluPerspective(Fovy, aspect, NearPlane, FarPlane);
  GL_.glMatrixMode(GL_MODELVIEW);
  // gluLookAt multiplies onto the current matrix, so without this reset each call would add its
  // view to the last. The mode stays on GL_MODELVIEW, as the drawing code and SynchPrjMx expect.
  GL_.glLoadIdentity();
  const vctr3 e = GetEye(), l = GetLook(), s = GetSight();
  GLU_.gluLookAt(e.x, e.y, e.z, l.x, l.y, l.z, s.x, s.y, s.z);
  if (S3DState & S3D_DEBAG) {
    platform::RecordOut& err = GetHarlic();
    Trace(err, "Eye ", e);
    Trace(err, "Look ", l);
    err << "\n" << "Fovy " << Fovy;
  }
  if (OglGetError("STREAM3D::Tv()") != 0) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"STREAM3D::Tv()\")");
  SynchPrjMx();
  return true;
}

void STREAM3D::SynchPrjMx() {
  if (!_PtMudGl) return;
  // GL stores the translation in elements 12 to 14, which land in m[3][0] to m[3][2]; the sign of
  // the third column is turned on the way.
  GL_.glGetFloatv(GL_MODELVIEW_MATRIX, synchBuffer);
  // Column-major GL matrix read as a row-vector matrix, depth turned so that
  // points in front of the eye get a positive z.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) synchMatrix.m[r][c] = (c == 2 ? -1.0 : 1.0) * synchBuffer[4 * r + c];
  if (S3DState & S3D_DEBAG) {
    platform::RecordOut& err = GetHarlic();
    err << "\n" << "STREAM3D::SynchPrjMx()";
    Trace(err, "Eye ", GetEye());
    Trace(err, "Look ", GetLook());
    err << "\n" << "Fovy " << Fovy;
    err << "\n" << "Mx " << Get();
    err << "\n" << "mbuf " << synchMatrix;
  }
  Set(synchMatrix);
  // Follows Set, which would otherwise overwrite it.
  Ptr()->m[3][3] = 1;
}

void STREAM3D::ViewZoom_Base(const double& f) {
  // A field of view of 0 or less could never be zoomed back.
  const double fovy = Fovy * f;
  if (fovy > 0 && std::isfinite(fovy)) Fovy = fovy;
}

void STREAM3D::ViewFrontBack_Base(const double& f) { FrontBack(f); }

// The left button turns the eye, the right one zooms and moves the eye, and both together turn the
// look point about the eye. With neither button down nothing changes and the result is false.
bool STREAM3D::EvMouseMove(unsigned keys, TPoint& p) {
  const bool left = keys & MK_LBUTTON;
  const bool right = keys & MK_RBUTTON;
  const bool debag = S3DState & S3D_DEBAG;
  bool result = true;
  if (left && !right) {
    const double dx = p.x - leftAnchor.x, dy = p.y - leftAnchor.y;
    if (debag) {
      platform::RecordOut& err = GetHarlic();
      err << "\n" << "MK_LBUTTON";
      Trace(err, "Look  ", GetLook());
      Trace(err, "Eye   ", GetEye());
      Trace(err, "sight ", GetLook() - GetEye());
    }
    // Vertical movement turns about x and horizontal movement about y; 100 pixels make 1 radian,
    // about 57 degrees.
    EyeRot(::Tx(dy * kTurn) * ::Ty(-dx * kTurn));
    if (debag) {
      platform::RecordOut& err = GetHarlic();
      Trace(err, "Look  ", GetLook());
      Trace(err, "Eye   ", GetEye());
      Trace(err, "sight ", GetLook() - GetEye());
      TracePoints(err, p, dx, dy, rightAnchor);
    }
    // The new position must be stored before SetLighting, which passes it on to GL. With a fourth
    // component of 0, GL takes it as a direction and not as a place.
    if (HeadLight) {
      const vctr3 e = GetEye();
      lights.GetLight(0).SetPosition(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.z), 0);
    }
    if (!SetLighting()) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "SetLighting()");
      result = false;
    }
    if (!Tv()) {
      HARLIC_REPORT(0, kSrc, "Tv()");
      result = false;
    }
    if (debag) {
      platform::RecordOut& err = GetHarlic();
      err << "\n" << "MK_LBUTTON";
      TracePoints(err, p, dx, dy, rightAnchor);
    }
    leftAnchor = p;
    return result;
  }
  if (right && !left) {
    const double dx = p.x - rightAnchor.x, dy = p.y - rightAnchor.y;
    // The qualified names apply the zoom once to Fovy and once to the base class, with opposite
    // signs. If dy * zoomRate is 0.1, Fovy is multiplied by 0.9 while the base gets 1.1.
    STREAM3D::ViewZoom_Base(1 - dy * zoomRate);
    PersView::ViewZoom_Base(1 + dy * zoomRate);
    STREAM3D::ViewFrontBack_Base(1 + (dx + rightRelease.x) * frontBackRate);
    rightAnchor = p;
    if (!Tv()) {
      HARLIC_REPORT(0, kSrc, "Tv()");
      result = false;
    }
    if (debag) {
      platform::RecordOut& err = GetHarlic();
      err << "\n" << "MK_RBUTTON";
      TracePoints(err, p, dx + rightRelease.x, dy + rightRelease.y, rightAnchor);
    }
    return result;
  }
  if (left && right) {
    // An anchor of (0, 0) means that none is set yet. The first event then just records the point;
    // measured from (0, 0), a pointer at x = 300 would turn the view by 3 radians at once.
    if (bothAnchor.x == 0 && bothAnchor.y == 0) {
      bothAnchor = p;
      return true;
    }
    const double dx = p.x - bothAnchor.x, dy = p.y - bothAnchor.y;
    const vctr3 e = GetEye();
    // v runs from the look point to the eye. It is turned and then subtracted from the eye again,
    // so the eye stays in place and the distance to the look point is kept.
    vctr3 v = e - GetLook();
    v = v * ::Tx(dy * kTurn) * ::Ty(dx * kTurn);
    SetLook(vctr3(e.x - v.x, e.y - v.y, e.z - v.z, 1));
    bothAnchor = p;
    if (!Tv()) {
      HARLIC_REPORT(0, kSrc, "Tv()");
      result = false;
    }
    if (debag) {
      platform::RecordOut& err = GetHarlic();
      err << "\n" << "MK_LBUTTON && MK_RBUTTON";
      TracePoints(err, p, dx, dy, rightAnchor);
    }
    return result;
  }
  return false;
}
