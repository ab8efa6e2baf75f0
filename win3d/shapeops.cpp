/*
 * Draws boxes, dishes, drums and tubes on a Display through one operator<< per shape. Boxes, drums
 * and tubes choose between OpenGL calls and projected lines by IsOpenGL(). Round shapes first have
 * their dishes fill rim buffers, which are then joined into outlines or polygons; under OpenGL a
 * tube is drawn as a row of drums. SelectObject sets the colour before a run of lines and
 * RestorePen ends it.
 */
#include "win3d/shapeops.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "diagnostics/harlic.h"
#include "ogl/ogldll.h"

namespace {

constexpr const char* kSrc = "win3d\\gobjects";

// Eight corners through the view transform and the perspective step, with no
// clipping, joined by the box engine.
void FastBox(Display& dp, const PColor& colour, const vctr3* corners) {
  const matrix44 V = dp.View();
  vctr3 v[8];
  for (int k = 0; k < 8; ++k) {
    v[k] = corners[k] * V;
    Tot(v[k], dp.hScr);
  }
  dp.SelectObject(colour.GetTColor());
  dp.BoxDrawEngine(v);
  dp.RestorePen();
}

void GlBox(Display& dp, const PColor& colour, const vctr3* corners) {
  dp.SelectObject(colour.GetTColor());
  dp.OglPiller(corners);
  dp.RestorePen();
}

// A coloured segment from c to end, drawn the way a Pole is drawn.
void PoleLine(Display& dp, const TColor& colour, const vctr3& c, const vctr3& end) {
  dp.SelectObject(colour);
  if (dp.IsOpenGL())
    dp.OglLine(c, end);
  else
    dp.PolyLine(c, end);
  dp.RestorePen();
}

// Needs n of at least 1, since v[n - 1] closes the ring back to the first point.
void RimLines(Display& dp, const vctr3* v, int n) {
  for (int i = 0; i + 1 < n; ++i) dp.LineXY(v[i], v[i + 1]);
  dp.LineXY(v[n - 1], v[0]);
}

void Vertex(const vctr3& n, const vctr3& p) {
  _PtMudGl->glNormal3d(n.x, n.y, n.z);
  _PtMudGl->glVertex3d(p.x, p.y, p.z);
}

// A rim fills the drum's own buffer: a dish of another count would overrun
// it or leave points unwritten. A dish without points gets them as its
// StartUp would.
bool FitsDrum(Dish& d, int n) {
  if (!d.vectors.Valid() || d.element == 0) d.Init(0);
  // A dish of 12 points in a drum of 16 is refused, and the drum is then not drawn.
  return d.vectors.Valid() && d.element == n;
}

// The entry points are tested because calling a null one would crash; the drum then counts as not
// drawn.
bool GlReady() { return _PtMudGl && _PtMudGl->glBegin && _PtMudGl->glEnd && _PtMudGl->glNormal3d && _PtMudGl->glVertex3d; }

bool DrawDrumGL(Display& dp, Drum& s, const vctr3* base, const vctr3* top, int n) {
  if (!GlReady()) return false;
  const vctr3 cb = s.Base()->center, ct = s.Top()->center;
  std::vector<vctr3> nrm(n);
  // Radial directions from the base centre serve as wall normals at both ends, so lighting shades
  // the wall as round.
  for (int i = 0; i < n; ++i) nrm[i] = (base[i] - cb).one(true);
  auto* gl = _PtMudGl;
  if (dp.GetState() & S3D_DRUMSTRIP) {
    gl->glBegin(GL_QUAD_STRIP);
    dp.SelectObject(s.GetTColor());
    // Running to n inclusive repeats the first pair and closes the wall: n = 4 visits 0, 1, 2, 3,
    // 0, ten vertices for four quads.
    for (int i = 0; i <= n; ++i) {
      const int k = i % n;
      Vertex(nrm[k], base[k]);
      Vertex(nrm[k], top[k]);
    }
    dp.RestorePen();
    gl->glEnd();
  } else {
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      gl->glBegin(GL_POLYGON);
      dp.SelectObject(s.GetTColor());
      Vertex(nrm[i], base[i]);
      Vertex(nrm[i], top[i]);
      Vertex(nrm[j], top[j]);
      Vertex(nrm[j], base[j]);
      Vertex(nrm[i], base[i]);
      dp.RestorePen();
      gl->glEnd();
    }
  }
  // Runs from the top centre to the base centre, so a faces outward at the base cap and -a at the
  // top cap.
  const vctr3 a = (cb - ct).one(true);
  if (s.flag.Test(DRUM_TOPCAP)) {
    gl->glBegin(GL_POLYGON);
    dp.SelectObject(s.GetTColor());
    // Walked backwards, opposite to the base cap, so that each cap winds the same way when seen
    // from outside.
    for (int i = n - 1; i >= 0; --i) Vertex(-a, top[i]);
    Vertex(-a, top[n - 1]);
    dp.RestorePen();
    gl->glEnd();
  }
  if (s.flag.Test(DRUM_BASECAP)) {
    gl->glBegin(GL_POLYGON);
    dp.SelectObject(s.GetTColor());
    for (int i = 0; i < n; ++i) Vertex(a, base[i]);
    Vertex(a, base[0]);
    dp.RestorePen();
    gl->glEnd();
  }
  return true;
}

}  // namespace

Display& operator<<(Display& dp, Piller& s) {
  if (dp.IsOpenGL())
    GlBox(dp, s, s.corner);
  else
    dp.BoxDraw(s, s.corner);
  return dp;
}

Display& operator<<(Display& dp, HighSpeedPiller& s) {
  if (dp.IsOpenGL())
    GlBox(dp, s, s.corner);
  else
    FastBox(dp, s, s.corner);
  return dp;
}

// The cast picks the base overload; without it this operator would call itself without end.
Display& operator<<(Display& dp, RealPiller& s) { return dp << static_cast<HighSpeedPiller&>(s); }

Display& operator<<(Display& dp, Box& s) {
  vctr3 corners[8];
  s.InitCorner(corners);
  if (dp.IsOpenGL())
    GlBox(dp, s, corners);
  else
    FastBox(dp, s, corners);
  return dp;
}

Display& operator<<(Display& dp, Dish& s) {
  const int n = s.element;
  if ((s.state & DISH_SETUP) && n > 0 && s.vectors.Valid()) {
    std::unique_ptr<vctr3[]> v(new (std::nothrow) vctr3[n]);
    if (v) {
      dp.RestorePen();
      dp.SelectObject(s.GetTColor());
      // The rim is drawn the GDI way on both back ends.
      if (dp.VectorsStartUp(v.get(), s.vectors.get(), n)) RimLines(dp, v.get(), n);
      dp.RestorePen();
      if (s.state & DISH_AXES) {
        const vctr3 c = s.center;
        PoleLine(dp, TColor::LtBlue, c, c + s.direction.one(true) * s.radian);
        PoleLine(dp, TColor::LtRed, c, c + s.radian_long.one(true) * s.radian);
        PoleLine(dp, TColor::LtGreen, c, c + s.radian_short.one(true) * s.radian);
      }
    }
  }
  s.state |= DISH_DRAWN;
  return dp;
}

Display& operator<<(Display& dp, Drum& s) {
  bool complete = false;
  const int n = s.element;
  if (s.PtDish.Valid() && s.vectors_top.Valid() && s.vectors_base.Valid() && n > 0) {
    vctr3* base = s.vectors_base.get();
    vctr3* top = s.vectors_top.get();
    // The counts are checked first because each StartUp writes its points straight into the drum's
    // buffer.
    if (FitsDrum(*s.Base(), n) && FitsDrum(*s.Top(), n) && s.Base()->StartUp(dp, base) &&
        s.Top()->StartUp(dp, top)) {
      if (dp.IsOpenGL()) {
        complete = DrawDrumGL(dp, s, base, top, n);
      } else {
        dp.RestorePen();
        dp.SelectObject(s.GetTColor());
        // Each pass draws a base edge, a top edge and the side between them; the three lines after
        // the loop close the ring. n = 4 gives 12 lines.
        for (int i = 0; i + 1 < n; ++i) {
          dp.LineXY(base[i], base[i + 1]);
          dp.LineXY(top[i], top[i + 1]);
          dp.LineXY(base[i], top[i]);
        }
        dp.LineXY(base[n - 1], base[0]);
        dp.LineXY(top[n - 1], top[0]);
        complete = dp.LineXY(base[n - 1], top[n - 1]);
        dp.RestorePen();
      }
    }
  }
  // The flag tells how this draw went, so a failed one clears what an earlier one set.
  if (complete)
    s.flag.Set(DRUM_DRAWN);
  else
    s.flag.Clear(DRUM_DRAWN);
  return dp;
}

Display& operator<<(Display& dp, Tube& s) {
  const int count = s.GetNumber();
  if (count < 1) return dp;
  if (dp.IsOpenGL()) {
    // Needs two dishes to make a segment.
    if (count < 2) return dp;
    Dish* d = s.GetDish(0);
    // Each neighbouring pair of dishes makes a drum, and only the two ends of the tube are capped.
    // Four dishes give 0-1 with a base cap, 1-2 open and 2-3 with a top cap; two dishes give the
    // pair 0-1 twice, once with each cap.
    Drum drum(PColor(d->GetTColor()), *d, *s.GetDish(1), DRUM_BASECAP | DRUM_TOPCAP);
    drum.flag.Clear(DRUM_TOPCAP);
    drum.flag.Set(DRUM_BASECAP);
    dp << drum;
    // Starts after the first segment and stops before the last, so it does nothing for fewer than
    // four dishes.
    for (int i = 1; i < count - 2; ++i) {
      drum.Init(*s.GetDish(i), *s.GetDish(i + 1), DRUM_BASECAP | DRUM_TOPCAP);
      drum.flag.Clear(DRUM_BASECAP | DRUM_TOPCAP);
      dp << drum;
    }
    drum.Init(*s.GetDish(count - 2), *s.GetDish(count - 1), DRUM_BASECAP | DRUM_TOPCAP);
    drum.flag.Clear(DRUM_BASECAP);
    drum.flag.Set(DRUM_TOPCAP);
    dp << drum;
    return dp;
  }
  FLAG& options = *s.GetDrawFlag();
  // The rims are computed before any line is drawn, because TUBE_LINES needs two neighbouring ones
  // at once. A dish without points keeps a null buffer and is passed over by the rim and line
  // passes.
  std::vector<std::unique_ptr<vctr3[]>> buffers(count);
  for (int i = 0; i < count; ++i) {
    Dish* d = s.GetDish(i);
    const int n = d->element;
    if (n > 0) buffers[i].reset(new (std::nothrow) vctr3[n]);
    if (n > 0 && !buffers[i]) {
      HARLIC_REPORT(0, kSrc, "メモリーの確保に失敗 Display& _FUNCTYPE operator <<(Display & dp,Tube& l)");
      return dp;
    }
    if (buffers[i]) d->StartUp(dp, buffers[i].get());
  }
  if (options.Test(TUBE_RIMS)) {
    for (int i = 0; i < count; ++i) {
      Dish* d = s.GetDish(i);
      if (!buffers[i]) continue;
      dp.SelectObject(d->GetTColor());
      RimLines(dp, buffers[i].get(), d->element);
      dp.RestorePen();
    }
  }
  if (options.Test(TUBE_LINES)) {
    for (int i = 0; i + 1 < count; ++i) {
      Dish* d = s.GetDish(i);
      if (!buffers[i] || !buffers[i + 1]) continue;
      // Dishes may differ in their counts; the smaller one keeps j inside both buffers, so 8 and 6
      // points give 6 lines.
      const int n = std::min(d->element, s.GetDish(i + 1)->element);
      dp.SelectObject(d->GetTColor());
      for (int j = 0; j < n; ++j) dp.LineXY(buffers[i][j], buffers[i + 1][j]);
      dp.RestorePen();
    }
  }
  buffers.clear();
  if (options.Test(TUBE_AXES)) {
    for (int i = 0; i < count; ++i) {
      Dish* d = s.GetDish(i);
      const vctr3 c = d->center;
      // Here direction is scaled to radian, while radian_long and radian_short are added with the
      // lengths they have.
      PoleLine(dp, TColor::LtBlue, c, c + d->direction.one(true) * d->radian);
      PoleLine(dp, TColor::LtRed, c, c + d->radian_long);
      PoleLine(dp, TColor::LtGreen, c, c + d->radian_short);
    }
  }
  return dp;
}
