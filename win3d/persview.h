// PersView: the perspective camera of a view, shared as a virtual base by the
// GDI surface and the OpenGL renderer so that both move one camera. Moves
// change eye and look; Tv (overridden by the back ends) recomputes the view.
#pragma once

#include "vector/vector.h"
#include "platform/gdi/geometry.h"

class PersView : public pers {
 public:
  PersView();
  ~PersView() override = default;

  virtual bool InitEyeLook();
  virtual vctr3 GetEye() { return eye; }
  virtual vctr3 GetLook() { return look; }
  virtual vctr3 GetSight() { return sight; }
  virtual vctr3& Eye() { return eye; }
  virtual vctr3& Look() { return look; }
  virtual vctr3& Sight() { return sight; }
  virtual vctr3 SetEye(vctr3 v) { return eye = v; }
  virtual vctr3 SetLook(vctr3 v) { return look = v; }
  virtual vctr3 SetSight(vctr3 v) { return sight = v; }
  // The twist angle (radians).
  virtual double GetScreen() { return twist; }
  virtual double SetScreen(const double& a) { return twist = a; }
  virtual bool SetEyeLook(vctr3 eye, vctr3 look, const double& twist);
  virtual bool Tv();
  // Orbit the eye about the look point / turn the look point about the eye,
  // along the z axis of r x inverse(view). Only the point moves; no Tv.
  virtual vctr3 EyeRot(const matrix44& r, const matrix44& view);
  virtual vctr3 LookRot(const matrix44& r, const matrix44& view);
  // eye = look + f (eye - look); a factor that is not positive is ignored.
  virtual vctr3 FrontBack(const double& f);
  virtual vctr3 EyeRot(const matrix44& r);
  virtual vctr3 LookRot(const matrix44& r);
  // hScr x f, then Tv; a factor that is not positive is ignored.
  virtual void ViewZoom_Base(const double& f);
  virtual void LookRotary_Base(const matrix44& r);
  virtual void ViewFrontBack_Base(const double& f);
  virtual void ViewRotary_Base(const matrix44& r);
  virtual void EvLButtonDown(unsigned keys, TPoint& p);
  virtual void EvLButtonUp(unsigned keys, TPoint& p);
  virtual void EvRButtonDown(unsigned keys, TPoint& p);
  virtual void EvRButtonUp(unsigned keys, TPoint& p);
  // Drag navigation; true when a button combination was handled.
  virtual bool EvMouseMove(unsigned keys, TPoint& p);
  virtual double SetZoomRate(const double& r) { return zoomRate = r; }
  virtual double SetFrontBackRate(const double& r) { return frontBackRate = r; }
  virtual double SetRotateRate(const double& r) { return lookTurnRate = r; }
  virtual double SetLookRate(const double& r) { return eyeOrbitRate = r; }

 protected:
  double twist = 0.0;
  vctr3 eye;
  vctr3 look;
  vctr3 sight;
  TPoint leftAnchor;
  TPoint leftRelease;   // release point minus the left anchor
  TPoint rightAnchor;
  TPoint rightRelease;  // release point minus the right anchor
  TPoint bothAnchor;    // the OpenGL two-button drag
  double zoomRate = 0.01;
  double frontBackRate = 0.01;
  double lookTurnRate = 0.002;
  double eyeOrbitRate = 0.01;

 public:
  // Read-only views of the drag state and the rates, for the back ends.
  const TPoint& LeftAnchor() const { return leftAnchor; }
  const TPoint& RightAnchor() const { return rightAnchor; }
  const TPoint& RightRelease() const { return rightRelease; }
  double ZoomRate() const { return zoomRate; }
  double FrontBackRate() const { return frontBackRate; }
  double LookTurnRate() const { return lookTurnRate; }
  double EyeOrbitRate() const { return eyeOrbitRate; }
};
