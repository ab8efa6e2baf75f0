/*
 * Converts directions between angle pairs and frames, and works on planes and view coordinates.
 * The pitch and roll functions all end in v2pr, so its choice of range holds for each of them.
 * Degenerate input is caught before a division and gives a defined result.
 */
#include "vector/geometry.h"

#include <cmath>
#include <numbers>


void v2sa(const vctr3& v, double& s, double& a) {
  s = v.sita(1, 1);
  a = v.alpha(1);
}

matrix44 ArcPolorMatrix(const vctr3& v, int, int) {
  double s, a;
  v2sa(v, s, a);
  return Ty(a) * Tz(s);
}

void v2pr(const vctr3& v, double& pitch, double& roll) {
  // Roll turns the link's plane about x; pitch then lies in that plane.
  if (v.y != 0)
    roll = std::atan(v.z / v.y);
  else
    roll = v.z > 0 ? std::numbers::pi / 2 : (v.z < 0 ? -std::numbers::pi / 2 : 0.0);
  // Because roll covers only half a turn, the sign of pitch carries the rest: (0, -1, 0) gives
  // roll 0 and pitch -pi/2.
  pitch = std::atan2(v.y * std::cos(roll) + v.z * std::sin(roll), v.x);
}

void sc2pr(double sinS, double cosS, double sinA, double cosA, double& pitch, double& roll) {
  v2pr(vctr3(sinS * cosA, cosS, sinS * sinA), pitch, roll);
}

void sa2pr(const double& s, const double& a, double& pitch, double& roll) {
  sc2pr(std::sin(s), std::cos(s), std::sin(a), std::cos(a), pitch, roll);
}

double Cut_Base_PRY_Yaw(matrix44& M) {
  const double xx = M.m[0][0], xz = M.m[0][2];
  const double yaw = (xx == 0 && xz == 0) ? 0.0 : std::atan2(xz, xx);
  // This turn brings the x axis to z = 0: an axis of (0, 0, 1) has yaw pi/2 and becomes (1, 0, 0).
  // Yaw is taken first because M is overwritten here.
  M = rot(M) * Ty(yaw);
  return yaw;
}

vctr3 DPline(const vctr3& o, const vctr3& v) {
  const double oo = o * o;
  if (oo == 0 || !std::isfinite(oo)) return vctr3(v.x, v.y, v.z, 1);
  return v - o * ((o * v) / oo);
}

vctr3 polypoint(const vctr3& a, const vctr3& b, const vctr3& c, const vctr3& p) {
  const vctr3 n = exmul(b - a, c - a);
  if (n.y == 0 || !std::isfinite(n.y)) return p;
  vctr3 r = p;
  r.y = a.y - (n.x * (p.x - a.x) + n.z * (p.z - a.z)) / n.y;
  return r;
}

// d_ is computed from normal_, which works because normal_ is declared first and so is initialised
// first.
plate::plate(const vctr3& a, const vctr3& b, const vctr3& c)
    : normal_(exmul(b - a, c - a).one()), d_(normal_ * a) {}

double plate::Distance(const vctr3& p) const { return normal_ * p - d_; }

bool plate::GetCross(const vctr3& p, const vctr3& q) const {
  // With a zero normal both distances would be 0 and every segment would seem to meet the plane.
  if (normal_.norm() == 0) return false;
  const double dp = Distance(p), dq = Distance(q);
  return (dp <= 0 && dq >= 0) || (dp >= 0 && dq <= 0);
}

int clipping(vctr3& p, vctr3& q, const double& d) {
  const bool pin = p.z >= d, qin = q.z >= d;
  if (pin && qin) return 1;
  if (!pin && !qin) return 0;
  vctr3& out = pin ? q : p;
  const vctr3& in = pin ? p : q;
  // One end is at or beyond d and the other before it, so the divisor is above 0. With d = 1,
  // out.z = 0 and in.z = 4, k is 0.25.
  const double k = (d - out.z) / (in.z - out.z);
  out.x += (in.x - out.x) * k;
  out.y += (in.y - out.y) * k;
  out.z = d;
  return 1;
}

double Tot(vctr3& v, const double& d) {
  if (v.z == 0) return 0;
  const double s = d / v.z;
  const double x = v.x * s, y = v.y * s;
  // Checked on local values, so v is still untouched when the step is refused.
  if (!std::isfinite(s) || !std::isfinite(x) || !std::isfinite(y)) return 0;
  v.x = x;
  v.y = y;
  v.z = d;
  return s;
}
