/*
 * Supplies flat-ground geometry: a query that drops a point onto y = 0, the extent and line counts
 * of a grid, and a triangle with its normal. Both Plane constructors fill the same array of three
 * pointers and differ in mode, which the destructor reads to decide whether the corners are its
 * own to free.
 */
#include "win3d/sheet.h"

#include "diagnostics/harlic.h"

namespace {
constexpr const char* kSrc = "win3d\\sheet";
}

vctr3 Sheet::GetHeight(const vctr3& p) {
  vctr3 q = p;
  q.y = 0;
  return q;
}

vctr3 Sheet::GetHeight_Low(const vctr3& p) { return GetHeight(p); }

GraphSheet::GraphSheet(double x0_, double y0_, double x1_, double y1_) : PColor(TColor::Gray) {
  if (!SetPoints(x0_, y0_, x1_, y1_)) HARLIC_REPORT(0, kSrc, "SetPoints(x0,y0,x1,y1)");
}

bool GraphSheet::SetPoints(const double& a, const double& b, const double& c, const double& d) {
  x0 = a;
  y0 = b;
  x1 = c;
  y1 = d;
  return true;
}

int GraphSheet::SetLineNumber(int nx, int ny) {
  xlines = nx;
  ylines = ny;
  return 0;
}

Plane::Plane(const vctra& a, const vctra& b, const vctra& c)
    : PColor(TColor::Gray), mode(1), PTpoints("PTpointswin3d\\sheet") {
  PTpoints.Set(new vctra*[3]{new vctra(a), new vctra(b), new vctra(c)}, 3);
}

Plane::Plane(vctra* a, vctra* b, vctra* c) : PColor(TColor::Gray), mode(2), PTpoints("PTpointswin3d\\sheet") {
  PTpoints.Set(new vctra*[3]{a, b, c}, 3);
}

Plane::~Plane() {
  vctra** p = PTpoints.GetRaw();
  // The corners are reached through the array, so they go before PTpoints.Delete().
  if (p && mode == 1)
    for (int i = 0; i < 3; ++i) delete p[i];
  PTpoints.Delete();
}

vctr3 Plane::Normal() {
  const vctr3 p0 = Point(0), p1 = Point(1), p2 = Point(2);
  vctr3 n = exmul(p1 - p0, p2 - p0).one(true);
  // The flip makes the result independent of corner order, except for an upright triangle: its n.y
  // of 0 keeps the sign the order gave.
  if (n.y < 0) n = -n;
  return n;
}
