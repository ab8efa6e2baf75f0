// Drawing a robot: legs and body (or the dinosaur's bio-model), mass-point
// balls, the direction pillar and the step pillar.
#include <cmath>

#include "diagnostics/harlic.h"
#include "links/linkdraw.h"
#include "maskel/maskdraw.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/walkdefs.h"
#include "win3d/display.h"
#include "win3d/shapeops.h"

namespace {

constexpr const char* kSrc = "rbmain\\robotall";
constexpr int32_t kLegSolidFlags = 0x02 | 0x04 | 0x40;

// A ball is drawn as its outline circle; a mass of 1 or less has no size.
void DrawBall(Display& display, const vctr3& centre, double factor, double mass) {
  // Written as a negated comparison so that NaN is dropped too. The radius grows with the
  // logarithm: factor 3 and mass 100 give 6.
  if (!(mass > 1) || !std::isfinite(mass)) return;
  const Ball ball(PColor(TColor::Black), centre, factor * std::log10(mass));
  if (!(ball.radius > 0) || !std::isfinite(ball.center.x) || !std::isfinite(ball.center.y) ||
      !std::isfinite(ball.center.z))
    return;
  display.SelectObject(ball.GetTColor());
  display.PolyCircle(ball.center, ball.radius);
  display.RestorePen();
}

void DrawLinkBalls(Display& display, RealLinks* leg, double factor) {
  if (!leg) return;
  vctr3 centres[16];
  // The array of centres is fixed at 16, so a longer chain must be turned away before GetMassPoint
  // fills it.
  if (!HARLIC_CHECK_QUIET(leg->Number <= 16, kSrc)) return;
  leg->GetTopTopMatrix();
  leg->GetMassPoint(centres);
  for (unsigned i = 0; i < leg->Number; ++i) {
    // The fourth component carries the link's mass here, so the point handed on gets 1 in its
    // place.
    const double weight = centres[i].t;
    DrawBall(display, vctr3(centres[i].x, centres[i].y, centres[i].z, 1), factor, weight);
  }
}

// Draws the pillar in a colour of its own for this frame only.
void DrawPillarIn(Display& display, RealPiller& pillar, const TColor* colour) {
  if (!colour) {
    display << pillar;
    return;
  }
  // The pillar belongs to the robot and outlives this call, so its own colour is put back after
  // drawing.
  const TColor saved = pillar.GetTColor();
  pillar.SetColor(*colour);
  display << pillar;
  display.RestoreObjects();
  pillar.SetColor(saved);
}

}  // namespace

// The sign is kept and the curve is continuous at 50. For 72, 72 / 50 = 1.44 is 1.2 squared,
// giving 70; -72 gives -70.
double CompressHeight(double v) {
  const double a = std::abs(v);
  if (a <= 50) return v;
  const double c = 50 + 10 * std::log(a / 50) / std::log(1.2);
  return v < 0 ? -c : c;
}

Display& DrawBipedRobot(Display& display, BipedRobot& robot) {
  const SettingsRecord& s = GetSettings();
  FLAG& flag = robot.GetBodyFlag();
  Body* body = robot.GetBody();
  RealLinks* left = robot.GetLeftLeg();
  RealLinks* right = robot.GetRightLeg();

  // Links are drawn for every other kind, and for a dinosaur with both leg tubes once the left
  // leg's draw flag has one of the solid bits; the right leg's flag is not asked.
  if (!flag.Test(RB_DINOSAUR) || (robot.BioLegL.Valid() && robot.BioLegR.Valid() && left &&
                                  (left->GetDrawFlag() & kLegSolidFlags))) {
    if (left) display << *left;
    if (right) display << *right;
    if (body) display << *body;
  } else if (robot.BioLegL.Valid() && robot.BioLegR.Valid() && body && left && right) {
    // One array serves both legs: the first nine vectors shape the left, the next nine the right.
    // Without it the legs are skipped but the body tube is still tried.
    const vctr3* v = robot.BioLeg_vct.Get();
    if (v && SetupBioLeg(*robot.BioLegL.Get(), *left, body->Get().rotx(), v)) display << *robot.BioLegL.Get();
    if (v && SetupBioLeg(*robot.BioLegR.Get(), *right, body->Get().rotx(), v + 9)) display << *robot.BioLegR.Get();
    Tube* tube = robot.BioBody.Get();
    if (tube && SetupBioBody(*tube, *body, robot.BioBody_point.Get())) display << *tube;
  }

  const vctr3 mp = robot.GetMassPoint(false);
  if (flag.Test(RB_DRAW_MASS)) DrawBall(display, mp, s.ViewSizeMassAll, robot.GetTotalMass());
  if (flag.Test(RB_DRAW_LEGMASS)) {
    for (RealLinks* leg : {robot.GetPivotLeg(), robot.GetFreeLeg()}) {
      if (!leg) continue;
      leg->GetTopTopMatrix();
      DrawBall(display, leg->GetMassPoint(), s.ViewSizeMassLeg, leg->GetMass());
    }
  }
  if (flag.Test(RB_DRAW_BODYMASS) && body) DrawBall(display, body->GetMassPoint(), s.ViewSizeMassBody, body->GetMass());
  if (flag.Test(RB_DRAW_PARTMASS)) {
    DrawLinkBalls(display, robot.GetPivotLeg(), s.ViewSizeMassLeg);
    DrawLinkBalls(display, robot.GetFreeLeg(), s.ViewSizeMassLeg);
  }

  // Both pillars stand at height 0 below the mass point, so the top's y is the vector's own height
  // before compression.
  const vctr3 base(mp.x, 0, mp.z, 1);
  const vctr3 side(s.ViewSizeDirectPiller.x, s.ViewSizeDirectPiller.y, s.ViewSizeDirectPiller.z, 1);
  const double width = s.ViewSizeDirectPiller.t;
  const bool touching = robot.State & (STT_TOUCHING_PIVOT | STT_TOUCHING_FREE);
  static const TColor airborne = TColor::LtYellow, outward = TColor::LtRed, stepping = TColor::LtGreen;
  if (flag.Test(RB_DRAW_DIRECTION)) {
    vctr3 top = base + robot.Direction;
    top.y = CompressHeight(top.y);
    robot.DirectionPiller.Init(base, top, side, width);
    // Being airborne wins over STT_OVEROUTFORTH; null keeps the pillar's own colour.
    const TColor* colour = !touching ? &airborne : (robot.State & STT_OVEROUTFORTH) ? &outward : nullptr;
    DrawPillarIn(display, robot.DirectionPiller, colour);
  }
  if (flag.Test(RB_DRAW_STEP)) {
    vctr3 top = base + robot.StepV;
    top.y = CompressHeight(top.y);
    // The step reuses the direction's pillar object, so that one must be drawn before this Init
    // moves it.
    robot.DirectionPiller.Init(base, top, side, width);
    DrawPillarIn(display, robot.DirectionPiller, touching ? &stepping : &airborne);
  }
  return display;
}
