// Draw operators of the traces. Reports here are record-only: the views draw
// the traces every frame.
#include <algorithm>
#include <string>

#include "diagnostics/harlic.h"
#include "links/linkdraw.h"
#include "maskel/maskdraw.h"

namespace {

constexpr const char* kSrc = "maskel\\trace";

void Record(const std::string& text) { HARLIC_REPORT(DBGBOX_NOBOX, kSrc, text.c_str()); }

bool Ready(Display& d) { return d.GetFlag()->Test(DF_READY) != 0; }

// A point projected from just in front of the eye lands far outside any
// device: its coordinates are clamped, not overflowed.
bool DrawLine(Display& d, const vctr3& a, const vctr3& b) { return d.LineXY(a, b); }

}  // namespace

Display& operator<<(Display& d, Trace& t) {
  if (t.N == 0) return d;
  const double s = t.Size;
  for (unsigned i = 0; i < t.Index; ++i) {
    const vctr3 P = t.At(i);
    DrawSegment(d, t.GetValue(), P + vctr3(s, 0, 0), P - vctr3(s, 0, 0));
    DrawSegment(d, t.GetValue(), P + vctr3(0, 0, s), P - vctr3(0, 0, s));
  }
  return d;
}

Display& operator<<(Display& d, MTrace& t) {
  const unsigned c = t.Index;
  if (t.N == 0 || !Ready(d) || c <= 1) return d;
  if (d.IsOpenGL()) {
    for (unsigned i = 0; i + 2 < c; ++i) DrawSegment(d, t.GetValue(), t.At(i), t.At(i + 1));
    return d;
  }
  bool ok = true;
  if (d.SelectObject(t.GetTColor()) == -1) {
    Record("display.SelectObject(TColor(trace))");
    ok = false;
  }
  const matrix44 V = d.View();
  const double h = d.hScr;
  // Each segment is clipped and projected from its two points in view
  // coordinates; the previous point is kept unprojected for the next one.
  vctr3 previous = t.At(0) * V;
  auto segment = [&](unsigned i) {
    vctr3 t0 = previous, t1 = t.At(i) * V;
    previous = t1;
    if (h != 0 && !clipping(t0, t1, h)) {
      Record("clipping(trace0,trace1,display.hScr)");
      ok = false;
    }
    if (!ok) return;
    Tot(t0, h);
    Tot(t1, h);
    if (!DrawLine(d, t0, t1)) {
      Record("display.Line(TPoint(trace0.x,trace0.y),TPoint(trace1.x,trace1.y))");
      ok = false;
    }
  };
  segment(1);
  for (unsigned i = 2; i + 2 < c; ++i) segment(i);
  d.RestorePen();
  return d;
}

Display& operator<<(Display& d, MPVectorTrace& t) {
  const unsigned c = t.FootTrace.Index;
  if (t.FootTrace.N == 0 || c == 0) return d;
  // A mass ring that could not be sized has no points to pair.
  for (unsigned i = 0; i < c && i < t.MassTrace.N; ++i)
    DrawSegment(d, t.GetValue(), t.FootTrace.At(i), t.MassTrace.At(i));
  return d;
}

namespace {

// Point indices of a stick figure: 0 left foot, 1 right foot, 2 left second,
// 3 right second, 4 left clutch, 5 right clutch, 6 left third, 7 right
// third; 8 the mass point, 9 the hip midpoint.
struct Segment {
  int a, b;
};
const Segment kWithThird[] = {{0, 2}, {2, 6}, {6, 4}, {1, 3}, {3, 7}, {7, 5}, {4, 5}, {8, 9}};
const Segment kWithoutThird[] = {{0, 2}, {2, 4}, {1, 3}, {3, 5}, {4, 5}, {8, 9}};

std::string PointName(int i) {
  return i < 8 ? "trace[" + std::to_string(i) + "]" : "traceM[" + std::to_string(i - 8) + "]";
}

}  // namespace

Display& operator<<(Display& d, StickTrace& t) {
  if (t.LeftFootTrace.N == 0) return d;
  const unsigned c = t.LeftFootTrace.Index;
  if (!Ready(d) || c <= 1) return d;
  const bool third = t.Use3rdLink != 0;
  const Segment* segments = third ? kWithThird : kWithoutThird;
  const int count = third ? 8 : 6;
  Trace* rings[8] = {&t.LeftFootTrace, &t.RightFootTrace, &t.Left2ndTrace, &t.Right2ndTrace,
                     &t.LeftClcTrace,  &t.RightClcTrace,  &t.Left3rdTrace, &t.Right3rdTrace};
  const int legPoints = third ? 8 : 6;
  // Samples exist only where every ring could be sized.
  unsigned held = t.MassTrace.N;
  for (const Trace* r : rings) held = std::min(held, r->N);
  for (unsigned i = 0; i < c && i < held; ++i) {
    vctr3 p[10];
    for (int k = 0; k < 8; ++k) p[k] = rings[k]->At(i);
    p[8] = t.MassTrace.At(i);
    p[9] = (p[4] + p[5]) / 2;
    p[9].t = 1;
    if (d.IsOpenGL()) {
      for (int s = 0; s < count; ++s) DrawSegment(d, t.GetValue(), p[segments[s].a], p[segments[s].b]);
      continue;
    }
    const matrix44 V = d.View();
    const double h = d.hScr;
    for (vctr3& q : p) q = q * V;
    bool visible = false;
    if (h != 0) {
      for (int s = 0; s < count; ++s) {
        if (segments[s].a == 4 && segments[s].b == 5) continue;
        visible |= clipping(p[segments[s].a], p[segments[s].b], h) != 0;
      }
    }
    if (!visible) continue;
    d.SelectObject(t.GetTColor());
    for (int k = 0; k < 10; ++k) {
      if (k < 8 && k >= legPoints) continue;
      if (Tot(p[k], h) == 0) Record("::Tot(" + PointName(k) + ",display.hScr)");
    }
    for (int s = 0; s < count; ++s) {
      const Segment& g = segments[s];
      if (!DrawLine(d, p[g.a], p[g.b])) {
        Record("display.Line(TPoint(" + PointName(g.a) + ".x," + PointName(g.a) + ".y),TPoint(" + PointName(g.b) +
               ".x," + PointName(g.b) + ".y))");
      }
    }
    d.RestorePen();
  }
  return d;
}
