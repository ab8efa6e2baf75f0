#include "win3d/ground.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "diagnostics/harlic.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/base/numtext.h"

namespace {

constexpr const char* kSrc = "win3d\\sheet";

double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Bounds included: a point on a lattice line or corner belongs to a cell
// beside it and takes the ground's height there.
bool Between(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }

}  // namespace

Ground::Ground(double ele, double x0, double y0, double x1, double y1) : PColor(TColor::Gray) {
  if (!SetPoints(ele, x0, y0, x1, y1)) HARLIC_REPORT(0, kSrc, "SetPoints(ele,x0,y0,x1,y1)");
}

vctr3 Ground::LatticePoint(int r, int c) const {
  const double sx = Sign(X1 - X0), sz = Sign(Z1 - Z0);
  const double z = r % 2 ? sz * c * Unit + sz * Unit * 0.5 + Z0 : sz * c * Unit + Z0;
  return vctr3(sx * r * Unit * kRowStep + X0, 0, z, 1);
}

bool Ground::LatticeCounts(double ele, double x0, double y0, double x1, double y1, double& xn, double& zn) {
  xn = zn = 0;
  if (!(ele > 0 && ele <= std::fabs(x1 - x0) && ele <= std::fabs(y1 - y0))) return false;
  zn = std::ceil(std::fabs(y1 - y0) / ele);
  const double n = std::ceil(std::fabs(x1 - x0) / (ele * kRowStep));
  xn = 2 * std::floor(n / 2) + 1;
  return true;
}

std::string Ground::TooManyPointsText(double points) {
  const std::string n = platform::FormatNumber("%.6g", points), most = std::to_string(kMaxPoints);
  return platform::EnglishTexts() ? "The ground's lattice has too many points (" + n + " points, at most " + most + ")."
                                  : "地面の格子点が多すぎます (" + n + " 点, 上限 " + most + " 点).";
}

int Ground::SetPoints(double ele, double x0, double y0, double x1, double y1) {
  double zn, xn;
  const bool valid = LatticeCounts(ele, x0, y0, x1, y1, xn, zn);
  if (valid && !(xn * zn <= static_cast<double>(kMaxPoints))) {
    // Bounds from the settings can ask for it: said to the user, the ground kept.
    MessageBoxExA(nullptr, TooManyPointsText(xn * zn).c_str(), __ProgramName(), MB_TASKMODAL, 0);
    return 0;
  }
  if (!Destroy()) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "Destroy()");
  Unit = ele;
  X0 = x0;
  Z0 = y0;
  X1 = x1;
  Z1 = y1;
  if (!valid) {
    Unit = 0;
    return 0;
  }
  const int rows = static_cast<int>(xn), columns = static_cast<int>(zn);
  grid.reset(new (std::nothrow) vctr3[static_cast<size_t>(rows) * columns]);
  if (!grid) {
    HARLIC_REPORT(0, kSrc, "g");
    Unit = 0;
    return 0;
  }
  Xn = rows;
  Zn = columns;
  count = rows * columns;
  for (int parity = 0; parity < 2; ++parity)
    for (int r = parity; r < Xn; r += 2)
      for (int c = 0; c < Zn; ++c) grid[r * Zn + c] = LatticePoint(r, c);
  return count;
}

bool Ground::Destroy() {
  if (!grid || Unit == 0 || Xn == 0 || Zn == 0 || count == 0) return false;
  grid.reset();
  Unit = 0;
  Xn = Zn = count = 0;
  hlRow = hlColumn = -1;
  return true;
}

vctr3 Ground::GetPoint(const int& i, const int& n) {
  const long long k = static_cast<long long>(n) + static_cast<long long>(i) * Zn;
  if (!grid || k < 0 || k >= count) return vctr3(0, 0, 0);
  return grid[k];
}

vctr3 Ground::SetPoint(const int& i, const int& n, const double& h) {
  const long long k = static_cast<long long>(n) + static_cast<long long>(i) * Zn;
  if (!grid || k < 0 || k >= count) return vctr3(0, 0, 0);
  grid[k].y = h;
  return grid[k];
}

int Ground::CheckHighLight(const int& a, const int& b) const {
  if (hlRow < 0 || hlColumn < 0) return 0;
  const long long k = static_cast<long long>(hlRow) * Zn + hlColumn;
  return (k == a || k == b) ? 1 : 0;
}

int Ground::GetX(const vctr3& p) {
  for (int r = 0; r + 1 < Xn; ++r)
    if (Between(p.x, GetPoint(r, 0).x, GetPoint(r + 1, 0).x)) return r;
  return -1;
}

int Ground::GetZ(const vctr3& p) {
  for (int c = 0; c + 1 < Zn; ++c)
    if (Between(p.z, GetPoint(0, c).z, GetPoint(0, c + 1).z)) return c;
  return -1;
}

int Ground::getclosevector(const vctr3& p, vctr3& a, vctr3& b, vctr3& c) {
  vctr3 q;
  return HoldingTriangle(p, a, b, c, q) ? 1 : -1;
}

// The rows r and r + 1 make a strip of cells, each drawn as two triangles
// (see the drawing). Sheared by half a cell per row, the strip becomes unit
// squares cut by one diagonal: t runs across the strip, w along it.
bool Ground::HoldingTriangle(const vctr3& p, vctr3& a, vctr3& b, vctr3& c, vctr3& q) {
  const int r = GetX(p);
  if (r == -1 || Zn < 2) return false;
  // The odd rows reach half a cell beyond the last column of the even ones.
  if (!Between(p.z, GetPoint(0, 0).z, GetPoint(1, Zn - 1).z)) return false;
  const double x0 = GetPoint(r, 0).x, x1 = GetPoint(r + 1, 0).x;
  const double t = std::clamp((p.x - x0) / (x1 - x0), 0.0, 1.0);
  const double step = Sign(Z1 - Z0) * Unit;
  const double shift = r % 2 ? 0.5 - 0.5 * t : 0.5 * t;
  const double u = (p.z - Z0) / step;
  // Beside the zigzag of the strip's ends a point takes the height of the
  // drawn edge at its x.
  const double w = std::clamp(u - shift, 0.0, Zn - 1.0);
  const int col = std::min(static_cast<int>(w), Zn - 2);
  const double f = w - col;
  q = p;
  q.z = (w + shift) * step + Z0;
  if (r % 2 == 0) {
    if (f + t <= 1) {
      a = GetPoint(r, col), b = GetPoint(r, col + 1), c = GetPoint(r + 1, col);
    } else {
      a = GetPoint(r, col + 1), b = GetPoint(r + 1, col + 1), c = GetPoint(r + 1, col);
    }
  } else if (f >= t) {
    a = GetPoint(r, col), b = GetPoint(r, col + 1), c = GetPoint(r + 1, col + 1);
  } else {
    a = GetPoint(r, col), b = GetPoint(r + 1, col + 1), c = GetPoint(r + 1, col);
  }
  return true;
}

vctr3 Ground::GetHeight(const vctr3& p) {
  vctr3 a, b, c, q;
  if (!HoldingTriangle(p, a, b, c, q)) return Sheet::GetHeight(p);
  vctr3 h = polypoint(a, b, c, q);
  h.z = p.z;
  return h;
}

vctr3 Ground::GetHeight_Low(const vctr3& p) {
  vctr3 a, b, c, q;
  if (!HoldingTriangle(p, a, b, c, q)) return Sheet::GetHeight(p);
  q = p;
  const long double sum = static_cast<long double>(a.y) + b.y + c.y;
  q.y = static_cast<double>(sum / 3);
  return q;
}
