// RobotWin: the viewer dialogs and colour choosers on the current robot.
// Every viewer is a modeless dialog of this view, captioned with the robot
// number by its creator; the view keeps no link to it. A viewer shows and
// changes memory of its robot, so it is bound to the robot's life in the
// registry and closes when the robot goes.
#include "dorvin/ctrlbox.h"
#include "dorvin/dorvin.h"
#include "dorvin/matrixdlg.h"
#include "dorvin/statedlg.h"
#include "dorvin/vectordlg.h"
#include "links/links.h"
#include "maskel/body.h"
#include "rbmain/robotall.h"
#include "rbmain/view/robotwin.h"

namespace {

constexpr double kCoefficientStep = 0.02;

enum class Frame { Body, Link, Joint };
enum class Leg { None, Left, Right };

struct MatrixViewer {
  const char* title;
  Frame frame;
  Leg leg;
  unsigned number;  // link or joint number, from 1
};

// Link n is the top frame of the chain's n-th link; joint n the frame at
// the chain's n-th joint, the last joint being the chain's foot frame.
matrix44* FrameOf(BipedRobot& robot, const MatrixViewer& v) {
  if (v.frame == Frame::Body) {
    Body* body = robot.GetBody();
    return body ? body->Ptr() : nullptr;
  }
  Links* chain = v.leg == Leg::Left ? static_cast<Links*>(robot.GetLeftLeg()) : robot.GetRightLeg();
  if (!chain || v.number == 0) return nullptr;
  const unsigned i = v.number - 1;
  if (v.frame == Frame::Link) {
    Link* link = i < chain->Number ? chain->GetLink(i) : nullptr;
    return link ? link->TopPointer() : nullptr;
  }
  if (i < chain->Number) return chain->JPoint.Valid() ? &chain->JPoint.Get()[i] : nullptr;
  return i == chain->Number ? &chain->TopTop : nullptr;
}

Link* LinkAt(Links* chain, unsigned i) { return chain && i < chain->Number ? chain->GetLink(i) : nullptr; }

}  // namespace

namespace {
// The robot, its number and this view as the dialogs' parent; nothing
// happens without a robot (the empty slot has been reported). The dialog
// that open answers closes when the robot goes, or, for one that shows the
// frames of a leg, already when the legs are rebuilt.
template <class F>
void WithRobot(RobotWin& view, F&& open, bool onLegs = false) {
  TRoboClient* c = view.GetClient();
  BipedRobot* robot = c ? view.GetRobot() : nullptr;
  if (!robot) return;
  const int slot = c->CurrentRobot;
  if (TWindow* dlg = open(*robot, static_cast<unsigned>(slot)))
    dlg->CloseWith(onLegs ? c->LegsLife(slot) : c->RobotLife(slot));
}

void OpenMatrixViewer(RobotWin& view, const MatrixViewer& v) {
  WithRobot(
      view,
      [&](BipedRobot& r, unsigned n) -> TWindow* {
        matrix44* m = FrameOf(r, v);
        return m ? OpenMatrixViewDialog(&view, 411, n, v.title, m, nullptr) : nullptr;
      },
      v.leg != Leg::None);
}
}  // namespace

void RobotWin::CmStepVector() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenVectorDialogT(this, 175, n, "Step Vector", &r.StepV, nullptr);
  });
}

void RobotWin::CmDirectVector() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenVectorDialogT(this, 175, n, "Direct Vector", &r.Direction, nullptr);
  });
}

void RobotWin::CmMassVelocityVector() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenVectorDialog(this, 181, n, "Mass Point Velosity Vector", &r.MassVelocity, nullptr);
  });
}

void RobotWin::CmMassPointVector() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenVectorDialog(this, 181, n, "Mass Point Vector", &r.MassPoint, nullptr);
  });
}

void RobotWin::CmBodyMatrix() { OpenMatrixViewer(*this, {"Body Matrix", Frame::Body, Leg::None, 0}); }
void RobotWin::CmLeftLink1Matrix() { OpenMatrixViewer(*this, {"Left Link1 Matrix", Frame::Link, Leg::Left, 1}); }
void RobotWin::CmLeftLink2Matrix() { OpenMatrixViewer(*this, {"Left Link2 Matrix", Frame::Link, Leg::Left, 2}); }
void RobotWin::CmLeftLink3Matrix() { OpenMatrixViewer(*this, {"Left Link3 Matrix", Frame::Link, Leg::Left, 3}); }
void RobotWin::CmRightLink1Matrix() { OpenMatrixViewer(*this, {"Right Link1 Matrix", Frame::Link, Leg::Right, 1}); }
void RobotWin::CmRightLink2Matrix() { OpenMatrixViewer(*this, {"Right Link2 Matrix", Frame::Link, Leg::Right, 2}); }
void RobotWin::CmRightLink3Matrix() { OpenMatrixViewer(*this, {"Right Link3 Matrix", Frame::Link, Leg::Right, 3}); }
void RobotWin::CmLeftJoint1Matrix() { OpenMatrixViewer(*this, {"Left Joint1 Matrix", Frame::Joint, Leg::Left, 1}); }
void RobotWin::CmLeftJoint2Matrix() { OpenMatrixViewer(*this, {"Left Joint2 Matrix", Frame::Joint, Leg::Left, 2}); }
void RobotWin::CmLeftJoint3Matrix() { OpenMatrixViewer(*this, {"Left Joint3 Matrix", Frame::Joint, Leg::Left, 3}); }
void RobotWin::CmLeftJoint4Matrix() { OpenMatrixViewer(*this, {"Left Joint4 Matrix", Frame::Joint, Leg::Left, 4}); }
void RobotWin::CmRightJoint1Matrix() { OpenMatrixViewer(*this, {"Right Joint1 Matrix", Frame::Joint, Leg::Right, 1}); }
void RobotWin::CmRightJoint2Matrix() { OpenMatrixViewer(*this, {"Right Joint2 Matrix", Frame::Joint, Leg::Right, 2}); }
void RobotWin::CmRightJoint3Matrix() { OpenMatrixViewer(*this, {"Right Joint3 Matrix", Frame::Joint, Leg::Right, 3}); }
void RobotWin::CmRightJoint4Matrix() { OpenMatrixViewer(*this, {"Right Joint41 Matrix", Frame::Joint, Leg::Right, 4}); }

void RobotWin::CmMassVelocityCfc() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenMatrixDialog(this, 362, n, "Mass Velosity Cfc", &r.MassVelosityMx, kCoefficientStep, nullptr);
  });
}

void RobotWin::CmMassPointCfc() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenMatrixDialog(this, 362, n, "Mass Point Cfc", &r.MassPointMx, kCoefficientStep, nullptr);
  });
}

void RobotWin::CmDirectionCfc() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenMatrixDialog(this, 362, n, "Directin Cfc", &r.DirectionMx, kCoefficientStep, nullptr);
  });
}

void RobotWin::CmDirectionControl() {
  WithRobot(*this,
            [&](BipedRobot& r, unsigned n) -> TWindow* { return OpenDrcDialog(this, 350, n, &r.Direction, nullptr); });
}

void RobotWin::CmStepTime() {
  WithRobot(*this, [&](BipedRobot& r, unsigned n) -> TWindow* {
    return OpenStepTimeDlg(this, 455, &r.CycleTime, n, nullptr);
  });
}

// Colours. The chooser changes the colour in place; Cancel leaves it.

namespace {
void ChooseOn(RobotWin& view, PColor* colour) {
  if (colour) GetColor(&view, *colour);
}

// Every link of the leg takes the colour chosen from its first link's.
void ColorLeg(RobotWin& view, Links* leg) {
  Link* first = LinkAt(leg, 0);
  if (!first) return;
  PColor c(*first);
  GetColor(&view, c);
  for (unsigned i = 0; i < leg->Number; ++i)
    if (Link* l = LinkAt(leg, i)) l->SetColor(c);
}

template <class F>
void ColorOf(RobotWin& view, F&& pick) {
  if (BipedRobot* r = view.GetRobot()) ChooseOn(view, pick(*r));
}
}  // namespace

void RobotWin::CmColorRobot() {
  BipedRobot* r = GetRobot();
  PColor* body = r ? r->GetBodyColor() : nullptr;
  if (!body) return;
  PColor c(*body);
  GetColor(this, c);
  r->SetLinkColor(c);
}

void RobotWin::CmColorBody() {
  ColorOf(*this, [](BipedRobot& r) { return r.GetBodyColor(); });
}

void RobotWin::CmColorLeftLeg() {
  if (BipedRobot* r = GetRobot()) ColorLeg(*this, r->GetLeftLeg());
}

void RobotWin::CmColorRightLeg() {
  if (BipedRobot* r = GetRobot()) ColorLeg(*this, r->GetRightLeg());
}

namespace {
PColor* LegLink(Links* leg, unsigned position) { return LinkAt(leg, position - 1); }
}  // namespace

void RobotWin::CmColorLeftLink4() {
  ColorOf(*this, [](BipedRobot& r) { return LegLink(r.GetLeftLeg(), 1); });
}
void RobotWin::CmColorLeftLink2() {
  ColorOf(*this, [](BipedRobot& r) { return LegLink(r.GetLeftLeg(), 2); });
}
void RobotWin::CmColorLeftLink3() {
  ColorOf(*this, [](BipedRobot& r) { return LegLink(r.GetLeftLeg(), 3); });
}
void RobotWin::CmColorRightLink2() {
  ColorOf(*this, [](BipedRobot& r) { return LegLink(r.GetRightLeg(), 1); });
}
void RobotWin::CmColorRightLink3() {
  ColorOf(*this, [](BipedRobot& r) { return LegLink(r.GetRightLeg(), 2); });
}
void RobotWin::CmColorRightLink4() {
  ColorOf(*this, [](BipedRobot& r) { return LegLink(r.GetRightLeg(), 3); });
}
void RobotWin::CmColorDirection() {
  ColorOf(*this, [](BipedRobot& r) -> PColor* { return &r.DirectionPiller; });
}
void RobotWin::CmColorFootprint() {
  ColorOf(*this, [](BipedRobot& r) -> PColor* { return &r.FootTrace; });
}
void RobotWin::CmColorMassPoint() {
  ColorOf(*this, [](BipedRobot& r) -> PColor* { return &r.MassTrace; });
}
void RobotWin::CmColorFreeLegVector() {
  ColorOf(*this, [](BipedRobot& r) -> PColor* { return &r.MVctTrace; });
}
void RobotWin::CmColorPivotLegVector() {
  ColorOf(*this, [](BipedRobot& r) -> PColor* { return &r.MVctPTrace; });
}
