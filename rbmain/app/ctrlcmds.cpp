// The Control, Walk-control and Option menus: view switches, rules, the
// mass-point area, display bits of the robots, the ground and the debug
// switches. Most commands flip one bit that the walk, the drawing or the
// views read every frame.
#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "idlg/dlgpos.h"
#include "rbmain/app/menus.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/mparea.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"
#include "rbmain/walkdefs.h"
#include "vector/calcmode.h"
#include "win3d/display.h"

namespace {

// BalanceVector and EventArea are bits of the body flag, while KickRules are bits of the rule
// word. The value 0x40000 occurs in both words with separate roles, so a bit must go to the word
// it belongs to.
constexpr int BalanceVector = 0x40000;
constexpr int EventArea = 0x1000000;
// The three rule bits that exclude one another in CmKickRule. Masking out the chosen one gives the
// bits to drop: for 0x20 that is 0x240000.
constexpr uint32_t KickRules = 0x20 | 0x40000 | 0x200000;

// The dialog a creator just made under parent: its newest child window. Only
// the dialog library knows the creator's own class.
TDialog* NewestDialog(TWindow& parent) {
  const auto& children = parent.Children();
  // The cast gives null when the last child is not a dialog, so the caller must test the result
  // even when the view has children.
  return children.empty() ? nullptr : dynamic_cast<TDialog*>(children.back());
}

TColor ColorOf(const vctr3& v) {
  // The fraction is dropped and only the low eight bits stay, so 255.9 gives 255 but 256 wraps
  // round to 0.
  auto c = [](double x) { return static_cast<uint8_t>(static_cast<int>(x) & 0xFF); };
  return TColor(c(v.x), c(v.y), c(v.z));
}

}  // namespace

void robotMDIClient::CmMainView(void (*op)(RobotPersWin& view)) {
  // Without a main view op is not called at all, so a command passed in here may use the view
  // without a test. AfterMenu runs either way.
  if (RobotPersWin* view = PersView()) op(*view);
  AfterMenu();
}

// Control menu.

void robotMDIClient::CmCtrlBox() {
  if (RobotPersWin* view = PersView()) view->ToggleCtrlBox();
  AfterMenu();
}

void robotMDIClient::CeCtrlBox(TCommandEnabler& ce) {
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && view->CtlDlg.Valid());
  CeDefault(ce);
}

void robotMDIClient::CmAutoView() {
  if (RobotPersWin* view = PersView()) view->CmAutoView();
  AfterMenu();
}

void robotMDIClient::CeAutoView(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  // Either of the two bits is enough for the check mark.
  SetCheckIf(ce, view && (view->ViewMode & (0x1 | 0x10)));
}

void robotMDIClient::CmViewMode(int bit) {
  if (RobotPersWin* view = PersView()) view->ViewMode ^= static_cast<uint32_t>(bit);
  AfterMenu();
}

void robotMDIClient::CeViewMode(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && (view->ViewMode & static_cast<uint32_t>(bit)));
}

void robotMDIClient::CmTimeText() {
  if (RobotPersWin* view = PersView()) view->ToggleTimeText();
  AfterMenu();
}

void robotMDIClient::CeTimeText(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && view->ViewState.Test(0x001));
}

// Flips the black-screen bit of the view's display, then recolours the robots' links so that black
// ones do not disappear into the background. The new state is read back from the display after the
// toggle, since it decides the direction of the recolouring.
void robotMDIClient::CmBlackScreen() {
  RobotPersWin* view = PersView();
  if (!view || !view->Dsp.Valid()) return;
  FLAG* mode = view->Dsp.GetRaw()->GetFlag();
  mode->Toggle(1);
  SyncBlackDisplay();
  const TColor grey = ColorOf(GetSettings().PenRobotBlkScr);
  const TColor black(0, 0, 0);
  const bool on = mode->Test(1) != 0;
  // The present colour is the only record of the swap: turning the mode on changes exactly black
  // to the grey from the settings, turning it off changes exactly that grey to black. Robots of
  // other colours keep theirs. Empty slots and robots without a body colour are passed over.
  for (int slot = 0; slot < MaxRobots; ++slot) {
    BipedRobot* robot = RobotOfSlot(slot);
    PColor* body = robot ? robot->GetBodyColor() : nullptr;
    if (!body) continue;
    const COLORREF now = body->GetTColor().GetValue();
    if (on && now == black.GetValue())
      robot->SetLinkColor(grey);
    else if (!on && now == grey.GetValue())
      robot->SetLinkColor(black);
  }
  AfterMenu();
}

void robotMDIClient::CeBlackScreen(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && view->Dsp.Valid() && view->Dsp.GetRaw()->GetFlag()->Test(1));
}

void robotMDIClient::CmMemoryDsp() {
  if (RobotPersWin* view = PersView()) view->ToggleMemoryDsp();
  AfterMenu();
}

void robotMDIClient::CeMemoryDsp(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && view->Dsp.Valid() && view->Dsp.GetRaw()->GetFlag()->Test(0x10));
}

void robotMDIClient::CmResetMessage() {
  Flag.Toggle(0x80);
  AfterMenu();
}

void robotMDIClient::CeResetMessage(TCommandEnabler& ce) {
  ce.Enable(true);
  // The sense is inverted here: a set bit 0x80 means no check mark.
  SetCheckIf(ce, !Flag.Test(0x80));
}

// Walk-control menu.

void robotMDIClient::CmResetWalk() {
  // With the robot editor open, a reset means taking over the edited text: CmSaveResetRobot saves
  // it and rebuilds the robot from the file. Otherwise the robots only get a reset order and keep
  // their data.
  if (PtEditRobotWin.Valid()) {
    CmSaveResetRobot();
  } else {
    ForEachTarget(false, [](BipedRobot& r) { r.ForceOrder(ORD_RESET); });
  }
  AfterMenu();
}

void robotMDIClient::CmMPAreaDialog() {
  // The command works as a switch. The close is posted, so the dialog goes away only when the
  // message loop runs, and PtDlgMPArea can still be valid when this function returns.
  if (TDialog* dlg = PtDlgMPArea.GetRaw()) {
    dlg->PostMessage(WM_CLOSE);
  } else if (RobotPersWin* view = PersView()) {
    TDialog* area = nullptr;
    // OpenMassPointArea only tells whether it worked. The dialog is therefore fetched as the
    // view's newest child at once, before another child could take that place.
    if (OpenMassPointArea(view, this, GetSettings().MPAreaDelta, 24407, &PtDlgMPArea)) area = NewestDialog(*view);
    if (area) {
      PtDlgMPArea.Set(area, 0);
      area->SetCaption(MenuLanguageText("イベント境界", "Event Boundary"));
      area->Create();
      // Placing needs window handles, so it comes after Create. The frame around the view is
      // preferred as the neighbour, and the view itself serves when there is no such frame.
      TWindow* beside = PtPersChild.Valid() ? static_cast<TWindow*>(PtPersChild.GetRaw()) : view;
      PlaceBeside(area->HWindow, beside->HWindow);
    }
  }
  AfterMenu();
}

void robotMDIClient::CeMPAreaDialog(TCommandEnabler& ce) {
  CeDefault(ce);
  SetCheckIf(ce, PtDlgMPArea.Valid());
}

void robotMDIClient::CeWalkDialog(TCommandEnabler& ce) {
  CeDefault(ce);
  SetCheckIf(ce, PTWalkDlg.Valid());
}

void robotMDIClient::CmRule(int bit) {
  // GetRule gives a reference, so the flip changes the robot's own rule word. Each robot flips
  // from its own state: robots that differed before still differ afterwards.
  ForEachTarget(false, [bit](BipedRobot& r) { r.GetRule() ^= static_cast<uint32_t>(bit); });
  AfterMenu();
}

void robotMDIClient::CeRule(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  // Without a robot in focus the check mark is not touched here.
  if (BipedRobot* robot = FocusRobot()) SetCheckIf(ce, robot->GetRule() & static_cast<uint32_t>(bit));
}

// Keeps exactly one of the bits 0x1 and 0x40 on. From 0x1, choosing 0x1 gives 0 and then 0x40;
// choosing 0x40 gives 0x41 and then 0x40.
void robotMDIClient::CmRulePair(int bit) {
  const uint32_t mine = static_cast<uint32_t>(bit);
  const uint32_t other = mine == 0x1 ? 0x40 : 0x1;
  ForEachTarget(true, [mine, other](BipedRobot& r) {
    uint32_t& rule = r.GetRule();
    rule ^= mine;
    if (rule & mine)
      rule &= ~other;
    else
      rule |= other;
  });
  AfterMenu();
}

void robotMDIClient::CmKickRule(int bit) {
  const uint32_t mine = static_cast<uint32_t>(bit);
  ForEachTarget(true, [mine](BipedRobot& r) {
    uint32_t& rule = r.GetRule();
    rule ^= mine;
    // At most one kick rule is on afterwards. With 0x40000 on, choosing 0x20 gives 0x40020, and
    // dropping 0x240000 leaves 0x20. BalanceVector is set along with whichever rule comes on.
    if (rule & mine) {
      rule &= ~(KickRules & ~mine);
      r.GetBodyFlag().Set(BalanceVector);
    } else if (mine != 0x40000) {
      // Reached only when rule 0x20 or 0x200000 goes off. Turning 0x40000 off leaves BalanceVector
      // as it is.
      r.GetBodyFlag().Clear(BalanceVector);
    }
  });
  AfterMenu();
}

// The two equation bits exclude each other, but unlike CmRulePair both may be off. With 0x2000000
// on, choosing 0x4000000 gives 0x6000000 and then 0x4000000; choosing it again gives 0.
void robotMDIClient::CmFreeLegEquation(int bit) {
  const uint32_t mine = static_cast<uint32_t>(bit);
  const uint32_t other = mine == 0x2000000 ? 0x4000000 : 0x2000000;
  ForEachTarget(true, [mine, other](BipedRobot& r) {
    uint32_t& rule = r.GetRule();
    rule ^= mine;
    if ((rule & mine) && (rule & other)) rule &= ~other;
  });
  AfterMenu();
}

void robotMDIClient::CmRule9() {
  ForEachTarget(false, [](BipedRobot& r) { r.GetRule() ^= 0x100u; });
  // Done once per command, whichever way the bit went for the robots.
  SetVDLL_CUTCALC(false);
  AfterMenu();
}

void robotMDIClient::CmEventSwitch() {
  ForEachTarget(true, [](BipedRobot& r) {
    uint32_t& rule = r.GetRule();
    // Rule bit 0x4000 leads: 0x2000 is made its opposite and the body flag EventArea its copy. All
    // three must change together, because the menu's check mark looks at 0x4000 alone.
    rule ^= 0x4000u;
    if (rule & 0x4000u) {
      rule &= ~0x2000u;
      r.GetBodyFlag().Set(EventArea);
    } else {
      rule |= 0x2000u;
      r.GetBodyFlag().Clear(EventArea);
    }
  });
  AfterMenu();
}

void robotMDIClient::CeEventSwitch(TCommandEnabler& ce) { CeRule(ce, 0x4000); }

void robotMDIClient::CmAreaShape(int bit) {
  ForEachTarget(false, [bit](BipedRobot& r) {
    if (MPAreaEx* area = r.PtMpArea.GetRaw()) {
      // The low eight bits hold the shape, so they are emptied first to leave one shape. The
      // centre bit 0x100 lies outside the mask and survives a change of shape.
      area->Mode.Clear(0xFF);
      area->Mode.Set(bit);
    }
  });
  AfterMenu();
}

void robotMDIClient::CmAreaCenter() {
  ForEachTarget(false, [](BipedRobot& r) {
    if (MPAreaEx* area = r.PtMpArea.GetRaw()) area->Mode.Toggle(0x100);
  });
  AfterMenu();
}

void robotMDIClient::CeAreaMode(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  BipedRobot* robot = FocusRobot();
  // A robot may have no area yet, in which case the check mark is not touched.
  MPAreaEx* area = robot ? robot->PtMpArea.GetRaw() : nullptr;
  if (area) SetCheckIf(ce, area->Mode.Test(bit));
}

// Option menu.

void robotMDIClient::CmBodyFlag(int bit) {
  ForEachTarget(false, [bit](BipedRobot& r) { r.GetBodyFlag() ^= bit; });
  AfterMenu();
}

void robotMDIClient::CmBodyFlagCurrent(int bit) {
  if (BipedRobot* robot = FocusRobot()) robot->GetBodyFlag() ^= bit;
  AfterMenu();
}

void robotMDIClient::CeBodyFlag(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  if (BipedRobot* robot = FocusRobot()) SetCheckIf(ce, robot->GetBodyFlag().Test(bit));
}

void robotMDIClient::CmMassPointBodyLegs() {
  // Each of the three bits is flipped by itself, not brought to a common state. With only 0x2000
  // on, the result is 0x4000 and 0x8000 on and 0x2000 off.
  ForEachTarget(false, [](BipedRobot& r) {
    FLAG& body = r.GetBodyFlag();
    body ^= 0x2000;
    body ^= 0x4000;
    body ^= 0x8000;
  });
  AfterMenu();
}

void robotMDIClient::CmGround() { CmMainView([](RobotPersWin& v) { v.CmGround(); }); }

void robotMDIClient::CeGround(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && (view->ViewMode & 0x2));
}

void robotMDIClient::CeGroundShown(TCommandEnabler& ce) {
  RobotPersWin* view = PersView();
  // For items that make sense only while the ground bit 0x2 is on in the view; without a view they
  // are disabled too.
  ce.Enable(view && (view->ViewMode & 0x2));
}

void robotMDIClient::CmResetInitData() { SetDefaultSettings(GetSettings()); }

void robotMDIClient::CmStepSimulate() {
  if (RobotPersWin* view = PersView()) view->ViewState.Toggle(0x400);
}

void robotMDIClient::CeStepSimulate(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && view->ViewState.Test(0x400));
}

void robotMDIClient::CmCheckMode(int bit) {
  ChChkMode(bit);
  AfterMenu();
}

void robotMDIClient::CeCheckMode(TCommandEnabler& ce, int bit) {
  // The check bits belong to no view or robot, so the item is enabled even when neither is there.
  ce.Enable(true);
  SetCheckIf(ce, GetChkMode() & bit);
}
