// The draw operators of the solid shapes: display << shape, chainable. Each
// takes the OpenGL path (3-D points to the renderer) or the GDI path (points
// projected through the camera and drawn with the display's primitives).
#pragma once

#include "win3d/dish.h"
#include "win3d/display.h"
#include "win3d/solids.h"

Display& operator<<(Display& dp, Piller& s);
Display& operator<<(Display& dp, HighSpeedPiller& s);
Display& operator<<(Display& dp, RealPiller& s);
Display& operator<<(Display& dp, Box& s);
Display& operator<<(Display& dp, Dish& s);
Display& operator<<(Display& dp, Drum& s);
Display& operator<<(Display& dp, Tube& s);
