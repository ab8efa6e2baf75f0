// The placement of a circle or ellipse in the plane normal to a direction:
// the ring of the drums, shared by the OpenGL and GDI forms so both put the
// same points in the same order. The local curve (r cos t, 0, -r sin t) (z
// times a for an ellipse) lies in the x-z plane and runs counter-clockwise
// about the local y axis, which the placement turns onto dir.
#pragma once

#include "vector/vector.h"

// Local curve frame -> world: rotation y -> unit(dir) (for an ellipse also x
// -> the long radius, dir2 across dir), then the translation to p0.
matrix44 RingMatrix(const vctr3& p0, const vctr3& dir, const vctr3& dir2, bool circle);

// Point i of ele on the local curve; t as the caller's buffer holds it.
void RingLocalPoint(vctr3& v, const double& r, const double& a, bool circle, int i, int ele);
