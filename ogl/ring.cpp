#include "ogl/ring.h"

#include <cmath>

namespace {
constexpr double kFullTurn = 6.283185307;
}

matrix44 RingMatrix(const vctr3& p0, const vctr3& dir, const vctr3& dir2, bool circle) {
  double s, a;
  v2sa(dir, s, a);
  // The inverse of ArcPolorMatrix(dir): the pole (local y) onto dir.
  const matrix44 pole = Tz(-s) * Ty(-a);
  const matrix44 place = pole * Tdp(p0.x, p0.y, p0.z, 1.0);
  if (circle) return place;
  // Turn local x onto dir2 as seen in the frame whose pole is dir (no turn
  // when dir2 lies along dir).
  const vctr3 u = dir2 * ArcPolorMatrix(dir, 1, 1);
  const double twist = (u.x == 0 && u.z == 0) ? 0.0 : -std::atan2(u.z, u.x);
  return Ty(twist) * place;
}

void RingLocalPoint(vctr3& v, const double& r, const double& a, bool circle, int i, int ele) {
  const double angle = i * (kFullTurn / ele);
  v.x = r * std::cos(angle);
  v.y = 0;
  v.z = circle ? -r * std::sin(angle) : -r * std::sin(angle) * a;
}
