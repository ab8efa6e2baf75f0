// Drawing all robots of the registry, and the camera and sheet
// arithmetic of the robot views.
#include "rbmain/view/persview_scene.h"

#include <cmath>

#include "links/linkdraw.h"
#include "maskel/maskdraw.h"
#include "rbmain/robotall.h"
#include "rbmain/view/robotwin.h"
#include "rbmain/walkman.h"
#include "win3d/display.h"
#include "win3d/persview.h"

BipedRobot* RobotInSlot(ManageRobot& registry, int slot) {
  return static_cast<BipedRobot*>(registry.RobotAt(slot));
}

BipedRobot* FocusRobot(ManageRobot& registry) { return RobotInSlot(registry, registry.CurrentRobot); }

namespace {

// The free leg's reach: a circle on the ground under the free leg's centre,
// light red while the free leg is out of its area.
void DrawReach(Display& d, BipedRobot& r) {
  const vctr3 c = r.GetFreeLegCenterPCI().bottom();
  const double reach = r.GetFreeLegReach();
  vctr3 g = c;
  g.y = r.GetHeight(c);
  const TColor colour = (r.UpdateState(false) & STT_OVERLEGAREA) ? TColor::LtRed : TColor::LtCyan;
  d.SelectObject(colour);
  d.PolyCircle(g, vctr3(0, std::sqrt(std::fabs(reach * reach - c.y * c.y)), 0, 1));
  d.RestorePen();
  // On the display's own path: a GL view has no GDI handle to draw a line on.
  DrawSegment(d, colour, c, g);
}

enum class Word { Body, Robot };

struct ScenePart {
  Word word;
  uint32_t bit;
  bool mainOnly;
  void (*draw)(Display&, BipedRobot&);
};

// In drawing order; the robot itself comes last, always.
const ScenePart kParts[] = {
    {Word::Body, 0x80000000u, true, DrawReach},
    {Word::Body, 0x100000, false, [](Display& d, BipedRobot& r) { d << r.FootTrace; }},
    {Word::Body, 0x200000, false, [](Display& d, BipedRobot& r) { d << r.MassTrace; }},
    {Word::Robot, 0x1, true, [](Display& d, BipedRobot& r) { d << r.LTopTrace; }},
    {Word::Robot, 0x2, true, [](Display& d, BipedRobot& r) { d << r.RTopTrace; }},
    {Word::Body, 0x400000, false, [](Display& d, BipedRobot& r) { d << r.MVctTrace; }},
    {Word::Body, 0x800000, false, [](Display& d, BipedRobot& r) { d << r.MVctPTrace; }},
    {Word::Robot, 0x4, true, [](Display& d, BipedRobot& r) { d << r.Stick; }},
    {Word::Body, 0x1000000, false,
     [](Display& d, BipedRobot& r) {
       if (MPAreaEx* area = r.PtMpArea.GetRaw()) area->Draw(d);
     }},
};

}  // namespace

void DrawRobotsScene(Display& display, ManageRobot& registry, RobotScene scene) {
  const int32_t current = registry.CurrentRobot;
  for (int i = 0; i < ManageRobot::MaxRobots; ++i) {
    BipedRobot* robot = RobotInSlot(registry, i);
    if (!robot) continue;
    registry.CurrentRobot = i;
    const uint32_t body = static_cast<uint32_t>(robot->GetBodyFlag().Get());
    const uint32_t own = static_cast<uint32_t>(robot->GetRobotFlag().Get());
    for (const ScenePart& part : kParts) {
      if (part.mainOnly && scene != RobotScene::Main) continue;
      if (((part.word == Word::Body ? body : own) & part.bit) != 0) part.draw(display, *robot);
    }
    DrawBipedRobot(display, *robot);
  }
  registry.CurrentRobot = current;
}

bool FollowRobot(PersView& camera, const vctr3& m, uint32_t viewMode, double lookHeight) {
  const vctr3 L = camera.GetLook();
  const vctr3 E = camera.GetEye();
  const double h = (viewMode & VM_LOOKHEIGHT) ? lookHeight * m.y : L.y;
  vctr3 look = L;
  look.x = m.x;
  look.y = h;
  look.z = m.z;
  vctr3 eye = E;
  eye.x = E.x + m.x - L.x;
  eye.y = (viewMode & VM_EYEHEIGHT) ? E.y + h - L.y : E.y;
  eye.z = E.z + m.z - L.z;
  if (viewMode & VM_LOOKFOLLOW) camera.SetLook(look);
  if (viewMode & VM_EYEFOLLOW) camera.SetEye(eye);
  if (!(viewMode & (VM_LOOKFOLLOW | VM_EYEFOLLOW))) return false;
  camera.Tv();
  return true;
}

void RecenterOn(double& xc, double& zc, const vctr3& m, double x0, double x1, double z0, double z1, int linesX,
                int linesZ) {
  const bool moveX = linesX > 1, moveZ = linesZ > 1;
  const double dx = moveX ? (x0 - x1) / (linesX - 1) : 0.0;
  const double dz = moveZ ? (z0 - z1) / (linesZ - 1) : 0.0;
  // Pass k moves by k cells, so a robot just over an edge brings the sheet
  // one cell after it and one far outside brings it by the growing steps.
  for (int k = 0; k < 1000; ++k) {
    if (moveZ) {
      if (zc + z0 < m.z) zc += k * dz;
      if (m.z < zc + z1) zc -= k * dz;
    }
    if (moveX) {
      if (xc + x0 < m.x) xc += k * dx;
      if (m.x < xc + x1) xc -= k * dx;
    }
  }
}

vctr3 StereoEye(const vctr3& eye, const vctr3& look, double shift) {
  const vctr3 s = look - eye;
  const double n = s.norm(true);
  if (!(n > 0.0) || !std::isfinite(n)) return eye;
  vctr3 e = eye;
  e.x += shift * s.z / n;
  e.z -= shift * s.x / n;
  return e;
}
