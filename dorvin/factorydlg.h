// The robot factory ("Duror Factory"): reshapes the client's current robot
// while it walks. Each step button changes one value of the body, the hips,
// the leg links or their joints' initial angles, for the left leg, the right
// leg or both; the robot takes it at once (the joints' initial angles at the
// next reset) and the edits are refreshed. The edits only show values.
#pragma once

#include <ctime>

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/idialog.h"
#include "idlg/editvalu.h"
#include "platform/owl/control.h"

class BipedRobot;
class RealLink;

// The template id the client passes.
constexpr int FACTDLG_TEMPLATE = 24499;

// Group boxes and radio buttons of the template.
constexpr int FACTDLG_TYPE = 101;
constexpr int FACTDLG_BIRD = 24501;
constexpr int FACTDLG_HUMAN = 24502;
constexpr int FACTDLG_LEG = 194;
constexpr int FACTDLG_LEFT = 195;
constexpr int FACTDLG_RIGHT = 196;
constexpr int FACTDLG_BOTH = 197;

// Leg choices.
constexpr int FACTDLG_CHOICE_LEFT = 0;
constexpr int FACTDLG_CHOICE_RIGHT = 1;
constexpr int FACTDLG_CHOICE_BOTH = 2;

// The step buttons share one clock: a press in the same clock second as the
// press before it takes the fast step.
struct FactorClickClock {
  time_t Previous = 0;
  time_t Latest = 0;
  // The clock read; the system clock unless a test sets its own.
  time_t (*Now)() = SystemNow;

  static time_t SystemNow() { return time(nullptr); }
  // Both times become now.
  void Start();
  // Takes one press; true for the fast step.
  bool Click();
};

class TypeGroup : public TGroupBox, public KeepClient {
 public:
  TypeGroup(TWindow* parent, TRoboClient* client, int id, TModule* module);
  // "Bird" or "Human": changes the robot's type bits, once the dialog is set up.
  void SelectionChanged(int controlId) override;

  int IsHuman = 0;
};

class LegGroup : public TGroupBox, public KeepClient {
 public:
  LegGroup(TWindow* parent, TRoboClient* client, int id, TModule* module);
  // "Left", "Right" or "Both": the rows below the body follow the choice.
  void SelectionChanged(int controlId) override;

  int Choice = FACTDLG_CHOICE_BOTH;
};

// The step buttons: handler number, short name, control id.
#define FACTDLG_BUTTONS(X)                                                                            \
  X(3, BodyXUp, 106) X(4, BodyXDown, 107) X(5, BodyYUp, 109) X(6, BodyYDown, 110)                     \
  X(7, BodyZUp, 112) X(8, BodyZDown, 113) X(57, BodyMUp, 199) X(58, BodyMDown, 200)                   \
  X(45, ClotchXUp, 178) X(46, ClotchXDown, 179) X(47, ClotchYUp, 181) X(48, ClotchYDown, 182)         \
  X(49, ClotchZUp, 184) X(50, ClotchZDown, 185) X(9, ClPtXUp, 116) X(10, ClPtXDown, 117)              \
  X(11, ClPtYUp, 119) X(12, ClPtYDown, 120) X(13, ClPtZUp, 122) X(14, ClPtZDown, 123)                 \
  X(15, L4LUp, 126) X(16, L4LDown, 127) X(17, L4DUp, 129) X(18, L4DDown, 130)                         \
  X(19, L4WUp, 132) X(20, L4WDown, 133) X(21, J3PUp, 136) X(22, J3PDown, 137)                         \
  X(23, J3RUp, 139) X(24, J3RDown, 140) X(25, J3YUp, 142) X(26, J3YDown, 143)                         \
  X(27, L3LUp, 146) X(28, L3LDown, 147) X(29, L3DUp, 149) X(30, L3DDown, 150)                         \
  X(31, L3WUp, 152) X(32, L3WDown, 153) X(33, J2PUp, 156) X(34, J2PDown, 157)                         \
  X(35, J2RUp, 159) X(36, J2RDown, 160) X(37, J2YUp, 162) X(38, J2YDown, 163)                         \
  X(39, L2LUp, 166) X(40, L2LDown, 167) X(41, L2DUp, 169) X(42, L2DDown, 170)                         \
  X(43, L2WUp, 172) X(44, L2WDown, 173) X(51, J1PUp, 186) X(52, J1PDown, 187)                         \
  X(53, J1RUp, 189) X(54, J1RDown, 190) X(55, J1YUp, 192) X(56, J1YDown, 193)

class FactorDialog : public IDialog, public KeepClient {
 public:
  static constexpr int Rows = 28;

  FactorDialog(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself, TModule* module);
  ~FactorDialog() override;
  void SetupWindow() override;

  // Shows the robot's values; refresh non-zero also sets the radio buttons.
  // Closes the dialog when the robot or the parent window is gone.
  void Check(int refresh);
  // The right leg's values into the edits.
  void Check1();
  // The left leg's values into the edits.
  void Check2();
  // Link n of the current robot's left or right leg, or null.
  RealLink* LEFT(const unsigned& n);
  RealLink* RIGHT(const unsigned& n);

#define FACTDLG_DECLARE_(n, name, id) void BNClicked##n##_##name();
  FACTDLG_BUTTONS(FACTDLG_DECLARE_)
#undef FACTDLG_DECLARE_

  // Shared by every factory dialog of the process: set once a set-up has
  // finished, cleared by each new type group.
  static bool Ready;
  static FactorClickClock Clock;

 protected:
  // One step button: the change, the body re-applied, the edits refreshed.
  void Press(int controlId);
  void ShowLeg(bool right);
  // The main view repaints with the new robot.
  void InvalidateMainView();

  PPTR<LegGroup> Leg;
  PPTR<TypeGroup> Type;
  PPTR<TRadioButton> Human;
  PPTR<TRadioButton> Bird;
  PPTR<TRadioButton> Both;
  PPTR<TRadioButton> Left;
  PPTR<TRadioButton> Right;
  PPTRF<TEditValu> Text[Rows];

  DECLARE_RESPONSE_TABLE(FactorDialog);
};

// The step routines. slow and fast are the signed steps of a slow and a fast
// press; a press takes one of them by the shared clock.
void StepLegPair(double& left, double& right, int choice, double slow, double fast);
void StepLinkLength(BipedRobot* robot, int choice, unsigned n, double slow, double fast);
void StepLinkWidth(BipedRobot* robot, int choice, unsigned n, double slow, double fast);
void StepLinkWeight(BipedRobot* robot, int choice, unsigned n, double slow, double fast);
// Steps in degrees; nothing, not even the clock, when the left leg's link
// lacks the angle.
void StepJointAngle(BipedRobot* robot, int choice, unsigned n, unsigned k, double slow, double fast);
// The body takes the robot's body size, hip points, mass shift and mass, the
// hip joints their angles; the robot's frames and mass point follow.
void ReapplyBody(BipedRobot* robot);
