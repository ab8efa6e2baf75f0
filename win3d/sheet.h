// Sheets: the surface robots stand on. Sheet answers the surface point under
// a point; GraphSheet is the flat grid of the plane y = 0; Plane is one lit
// triangle of the ground's OpenGL picture.
#pragma once

#include "diagnostics/pptr.h"
#include "vector/vector.h"
#include "win3d/pcolor.h"

class Display;

class Sheet {
 public:
  virtual ~Sheet() = default;
  // p with y = 0: a flat sheet has height 0 everywhere.
  virtual vctr3 GetHeight(const vctr3& p);
  virtual vctr3 GetHeight_Low(const vctr3& p);
};

// A rectangle of the plane y = 0 drawn as grid lines; its "y" is the world's z.
class GraphSheet : public Sheet, public PColor {
 public:
  GraphSheet(double x0, double y0, double x1, double y1);

  bool SetPoints(const double& x0, const double& y0, const double& x1, const double& y1);
  int SetLineNumber(int nx, int ny);

  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int xlines = 0;  // lines of constant x
  int ylines = 0;  // lines of constant z
};

Display& operator<<(Display& display, GraphSheet& sheet);

// A triangle. Mode 1 owns copies of its corners, mode 2 refers to the
// caller's points.
class Plane : public PColor {
 public:
  Plane(const vctra& a, const vctra& b, const vctra& c);
  Plane(vctra* a, vctra* b, vctra* c);
  ~Plane() override;
  Plane(const Plane&) = delete;
  Plane& operator=(const Plane&) = delete;

  vctra& Point(int i) { return *PTpoints.get()[i]; }
  // The unit normal, turned so that it never points downwards.
  vctr3 Normal();

  int mode;
  PPTR<vctra*> PTpoints;
};

// Lit polygon on OpenGL; nothing on GDI.
Display& operator<<(Display& display, Plane& plane);
