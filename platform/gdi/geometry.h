// The class library's point, size and rectangle: the Win32 structures with
// their usual operations.
#pragma once

#include <algorithm>

#include "platform/base/windef.h"

class TPoint : public POINT {
 public:
  TPoint() = default;
  TPoint(int x_, int y_) {
    x = x_;
    y = y_;
  }
  TPoint(const POINT& p) : POINT(p) {}
  TPoint OffsetBy(int dx, int dy) const { return TPoint(x + dx, y + dy); }
  TPoint& Offset(int dx, int dy) {
    x += dx;
    y += dy;
    return *this;
  }
  TPoint operator+(const TPoint& o) const { return TPoint(x + o.x, y + o.y); }
  TPoint operator-(const TPoint& o) const { return TPoint(x - o.x, y - o.y); }
  TPoint operator-() const { return TPoint(-x, -y); }
  TPoint& operator+=(const TPoint& o) { return Offset(o.x, o.y); }
  TPoint& operator-=(const TPoint& o) { return Offset(-o.x, -o.y); }
  bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const TPoint& o) const { return !(*this == o); }
  int X() const { return x; }
  int Y() const { return y; }
};

class TSize : public SIZE {
 public:
  TSize() = default;
  TSize(int cx_, int cy_) {
    cx = cx_;
    cy = cy_;
  }
  TSize(const SIZE& s) : SIZE(s) {}
  bool operator==(const TSize& o) const { return cx == o.cx && cy == o.cy; }
  bool operator!=(const TSize& o) const { return !(*this == o); }
  int X() const { return cx; }
  int Y() const { return cy; }
};

class TRect : public RECT {
 public:
  TRect() = default;
  TRect(int l, int t, int r, int b) { Set(l, t, r, b); }
  TRect(const RECT& r) : RECT(r) {}
  TRect(const TPoint& topLeft, const TPoint& bottomRight) { Set(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
  TRect(const TPoint& origin, const TSize& extent) { Set(origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy); }

  void Set(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  TSize Size() const { return TSize(Width(), Height()); }
  long Area() const { return static_cast<long>(Width()) * Height(); }
  TPoint TopLeft() const { return TPoint(left, top); }
  TPoint BottomRight() const { return TPoint(right, bottom); }
  TPoint TopRight() const { return TPoint(right, top); }
  TPoint BottomLeft() const { return TPoint(left, bottom); }
  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool IsNull() const { return !left && !top && !right && !bottom; }
  bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  TRect Normalized() const {
    return TRect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
  }
  TRect OffsetBy(int dx, int dy) const { return TRect(left + dx, top + dy, right + dx, bottom + dy); }
  TRect& Offset(int dx, int dy) {
    Set(left + dx, top + dy, right + dx, bottom + dy);
    return *this;
  }
  TRect& Inflate(int dx, int dy) {
    Set(left - dx, top - dy, right + dx, bottom + dy);
    return *this;
  }
  TRect InflatedBy(int dx, int dy) const { return TRect(left - dx, top - dy, right + dx, bottom + dy); }
  // Intersection and union.
  TRect operator&(const TRect& o) const {
    TRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
    return r.IsEmpty() ? TRect() : r;
  }
  TRect operator|(const TRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return TRect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
  }
  bool operator==(const TRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  bool operator!=(const TRect& o) const { return !(*this == o); }
};
