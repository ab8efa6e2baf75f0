/*
 * Moves a perspective camera given by an eye point and a look point. EvMouseMove turns drags into
 * small rotations or scale factors for the _Base methods, which move one point or change hScr and
 * then call Tv to rebuild the view. EyeRot, LookRot and FrontBack change the points alone, so a
 * direct caller must run Tv itself.
 */
#include "win3d/persview.h"

#include <cmath>

PersView::PersView() {
  SetLook(vctr3(0, 0, 0));
  SetEye(vctr3(100, 100, 100));
  SetSight(vctr3(0, 1, 0));
}

bool PersView::InitEyeLook() { return SetEyeLook(vctr3(-200, -200, -180), vctr3(0, 0, 0), 0.0); }

bool PersView::SetEyeLook(vctr3 e, vctr3 l, const double& t) {
  SetEye(e);
  SetLook(l);
  SetScreen(t);
  return Tv();
}

bool PersView::Tv() {
  vctr3 e = GetEye();
  vctr3 l = GetLook();
  pers::Tv(e, l, 0.0);
  return true;
}

namespace {

// The unit line of sight of r x inverse(view): the z axis of that frame.
vctr3 SightAxis(const matrix44& r, const matrix44& view) { return (r * arc(view)).rotz(); }

}  // namespace

vctr3 PersView::EyeRot(const matrix44& r, const matrix44& view) {
  vctr3 e = GetEye();
  vctr3 l = GetLook();
  // The negative length puts the eye behind the look point along the sight axis, at the distance
  // it had before.
  double s = -(l - e).norm(true);
  vctr3 a = SightAxis(r, view);
  return SetEye(vctr3(l.x + s * a.x, l.y + s * a.y, l.z + s * a.z, 1));
}

vctr3 PersView::LookRot(const matrix44& r, const matrix44& view) {
  vctr3 e = GetEye();
  vctr3 l = GetLook();
  double s = (e - l).norm(true);
  vctr3 a = SightAxis(r, view);
  return SetLook(vctr3(e.x + s * a.x, e.y + s * a.y, e.z + s * a.z, 1));
}

vctr3 PersView::FrontBack(const double& f) {
  // Zero would put the eye on the look point, a negative factor through it:
  // either leaves a view the drags can never bring back.
  if (!(f > 0) || !std::isfinite(f)) return GetEye();
  vctr3 l = GetLook();
  vctr3 d = GetEye() - l;
  return SetEye(vctr3(l.x + f * d.x, l.y + f * d.y, l.z + f * d.z, 1));
}

vctr3 PersView::EyeRot(const matrix44& r) { return EyeRot(r, Get()); }

vctr3 PersView::LookRot(const matrix44& r) { return LookRot(r, Get()); }

void PersView::ViewZoom_Base(const double& f) {
  // The product is tested rather than the factor, so a run of zooms that would overflow hScr or
  // bring it down to 0 leaves the view as it was.
  double h = hScr * f;
  if (!(h > 0) || !std::isfinite(h)) return;
  setScreen(h);
  Tv();
}

void PersView::LookRotary_Base(const matrix44& r) {
  LookRot(r);
  Tv();
}

void PersView::ViewFrontBack_Base(const double& f) {
  FrontBack(f);
  Tv();
}

void PersView::ViewRotary_Base(const matrix44& r) {
  EyeRot(r);
  Tv();
}

void PersView::EvLButtonDown(unsigned, TPoint& p) { leftAnchor = p - leftRelease; }

void PersView::EvLButtonUp(unsigned, TPoint& p) { leftRelease = p - leftAnchor; }

void PersView::EvRButtonDown(unsigned, TPoint& p) { rightAnchor = p; }

void PersView::EvRButtonUp(unsigned, TPoint& p) { rightRelease = p - rightAnchor; }

bool PersView::EvMouseMove(unsigned keys, TPoint& p) {
  const bool left = keys & MK_LBUTTON;
  const bool right = keys & MK_RBUTTON;
  // Both buttons come first, since either single test would also match.
  if (left && right) {
    double dx = p.x - leftAnchor.x, dy = p.y - leftAnchor.y;
    // The qualified call skips an override in a back end, while the Tv it runs is still virtual.
    PersView::LookRotary_Base(::Tx(-dy * lookTurnRate) * ::Ty(dx * lookTurnRate));
    // The anchor follows the pointer, so the next event turns only by the travel since this one.
    leftAnchor = p;
    return true;
  }
  if (left) {
    double dx = p.x - leftAnchor.x, dy = p.y - leftAnchor.y;
    PersView::ViewRotary_Base(::Tx(dy * eyeOrbitRate) * ::Ty(-dx * eyeOrbitRate));
    leftAnchor = p;
    return true;
  }
  if (right) {
    double dx = p.x - rightAnchor.x, dy = p.y - rightAnchor.y;
    // Vertical travel zooms and horizontal travel moves the eye. At the default rate a dy of 10
    // gives a factor of 1.1; a dy of -100 in one event gives 0, which is ignored.
    PersView::ViewZoom_Base(1 + dy * zoomRate);
    PersView::ViewFrontBack_Base(1 + dx * frontBackRate);
    rightAnchor = p;
    return true;
  }
  return false;
}
