// The class library's point, size and rectangle: the Win32 records with the
// operations the system's code calls. Header only, shared by the window,
// drawing and class-library stand-ins.
#pragma once

#include <algorithm>

#include "platform/base/windef.h"

// Adds operations but no data to POINT, so a TPoint pointer can be handed to Win32 functions that
// fill a POINT.
class TPoint : public POINT {
 public:
  constexpr TPoint() : POINT{0, 0} {}
  constexpr TPoint(int px, int py) : POINT{px, py} {}
  // Left implicit, so a plain POINT can be passed wherever a TPoint is expected.
  constexpr TPoint(const POINT& p) : POINT(p) {}  // NOLINT
  constexpr TPoint operator+(const TPoint& o) const { return TPoint(x + o.x, y + o.y); }
  constexpr TPoint operator-(const TPoint& o) const { return TPoint(x - o.x, y - o.y); }
  constexpr TPoint operator-() const { return TPoint(-x, -y); }
  constexpr TPoint& operator+=(const TPoint& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr TPoint& operator-=(const TPoint& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
  // Returns a moved copy, whereas Offset changes the point itself. TRect's OffsetBy and Offset
  // differ in the same way.
  constexpr TPoint OffsetBy(int dx, int dy) const { return TPoint(x + dx, y + dy); }
  constexpr TPoint& Offset(int dx, int dy) {
    x += dx;
    y += dy;
    return *this;
  }
  constexpr int X() const { return x; }
  constexpr int Y() const { return y; }
};

class TSize : public SIZE {
 public:
  constexpr TSize() : SIZE{0, 0} {}
  constexpr TSize(int dx, int dy) : SIZE{dx, dy} {}
  constexpr TSize(const SIZE& s) : SIZE(s) {}  // NOLINT
  constexpr bool operator==(const TSize& o) const { return cx == o.cx && cy == o.cy; }
  constexpr int X() const { return cx; }
  constexpr int Y() const { return cy; }
};

// Right and bottom lie just outside the area. No constructor sorts the edges, so a rectangle in a
// mapping with y upwards may have its top above its bottom in value.
class TRect : public RECT {
 public:
  constexpr TRect() : RECT{0, 0, 0, 0} {}
  constexpr TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  constexpr TRect(const RECT& r) : RECT(r) {}  // NOLINT
  constexpr TRect(const TPoint& topLeft, const TPoint& bottomRight)
      : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
  // The second argument's type decides the meaning: (4, 4) with TSize(8, 8) gives 4, 4, 12, 12,
  // with TPoint(8, 8) it gives 4, 4, 8, 8.
  constexpr TRect(const TPoint& origin, const TSize& extent)
      : RECT{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy} {}

  constexpr int Left() const { return left; }
  constexpr int Top() const { return top; }
  constexpr int Right() const { return right; }
  constexpr int Bottom() const { return bottom; }
  constexpr int Width() const { return right - left; }
  // Negative when y runs upwards: (-10, 10, 10, -10) has the height -20.
  constexpr int Height() const { return bottom - top; }
  constexpr TSize Size() const { return TSize(Width(), Height()); }
  constexpr TPoint TopLeft() const { return TPoint(left, top); }
  constexpr TPoint BottomRight() const { return TPoint(right, bottom); }
  // Also true for reversed edges. IsNull is narrower: (5, 5, 5, 5) is empty but not null.
  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  constexpr bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // In (0, 0, 20, 20) the point (19, 19) is inside and (20, 20) is not.
  constexpr bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr bool operator==(const TRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }

  constexpr void SetNull() { left = top = right = bottom = 0; }
  constexpr void Set(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  constexpr TRect& Offset(int dx, int dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    return *this;
  }
  constexpr TRect OffsetBy(int dx, int dy) const { return TRect(left + dx, top + dy, right + dx, bottom + dy); }
  constexpr TRect& MoveTo(int x, int y) { return Offset(x - left, y - top); }
  // Moves both sides, so the width grows by 2 * dx. Negative values shrink it and can carry the
  // edges past each other.
  constexpr TRect& Inflate(int dx, int dy) {
    left -= dx;
    right += dx;
    top -= dy;
    bottom += dy;
    return *this;
  }
  constexpr TRect InflatedBy(int dx, int dy) const { return TRect(*this).Inflate(dx, dy); }
  // Sorts the edges. Use it before Contains, & or | on a rectangle that may be reversed, since
  // they treat one as holding nothing.
  constexpr TRect Normalized() const {
    return TRect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
  }
  // Intersection; an empty result is the null rectangle.
  constexpr TRect operator&(const TRect& o) const {
    // (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10). Rectangles that just touch, such as
    // one starting at x 10, give left = right = 10 and so the null rectangle, which lets callers
    // test for overlap with IsNull.
    TRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
    if (r.IsEmpty()) r.SetNull();
    return r;
  }
  // Bounding rectangle of both; an empty side is ignored.
  constexpr TRect operator|(const TRect& o) const {
    // Without these checks a null rectangle would stretch the result to the origin: joined with
    // (5, 5, 8, 8) it would give (0, 0, 8, 8). If both are empty, the right-hand one is returned
    // as it is.
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return TRect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
  }
  constexpr TRect& operator&=(const TRect& o) { return *this = *this & o; }
  constexpr TRect& operator|=(const TRect& o) { return *this = *this | o; }
};
