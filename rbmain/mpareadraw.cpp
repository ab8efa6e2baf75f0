// Drawing of the mass-point event area into a view.
#include "rbmain/mparea.h"
#include "rbmain/settings.h"
#include "rbmain/walkdefs.h"
#include "win3d/display.h"
#include "win3d/shapeops.h"
#include "win3d/solids.h"

namespace {

// One axis of the area, in the area's colour.
void AxisSegment(Display& display, const TColor& colour, const vctr3& a, const vctr3& b) {
  Pole pole(PColor(colour), a, b);
  // This selection is paired with the RestorePen below; Draw keeps its own pair around the whole
  // shape.
  display.SelectObject(colour);
  if (display.IsOpenGL())
    display.OglLine(pole.p1, pole.p2);
  else
    display.PolyLine(pole.p1, pole.p2);
  display.RestorePen();
}

}  // namespace

Display& MPAreaEx::Draw(Display& display) {
  // GetCenter answers relative to PivotPoint, so adding it back gives the world position.
  const vctr3 W = GetCenter() + PivotPoint;
  const vctr3& S = Size;
  const SettingsRecord& s = GetSettings();

  // Color carries the state's colour only while drawing. The value saved here goes back at the
  // end; otherwise the next call would start from a warning colour.
  const COLORREF own = Color.GetValue();
  TColor colour = Color.GetTColor();
  if (State & STT_MP_OUTAREA) colour = TColor(s.ColorMpOutArea);
  if (State & STT_MP_OUTMOVE) colour = TColor(s.ColorMpOutMove);
  // Both bits together have a colour of their own, so this test must follow the two single ones,
  // which would otherwise replace it.
  if ((State & STT_MP_OUTAREA) && (State & STT_MP_OUTMOVE)) colour = TColor(s.ColorMpOut);
  Color.SetColor(colour);
  display.SelectObject(colour);

  const int32_t mode = Mode.Get();
  auto box = [&](const vctr3& edges) {
    HighSpeedCube cube(PColor(colour), W, edges);
    // The renderer's own box is solid and would hide the robot inside.
    if (display.IsOpenGL())
      display.BoxDraw(cube, cube.GetCorners());
    else
      display << cube;
  };
  const vctr3 dx(S.x, 0, 0), dy(0, S.y, 0), dz(0, 0, S.z);
  // The box takes full edges while Size holds half extents: S.x = 100 gives an edge of 200. The
  // branches follow the order of the area's shape test, so the shape drawn is the one tested.
  if (mode & MPA_SQUARECUBE) {
    box(vctr3(2 * S.x, 2 * S.x, 2 * S.x));
  } else if (mode & MPA_CUBE) {
    box(vctr3(2 * S.x, 2 * S.y, 2 * S.z));
  } else if (mode & MPA_SQUARE) {
    box(vctr3(2 * S.x, 0, 2 * S.x));
  } else if (mode & MPA_RECT) {
    box(vctr3(2 * S.x, 0, 2 * S.z));
  } else if (mode & MPA_BALL) {
    display.PolyCircle(W, vctr3(S.x, S.x, 0));
  } else if (mode & MPA_CIRCLE) {
    display.PolyCircle(W, vctr3(0, S.x, 0));
  } else if (mode & MPA_RICEBALL) {
    display.PolyRice(W, S);
    AxisSegment(display, colour, W + dx, W - dx);
    AxisSegment(display, colour, W + dy, W - dy);
    AxisSegment(display, colour, W + dz, W - dz);
  } else if (mode & MPA_ELLIPSE) {
    // The last argument is the z size as a fraction of the x size, 0.5 for 200 by 100, so a zero
    // S.x must not reach the division.
    if (S.x != 0) display.PolyEllipseY(W, vctr3(1, 0, 0), S.x, S.z / S.x);
    AxisSegment(display, colour, W + dx, W - dx);
    AxisSegment(display, colour, W + dz, W - dz);
  }

  display.RestorePen();
  Color.SetColor(TColor(own));
  return display;
}
