// Where the robots' control boxes go beside the main view.
#pragma once

#include <vector>

#include "platform/geometry/geometry.h"

// The frames of the main view's box ([0], of size `main`) and of the boxes
// of `sizes`, in order, on the screen's free `area` beside the `view`. The
// main box goes below the view (PlaceBelow), the others in rows of `perRow`
// under it. Each box lies clear of the view and of the other boxes wherever
// the area has room for that (a box whose row place is taken goes to the
// first free place); where it has room only over the view, the boxes cover
// the view rather than each other; and where none is left, a box goes
// `stagger` lower and further right than another one (boxes are held at
// their title bars).
std::vector<TRect> LayOutControlBoxes(const TRect& view, const TSize& main, const std::vector<TSize>& sizes,
                                      int perRow, const TRect& area, int stagger);
