/*
 * Builds each frame operation from a free matrix function and hands it to the holder, which
 * multiplies or replaces its frame. The perspective class stores a view matrix this way and later
 * sends points through it before scaling them to the screen distance.
 */
#include "vector/transform.h"

#include <cmath>

#include "vector/geometry.h"

matrix44 rotary::Trx(const double& a) { return Mul(::Tx(a)); }
matrix44 rotary::Try(const double& a) { return Mul(::Ty(a)); }
matrix44 rotary::Trz(const double& a) { return Mul(::Tz(a)); }

matrix44 rotary::Ts(const double& x, const double& y, const double& z) {
  return Mul(matrix44(x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1));
}

matrix44 model::Tdp(const double& x, const double& y, const double& z) { return Mul(::Tdp(x, y, z, 1)); }

matrix44 model::Tdp(const double& x, const double& y, const double& z, const double& t) {
  return ::Tdp(x, y, z, t);
}

matrix44 pers::Tv(const vctr3& eye, const vctr3& look, const double& twist) {
  vctr3 f = (look - eye).one();
  // With the eye on the look point there is no direction to take, so +z stands in.
  if (f.norm() == 0) f = vctr3(0, 0, 1);
  vctr3 s = exmul(f, vctr3(0, 1, 0));
  // f has unit length, so this norm is the sine of its angle to the y axis. Near zero the side
  // vector would be noise, so z takes the place of up: looking straight down, the top of the
  // screen is world -z.
  if (s.norm() < 1e-12) s = exmul(f, vctr3(0, 0, f.y < 0 ? -1 : 1));
  s = s.one();
  const vctr3 u = exmul(s, f);
  // Side, up and forward stand in the columns because vectors multiply from the left; the bottom
  // row holds negative dot products, which bring the eye to the origin.
  matrix44 v(s.x, u.x, f.x, 0, s.y, u.y, f.y, 0, s.z, u.z, f.z, 0, -(s * eye), -(u * eye), -(f * eye), 1);
  // Applied last, so it turns about the line of sight.
  if (twist != 0) v *= ::Tz(twist);
  return Set(v);
}

double pers::setScreen(const double& d) { return hScr = d; }

vctr3 pers::Td(const vctr3& v) {
  // Goes through Get(), so a derived class that reports another frame is projected with that one.
  vctr3 r = v * Get();
  Tot(r, hScr);
  return r;
}
