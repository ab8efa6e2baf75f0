// matrix44: a 4 x 4 frame used with row vectors. A point p in frame M is p x M,
// in A x B the factor A acts first, and row 3 holds the translation.
#pragma once

#include <bit>
#include <cmath>
#include <iosfwd>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vector/vctr3.h"

class matrix44 {
 public:
  double m[4][4];

  // The identity.
  constexpr matrix44() : m{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}
  // Sixteen values, row by row.
  constexpr matrix44(double a00, double a01, double a02, double a03, double a10, double a11, double a12,
                     double a13, double a20, double a21, double a22, double a23, double a30, double a31,
                     double a32, double a33)
      : m{{a00, a01, a02, a03}, {a10, a11, a12, a13}, {a20, a21, a22, a23}, {a30, a31, a32, a33}} {}

  matrix44& Init(double a00, double a01, double a02, double a03, double a10, double a11, double a12, double a13,
                 double a20, double a21, double a22, double a23, double a30, double a31, double a32,
                 double a33) {
    *this = matrix44(a00, a01, a02, a03, a10, a11, a12, a13, a20, a21, a22, a23, a30, a31, a32, a33);
    return *this;
  }

  double* operator[](int row) { return m[row]; }
  const double* operator[](int row) const { return m[row]; }

  // Rows as vectors (t is the row's fourth value): the x, y and z axes and the
  // translation.
  vctr3 rotx() const { return row(0); }
  vctr3 roty() const { return row(1); }
  vctr3 rotz() const { return row(2); }
  vctr3 bottom() const { return row(3); }

  matrix44& operator*=(const matrix44& b);

 private:
  vctr3 row(int r) const { return vctr3(m[r][0], m[r][1], m[r][2], m[r][3]); }
};

// The row vector (x, y, z, t) times M; all four components of the product.
inline vctr3 operator*(const vctr3& p, const matrix44& M) {
  const double(*a)[4] = M.m;
#if defined(__SSE2__)
  // Two components at a time, each summed in the order written below.
  const __m128d x = _mm_set1_pd(p.x), y = _mm_set1_pd(p.y), z = _mm_set1_pd(p.z), t = _mm_set1_pd(p.t);
  __m128d lo = _mm_add_pd(_mm_mul_pd(x, _mm_loadu_pd(&a[0][0])), _mm_mul_pd(y, _mm_loadu_pd(&a[1][0])));
  __m128d hi = _mm_add_pd(_mm_mul_pd(x, _mm_loadu_pd(&a[0][2])), _mm_mul_pd(y, _mm_loadu_pd(&a[1][2])));
  lo = _mm_add_pd(_mm_add_pd(lo, _mm_mul_pd(z, _mm_loadu_pd(&a[2][0]))), _mm_mul_pd(t, _mm_loadu_pd(&a[3][0])));
  hi = _mm_add_pd(_mm_add_pd(hi, _mm_mul_pd(z, _mm_loadu_pd(&a[2][2]))), _mm_mul_pd(t, _mm_loadu_pd(&a[3][2])));
  double r[4];
  _mm_storeu_pd(&r[0], lo);
  _mm_storeu_pd(&r[2], hi);
  return vctr3(r[0], r[1], r[2], r[3]);
#else
  return vctr3(p.x * a[0][0] + p.y * a[1][0] + p.z * a[2][0] + p.t * a[3][0],
               p.x * a[0][1] + p.y * a[1][1] + p.z * a[2][1] + p.t * a[3][1],
               p.x * a[0][2] + p.y * a[1][2] + p.z * a[2][2] + p.t * a[3][2],
               p.x * a[0][3] + p.y * a[1][3] + p.z * a[2][3] + p.t * a[3][3]);
#endif
}

// out = A x B; out may be A or B. Written row by row, so that the chains can
// build their frames in place.
inline void MulInto(const matrix44& A, const matrix44& B, matrix44& out) {
#if defined(__SSE2__)
  // Two columns at a time, B held in registers: the chains multiply frames on
  // every tick. Each sum is formed in the order of the loop below, so the
  // values are the same to the bit.
  const __m128d b0l = _mm_loadu_pd(&B.m[0][0]), b0h = _mm_loadu_pd(&B.m[0][2]);
  const __m128d b1l = _mm_loadu_pd(&B.m[1][0]), b1h = _mm_loadu_pd(&B.m[1][2]);
  const __m128d b2l = _mm_loadu_pd(&B.m[2][0]), b2h = _mm_loadu_pd(&B.m[2][2]);
  const __m128d b3l = _mm_loadu_pd(&B.m[3][0]), b3h = _mm_loadu_pd(&B.m[3][2]);
  for (int i = 0; i < 4; ++i) {
    const __m128d a0 = _mm_set1_pd(A.m[i][0]), a1 = _mm_set1_pd(A.m[i][1]);
    const __m128d a2 = _mm_set1_pd(A.m[i][2]), a3 = _mm_set1_pd(A.m[i][3]);
    __m128d lo = _mm_add_pd(_mm_mul_pd(a0, b0l), _mm_mul_pd(a1, b1l));
    __m128d hi = _mm_add_pd(_mm_mul_pd(a0, b0h), _mm_mul_pd(a1, b1h));
    lo = _mm_add_pd(_mm_add_pd(lo, _mm_mul_pd(a2, b2l)), _mm_mul_pd(a3, b3l));
    hi = _mm_add_pd(_mm_add_pd(hi, _mm_mul_pd(a2, b2h)), _mm_mul_pd(a3, b3h));
    _mm_storeu_pd(&out.m[i][0], lo);
    _mm_storeu_pd(&out.m[i][2], hi);
  }
#else
  double r[4][4];
  for (int i = 0; i < 4; ++i) {
    const double a0 = A.m[i][0], a1 = A.m[i][1], a2 = A.m[i][2], a3 = A.m[i][3];
    for (int j = 0; j < 4; ++j) r[i][j] = a0 * B.m[0][j] + a1 * B.m[1][j] + a2 * B.m[2][j] + a3 * B.m[3][j];
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) out.m[i][j] = r[i][j];
#endif
}

inline matrix44 operator*(const matrix44& A, const matrix44& B) {
  matrix44 r;
  MulInto(A, B, r);
  return r;
}

// The same sixteen numbers bit for bit, as SameBits of vectors.
inline bool SameBits(const matrix44& A, const matrix44& B) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::bit_cast<unsigned long long>(A.m[i][j]) != std::bit_cast<unsigned long long>(B.m[i][j])) return false;
  return true;
}

inline matrix44& matrix44::operator*=(const matrix44& b) { return *this = *this * b; }

inline vctr3& operator*=(vctr3& p, const matrix44& M) { return p = p * M; }

// Rotations by a radians, counter-clockwise seen from the positive end of the
// axis (right-handed). Inline: the robot's joints build them on every tick.
inline matrix44 Tx(const double& a) {
  const double c = std::cos(a), s = std::sin(a);
  return matrix44(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
}
inline matrix44 Ty(const double& a) {
  const double c = std::cos(a), s = std::sin(a);
  return matrix44(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
}
inline matrix44 Tz(const double& a) {
  const double c = std::cos(a), s = std::sin(a);
  return matrix44(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}
// Products of the rotations above written out: the joints build them on
// every tick. Each gives the values the product of the full matrices gives
// (the same products summed in the same order) but for the sign of an exact
// zero.
// Tz(p) x Tx(r).
inline matrix44 TzTx(const double& p, const double& r) {
  const double C = std::cos(p), S = std::sin(p), c = std::cos(r), s = std::sin(r);
  return matrix44(C, S * c, S * s, 0, -S, C * c, C * s, 0, 0, -s, c, 0, 0, 0, 0, 1);
}
// Tx(r) x Tz(p).
inline matrix44 TxTz(const double& r, const double& p) {
  const double C = std::cos(p), S = std::sin(p), c = std::cos(r), s = std::sin(r);
  return matrix44(C, S, 0, 0, c * -S, c * C, s, 0, -s * -S, -s * C, c, 0, 0, 0, 0, 1);
}
// Ty(y) x Tz(p) x Tx(r).
inline matrix44 TyTzTx(const double& y, const double& p, const double& r) {
  const double cy = std::cos(y), sy = std::sin(y), C = std::cos(p), S = std::sin(p);
  const double c = std::cos(r), s = std::sin(r);
  // Ty(y) x Tz(p), row by row; then each row times Tx(r).
  const double m[3][3] = {{cy * C, cy * S, -sy}, {-S, C, 0}, {sy * C, sy * S, cy}};
  matrix44 M;
  for (int i = 0; i < 3; ++i) {
    M.m[i][0] = m[i][0];
    M.m[i][1] = m[i][1] * c + m[i][2] * -s;
    M.m[i][2] = m[i][1] * s + m[i][2] * c;
  }
  return M;
}
// Translation to (x, y, z); t goes into the corner.
inline matrix44 Tdp(const double& x, const double& y, const double& z, const double& t = 1) {
  return matrix44(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, t);
}
// Tdp(x, y, z, 1) x M without the products by the translation's zeros and
// ones (the same values but for the sign of an exact zero): M with its fourth
// row moved by the combination of the other three.
// out may be M.
inline void TdpMulInto(const double& x, const double& y, const double& z, const matrix44& M, matrix44& out) {
  if (&out != &M) out = M;
  for (int j = 0; j < 4; ++j) out.m[3][j] = x * M.m[0][j] + y * M.m[1][j] + z * M.m[2][j] + M.m[3][j];
}
inline matrix44 TdpMul(const double& x, const double& y, const double& z, const matrix44& M) {
  matrix44 r;
  TdpMulInto(x, y, z, M, r);
  return r;
}

// M without its translation.
matrix44 rot(const matrix44& M);
// Inverse of the frame M (rotation, scaling and translation). A singular M
// gives the inverse of its rigid part taken as orthonormal.
matrix44 arc(const matrix44& M);

// Text: a line break, then the four rows of four tab-separated numbers, each
// row after a line break. The reader takes the next 16 numbers whatever the
// layout.
std::ostream& operator<<(std::ostream& out, const matrix44& M);
std::istream& operator>>(std::istream& in, matrix44& M);
