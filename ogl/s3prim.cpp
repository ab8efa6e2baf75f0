// The renderer's primitives in world coordinates: lit segments, axis
// ellipses, circle markers and closed drums.
#include <cmath>
#include <memory>
#include <new>

#include "diagnostics/harlic.h"
#include "diagnostics/pptr.h"
#include "ogl/oglerror.h"
#include "ogl/ring.h"
#include "ogl/s3platform.h"
#include "ogl/stream3d.h"

namespace {

// Draws shapes given in world coordinates as GL segments and filled polygons. For ellipses, a
// start-up method fills an array of points owned by the caller, and EllipseChain joins them with
// OglLine; a drum takes two rings from PolyEllipseExStartUp and fills the wall and the caps
// between them. Ellipses and circles ask IsDrawable first, while OglLine and PolyDrum test that
// the GL entries are bound. The context should already be current, as DrawStartUp leaves it.
constexpr const char* kSrc = "ogl\\stream3d";
constexpr double kFullTurn = 6.283185307;
// IsDrawable tests its handle for null and nothing more, so any non-null value serves where no
// window is at hand. It must not be passed on to a real window call.
const HWND kAnyWindow = reinterpret_cast<HWND>(1);

// The normal goes first because glVertex takes the normal that is current at that moment.
void Vertex(const vctr3& n, const vctr3& p) {
  GL_.glNormal3d(n.x, n.y, n.z);
  GL_.glVertex3d(p.x, p.y, p.z);
}

}  // namespace

// A segment has no surface of its own, so both ends get the upward normal and take their light as
// a face turned up would.
bool STREAM3D::OglLine(const vctr3& p1, const vctr3& p2) {
  if (!_PtMudGl) return true;
  const bool topLight = S3DState & S3D_LINETOPLIGHT;
  if (topLight) {
    static const GLfloat high[4] = {0.0f, 1000000.0f, 0.0f, 1.0f};
    // The fourth component of 1 makes this a positional light, 1000000 units up the y axis, which
    // shines practically straight down on the segment.
    GL_.glLightfv(GL_LIGHT0, GL_POSITION, high);
  }
  const vctr3 up(0, 1, 0);
  GL_.glBegin(GL_LINES);
  Vertex(up, p1);
  Vertex(up, p2);
  GL_.glEnd();
  // Light 0 gets its own position back, or whatever is drawn next would be lit from above as well.
  if (topLight) lights.GetLight(0).glLightfv(GL_POSITION);
  // The error check stands after glEnd because glGetError is not allowed inside a glBegin block.
  // An error is reported, but the return value stays true.
  if (OglGetError("Display::OglLine") != 0) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"Display::OglLine\")");
  return true;
}

// Fills v[0] to v[ele - 1], so the array must have room for ele points. dir2 is scaled to length
// r, turned about the chosen axis in equal steps, squeezed by a in one coordinate and then moved
// to p0. With ele 4, axis 2, dir2 (1,0,0), r 2 and a 0.5, the points lie 2 from the centre along x
// and 1 from it along y.
bool STREAM3D::AxisEllipseStartUp(int axis, const vctr3& p0, const vctr3& dir2, const double& r, const double& a,
                                  vctr3* v, const int& ele) {
  // An ele below 1 must stop here, before it becomes the divisor of the step.
  if (IsDrawable(kAnyWindow) == 0 || ele < 1) return false;
  const double step = kFullTurn / ele;
  const double len = dir2.norm(true);
  // A zero vector gives no direction to start from, and the next line divides by its length.
  if (len == 0) return false;
  const vctr3 d = dir2 / len * r;
  double angle = 0;
  for (int i = 0; i < ele; ++i) {
    vctr3 q;
    switch (axis) {
      case 0:
        q = d * ::Tx(angle);
        q.y *= a;
        break;
      case 1:
        q = d * ::Ty(angle);
        q.z *= a;
        break;
      default:
        q = d * ::Tz(angle);
        q.y *= a;
        break;
    }
    v[i] = vctr3(p0.x + q.x, p0.y + q.y, p0.z + q.z, 1);
    angle += step;
  }
  return true;
}

bool STREAM3D::PolyEllipseXStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                   const int& ele) {
  return AxisEllipseStartUp(0, p0, dir2, r, a, v, ele);
}

bool STREAM3D::PolyEllipseYStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                   const int& ele) {
  return AxisEllipseStartUp(1, p0, dir2, r, a, v, ele);
}

bool STREAM3D::PolyEllipseZStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                   const int& ele) {
  return AxisEllipseStartUp(2, p0, dir2, r, a, v, ele);
}

// Runs one of the start-up methods and draws the closed outline. An undrawable renderer counts as
// success here, although the start-up methods return false for it. line is the caller's line, so
// that the report points to the ellipse method that was called.
bool STREAM3D::EllipseChain(EllipseStartUp startUp, const vctr3& p0, const vctr3& dir2, const double& r,
                            const double& a, const char* failText, unsigned line) {
  if (IsDrawable(kAnyWindow) == 0) return true;
  const int n = EllipseEllement;
  // A count of 1 or less leaves v null and so ends in the same report as a failed allocation.
  std::unique_ptr<vctr3[]> v(n > 1 ? new (std::nothrow) vctr3[n] : nullptr);
  if (!v) {
    HARLIC_REPORT(0, kSrc, "v");
    return false;
  }
  if (!(this->*startUp)(p0, dir2, r, a, v.get(), n)) {
    HarlicReportAt(0, kSrc, line, failText);
    return false;
  }
  // n points need n segments: with 4 points the loop draws 0-1, 1-2 and 2-3, and the call after it
  // closes the outline with 3-0.
  for (int i = 0; i < n - 1; ++i) OglLine(v[i], v[i + 1]);
  if (!OglLine(v[n - 1], v[0])) {
    HARLIC_REPORT(0, kSrc, "OglLine(v[i],v[0])");
    return false;
  }
  return true;
}

bool STREAM3D::PolyEllipseX(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) {
  return EllipseChain(&STREAM3D::PolyEllipseXStartUp, p0, dir2, r, a,
                      "PolyEllipseXStartUp(p0,dir2,r,a,v,EllipseEllement)", __LINE__);
}

bool STREAM3D::PolyEllipseY(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) {
  return EllipseChain(&STREAM3D::PolyEllipseYStartUp, p0, dir2, r, a,
                      "PolyEllipseYStartUp(p0,dir2,r,a,v,EllipseEllement)", __LINE__);
}

bool STREAM3D::PolyEllipseZ(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) {
  return EllipseChain(&STREAM3D::PolyEllipseZStartUp, p0, dir2, r, a,
                      "PolyEllipseZStartUp(p0,dir2,r,a,v,EllipseEllement)", __LINE__);
}

// Each component of r is the radius of a separate circle about that axis, and 0 leaves the circle
// out. The starting directions are perpendicular to their axes; one along the axis would not move
// when turned. The results of the ellipses do not reach the return value.
bool STREAM3D::PolyCircle(vctr3 p0, vctr3 r) {
  if (IsDrawable(kAnyWindow) == 0) return false;
  if (r.x != 0) PolyEllipseX(p0, vctr3(0, 1, 0), r.x, 1.0);
  if (r.y != 0) PolyEllipseY(p0, vctr3(1, 0, 0), r.y, 1.0);
  if (r.z != 0) PolyEllipseZ(p0, vctr3(1, 0, 0), r.z, 1.0);
  return true;
}

// Writes p[0] and p[1] for a non-zero r.x, and p[2] and p[3] for a non-zero r.y, so p needs room
// for four points. A pair whose radius is 0 keeps its old contents.
bool STREAM3D::PolyCircleStartUp(vctr3& p0, const vctr3& r, vctr3* p) {
  if (IsDrawable(kAnyWindow) == 0) return false;
  const vctr3 R(std::fabs(r.x), std::fabs(r.y), std::fabs(r.z));
  const vctr3 D = p0 - GetEye();
  const double dist = D.norm(true);
  // A centre on the eye has no direction to be seen from: nothing to draw.
  if (dist == 0) return false;
  // The sine of the angle at which the eye sees the centre above or below itself. With D.y -3 and
  // dist 5 it is -0.6, so an R.y of 10 puts p[2] 10 along x and 6 down, and p[3] opposite.
  const double k = D.y / dist;
  if (R.x != 0) {
    p[0] = vctr3(p0.x + R.x, p0.y + R.x, p0.z, 1);
    p[1] = vctr3(p0.x - R.x, p0.y - R.x, p0.z, 1);
  }
  if (R.y != 0) {
    p[2] = vctr3(p0.x + R.y, p0.y + k * R.y, p0.z, 1);
    p[3] = vctr3(p0.x - R.y, p0.y - k * R.y, p0.z, 1);
  }
  return true;
}

// Builds each point in the ring's own plane and then carries it into world coordinates with one
// matrix shared by the whole ring.
bool STREAM3D::PolyEllipseExStartUp(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r,
                                    const double& a, vctr3* v, bool CIRCLE, const int& ele, int) {
  if (ele < 1) return true;
  const matrix44 M = RingMatrix(p0, dir, dir2, CIRCLE);
  for (int i = 0; i < ele; ++i) {
    RingLocalPoint(v[i], r, a, CIRCLE, i, ele);
    v[i] = v[i] * M;
  }
  return true;
}

// Draws a closed drum centred on p0 with its axis along dir. An ele of 0 or less selects the
// renderer's EllipseEllement.
bool STREAM3D::PolyDrum(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                        const double& height, bool CIRCLE, int ele) {
  bool result = true;
  if (ele <= 0) ele = EllipseEllement;
  PPTR<vctr3> v1("ogl\\stream3dDisplay::PolyDrum,v1");
  PPTR<vctr3> v2("ogl\\stream3dDisplay::PolyDrum,v2");
  v1.Set(new (std::nothrow) vctr3[ele], static_cast<unsigned>(ele));
  v1.Get();
  v2.Set(new (std::nothrow) vctr3[ele], static_cast<unsigned>(ele));
  v2.Get();
  const vctr3 u = dir.one(true);
  // The ends lie half the height to either side of p0: a height of 10 puts p1 5 units back along
  // dir and p2 5 units forward.
  const vctr3 p1 = p0 - u * (height / 2);
  const vctr3 p2 = p0 + u * (height / 2);
  if (v1.Valid() && !PolyEllipseExStartUp(p1, dir, dir2, r, a, v1.GetRaw(), CIRCLE, ele, 0)) {
    HARLIC_REPORT(0, kSrc, "PolyEllipseExStartUp(p1.v(),dir,dir2,r,a,v1.get(),CIRCLE,ele)");
    result = false;
  }
  if (v2.Valid() && !PolyEllipseExStartUp(p2, dir, dir2, r, a, v2.GetRaw(), CIRCLE, ele, 0)) {
    HARLIC_REPORT(0, kSrc, "PolyEllipseExStartUp(p2.v(),dir,dir2,r,a,v2.get(),CIRCLE,ele)");
    result = false;
  }
  if (!CheckColor()) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "CheckColor()");
    result = false;
  }
  // A failed ring or colour check leaves the drum undrawn, but control still reaches the deletes
  // at the end.
  if (result && v1.Valid() && v2.Valid() && _PtMudGl) {
    const vctr3* a1 = v1.GetRaw();
    const vctr3* a2 = v2.GetRaw();
    for (int i = 0; i < ele; ++i) {
      // The remainder closes the wall: with 8 elements, i = 7 pairs with j = 0.
      const int j = (i + 1) % ele;
      // The normals point outward from the axis and serve both rings, since these differ just by a
      // shift along it. They have length other than 1, which GL_NORMALIZE, enabled in
      // InitLighting, evens out.
      const vctr3 nA = a1[i] - p1, nB = a1[j] - p1;
      GL_.glBegin(GL_POLYGON);
      Vertex(nA, a1[i]);
      Vertex(nB, a1[j]);
      Vertex(nB, a2[j]);
      Vertex(nA, a2[i]);
      Vertex(nA, a1[i]);
      GL_.glEnd();
    }
    const vctr3 down = (p1 - p0).one(true);
    GL_.glBegin(GL_POLYGON);
    // The lower ring is walked backwards so that, seen from outside the drum, both caps wind the
    // same way.
    for (int i = ele - 1; i >= 0; --i) Vertex(down, a1[i]);
    Vertex(down, a1[ele - 1]);
    GL_.glEnd();
    const vctr3 up = (p0 - p1).one(true);
    GL_.glBegin(GL_POLYGON);
    for (int i = 0; i < ele; ++i) Vertex(up, a2[i]);
    Vertex(up, a2[0]);
    GL_.glEnd();
  } else if (result) {
    result = false;
  }
  if (v1.Valid()) v1.Delete();
  if (v2.Valid()) v2.Delete();
  return result;
}
