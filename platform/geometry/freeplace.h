// Where a window fits among others without covering any of them: the
// control boxes, the dialogs and the MDI children look for such a place
// when the one they ask for is taken.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/geometry/geometry.h"

// Whether the rectangle lies wholly on `area` and overlaps none of `taken`.
inline bool LiesFree(const TRect& place, const TRect& area, const std::vector<TRect>& taken) {
  if ((place & area) != place) return false;
  return std::none_of(taken.begin(), taken.end(), [&](const TRect& r) { return !(place & r).IsNull(); });
}

// Calls `free` with each place (top to bottom, then left to right) where
// a rectangle of `size` lies free, until it answers false. Places flush
// with the area's edges and with the sides of the taken ones are tried: a
// free place, if there is one, has such a neighbour. `also` adds a corner
// of its own (where a window asks to go).
template <class Free>
void ForEachFreePlace(const TRect& area, const TSize& size, const std::vector<TRect>& taken,
                      std::optional<TPoint> also, Free&& free) {
  std::vector<int> xs{area.left, area.right - size.cx}, ys{area.top, area.bottom - size.cy};
  if (also) {
    xs.push_back(also->x);
    ys.push_back(also->y);
  }
  for (const TRect& r : taken) {
    xs.insert(xs.end(), {r.left, r.right, r.left - size.cx, r.right - size.cx});
    ys.insert(ys.end(), {r.top, r.bottom, r.top - size.cy, r.bottom - size.cy});
  }
  for (std::vector<int>* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  for (int y : ys)
    for (int x : xs)
      if (LiesFree(TRect(TPoint(x, y), size), area, taken) && !free(TPoint(x, y))) return;
}

// The first free place (top to bottom, then left to right).
inline std::optional<TPoint> FreePlace(const TRect& area, const TSize& size, const std::vector<TRect>& taken) {
  std::optional<TPoint> first;
  ForEachFreePlace(area, size, taken, std::nullopt, [&](TPoint p) {
    first = p;
    return false;
  });
  return first;
}

// The free place nearest to `wanted` (where the window asks to go).
inline std::optional<TPoint> NearestFreePlace(const TRect& area, const TSize& size, const std::vector<TRect>& taken,
                                              TPoint wanted) {
  std::optional<TPoint> nearest;
  long best = 0;
  ForEachFreePlace(area, size, taken, wanted, [&](TPoint p) {
    const long dx = p.x - wanted.x, dy = p.y - wanted.y;
    if (!nearest || dx * dx + dy * dy < best) {
      nearest = p;
      best = dx * dx + dy * dy;
    }
    return true;
  });
  return nearest;
}

// The rectangle moved onto the area: its left and top edges first where it
// is larger.
inline TRect OntoArea(const TRect& area, TRect r) {
  r.Offset(std::max(area.left - r.left, std::min(0, static_cast<int>(area.right - r.right))),
           std::max(area.top - r.top, std::min(0, static_cast<int>(area.bottom - r.bottom))));
  return r;
}

// Where a box that belongs to a window goes: directly below it, left edges
// aligned, where it lies there free; else beside it, tops aligned (right,
// then left); else at the free place nearest to below it that leaves the
// window uncovered; else below it, moved onto the area.
inline TRect PlaceBelow(const TRect& window, const TSize& size, const TRect& area, std::vector<TRect> taken) {
  const TPoint below(window.left, window.bottom);
  for (const TPoint& p : {below, TPoint(window.right, window.top), TPoint(window.left - size.cx, window.top)})
    if (LiesFree(TRect(p, size), area, taken)) return TRect(p, size);
  taken.push_back(window);
  if (std::optional<TPoint> free = NearestFreePlace(area, size, taken, below)) return TRect(*free, size);
  return OntoArea(area, TRect(below, size));
}
