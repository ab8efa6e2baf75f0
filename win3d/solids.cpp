/*
 * Turns sizes, axes and end points into the eight corners that get drawn. Box works its corners
 * out on each InitCorner call, so later changes of size, mode or placement show up at the next
 * call. Piller stores its corners when Init runs, so writing p1, p2 or width afterwards does not
 * move them. HighSpeedPiller copies those stored corners, and HighSpeedCube fills them in
 * directly.
 */
#include "win3d/solids.h"

Box::Box(const PColor& c) : PColor(c) { init(); }

Box::Box(const PColor& c, const vctr3& s) : PColor(c) {
  init();
  SetSize(s);
}

Box::Box(const PColor& c, const double& x, const double& y, const double& z) : PColor(c) {
  init();
  SetSize(x, y, z);
}

void Box::init() {
  mode = 0;
  size = vctr3(1, 1, 1);
  xaxis = vctr3(1, 0, 0);
  yaxis = vctr3(0, 1, 0);
  zaxis = vctr3(0, 0, 1);
}

vctr3 Box::SetSize(const vctr3& s) { return size = s; }

vctr3 Box::SetSize(const double& x, const double& y, const double& z) { return SetSize(vctr3(x, y, z)); }

void Box::InitCorner(vctr3* c) {
  // An unknown mode leaves the caller's array untouched.
  if (mode < 0 || mode > 2) return;
  const vctr3 X = xaxis * size.x, Y = yaxis * size.y, Z = zaxis * size.z;
  for (int k = 0; k < 8; ++k) {
    // Side factors: centred boxes reach half an edge either way; spanning
    // boxes start at the origin on the minus sides and the first end.
    double fa, fb, fe;
    // With size.x = 4, the a side lies at 2 or -2 in mode 0, at 4 or 0 in mode 1, and at -4 or 0
    // in mode 2.
    if (mode == 0) {
      fa = (k & 2) ? -0.5 : 0.5;
      fb = (k & 1) ? -0.5 : 0.5;
      fe = (k & 4) ? 0.5 : -0.5;
    } else {
      const double s = mode == 1 ? 1.0 : -1.0;
      fa = (k & 2) ? 0.0 : s;
      fb = (k & 1) ? 0.0 : s;
      fe = (k & 4) ? s : 0.0;
    }
    c[k] = vctr3(X.x * fa + Y.x * fb + Z.x * fe, X.y * fa + Y.y * fb + Z.y * fe, X.z * fa + Y.z * fb + Z.z * fe, 1);
  }
  const matrix44 M = Get();
  for (int k = 0; k < 8; ++k) c[k] = c[k] * M;
}

Piller::Piller(const PColor& c) : PColor(c) { Init(vctr3(1, 0, 0), vctr3(0, 0, 0), vctr3(0, 0, 1), 0); }

Piller::Piller(const PColor& c, const vctr3& a, const vctr3& b) : PColor(c) { Init(a, b, vctr3(0, 0, 1), 0); }

Piller::Piller(const PColor& c, const vctr3& a, const vctr3& b, const vctr3& d, const double& w) : PColor(c) {
  Init(a, b, d, w);
}

namespace {

vctr3 UnitOrZero(const vctr3& v) {
  double n = v.norm(true);
  // A zero vector has no direction and stays zero, which avoids dividing by 0.
  return n != 0 ? vctr3(v.x / n, v.y / n, v.z / n, 1) : vctr3(0, 0, 0, 1);
}

}  // namespace

void Piller::Init(const vctr3& a, const vctr3& b, const vctr3& d, const double& w) {
  p1 = a;
  p2 = b;
  width = w;
  dir = d;
  const vctr3 o = p2 - p1;
  // Ends 50 apart give a width of 5. Corners lie that far to either side of the axis, so the
  // section is 10 across.
  if (width == 0) width = 0.1 * o.norm(true);
  const vctr3 T = UnitOrZero(DPline(o, dir));
  // V is built from T, so a zero T makes V zero too and the corners collapse onto the two end
  // points.
  const vctr3 V = UnitOrZero(exmul(o, T));
  for (int k = 0; k < 8; ++k) {
    vctr3 p = (k & 4) ? p2 : p1;
    p += ((k & 2) ? -T : T) * width;
    p += ((k & 1) ? -V : V) * width;
    corner[k] = vctr3(p.x, p.y, p.z, 1);
  }
}

HighSpeedPiller::HighSpeedPiller(Piller p) : Piller(static_cast<const PColor&>(p)) {
  width = p.width;
  p1 = p.p1;
  p2 = p.p2;
  for (int k = 0; k < 8; ++k) corner[k] = p.corner[k];
}

HighSpeedCube::HighSpeedCube(const PColor& c, const vctr3& centre, const vctr3& s) : HighSpeedPiller(c) {
  // The cube reuses the pillar's fields: p1 is the centre and p2 holds the half sizes, not a
  // second end point.
  p1 = centre;
  p2 = s / 2;
  width = 0;
  for (int k = 0; k < 8; ++k) {
    corner[k] = vctr3(centre.x + ((k & 4) ? -p2.x : p2.x), centre.y + ((k & 2) ? -p2.y : p2.y),
                      centre.z + ((k & 1) ? -p2.z : p2.z), 1);
  }
}
