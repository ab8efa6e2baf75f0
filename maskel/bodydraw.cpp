#include "diagnostics/harlic.h"
#include "maskel/maskdraw.h"
#include "win3d/dish.h"
#include "win3d/shapeops.h"

namespace {
constexpr const char* kSrc = "maskel\\body";
}

Display& operator<<(Display& d, Body& b) {
  if (!b.ShapeFlag.Test(BODY_SHAPE_DRUM)) {
    // The box part alone: Body::Get is not the placement.
    Box box(b);
    d << box;
    return d;
  }
  const matrix44 M = b.GetBodyMatrix();
  const vctr3 s = b.size;
  if (s.z == 0) {
    // Record only: the view draws the body every frame.
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "size.z");
    return d;
  }
  const PColor colour(b.GetTColor());
  Dish dish(colour, vctra(M.bottom()), vctri(-M.rotx()), vctri(M.roty()), s.z / 2, s.y / s.z, 0);
  Drum drum(colour, dish, s.x, DRUM_CENTRED);
  drum.SetColor(b.GetTColor());
  d << drum;
  return d;
}
