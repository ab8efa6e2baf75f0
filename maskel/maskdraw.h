// Draw operators of the body and the traces.
#pragma once

#include "maskel/body.h"
#include "maskel/trace.h"
#include "win3d/display.h"

Display& operator<<(Display& d, Body& b);
// Footprints: a flat cross in the ground plane at every point.
Display& operator<<(Display& d, Trace& t);
// The path through the points.
Display& operator<<(Display& d, MTrace& t);
// One segment per sample, from the foot to the mass point.
Display& operator<<(Display& d, MPVectorTrace& t);
// One stick figure per sample.
Display& operator<<(Display& d, StickTrace& t);
