#include "platform/geometry/placement.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace place {

namespace {

int64_t Area(const TRect& a, const TRect& b) {
  const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

bool Overlap(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int64_t Distance2(TPoint a, TPoint b) {
  const int64_t dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// The room a window of the shape's layer may take.
TRect RoomOf(const Scene& scene, const Shape& shape) {
  return shape.layer == Layer::Inside ? scene.client : FrameScreen(scene).work;
}

// Corners worth trying for a window of `size` in the area: flush with the
// area's edges and with the edges of the other windows and of their vital
// parts (a best place, if any, has such neighbours), and the asked ones.
std::vector<TPoint> Corners(const Scene& scene, TSize size, const TRect& area, const std::vector<TPoint>& asked) {
  std::vector<int> xs{area.left, area.right - size.cx}, ys{area.top, area.bottom - size.cy};
  auto edges = [&](const TRect& r) {
    xs.insert(xs.end(), {r.left, r.right, r.left - size.cx, r.right - size.cx});
    ys.insert(ys.end(), {r.top, r.bottom, r.top - size.cy, r.bottom - size.cy});
  };
  for (const TRect& r : {scene.frame, scene.bars, scene.client}) edges(r);
  for (const Window& w : scene.windows) {
    edges(w.frame);
    for (const TRect& v : w.vital) edges(v);
  }
  for (TPoint p : asked) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  const TRect onto = Onto(area, TRect(area.TopLeft(), size));
  const int maxX = std::max(onto.left, static_cast<int>(area.right - size.cx));
  const int maxY = std::max(onto.top, static_cast<int>(area.bottom - size.cy));
  for (auto [v, low, high] : {std::tuple(&xs, onto.left, maxX), std::tuple(&ys, onto.top, maxY)}) {
    for (int& c : *v) c = std::clamp(c, low, high);
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  std::vector<TPoint> corners;
  corners.reserve(xs.size() * ys.size());
  for (int y : ys)
    for (int x : xs) corners.emplace_back(x, y);
  return corners;
}

// The cost of the place; once it weighs more than `bound`, a part of it
// (nothing it adds can make it weigh less).
Cost CostWithin(const Scene& scene, const Shape& shape, const TRect& at, const Cost* bound) {
  Cost c;
  c.bars = Area(at, scene.bars);
  if (bound && *bound < c) return c;
  for (const Window& w : scene.windows) {
    if (!Overlap(w.frame, at)) continue;
    if (std::tie(w.layer, w.stack) > std::tie(shape.layer, shape.stack)) {
      // It lies over the window placed.
      for (const TRect& v : shape.vital) c.vital += Area(w.frame, v.OffsetBy(at.left, at.top));
      for (const TRect& n : shape.needed) c.needed += Area(w.frame, n.OffsetBy(at.left, at.top));
    } else {
      for (const TRect& v : w.vital) c.vital += Area(at, v);
      for (const TRect& n : w.needed) c.needed += Area(at, n);
      // Of the windows inside the frame, the one the user works in comes to
      // the front again: none is to lie over this one's title bar either.
      if (w.layer == Layer::Inside && shape.layer == Layer::Inside && w.stack == shape.stack)
        for (const TRect& v : shape.vital) c.vital += Area(w.frame, v.OffsetBy(at.left, at.top));
    }
    if (w.layer >= shape.layer && w.layer != Layer::Frame)
      (shape.layer == Layer::Inside ? c.overlap : c.frames) += Area(at, w.frame);
    if (bound && *bound < c) return c;
  }
  return c;
}

// The place of the shape in the area that covers the least (Cost); of
// those, the first of `preferred` that lies wholly on the area, else the
// one `order` puts first (a preferred place moved onto the area among
// them).
TRect Best(const Scene& scene, const Shape& shape, const TRect& area, const std::vector<TPoint>& preferred,
           const std::function<int64_t(TPoint)>& order) {
  std::vector<TPoint> first, moved;
  for (TPoint p : preferred) {
    const TRect r(p, shape.size);
    if ((r & area) != r) {
      moved.push_back(Onto(area, r).TopLeft());
      continue;
    }
    if (CostAt(scene, shape, r).Free()) return r;
    first.push_back(p);
  }
  struct Pick {
    Cost cost;
    ptrdiff_t rank;
    int64_t order;
    TPoint at;
    bool operator<(const Pick& o) const {
      if (cost < o.cost || o.cost < cost) return cost < o.cost;
      return std::tie(rank, cost.frames, order, at.y, at.x) < std::tie(o.rank, o.cost.frames, o.order, o.at.y, o.at.x);
    }
  };
  std::optional<Pick> best;
  moved.insert(moved.end(), first.begin(), first.end());
  for (TPoint p : Corners(scene, shape.size, area, moved)) {
    const Pick pick{CostWithin(scene, shape, TRect(p, shape.size), best ? &best->cost : nullptr),
                    std::find(first.begin(), first.end(), p) - first.begin(), order(p), p};
    if (!best || pick < *best) best = pick;
  }
  return TRect(best ? best->at : area.TopLeft(), shape.size);
}

std::function<int64_t(TPoint)> NearTo(TPoint target) {
  return [target](TPoint p) { return Distance2(p, target); };
}

}  // namespace

Window Shape::At(TPoint corner) const {
  Window w{TRect(corner, size), vital, needed, layer, stack};
  for (TRect& r : w.vital) r.Offset(corner.x, corner.y);
  for (TRect& r : w.needed) r.Offset(corner.x, corner.y);
  return w;
}

Shape ShapeOf(const Window& window) {
  Shape s{window.frame.Size(), window.vital, window.needed, window.layer, window.stack};
  for (TRect& r : s.vital) r.Offset(-window.frame.left, -window.frame.top);
  for (TRect& r : s.needed) r.Offset(-window.frame.left, -window.frame.top);
  return s;
}

const Screen* ScreenOf(const std::vector<Screen>& screens, const TRect& r) {
  const Screen* best = nullptr;
  int64_t most = 0;
  for (const Screen& s : screens)
    if (const int64_t a = Area(s.monitor, r); a > most) {
      best = &s;
      most = a;
    }
  if (best) return best;
  int64_t nearest = 0;
  for (const Screen& s : screens) {
    const TRect& g = s.monitor;
    const int64_t dx = std::max({0, g.left - r.right, r.left - g.right});
    const int64_t dy = std::max({0, g.top - r.bottom, r.top - g.bottom});
    if (!best || dx * dx + dy * dy < nearest) {
      best = &s;
      nearest = dx * dx + dy * dy;
    }
  }
  return best;
}

Screen FrameScreen(const Scene& scene) {
  if (!scene.frame.IsEmpty())
    if (const Screen* s = ScreenOf(scene.screens, scene.frame)) return *s;
  return scene.screens.empty() ? Screen{} : scene.screens.front();
}

TRect FreeArea(const Scene& scene) {
  TRect area = FrameScreen(scene).work;
  if (!scene.bars.IsEmpty() && !(scene.bars & area).IsNull())
    area.top = std::min(std::max(area.top, scene.bars.bottom), area.bottom);
  return area;
}

TRect Onto(const TRect& area, TRect r) {
  r.Offset(std::max(area.left - r.left, std::min(0, static_cast<int>(area.right - r.right))),
           std::max(area.top - r.top, std::min(0, static_cast<int>(area.bottom - r.bottom))));
  return r;
}

Cost CostAt(const Scene& scene, const Shape& shape, const TRect& at) { return CostWithin(scene, shape, at, nullptr); }

TRect Near(const Scene& scene, const Shape& shape, TPoint wanted) {
  return Best(scene, shape, RoomOf(scene, shape), {wanted}, NearTo(wanted));
}

TRect Below(const Scene& scene, const Shape& shape, const TRect& owner, Align align) {
  const TPoint below(align == Align::Left ? owner.left : owner.right - shape.size.cx, owner.bottom);
  return Best(scene, shape, RoomOf(scene, shape),
              {below, TPoint(owner.right, owner.top), TPoint(owner.left - shape.size.cx, owner.top)},
              NearTo(below));
}

TRect OnCascade(const Scene& scene, const Shape& shape, Cascade& c) {
  const Screen screen = FrameScreen(scene);
  const TRect& desk = screen.monitor;
  const TRect area = FreeArea(scene);
  const TPoint asked(std::max(desk.left + c.x, static_cast<int>(area.left)),
                     std::max(desk.top + c.y, static_cast<int>(area.top)));
  const TRect slot = Onto(screen.work, TRect(asked, shape.size));
  c.x = slot.left - desk.left;
  c.y = slot.bottom - desk.top;
  if (slot.top < desk.top) c.y = c.restartY;
  if (slot.left < desk.left) c.x = c.restartX;
  // Short of the screen's edge where a panel lies along it: moved inside
  // (above or left of where it was asked to go), it has reached that edge.
  if (slot.bottom >= desk.bottom || slot.top < asked.y) {
    c.x += slot.Width();
    c.y = c.restartY;
  }
  if (slot.right >= desk.right || slot.left < asked.x) {
    c.x = c.restartX;
    c.y = c.restartY;
  }
  return Near(scene, shape, slot.TopLeft());
}

TRect Centred(const Scene& scene, const Shape& shape) {
  const TRect& m = FrameScreen(scene).monitor;
  return TRect(TPoint(m.left + m.Width() / 2 - shape.size.cx / 2, m.top + m.Height() / 2 - shape.size.cy / 2),
               shape.size);
}

TRect Child(const Scene& scene, Shape shape, std::optional<TPoint> asked) {
  const TRect area = scene.client;
  if (area.IsEmpty()) return TRect(asked.value_or(TPoint()), shape.size);
  shape.layer = Layer::Inside;
  shape.size = TSize(std::min(shape.size.cx, area.Width()), std::min(shape.size.cy, area.Height()));
  for (std::vector<TRect>* parts : {&shape.vital, &shape.needed})
    for (TRect& r : *parts) r &= TRect(TPoint(), shape.size);
  if (asked) return Best(scene, shape, area, {*asked}, NearTo(*asked));
  // The first from the top left.
  return Best(scene, shape, area, {}, [&](TPoint p) {
    return static_cast<int64_t>(p.y - area.top) * (int64_t{1} << 32) + (p.x - area.left);
  });
}

TRect IntoSight(const Scene& scene, const Shape& shape, const TRect& now) {
  // It comes to the front of the windows inside the frame: only the
  // top-level windows can hide it.
  Scene above = scene;
  std::erase_if(above.windows, [&](const Window& w) { return w.layer <= shape.layer; });
  return Best(above, shape, scene.client, {now.TopLeft()}, NearTo(now.TopLeft()));
}

std::vector<TRect> ControlBoxes(const Scene& scene, const TRect& view, const std::vector<Shape>& boxes, int perRow) {
  std::vector<TRect> at;
  const size_t row = static_cast<size_t>(std::max(1, perRow));
  // Each box lies above the ones before it.
  std::vector<Shape> stacked = boxes;
  for (size_t i = 0; i < stacked.size(); ++i) stacked[i].stack = static_cast<int>(i) + 1;
  // The view's own box below it; the first other one under that box; then
  // each under the box `row` before it, or right of the one before it.
  auto placeBox = [&](const Scene& s, size_t i) {
    if (i == 0) return Below(s, stacked[0], view, Align::Left);
    const size_t k = i - 1;
    const bool under = k % row == 0;
    const TRect& before = k == 0 ? at[0] : under ? at[k + 1 - row] : at[k];
    return Near(s, stacked[i], under ? TPoint(before.left, before.bottom) : TPoint(before.right, before.top));
  };
  Scene placed = scene;
  for (size_t i = 0; i < stacked.size(); ++i) {
    at.push_back(placeBox(placed, i));
    placed.windows.push_back(stacked[i].At(at.back().TopLeft()));
  }
  // A box placed early did not know of those that came to lie over it: each
  // once more among all the others, where that covers less, until none
  // finds a better place.
  for (int pass = 0; pass < 16; ++pass) {
    bool moved = false;
    for (size_t i = 0; i < stacked.size(); ++i) {
      Scene others = scene;
      for (size_t j = 0; j < stacked.size(); ++j)
        if (j != i) others.windows.push_back(stacked[j].At(at[j].TopLeft()));
      const Cost now = CostAt(others, stacked[i], at[i]);
      if (now.bars == 0 && now.vital == 0 && now.needed == 0) continue;
      const TRect better = placeBox(others, i);
      const Cost then = CostAt(others, stacked[i], better);
      if (std::tie(then.bars, then.vital, then.needed) < std::tie(now.bars, now.vital, now.needed)) {
        at[i] = better;
        moved = true;
      }
    }
    if (!moved) break;
  }
  return at;
}

Cost Least(const Scene& scene, const Shape& shape, const TRect& area) {
  std::optional<Cost> least;
  for (TPoint p : Corners(scene, shape.size, area, {})) {
    const Cost c = CostWithin(scene, shape, TRect(p, shape.size), least ? &*least : nullptr);
    if (!least || c < *least) least = c;
    if (least->Free()) break;
  }
  return least.value_or(Cost{});
}

}  // namespace place
