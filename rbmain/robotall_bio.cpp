// The dinosaur's bio-model placed on the robot's present posture.
#include "rbmain/robotall.h"

namespace {

// The fourth component is 0, marking a direction: a product with a frame turns it but adds no
// origin.
vctr3 Dir(const vctr3& v) { return vctr3(v.x, v.y, v.z, 0); }

void PlaceDish(Dish* d, const vctr3& centre, const vctr3& first, const vctr3& second, const PColor& colour) {
  if (!d) return;
  d->center = vctr3(centre.x, centre.y, centre.z, 1);
  d->direction = Dir(first);
  d->radian_long = Dir(second);
  d->Setup();
  d->SetColor(colour.GetTColor());
}

}  // namespace

bool SetupBioLeg(Tube& tube, RealLinks& leg, const vctr3& hipX, const vctr3* v) {
  // P1 to P3 need three links; with fewer, or without shape vectors, the dishes stay as they were.
  if (!v || leg.Number < 3) return true;
  leg.GetTopTopMatrix();
  const matrix44* J = leg.JPoint.Get();
  if (!J) return true;
  const vctr3 P0 = leg.Shift.bottom(), P1 = J[0].bottom(), P2 = J[1].bottom(), P3 = J[2].bottom();
  // v[7] and v[8] are offsets in the link frames. They shift dish centres and axes, while L1 and
  // L2 still run between the unshifted joints.
  const vctr3 P2o = P2 + Dir(v[7]) * rot(J[1]);
  const vctr3 P3o = P3 + Dir(v[8]) * rot(J[2]);
  const vctr3 L0 = P1 - P0, L1 = P2 - P1, L2 = P3 - P2;
  const matrix44 T0 = leg.Shift;
  const matrix44 T1 = leg.GetLink(0)->Top() * T0;
  const matrix44 T2 = leg.GetLink(1)->Top() * T1;
  const matrix44 T3 = leg.GetLink(2)->Top() * T2;
  const vctr3& X = hipX;
  // Weights two link vectors and the hip's x axis: w = (0, 1, 0) gives b itself, w = (0, 0, 1)
  // gives hipX.
  auto mix = [&](const vctr3& w, const vctr3& a, const vctr3& b) { return a * w.x + b * w.y + X * w.z; };
  PlaceDish(tube.GetDish(0), P0, L0, mix(v[0], L1, L0), *leg.GetLink(0));
  PlaceDish(tube.GetDish(1), P1, L0, mix(v[1], L1, L0), *leg.GetLink(0));
  PlaceDish(tube.GetDish(2), P1, P2o - P1, -mix(v[2], L2, L1), *leg.GetLink(1));
  PlaceDish(tube.GetDish(3), P2o, P2o - P1, -mix(v[3], L2, L1), *leg.GetLink(1));
  PlaceDish(tube.GetDish(4), P2o, P3o - P2o, mix(v[4], L2, L1), *leg.GetLink(2));
  PlaceDish(tube.GetDish(5), P3o, Dir(v[6]) * rot(J[2]), Dir(v[5]) * rot(T3), *leg.GetLink(2));
  for (int i = 0; i < 6; ++i)
    if (Dish* d = tube.GetDish(i)) d->state |= DISH_AXES;
  return true;
}

bool SetupBioBody(Tube& tube, Body& body, const vctr3* p) {
  if (!p) return true;
  const matrix44 M = body.MxBase::Get();
  const vctr3 x = M.rotx();
  for (int k = 0; k < 8; ++k) {
    Dish* d = tube.GetDish(k);
    if (!d) continue;
    // The offset is turned with the body and added to its origin, so the dish follows the posture;
    // the dishes share both axes.
    PlaceDish(d, M.bottom() + Dir(p[k]) * rot(M), vctr3(-x.x, -x.y, -x.z, 0), M.roty(), body);
    d->state |= DISH_AXES;
  }
  return true;
}
