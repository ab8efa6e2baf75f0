// The class library's point: two 32-bit client coordinates, y downwards.
#pragma once

#if __has_include("platform/gdi/geometry.h")
#include "platform/gdi/geometry.h"
#else

#include "platform/base/windef.h"

// Adds construction, component-wise sum and difference, and equality to POINT without data of its
// own. A POINT converts implicitly, so both mix in expressions. It is compiled only where
// platform/gdi/geometry.h is not found; otherwise that header is included instead.
class TPoint : public POINT {
 public:
  constexpr TPoint() : POINT{0, 0} {}
  constexpr TPoint(int x_, int y_) : POINT{x_, y_} {}
  constexpr TPoint(const POINT& p) : POINT(p) {}

  constexpr TPoint operator+(const TPoint& o) const { return TPoint(x + o.x, y + o.y); }
  constexpr TPoint operator-(const TPoint& o) const { return TPoint(x - o.x, y - o.y); }
  constexpr bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
  constexpr int X() const { return x; }
  constexpr int Y() const { return y; }
};

#endif
