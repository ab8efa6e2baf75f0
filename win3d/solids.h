// Box and pillar solids: geometry holders with a colour whose eight corners
// the draw operators read. Corner k: bit 0 selects the b side (- when set),
// bit 1 the a side, bit 2 the second end; 0,1,3,2 and 4,5,7,6 trace the two
// end faces and k joins k+4.
#pragma once

#include <cstdint>

#include "vector/vector.h"
#include "win3d/pcolor.h"

// A box placed by its own model transform.
class Box : public model, public PColor {
 public:
  explicit Box(const PColor& c);
  Box(const PColor& c, const vctr3& s);
  Box(const PColor& c, const double& x, const double& y, const double& z);

  void init();
  vctr3 SetSize(const vctr3& s);
  vctr3 SetSize(const double& x, const double& y, const double& z);
  // The eight corners in the frame the box is placed in.
  void InitCorner(vctr3* corners);

  // 0 centred, 1 spanning the positive edge vectors, 2 the negative ones.
  int32_t mode = 0;
  vctr3 size;
  vctr3 xaxis;
  vctr3 yaxis;
  vctr3 zaxis;
};

// A four-sided pillar between two points; its corners are computed by Init.
class Piller : public PColor {
 public:
  explicit Piller(const PColor& c);
  Piller(const PColor& c, const vctr3& p1, const vctr3& p2);
  Piller(const PColor& c, const vctr3& p1, const vctr3& p2, const vctr3& dir, const double& w);

  // A width of 0 becomes a tenth of the length.
  void Init(const vctr3& p1, const vctr3& p2, const vctr3& dir, const double& w);
  const vctr3* GetCorners() const { return corner; }

  double width = 0;  // half the side of the square cross-section
  vctr3 p1;
  vctr3 p2;
  vctr3 dir;  // the cross-section is oriented by this direction
  vctr3 corner[8];
};

// A pillar drawn by projecting its stored corners.
class HighSpeedPiller : public Piller {
 public:
  using Piller::Piller;
  // Copies colour, width, end points and corners; the direction stays the
  // colour-only default.
  HighSpeedPiller(Piller p);
};

// An axis-aligned cube: corner k = centre + (sx hx, sy hy, sz hz), with the
// half sizes h and a minus sign in x, y, z when bit 2, 1, 0 of k is set.
class HighSpeedCube : public HighSpeedPiller {
 public:
  HighSpeedCube(const PColor& c, const vctr3& centre, const vctr3& size);
};

class RealPiller : public HighSpeedPiller {
 public:
  explicit RealPiller(const PColor& c) : HighSpeedPiller(c) {}
  RealPiller(const PColor& c, const vctr3& p1, const vctr3& p2) : HighSpeedPiller(c, p1, p2) {}
  RealPiller(const PColor& c, const vctr3& p1, const vctr3& p2, const vctr3& dir, const double& w)
      : HighSpeedPiller(c, p1, p2, dir, w) {}
  explicit RealPiller(Piller p) : HighSpeedPiller(p) {}
};

// A coloured segment.
class Pole : public PColor {
 public:
  explicit Pole(const PColor& c) : PColor(c) {}
  Pole(const PColor& c, const vctr3& a, const vctr3& b) : PColor(c), p1(a), p2(b) {}

  vctr3 p1;
  vctr3 p2;
};
