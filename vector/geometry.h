// Angles, frames, planes and the perspective step built on vctr3 and matrix44.
// Conventions: y points up; a direction's polar angle s is measured from +y,
// its azimuth a about y from +x toward +z, v = |v| (sin s cos a, cos s,
// sin s sin a). Pitch and roll describe a link lying along its local +x axis
// turned by Tz(pitch) x Tx(roll).
#pragma once

#include "vector/matrix44.h"
#include "vector/vctr3.h"

// x bounded to -1 .. 1, for inverse sines and cosines.
inline double castone(const double& x) { return x > 1 ? 1.0 : (x < -1 ? -1.0 : x); }
inline double Castone(const double& x) { return castone(x); }

// Polar and azimuth angles of v (0 for the zero vector; azimuth 0 straight up
// or down).
void v2sa(const vctr3& v, double& s, double& a);

// The rotation that takes a world vector into the frame whose pole (+y) is v:
// v x ArcPolorMatrix(v) = (0, |v|, 0). In that frame x grows with the polar
// angle and z with the azimuth. Both call forms, (v, 1, 1) and (v, 1, 0), give
// this frame.
matrix44 ArcPolorMatrix(const vctr3& v, int = 1, int = 1);

// Pitch and roll that turn +x onto the direction v: (1, 0, 0) x Tz(pitch) x
// Tx(roll) is v / |v|. Roll stays within -pi/2 .. pi/2; the zero vector gives 0, 0.
void v2pr(const vctr3& v, double& pitch, double& roll);
// The same for the direction of polar angle s and azimuth a.
void sa2pr(const double& s, const double& a, double& pitch, double& roll);
// sa2pr from the sines and cosines of s and a, for callers that keep them.
void sc2pr(double sinS, double cosS, double sinA, double cosA, double& pitch, double& roll);

// Splits the heading off the frame M: returns yaw, the azimuth of M's x axis,
// and leaves in M its attitude without heading or translation, so that the old
// rotation equals new M x Ty(-yaw).
double Cut_Base_PRY_Yaw(matrix44& M);

// The part of v across the axis o (v itself when o is zero), t = 1.
vctr3 DPline(const vctr3& o, const vctr3& v);

// p moved along y onto the plane through a, b and c; p unchanged when that
// plane is vertical or the points lie on one line.
vctr3 polypoint(const vctr3& a, const vctr3& b, const vctr3& c, const vctr3& p);

// The plane through three points.
class plate {
 public:
  plate(const vctr3& a, const vctr3& b, const vctr3& c);
  // Whether the segment p-q meets the plane (an end on the plane counts).
  // False for a plane of three points on one line.
  bool GetCross(const vctr3& p, const vctr3& q) const;
  // Signed distance along the unit normal (a, b, c in counter-clockwise order
  // seen from the positive side).
  double Distance(const vctr3& p) const;
  const vctr3& Normal() const { return normal_; }

 private:
  vctr3 normal_;
  double d_;
};

// View coordinates: the eye at the origin, the line of sight along +z.
// Cuts the segment p-q to its part with z >= d, moving the end(s) in front of
// d onto z = d. Returns 0 when nothing is left (p and q then unchanged), else 1.
int clipping(vctr3& p, vctr3& q, const double& d);
// The perspective step: v becomes its image on the plane z = d, scaled by
// d / v.z about the line of sight. Returns that scale, or 0 (v unchanged) when
// v.z is 0 or the image is not finite.
double Tot(vctr3& v, const double& d);
