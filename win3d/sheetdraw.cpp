// Drawing the grid sheet, the plane and the ground.
#include <memory>
#include <new>

#include "diagnostics/harlic.h"
#include "ogl/ogldll.h"
#include "ogl/oglerror.h"
#include "win3d/display.h"
#include "win3d/ground.h"

namespace {

constexpr const char* kSrc = "win3d\\sheet";

#define QUIET(text) HarlicReportAt(DBGBOX_NOBOX, kSrc, __LINE__, (text))

// The display's own clipp_and_draw, with a report when the line fails.
int clipp_and_draw(Display& dsp, const vctr3& v1, const vctr3& v2, const double& d) {
  // Clipping and Tot work on copies, so the caller's points stay usable for the next segment.
  // Clipping goes first, and only a segment it accepts reaches Tot and LineXY. A result of 0 means
  // either that clipping refused the segment or that the line failed.
  vctr3 _v1 = v1, _v2 = v2;
  const int n = clipping(_v1, _v2, d);
  if (n) {
    Tot(_v1, d);
    Tot(_v2, d);
    if (!dsp.LineXY(_v1, _v2)) {
      QUIET("dsp.Line(TPoint(_v1.x,_v1.y),TPoint(_v2.x,_v2.y))");
      return 0;
    }
  }
  return n;
}

void Segment(Display& display, Ground& sheet, const vctr3* vp, int ka, int kb) {
  // On entry the sheet's own pen is selected, and it must be again on exit, because the caller
  // selects it just once for the whole grid. A highlighted segment therefore restores, selects
  // green, draws, restores and selects the sheet's colour again.
  if (sheet.CheckHighLight(ka, kb)) {
    display.RestorePen();
    if (display.SelectObject(TColor::LtGreen) == -1) QUIET("display.SelectObject(TColor::LtGreen)");
    clipp_and_draw(display, vp[ka], vp[kb], display.hScr);
    display.RestorePen();
    if (display.SelectObject(sheet.GetTColor()) == -1) QUIET("display.SelectObject(sheet.GetTColor())");
    return;
  }
  // Segments behind the eye are refused on every frame: no box.
  if (!clipp_and_draw(display, vp[ka], vp[kb], display.hScr)) QUIET("n=clipp_and_draw(display,v1,v2,display.hScr)");
}

void DrawGroundGDI(Display& display, Ground& sheet) {
  const matrix44 V = display.View();
  if (display.SelectObject(sheet.GetTColor()) == -1) QUIET("display.SelectObject(sheet.GetTColor())");
  const int count = sheet.count, Xn = sheet.Xn, Zn = sheet.Zn;
  std::unique_ptr<vctr3[]> vp(count > 0 ? new (std::nothrow) vctr3[count] : nullptr);
  if (!vp) {
    HARLIC_REPORT(0, kSrc, "vp");
  } else {
    const vctr3* g = sheet.Grid();
    // Each grid point goes through the view matrix once here; the segments below then share the
    // results by index, with point (r, c) at r * Zn + c.
    for (int k = 0; k < count; ++k) vp[k] = g[k] * V;
    for (int parity = 0; parity < 2; ++parity) {
      for (int r = parity; r < Xn - 1; r += 2) {
        for (int c = 0; c + 1 < Zn; ++c) {
          const int k = r * Zn + c;
          Segment(display, sheet, vp.get(), k, k + 1);
          // Odd rows carry the diagonals for the cells on both sides of them. With Zn = 5, r = 1
          // and c = 2, k is 7 and the two diagonals end at 3 (row 0, column 3) and 13 (row 2,
          // column 3).
          if (parity) {
            Segment(display, sheet, vp.get(), k, k - Zn + 1);
            Segment(display, sheet, vp.get(), k, k + Zn + 1);
          }
        }
        // This loop runs to the last column, one further than the loop above, since the final
        // point has a neighbour in the next row but none along its own.
        for (int c = 0; c < Zn; ++c) Segment(display, sheet, vp.get(), r * Zn + c, r * Zn + c + Zn);
      }
    }
    // The row loop stops before the last row, which has no row after it to join; only the edges
    // along it are left to draw.
    for (int k = (Xn - 1) * Zn; k + 1 < count; ++k) Segment(display, sheet, vp.get(), k, k + 1);
  }
  display.RestorePen();
}

void DrawGroundGL(Display& display, Ground& sheet) {
  if (!_PtMudGl || !_PtMudGl->glEdgeFlag) return;
  vctr3* g = const_cast<vctr3*>(sheet.Grid());
  const int Zn = sheet.Zn;
  // Passing pointers picks Plane's mode 2, so the triangles refer to the grid's own points and
  // their destructors leave those points alone.
  auto P = [&](int r, int c) { return reinterpret_cast<vctra*>(&g[r * Zn + c]); };
  for (int parity = 0; parity < 2; ++parity) {
    for (int r = parity; r < sheet.Xn - 1; r += 2) {
      for (int c = 0; c + 1 < Zn; ++c) {
        _PtMudGl->glEdgeFlag(1);
        // The shared diagonal alternates by row: even rows split a cell from (r, c + 1) to (r + 1,
        // c), odd rows from (r, c) to (r + 1, c + 1). These are the directions the GDI path draws,
        // so change both together.
        if (r % 2 == 0) {
          Plane a(P(r, c), P(r, c + 1), P(r + 1, c));
          Plane b(P(r, c + 1), P(r + 1, c + 1), P(r + 1, c));
          display << a << b;
        } else {
          Plane a(P(r, c), P(r, c + 1), P(r + 1, c + 1));
          Plane b(P(r, c), P(r + 1, c + 1), P(r + 1, c));
          display << a << b;
        }
        _PtMudGl->glEdgeFlag(0);
      }
    }
  }
}

}  // namespace

Display& operator<<(Display& display, GraphSheet& sheet) {
  // A single line needs no step; its spacing is never used.
  const double dx = sheet.xlines > 1 ? (sheet.x1 - sheet.x0) / (sheet.xlines - 1) : 0.0;
  // The border lines are included, so n lines leave n - 1 gaps: 5 lines from -100 to 100 are 50
  // apart.
  const double dz = sheet.ylines > 1 ? (sheet.y1 - sheet.y0) / (sheet.ylines - 1) : 0.0;
  vctr3 work[6];
  if (display.SelectObject(sheet.GetTColor()) == -1) QUIET("display.SelectObject(sheet.GetTColor())");
  work[0] = vctr3(sheet.x0, 0, sheet.y0);
  work[1] = vctr3(sheet.x0, 0, sheet.y1);
  display.graphsheet_engineX(sheet.xlines, dx, work);
  // The first engine moves the end points in work as it steps, so both are loaded again before the
  // second pass.
  work[0] = vctr3(sheet.x0, 0, sheet.y0);
  work[1] = vctr3(sheet.x1, 0, sheet.y0);
  display.graphsheet_engineY(sheet.ylines, dz, work);
  display.RestorePen();
  return display;
}

Display& operator<<(Display& display, Plane& plane) {
  if (!display.IsOpenGL()) return display;
  if (!_PtMudGl || !_PtMudGl->glBegin) return display;
  const vctr3 n = plane.Normal();
  _PtMudGl->glBegin(GL_POLYGON);
  for (int i = 0; i < 3; ++i) {
    const vctra& p = plane.Point(i);
    // All three vertices get the same normal, which lights the triangle as one flat face. It is
    // set before the vertex because OpenGL attaches the current normal to each vertex as it
    // arrives.
    _PtMudGl->glNormal3d(n.x, n.y, n.z);
    _PtMudGl->glVertex3d(p.x, p.y, p.z);
  }
  _PtMudGl->glEnd();
  // The error check waits for glEnd, since OpenGL does not allow errors to be queried between
  // glBegin and glEnd.
  if (OglGetError("operator<<(Display& display,Plane& plane)"))
    QUIET("OglGetError(\"operator<<(Display& display,Plane& plane)\")");
  return display;
}

Display& operator<<(Display& display, Ground& ground) {
  if (ground.count <= 0 || !ground.Grid()) return display;
  if (display.IsOpenGL())
    DrawGroundGL(display, ground);
  else
    DrawGroundGDI(display, ground);
  return display;
}
