// vctr3: a homogeneous 3-D vector (x, y, z, t). Points carry t = 1; axes taken
// from a matrix carry the matrix's own fourth column (0 for a rigid frame), so
// that they turn with a frame without being moved by it.
#pragma once

#include <bit>
#include <cmath>
#include <iosfwd>
#include <string>

class vctr3 {
 public:
  double x, y, z;
  // The homogeneous component; some callers know it as w.
  union {
    double t;
    double w;
  };

  constexpr vctr3() : x(1), y(0), z(0), t(1) {}
  constexpr vctr3(double x_, double y_, double z_, double t_ = 1) : x(x_), y(y_), z(z_), t(t_) {}

  vctr3& init(const vctr3& v) {
    x = v.x;
    y = v.y;
    z = v.z;
    t = v.t;
    return *this;
  }
  vctr3& v() { return *this; }
  const vctr3& v() const { return *this; }

  // Length of (x, y, z); the flag is kept for the callers' form.
  double norm(bool = true) const { return std::sqrt(x * x + y * y + z * z); }
  // Unit vector of (x, y, z) with t = 1; the zero vector stays zero.
  vctr3 one(bool = true) const {
    double n = norm();
    if (n == 0 || !std::isfinite(n)) return vctr3(0, 0, 0, 1);
    return vctr3(x / n, y / n, z / n, 1);
  }
  // Angle from +y and angle about y from +x toward +z, in radians, so that
  // v = |v| (sin sita cos alpha, cos sita, sin sita sin alpha).
  double sita(int = 1, int = 1) const { return std::atan2(std::hypot(x, z), y); }
  double alpha(int = 1) const { return (x == 0 && z == 0) ? 0.0 : std::atan2(z, x); }

  vctr3& operator+=(const vctr3& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  vctr3& operator-=(const vctr3& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  vctr3& operator*=(double k) {
    x *= k;
    y *= k;
    z *= k;
    return *this;
  }
  vctr3& operator/=(double k) {
    x /= k;
    y /= k;
    z /= k;
    return *this;
  }
};

// Kinds of vector the callers keep apart by name only (centres, directions).
class vctra : public vctr3 {
 public:
  using vctr3::vctr3;
  constexpr vctra() = default;
  constexpr vctra(const vctr3& v) : vctr3(v) {}
};

class vctri : public vctr3 {
 public:
  using vctr3::vctr3;
  constexpr vctri() = default;
  constexpr vctri(const vctr3& v) : vctr3(v) {}
};

// Sums and differences are points: t = 1. Scaling keeps t.
inline vctr3 operator+(const vctr3& a, const vctr3& b) { return vctr3(a.x + b.x, a.y + b.y, a.z + b.z, 1); }
inline vctr3 operator-(const vctr3& a, const vctr3& b) { return vctr3(a.x - b.x, a.y - b.y, a.z - b.z, 1); }
inline vctr3 operator-(const vctr3& a) { return vctr3(-a.x, -a.y, -a.z, a.t); }
inline vctr3 operator*(const vctr3& a, double k) { return vctr3(a.x * k, a.y * k, a.z * k, a.t); }
inline vctr3 operator*(double k, const vctr3& a) { return a * k; }
inline vctr3 operator/(const vctr3& a, double k) { return vctr3(a.x / k, a.y / k, a.z / k, a.t); }
// Dot product of (x, y, z).
inline double operator*(const vctr3& a, const vctr3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline bool operator==(const vctr3& a, const vctr3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool operator!=(const vctr3& a, const vctr3& b) { return !(a == b); }
// The same four numbers bit for bit (the caches of frames compare so: a NaN
// is itself, and -0 is not 0).
inline bool SameBits(const vctr3& a, const vctr3& b) {
  auto bits = [](double v) { return std::bit_cast<unsigned long long>(v); };
  return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z) && bits(a.t) == bits(b.t);
}
// Cross product a x b, t = 1.
inline vctr3 exmul(const vctr3& a, const vctr3& b) {
  return vctr3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 1);
}

// Text: x, y, z and t separated by tabs, each number in its shortest form
// that reads back exactly. The reader takes the next four numbers.
std::ostream& operator<<(std::ostream& out, const vctr3& v);
std::istream& operator>>(std::istream& in, vctr3& v);
// Short text for the screen: "(x, y, z)".
std::string vtoa(const vctr3& v);
