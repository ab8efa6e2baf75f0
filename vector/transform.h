// Objects that carry one frame: MxBase holds it, rotary turns and scales it,
// model moves it, pers makes it a perspective view transform.
#pragma once

#include "vector/matrix44.h"
#include "vector/vctr3.h"

class MxBase {
 public:
  MxBase() = default;
  explicit MxBase(const matrix44& m) : Mx(m) {}
  virtual ~MxBase() = default;
  MxBase(const MxBase&) = default;
  MxBase& operator=(const MxBase&) = default;

  // A copy of the frame.
  virtual matrix44 Get() { return Mx; }
  // The frame itself.
  virtual matrix44* Ptr() { return &Mx; }
  // A copy of what Get gives.
  virtual matrix44 Copy() { return Get(); }
  // Frame = frame x m; returns a copy.
  virtual matrix44 Mul(const matrix44& m) { return Mx *= m; }
  // Frame = m; returns a copy.
  virtual matrix44 Set(const matrix44& m) { return Mx = m; }

 protected:
  matrix44 Mx;
};

class rotary : public MxBase {
 public:
  using MxBase::MxBase;
  // Frame = frame x the rotation about x, y or z by a radians (Tx, Ty, Tz).
  virtual matrix44 Trx(const double& a);
  virtual matrix44 Try(const double& a);
  virtual matrix44 Trz(const double& a);
  // Frame = frame x the scaling of the three axes.
  virtual matrix44 Ts(const double& x, const double& y, const double& z);
};

class model : public rotary {
 public:
  using rotary::rotary;
  // Frame = frame x the translation by (x, y, z).
  virtual matrix44 Tdp(const double& x, const double& y, const double& z);
  // The translation matrix itself, so that the free Tdp(x, y, z, t) stays
  // callable inside derived classes.
  static matrix44 Tdp(const double& x, const double& y, const double& z, const double& t);
};

class pers : public rotary {
 public:
  pers() = default;
  // Screen distance: the perspective divide and the clipping plane in view
  // coordinates.
  double hScr = 100.0;

  // The view transform of an eye looking at look, turned by twist radians
  // about the line of sight: the eye goes to the origin, the line of sight to
  // +z, world up (+y) to +y on the screen and +x to the right. It becomes the
  // frame; returns a copy.
  matrix44 Tv(const vctr3& eye, const vctr3& look, const double& twist);
  // hScr = d; returns it.
  double setScreen(const double& d);
  // v through the frame, then its image at hScr (Tot).
  vctr3 Td(const vctr3& v);
};
