#include "rbmain/app/boxlayout.h"

#include <algorithm>
#include <optional>

#include "platform/geometry/freeplace.h"

namespace {

// One way of laying the boxes out: their frames ([0] the main box; an
// empty frame where a box found no free place) and how well it keeps them
// in sight.
struct Layout {
  std::vector<TRect> at;
  size_t unplaced = 0;  // boxes with no free place
  size_t overView = 0;  // boxes that cover the view
  bool BetterThan(const Layout& o) const {
    return unplaced != o.unplaced ? unplaced < o.unplaced : overView < o.overView;
  }
};

// The place of the i-th further box in the rows under the main box: under
// the box `perRow` before it, or right of the one before it.
std::optional<TPoint> RowPlace(const std::vector<TRect>& at, size_t i, size_t perRow) {
  const TRect& main = at[0];
  if (i == 0) return TPoint(main.left, main.bottom);
  const TRect& before = i % perRow == 0 ? at[i + 1 - perRow] : at[i];
  if (before.IsEmpty()) return std::nullopt;
  return i % perRow == 0 ? TPoint(before.left, before.bottom) : TPoint(before.right, before.top);
}

// Each box in turn: at its row place (with `rows`) where that is free, else
// at the first place free of the view (with `clearOfView`) and the boxes
// placed before it, else at the first free of those boxes alone.
Layout Fill(const TRect& view, const TRect& main, const std::vector<TSize>& sizes, size_t perRow, const TRect& area,
            bool rows, bool clearOfView) {
  Layout l;
  l.at.push_back(main);
  for (size_t i = 0; i < sizes.size(); ++i) {
    std::vector<TRect> boxes;
    std::copy_if(l.at.begin(), l.at.end(), std::back_inserter(boxes), [](const TRect& r) { return !r.IsEmpty(); });
    std::vector<TRect> withView = boxes;
    withView.push_back(view);
    std::optional<TPoint> p;
    if (rows)
      if (std::optional<TPoint> row = RowPlace(l.at, i, perRow); row && LiesFree(TRect(*row, sizes[i]), area, withView))
        p = row;
    if (!p && clearOfView) p = FreePlace(area, sizes[i], withView);
    if (!p) p = FreePlace(area, sizes[i], boxes);
    if (!p) {
      l.at.emplace_back();
      ++l.unplaced;
      continue;
    }
    l.at.emplace_back(*p, sizes[i]);
    if (!(l.at.back() & view).IsNull()) ++l.overView;
  }
  return l;
}

}  // namespace

std::vector<TRect> LayOutControlBoxes(const TRect& view, const TSize& main, const std::vector<TSize>& sizes,
                                      int perRow, const TRect& area, int stagger) {
  const size_t row = static_cast<size_t>(std::max(1, perRow));
  const TRect mainAt = PlaceBelow(view, main, area, {});
  // The rows first; where they leave boxes over the view or over each
  // other, the boxes one after another at the first free place.
  Layout best = Fill(view, mainAt, sizes, row, area, true, true);
  for (bool clearOfView : {true, false}) {
    if (best.unplaced == 0 && best.overView == 0) break;
    Layout other = Fill(view, mainAt, sizes, row, area, false, clearOfView);
    if (other.BetterThan(best)) best = other;
  }
  std::vector<size_t> held;
  for (size_t i = 1; i < best.at.size(); ++i)
    if (!best.at[i].IsEmpty()) held.push_back(i);
  if (held.empty()) held.push_back(0);
  size_t k = 0;
  for (size_t i = 1; i < best.at.size(); ++i) {
    if (!best.at[i].IsEmpty()) continue;
    const int shift = stagger * static_cast<int>(1 + k / held.size());
    const TPoint corner = best.at[held[k % held.size()]].TopLeft().OffsetBy(shift, shift);
    best.at[i] = OntoArea(area, TRect(corner, sizes[i - 1]));
    ++k;
  }
  return best.at;
}
