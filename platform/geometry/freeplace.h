// Where a window fits among others without covering any of them: the
// control boxes and the MDI children look for such a place when the one
// they ask for is taken.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/geometry/geometry.h"

// The first place (top to bottom, then left to right) where a rectangle of
// `size` lies wholly on `area` and overlaps none of `taken`. Places flush
// with the area's edges and with the sides of the taken ones are tried: a
// free place, if there is one, has such a neighbour.
inline std::optional<TPoint> FreePlace(const TRect& area, const TSize& size, const std::vector<TRect>& taken) {
  std::vector<int> xs{area.left, area.right - size.cx}, ys{area.top, area.bottom - size.cy};
  for (const TRect& r : taken) {
    xs.insert(xs.end(), {r.left, r.right, r.left - size.cx, r.right - size.cx});
    ys.insert(ys.end(), {r.top, r.bottom, r.top - size.cy, r.bottom - size.cy});
  }
  for (std::vector<int>* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  for (int y : ys)
    for (int x : xs) {
      const TRect place(TPoint(x, y), size);
      if ((place & area) != place) continue;
      if (std::none_of(taken.begin(), taken.end(), [&](const TRect& r) { return !(place & r).IsNull(); }))
        return TPoint(x, y);
    }
  return std::nullopt;
}
