// Where the robots' control boxes go beside the main view's own box.
#pragma once

#include <vector>

#include "platform/geometry/geometry.h"

// The frames of the main view's box ([0], now at `main`) and of the boxes of
// `sizes`, in order, on the screen's free `area`. The boxes go in rows of
// `perRow` under the main box; a row that would make its column higher than
// the area starts a new column to the right, level with the main box. The
// whole is then moved onto the area. A box that no column takes (the area is
// too narrow for another) goes where it covers no other box, and where none
// is left, `stagger` lower and further right than one of them (boxes are
// held at their title bars).
std::vector<TRect> LayOutControlBoxes(const TRect& main, const std::vector<TSize>& sizes, int perRow,
                                      const TRect& area, int stagger);
