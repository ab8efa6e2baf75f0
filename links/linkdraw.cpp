/*
 * Draws a chain link by link from its base frame upwards. The engine first has the chain bring its
 * joint frames up to date, then holds two frames per link, F below it and G at its top, and hands
 * G on as the next link's F. The link's flag bits choose the shapes placed between or at these two
 * frames.
 */
#include "links/linkdraw.h"

#include "win3d/dish.h"
#include "win3d/shapeops.h"
#include "win3d/solids.h"

void DrawSegment(Display& d, COLORREF colour, const vctr3& a, const vctr3& b) {
  const Pole pole(PColor(TColor(colour)), a, b);
  d.SelectObject(pole.GetTColor());
  if (d.IsOpenGL()) {
    d.OglLine(pole.p1, pole.p2);
  } else {
    d.PolyLine(pole.p1, pole.p2);
  }
  d.RestorePen();
}

namespace {

void DrawAxes(Display& d, Links& chain, const matrix44& M) {
  const double L = chain.LinkAxisLength;
  const vctr3 O = M.bottom();
  PPTR<vctr3> vax("vax");
  // Slot 0 is the origin and slots 1 to 3 are the axis tips, so colour i goes with tip i + 1.
  vax.Set(new vctr3[4]{O, O + M.rotx() * L, O + M.roty() * L, O + M.rotz() * L}, 4);
  for (int i = 0; i < 3; ++i) DrawSegment(d, chain.LinkAxisColor[i], vax.Get()[0], vax.Get()[i + 1]);
  vax.Delete();
}

void DrawJointDrum(Display& d, COLORREF K, const vctr3& p0, const vctr3& Z, double width, int ele) {
  d.SelectObject(TColor(K));
  d.PolyDrum(p0, Z, vctr3(1, 1, 1), 2.0 * width, 1.0, 2.1 * width, true, ele);
  d.RestorePen();
}

}  // namespace

Display& DrawLinksEngine(Display& d, Links& chain) {
  // Called for its effect: it remakes JPoint if a joint or the base has changed. Without it the
  // loop could read old frames.
  chain.GetTopTopMatrix();
  matrix44 F = chain.Shift;
  for (unsigned i = 0; i < chain.Number; ++i) {
    d.RestorePen();
    Link* link = chain.GetLink(i);
    const COLORREF K = link->GetValue();
    const vctr3 Z = F.rotz();
    const int f = link->DrawFlag.Get();
    const matrix44 G = chain.JPoint.Get()[i];
    // B is the top of the link below, not this joint's own origin, so a joint's Shift is part of
    // the drawn length.
    const vctr3 B = F.bottom(), T = G.bottom();
    // Solids read the width of a real link; a chain drawn with them holds
    // only real links.
    const double width = (f & (LINK_DRAW_PILLAR | LINK_DRAW_THINPILLAR | LINK_DRAW_DRUM | LINK_DRAW_BASEJOINT |
                               LINK_DRAW_TOPJOINT))
                             ? static_cast<RealLink*>(link)->Width
                             : 0;
    // The thick pillar takes precedence: flag 0x5 draws it without the thin one, while 0x304 draws
    // it with both sets of axes.
    if (f & LINK_DRAW_PILLAR) {
      HighSpeedPiller pillar(PColor(TColor(K)), B, T, Z, width);
      d << pillar;
    } else if (f & LINK_DRAW_THINPILLAR) {
      const Piller pillar(PColor(TColor(K)), B, T, Z, width);
      DrawSegment(d, pillar.GetValue(), B, T);
    }
    if (f & LINK_DRAW_LINE) DrawSegment(d, K, B, T);
    if (f & LINK_DRAW_DRUM) {
      const vctr3 D = T - B;
      Dish base(PColor(TColor(K)), vctra(B), vctri(D), vctri(Z), width, 1, 0);
      Dish top(PColor(TColor(K)), vctra(T), vctri(D), vctri(Z), width, 1, 0);
      Drum drum(PColor(TColor(K)), base, top, DRUM_BASECAP | DRUM_TOPCAP);
      drum.SetColor(TColor(K));
      d << drum;
    }
    if (f & LINK_DRAW_BASEAXES) DrawAxes(d, chain, F);
    if (f & LINK_DRAW_TOPAXES) DrawAxes(d, chain, G);
    if (f & LINK_DRAW_BASEJOINT) DrawJointDrum(d, K, B, Z, width, 0);
    if (f & LINK_DRAW_TOPJOINT) DrawJointDrum(d, K, T, Z, width, 10);
    F = G;
    d.RestorePen();
  }
  return d;
}

Display& operator<<(Display& d, Links& chain) { return DrawLinksEngine(d, chain); }
Display& operator<<(Display& d, RealLinks& chain) { return DrawLinksEngine(d, chain); }

// Ignores DrawFlag and reads no width, so it works for a plain Link as well as a real one.
Display& operator<<(Display& d, Link& link) {
  DrawSegment(d, link.GetValue(), link.Base().bottom(), link.Top().bottom());
  return d;
}
