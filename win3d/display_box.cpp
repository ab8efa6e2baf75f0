// Display: box outlines, text, colour selection and the graph-sheet engines.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/numtext.h"
#include "win3d/display.h"
#include "win3d/solids.h"

namespace {
constexpr const char* kSrc = "win3d\\display";
}

// Works on eight corners that are already projected. One NaN coordinate leaves the whole box out,
// and the result is still true.
bool Display::BoxDrawEngine(vctr3* v) {
  for (int k = 0; k < 8; ++k)
    if (std::isnan(v[k].x) || std::isnan(v[k].y)) return true;
  auto X = [&](int k) { return ToDeviceInt(v[k].x); };
  auto Y = [&](int k) { return ToDeviceInt(v[k].y); };
  HDC dc = GetHDC();
  ::MoveToEx(dc, X(0), Y(0), nullptr);
  // Starting from corner 0 the line runs round the first face, along edge 0-4 and round the second
  // face without lifting, which is nine edges. The loop below adds 1-5, 3-7 and 2-6, making twelve
  // with none drawn twice.
  for (int k : {1, 3, 2, 0, 4, 5, 7, 6, 4}) ::LineTo(dc, X(k), Y(k));
  for (int k : {1, 3, 2}) {
    ::MoveToEx(dc, X(k), Y(k), nullptr);
    ::LineTo(dc, X(k + 4), Y(k + 4));
  }
  return true;
}

bool Display::BoxDraw(const PColor& c, const vctr3* v) {
  static const int edges[12][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 1}, {1, 3},
                                    {3, 2}, {2, 0}, {4, 5}, {5, 7}, {7, 6}, {6, 4}};
  for (const auto& e : edges) {
    Pole pole(c, v[e[0]], v[e[1]]);
    SelectObject(pole.GetTColor());
    if (IsOpenGL())
      OglLine(pole.p1, pole.p2);
    else
      PolyLine(pole.p1, pole.p2);
    RestorePen();
  }
  return true;
}

bool Display::TextOutA(int x, int y, const char* text, int count) {
  if (!text) return false;
  // A negative count means the text is zero-terminated and gets measured here; the overloads below
  // pass count through unchanged, so -1 prints their whole buffer.
  const int n = count < 0 ? static_cast<int>(std::strlen(text)) : count;
  return ::TextOutA(GetHDC(), x, y, text, n);
}

int Display::TextOutA(const TPoint& p, const vctr3& v, int count) {
  if (!Ready()) return 0;
  char buf[128];
  std::snprintf(buf, sizeof buf, "%s", vtoa(v).c_str());
  return TextOutA(p.x, p.y, buf, count);
}

int Display::TextOutA(const TPoint& p, const int& i, int count) {
  if (!Ready()) return 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d", i);
  return TextOutA(p.x, p.y, buf, count);
}

int Display::TextOutA(const TPoint& p, const double& d, int count) {
  if (!Ready()) return 0;
  char buf[128];
  platform::FormatC(buf, sizeof buf, "%5.2f", d);
  return TextOutA(p.x, p.y, buf, count);
}

int Display::TextOutA(const TPoint& p, double** m, const int& n, int count) {
  if (!Ready()) return 0;
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column)
      TextOutA(TPoint(p.x + 30 * column, p.y + 10 * row), m[row][column], count);
  return true;
}

int Display::TextOutA(const TPoint& p, char (*lines)[128], const int& step, const int& count) {
  if (!Ready()) return 0;
  // The first line sits one step away from p.y, and the returned value is the y of the fourth.
  // With p.y = 100 and step = -20 the lines go to 80, 60, 40 and 20, and 20 is returned.
  for (int i = 0; i < 4; ++i) TextOutA(p.x, p.y + (i + 1) * step, lines[i], count);
  return p.y + 4 * step;
}

int Display::TextOutMatrix(const TPoint& p, const std::vector<double*>& rows, const int& n, int count) {
  if (static_cast<int>(rows.size()) < n) return 0;
  return TextOutA(p, const_cast<double**>(rows.data()), n, count);
}

int Display::SelectObject(const TColor& c) {
  if (IsOpenGL()) return STREAM3D::SelectObject(c);
  HPEN pen = CreatePen(PS_SOLID, 1, c.GetValue());
  if (!pen) return 0;
  HGDIOBJ previous = ::SelectObject(GetHDC(), pen);
  // Only the object found before the first pen is kept. After selecting A and then B, oldPen still
  // holds the one from before A, so RestorePen gets back in one step and frees both.
  if (pens.empty()) oldPen = previous;
  pens.push_back(pen);
  return 0;
}

void Display::SelectPen(const TPen& pen) { TDC::SelectObject(pen); }

void Display::SelectObject(const TFont& font) { TDC::SelectObject(font); }

int Display::SelectColor(const PColor& c) {
  if (const_cast<PColor&>(c).GetFlag().Test(PColor::PC_KEEPPEN)) {
    // No pen is made for such a colour; the flag tells the matching RestorePen to leave the
    // current pen alone, and is used up by that one call.
    mode.Set(DF_KEEPPEN);
    return 0;
  }
  return SelectObject(c.GetTColor());
}

void Display::RestorePen() {
  if (mode.Test(DF_KEEPPEN)) {
    mode.Clear(DF_KEEPPEN);
    return;
  }
  if (IsOpenGL()) {
    STREAM3D::RestorePen();
    return;
  }
  if (pens.empty()) return;
  // GDI does not delete a pen that is still selected, so the old object goes back into the DC
  // first.
  if (oldPen) ::SelectObject(GetHDC(), oldPen);
  for (HPEN pen : pens) DeleteObject(pen);
  pens.clear();
  oldPen = nullptr;
}

// The view transform splits into a part fixed for the call and a part that
// varies per line, so each line costs one multiplication per coordinate.
bool Display::EngineGDI(int count, const double& step, vctr3* v, bool alongX) {
  const matrix44 V = Mx;
  const vctr3 r0 = V.rotx(), r2 = V.rotz(), r3 = V.bottom();
  // v needs six elements: 0 and 1 are the ends of the current line in world space, 2 and 3 the
  // transformed ends, 4 and 5 the fixed part. The y row of the matrix is left out because the
  // sheet lies in the plane y = 0.
  for (int k = 0; k < 2; ++k) v[4 + k] = alongX ? r2 * v[k].z + r3 * v[k].t : r0 * v[k].x + r3 * v[k].t;
  for (int line = 0; line < count; ++line) {
    for (int k = 0; k < 2; ++k) {
      v[2 + k] = (alongX ? r0 * v[k].x : r2 * v[k].z) + v[4 + k];
      v[2 + k].t = 1;
    }
    clipp_and_draw(v[2], v[3], hScr);
    // The ends move in place, so the caller's v[0] and v[1] come back changed. With x = -50, step
    // 10 and count 11, lines fall at -50 to 50 and x returns as 60.
    for (int k = 0; k < 2; ++k) (alongX ? v[k].x : v[k].z) += step;
  }
  return true;
}

bool Display::EngineGL(int count, const double& step, vctr3* v, bool alongX) {
  bool ok = true;
  for (int k = 0; k < 2; ++k) v[4 + k] = alongX ? vctr3(0, 0, v[k].z) : vctr3(v[k].x, 0, 0);
  for (int line = 0; line < count; ++line) {
    for (int k = 0; k < 2; ++k) v[2 + k] = vctr3(v[k].x, 0, v[k].z, 1);
    if (!OglLine(v[2], v[3])) {
      HarlicReportAt(DBGBOX_NOBOX, kSrc, __LINE__, "OglLine(v[2],v[3])");
      ok = false;
    }
    for (int k = 0; k < 2; ++k) (alongX ? v[k].x : v[k].z) += step;
  }
  return ok;
}

bool Display::graphsheet_engineX(int count, const double& step, vctr3* v) {
  return IsOpenGL() ? EngineGL(count, step, v, true) : EngineGDI(count, step, v, true);
}

bool Display::graphsheet_engineY(int count, const double& step, vctr3* v) {
  return IsOpenGL() ? EngineGL(count, step, v, false) : EngineGDI(count, step, v, false);
}
