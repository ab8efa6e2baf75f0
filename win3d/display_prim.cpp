// Display: projection through the camera, clipping at the projection plane,
// and the line and curve primitives. A shape is accepted or refused as a
// whole by one representative point; refusals happen every frame for shapes
// behind the eye, so they are recorded without a box.
#include <climits>
#include <cmath>
#include <memory>
#include <new>

#include "diagnostics/harlic.h"
#include "win3d/display.h"
#include "ogl/ring.h"

namespace {

constexpr const char* kSrc = "win3d\\display";
constexpr double kTurn = 6.283185307;
// GDI coordinates are 27-bit: larger values are clamped to the edge.
constexpr double kDeviceLimit = 134217727.0;

#define QUIET(text) HarlicReportAt(DBGBOX_NOBOX, kSrc, __LINE__, (text))

}  // namespace

int ToDeviceInt(double v) {
  // Converting NaN or an out-of-range double to int is undefined, so both are caught first; NaN
  // needs its own test because the two comparisons below are false for it. 1e12 becomes 134217727
  // and -3.7 becomes -3.
  if (std::isnan(v)) return 0;
  if (v > kDeviceLimit) return static_cast<int>(kDeviceLimit);
  if (v < -kDeviceLimit) return -static_cast<int>(kDeviceLimit);
  return static_cast<int>(v);
}

bool Display::LineXY(double x0, double y0, double x1, double y1) {
  // An undrawable point is left out like a clipped one.
  if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return true;
  return Line(TPoint(ToDeviceInt(x0), ToDeviceInt(y0)), TPoint(ToDeviceInt(x1), ToDeviceInt(y1)));
}

bool Display::EllipseXY(double l, double t, double r, double b) {
  // ToDeviceInt would turn a NaN into 0 and stretch the ellipse to the axis, so such a shape is
  // left out and counts as drawn.
  if (std::isnan(l) || std::isnan(t) || std::isnan(r) || std::isnan(b)) return true;
  return ::Ellipse(GetHDC(), ToDeviceInt(l), ToDeviceInt(t), ToDeviceInt(r), ToDeviceInt(b));
}

// Draws the outline as separate lines, so no brush fills the inside. With n = 4 the edges are 0-1,
// 1-2, 2-3 and the closing 3-0, whose result alone is returned. n must be at least 1, as v[n - 1]
// is read without a test.
bool Display::Polygon(const vctr3* v, int n) {
  for (int i = 0; i + 1 < n; ++i) LineXY(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y);
  return LineXY(v[n - 1].x, v[n - 1].y, v[0].x, v[0].y);
}

bool Display::Line(const TPoint& p0, const TPoint& p1) {
  ::MoveToEx(GetHDC(), p0.x, p0.y, nullptr);
  return ::LineTo(GetHDC(), p1.x, p1.y);
}

bool Display::Clipping(vctr3& p) {
  if (!Ready()) return false;
  // A point exactly on the plane is kept. A refused one is marked with t = 0.
  if (p.z < hScr) {
    p.t = 0;
    return false;
  }
  return true;
}

bool Display::Clipping(vctr3& p0, vctr3& p1) { return clipping(p0, p1, hScr) != 0; }

bool Display::PolyLineStartUp(vctr3& p0, vctr3& p1) {
  // Before the display is ready, and in OpenGL mode, the points pass through untouched and count
  // as accepted.
  if (!Ready() || IsOpenGL()) return true;
  p0 = p0 * Mx;
  p1 = p1 * Mx;
  // Clipping compares view-space z with hScr, so it must follow the product with Mx and precede
  // Tot. An hScr of 0 skips the test.
  if (hScr != 0 && !Clipping(p0, p1)) {
    QUIET("Clipping(p0,p1)");
    return false;
  }
  Tot(p0, hScr);
  Tot(p1, hScr);
  return true;
}

bool Display::PolyLine(const vctr3& p0, const vctr3& p1) {
  vctr3 a = p0, b = p1;
  if (!PolyLineStartUp(a, b)) {
    QUIET("PolyLineStartUp(p0,p1)");
    return false;
  }
  if (!LineXY(a.x, a.y, b.x, b.y)) {
    QUIET("Line(TPoint(p0.x,p0.y),TPoint(p1.x,p1.y))");
    return false;
  }
  return true;
}

bool Display::Circle(const TPoint& p0, const double& r) {
  // The radius stays unrounded until the corners are formed: centre 100 and radius 7.5 give 107.5
  // and 92.5, cut to 107 and 92.
  return EllipseXY(p0.x + r, p0.y + r, p0.x - r, p0.y - r);
}

bool Display::PolyCircleStartUp(vctr3& p0, double& r) {
  if (!Ready()) return true;
  p0 = p0 * Mx;
  if (hScr != 0 && !Clipping(p0)) {
    QUIET("Clipping(p0)");
    return false;
  }
  // Tot returns a scale factor as well as changing the point; using that one factor for the radius
  // draws a circle facing the viewer.
  r *= Tot(p0, hScr);
  return true;
}

bool Display::PolyCircle(const vctr3& p0, const double& r) {
  if (IsOpenGL()) {
    const vctr3 _p0 = p0;
    if (!PolyEllipseX(_p0, vctr3(1, 0, 0), r, 1.0)) {
      QUIET("PolyEllipseX(_p0,vctr3(1,0,0),r,1.0)");
      return false;
    }
    return true;
  }
  vctr3 c = p0;
  double buf = r;
  if (!PolyCircleStartUp(c, buf)) {
    QUIET("PolyCircleStartUp(p0,buf)");
    return false;
  }
  // The centre is rounded before Circle sees it, which would hide a NaN, so it is tested here.
  if (std::isnan(c.x) || std::isnan(c.y)) return true;
  if (!Circle(TPoint(ToDeviceInt(c.x), ToDeviceInt(c.y)), buf)) {
    QUIET("Circle(TPoint(p0.x,p0.y),buf)");
    return false;
  }
  return true;
}

// Axis 0, 1, 2: the ellipse lies in the plane normal to x, y or z; OpenGL
// hands over to the renderer.
bool Display::GdiAxisStartUp(int axis, const vctr3& p0, const vctr3& dir2, const double& r, const double& a,
                             vctr3* v, const int& ele) {
  if (IsOpenGL()) {
    static const char* const glTexts[] = {"STREAM3D::PolyEllipseXStartUp(_p0,_dir2,r,a,v,ele)",
                                          "STREAM3D::PolyEllipseYStartUp(_p0,_dir2,r,a,v,ele)",
                                          "STREAM3D::PolyEllipseZStartUp(_p0,_dir2,_r,a,v,ele)"};
    const bool ok = axis == 0   ? STREAM3D::PolyEllipseXStartUp(p0, dir2, r, a, v, ele)
                    : axis == 1 ? STREAM3D::PolyEllipseYStartUp(p0, dir2, r, a, v, ele)
                                : STREAM3D::PolyEllipseZStartUp(p0, dir2, r, a, v, ele);
    if (!ok) QUIET(glTexts[axis]);
    return ok;
  }
  if (!Ready()) return true;
  if (ele < 1 || !v) return false;
  const double step = kTurn / ele;
  // The centre is transformed just for the test; the points below are not clipped one by one, so
  // an ellipse reaching across the plane is still drawn whole.
  vctr3 c = p0 * Mx;
  if (hScr != 0 && !Clipping(c)) {
    QUIET("Clipping(p0)");
    return false;
  }
  vctr3 d = dir2;
  (axis == 0 ? d.x : axis == 1 ? d.y : d.z) = 0;
  // With the part along the axis removed, a dir2 parallel to the axis leaves length 0 and no
  // starting ray, so the ellipse is refused before the division.
  const double len = d.norm(true);
  if (len == 0 || std::isnan(len)) return false;
  d = d / len * r;
  double angle = 0;
  for (int i = 0; i < ele; ++i, angle += step) {
    // Turns the first ray round the axis, then scales one coordinate by a. For axis 2 with dir2
    // (1, 0, 0), r = 10, a = 0.5 and ele = 4, the offsets are 10 and -10 along x and 5 and -5
    // along y.
    vctr3 e = d * (axis == 0 ? Tx(angle) : axis == 1 ? Ty(angle) : Tz(angle));
    (axis == 1 ? e.z : e.y) *= a;
    vctr3 q = p0 + e;
    // t must be 1 for the matrix's bottom row, the translation, to count in full.
    q.t = 1;
    q = q * Mx;
    Tot(q, hScr);
    v[i] = q;
  }
  return true;
}

bool Display::PolyEllipseXStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                  const int& ele) {
  return GdiAxisStartUp(0, p0, dir2, r, a, v, ele);
}

bool Display::PolyEllipseYStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                  const int& ele) {
  return GdiAxisStartUp(1, p0, dir2, r, a, v, ele);
}

bool Display::PolyEllipseZStartUp(const vctr3& p0, const vctr3& dir2, const double& r, const double& a, vctr3* v,
                                  const int& ele) {
  return GdiAxisStartUp(2, p0, dir2, r, a, v, ele);
}

bool Display::AxisEllipse(int axis, const vctr3& p0, const vctr3& dir2, const double& r, const double& a) {
  static const char* const glTexts[] = {"STREAM3D::PolyEllipseX(p0,dir2,r,a)", "STREAM3D::PolyEllipseY(p0,dir2,r,a)",
                                        "STREAM3D::PolyEllipseZ(p0,dir2,r,a)"};
  if (IsOpenGL()) {
    const bool ok = axis == 0   ? STREAM3D::PolyEllipseX(p0, dir2, r, a)
                    : axis == 1 ? STREAM3D::PolyEllipseY(p0, dir2, r, a)
                                : STREAM3D::PolyEllipseZ(p0, dir2, r, a);
    if (!ok) QUIET(glTexts[axis]);
    return ok;
  }
  if (!Ready()) return true;
  const int n = EllipseEllement;
  if (n < 1) return true;
  std::unique_ptr<vctr3[]> v(new (std::nothrow) vctr3[n]);
  if (!v) {
    HARLIC_REPORT(0, kSrc, "v");
    return false;
  }
  const bool accepted = axis == 0   ? PolyEllipseXStartUp(p0, dir2, r, a, v.get(), n)
                        : axis == 1 ? PolyEllipseYStartUp(p0, dir2, r, a, v.get(), n)
                                    : PolyEllipseZStartUp(p0, dir2, r, a, v.get(), n);
  // A refused shape has been recorded already and counts as success here, unlike in PolyEllipseEx.
  if (!accepted) return true;
  if (!Polygon(v.get(), n)) {
    QUIET("Line(TPoint(v[i].x,v[i].y),TPoint(v[0].x,v[0].y))");
    return false;
  }
  return true;
}

bool Display::PolyEllipseX(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) {
  return AxisEllipse(0, p0, dir2, r, a);
}
bool Display::PolyEllipseY(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) {
  return AxisEllipse(1, p0, dir2, r, a);
}
bool Display::PolyEllipseZ(const vctr3& p0, const vctr3& dir2, const double& r, const double& a) {
  return AxisEllipse(2, p0, dir2, r, a);
}

// Shows an ellipsoid with half-axes s as three ellipses round p0. For s = (2, 3, 4) the one normal
// to x gets radius 4 and ratio 0.75, and since the ratio acts on y, it reaches 3 in y and 4 in z.
bool Display::PolyRice(vctr3 p0, vctr3 s) {
  if (!Ready()) return false;
  // A zero radius has nothing to show (and no finite ratio).
  if (s.y != 0 && s.z != 0) PolyEllipseX(p0, vctr3(0, 1, 0), s.z, s.y / s.z);
  // The other two take s.x as radius and divide by it, so both are left out when it is 0.
  if (s.x != 0) {
    PolyEllipseY(p0, vctr3(1, 0, 0), s.x, s.z / s.x);
    PolyEllipseZ(p0, vctr3(1, 0, 0), s.x, s.y / s.x);
  }
  return true;
}

bool Display::PolyCircleStartUp(vctr3& p0, const vctr3& r, vctr3* p) {
  if (IsOpenGL()) {
    if (!STREAM3D::PolyCircleStartUp(p0, r, p)) {
      QUIET("STREAM3D::PolyCircleStartUp(p0,_r,p)");
      return false;
    }
    return true;
  }
  if (!Ready()) return true;
  // Kept because p0 is about to be overwritten, while the tilt below is measured in world space.
  const vctr3 world = p0;
  vctr3 rr = r;
  bool ok = true;
  p0 = p0 * Mx;
  if (hScr != 0 && !Clipping(p0)) {
    QUIET("Clipping(p0)");
    ok = false;
  } else {
    const double s = Tot(p0, hScr);
    rr = rr * s;
  }
  rr = vctr3(std::fabs(rr.x), std::fabs(rr.y), std::fabs(rr.z));
  const vctr3 eye = GetEye();
  const double dist = (world - eye).norm(true);
  // Flattening of a horizontal circle as seen from the eye: with the eye 3 above the centre and 5
  // away, k is -0.6, so the ellipse is 0.6 times as high as wide, and from equal height it is a
  // flat line. The sign merely swaps the two corners.
  const double k = dist > 0 ? (world.y - eye.y) / dist : 0.0;
  if (rr.x != 0) {
    p[0] = vctr3(p0.x + rr.x, p0.y + rr.x, p0.z, 1);
    p[1] = vctr3(p0.x - rr.x, p0.y - rr.x, p0.z, 1);
  }
  if (rr.y != 0) {
    p[2] = vctr3(p0.x + rr.y, p0.y + rr.y * k, p0.z, 1);
    p[3] = vctr3(p0.x - rr.y, p0.y - rr.y * k, p0.z, 1);
  }
  return ok;
}

bool Display::PolyCircle(vctr3 p0, vctr3 r) {
  if (IsOpenGL()) {
    if (!STREAM3D::PolyCircle(p0, r)) {
      QUIET("STREAM3D::PolyCircle(p0,r)");
      return false;
    }
    return true;
  }
  vctr3 p[6];
  if (!Display::PolyCircleStartUp(p0, r, p)) {
    QUIET("Display::PolyCircleStartUp(p0,r,(vctr3*)p)");
    return false;
  }
  static const char* const texts[] = {"Ellipse((int)p[0].x,(int)p[0].y,(int)p[1].x,(int)p[1].y)",
                                      "Ellipse((int)p[2].x,(int)p[2].y,(int)p[3].x,(int)p[3].y)",
                                      "Ellipse((int)p[4].x,(int)p[4].y,(int)p[5].x,(int)p[5].y)"};
  const double radii[3] = {r.x, r.y, r.z};
  // A hollow brush keeps each ellipse an outline; a filling brush would let a later one cover what
  // lies beneath it.
  HGDIOBJ oldBrush = ::SelectObject(GetHDC(), GetStockObject(NULL_BRUSH));
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    // PolyCircleStartUp sets no corners for a zero radius, so that pair must not be read.
    if (radii[i] == 0) continue;
    if (!EllipseXY(p[2 * i].x, p[2 * i].y, p[2 * i + 1].x, p[2 * i + 1].y)) {
      QUIET(texts[i]);
      ok = false;
    }
  }
  if (oldBrush) ::SelectObject(GetHDC(), oldBrush);
  return ok;
}

bool Display::PolyEllipseExStartUp(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r,
                                   const double& a, vctr3* v, bool CIRCLE, const int& ele, int oglflag) {
  if (!Ready()) return true;
  if (IsOpenGL()) {
    if (!STREAM3D::PolyEllipseExStartUp(p0, dir, dir2, r, a, v, CIRCLE, ele, oglflag)) {
      QUIET("STREAM3D::PolyEllipseExStartUp(p0,dir,dir2,r,a,v,CIRCLE,ele,oglflag)");
      return false;
    }
    return true;
  }
  if (ele < 1 || !v) return false;
  vctr3 c = p0 * Mx;
  if (hScr != 0 && !Clipping(c)) {
    QUIET("Clipping(p0_buf)");
    return false;
  }
  // The same ring placement as the OpenGL road, so both draw one picture.
  const matrix44 M = RingMatrix(p0, dir, dir2, CIRCLE) * Mx;
  for (int i = 0; i < ele; ++i) {
    vctr3 q(0, 0, 0, v[i].t);
    RingLocalPoint(q, r, a, CIRCLE, i, ele);
    q = q * M;
    Tot(q, hScr);
    v[i] = q;
  }
  return true;
}

bool Display::PolyEllipseEx(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                            bool CIRCLE) {
  if (!Ready()) return true;
  const int n = EllipseEllement;
  if (n < 1) return true;
  std::unique_ptr<vctr3[]> v(new (std::nothrow) vctr3[n]);
  if (!v) {
    HARLIC_REPORT(0, kSrc, "v");
    return false;
  }
  if (!PolyEllipseExStartUp(p0, dir, dir2, r, a, v.get(), CIRCLE, n, 0)) {
    QUIET("PolyEllipseExStartUp(p0,dir,dir2,r,a,v,CIRCLE,EllipseEllement)");
    return false;
  }
  if (!Polygon(v.get(), n)) {
    QUIET("Line(TPoint(v[i].x,v[i].y),TPoint(v[0].x,v[0].y))");
    return false;
  }
  return true;
}

bool Display::PolyDrum(const vctr3& p0, const vctr3& dir, const vctr3& dir2, const double& r, const double& a,
                       const double& height, bool CIRCLE, int ele) {
  if (!Ready()) return true;
  if (IsOpenGL()) {
    if (!STREAM3D::PolyDrum(p0, dir, dir2, r, a, height, CIRCLE, ele)) {
      QUIET("STREAM3D::PolyDrum(p0,dir,dir2,r,a,height,CIRCLE,ele)");
      return false;
    }
    return true;
  }
  if (ele < 1) ele = EllipseEllement;
  if (ele < 1) return true;
  PPTR<vctr3> v1("win3d\\displayDisplay::PolyDrum,v1"), v2("win3d\\displayDisplay::PolyDrum,v2");
  v1.Set(new (std::nothrow) vctr3[ele], ele);
  v2.Set(new (std::nothrow) vctr3[ele], ele);
  const vctr3 u = dir.one(true);
  // The ends lie half the height either side of p0 along the unit direction: height 10 along z
  // puts them at -5 and +5 from p0, however long dir is.
  vctr3 p1 = p0 - u * (height / 2), p2 = p0 + u * (height / 2);
  bool ok = true;
  if (v1.Valid() && !PolyEllipseExStartUp(p1.v(), dir, dir2, r, a, v1.get(), CIRCLE, ele, 0)) {
    QUIET("PolyEllipseExStartUp(p1.v(),dir,dir2,r,a,v1.get(),CIRCLE,ele)");
    ok = false;
  }
  if (v2.Valid() && !PolyEllipseExStartUp(p2.v(), dir, dir2, r, a, v2.get(), CIRCLE, ele, 0)) {
    QUIET("PolyEllipseExStartUp(p2.v(),dir,dir2,r,a,v2.get(),CIRCLE,ele)");
    ok = false;
  }
  // One refused end drops the whole drum, since the side lines need both rings.
  if (ok && v1.Valid() && v2.Valid()) {
    const vctr3* a1 = v1.get();
    const vctr3* a2 = v2.get();
    // A pass draws one edge of either ring and the side line at i; the edges closing the rings and
    // the last side line follow. With ele = 12 that makes 36 lines.
    for (int i = 0; i + 1 < ele; ++i) {
      LineXY(a1[i].x, a1[i].y, a1[i + 1].x, a1[i + 1].y);
      LineXY(a2[i].x, a2[i].y, a2[i + 1].x, a2[i + 1].y);
      LineXY(a1[i].x, a1[i].y, a2[i].x, a2[i].y);
    }
    const int l = ele - 1;
    LineXY(a1[l].x, a1[l].y, a1[0].x, a1[0].y);
    LineXY(a2[l].x, a2[l].y, a2[0].x, a2[0].y);
    if (!LineXY(a1[l].x, a1[l].y, a2[l].x, a2[l].y)) {
      QUIET("Line(TPoint(v1.get()[i].x,v1.get()[i].y),TPoint(v2.get()[i].x,v2.get()[i].y))");
      ok = false;
    }
  }
  v1.Delete();
  v2.Delete();
  return ok;
}

bool Display::VectorsStartUp(vctr3* dst, vctr3* src, int n) {
  if (n < 1 || !dst || !src) return false;
  if (IsOpenGL()) {
    for (int i = 0; i < n; ++i) dst[i] = src[i];
    return true;
  }
  // The first point decides for the whole set; the others are projected without a clipping test.
  // Each source is read before its target is written, so dst and src may be the same array.
  vctr3 q = src[0] * Mx;
  if (hScr != 0 && !Clipping(q)) {
    QUIET("Clipping(p0_buf)");
    return false;
  }
  Tot(q, hScr);
  dst[0] = q;
  for (int i = 1; i < n; ++i) {
    dst[i] = src[i] * Mx;
    Tot(dst[i], hScr);
  }
  return true;
}

// Expects points already multiplied by Mx, as EngineGDI supplies them, and clips at the given d.
// Zero means nothing was drawn; otherwise the result of clipping is passed on.
int Display::clipp_and_draw(const vctr3& p0, const vctr3& p1, const double& d) {
  vctr3 a = p0, b = p1;
  const int n = clipping(a, b, d);
  if (!n) return 0;
  Tot(a, d);
  Tot(b, d);
  LineXY(a.x, a.y, b.x, b.y);
  return n;
}
