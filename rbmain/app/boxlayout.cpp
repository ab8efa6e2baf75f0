#include "rbmain/app/boxlayout.h"

#include <algorithm>

#include "platform/geometry/freeplace.h"

std::vector<TRect> LayOutControlBoxes(const TRect& main, const std::vector<TSize>& sizes, int perRow,
                                      const TRect& area, int stagger) {
  perRow = std::max(1, perRow);
  std::vector<TRect> at{main};
  // Columns of rows, the first headed by the main box.
  int x = main.left, y = main.bottom, columnWidth = main.Width();
  size_t flowed = 0;
  for (; flowed < sizes.size(); flowed += perRow) {
    const size_t end = std::min(sizes.size(), flowed + perRow);
    int rowWidth = 0, rowHeight = 0;
    for (size_t i = flowed; i < end; ++i) {
      rowWidth += sizes[i].cx;
      rowHeight = std::max(rowHeight, static_cast<int>(sizes[i].cy));
    }
    if (y + rowHeight - main.top > area.Height()) {
      x += columnWidth;
      y = main.top;
      columnWidth = 0;
    }
    if (x + rowWidth - main.left > area.Width() || y + rowHeight - main.top > area.Height()) break;
    for (size_t i = flowed; i < end; ++i) {
      at.emplace_back(TPoint(x, y), sizes[i]);
      x += sizes[i].cx;
    }
    x -= rowWidth;
    y += rowHeight;
    columnWidth = std::max(columnWidth, rowWidth);
  }
  // Onto the area, left and top first where the whole is larger.
  TRect whole;
  for (const TRect& r : at) whole |= r;
  const int dx = std::max(area.left - whole.left, std::min(0, static_cast<int>(area.right - whole.right)));
  const int dy = std::max(area.top - whole.top, std::min(0, static_cast<int>(area.bottom - whole.bottom)));
  for (TRect& r : at) r.Offset(dx, dy);
  const size_t held = at.size();
  for (size_t i = flowed; i < sizes.size(); ++i) {
    if (std::optional<TPoint> free = FreePlace(area, sizes[i], at)) {
      at.emplace_back(*free, sizes[i]);
      continue;
    }
    const size_t k = at.size() - held, over = held > 1 ? held - 1 : held;
    const int shift = stagger * static_cast<int>(1 + k / over);
    at.emplace_back(at[held > 1 ? 1 + k % over : 0].TopLeft().OffsetBy(shift, shift), sizes[i]);
  }
  return at;
}
