// The client's switches of how robots are traced, drawn and driven, the
// dialogs it toggles (robot factory, walking coefficients, colours), and
// the joystick, WinG, OpenGL and debug-console switches.
#include <memory>
#include <string>

#include "diagnostics/harlic.h"
#include "dorvin/colordlg.h"
#include "dorvin/dorvin.h"
#include "dorvin/factorydlg.h"
#include "dorvin/statedlg.h"
#include "dorvin/walkcoefdlg.h"
#include "idlg/dlgpos.h"
#include "jostra/apijoy.h"
#include "jostra/ibmjoy.h"
#include "rbmain/app/menus.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"

namespace {

constexpr int kFactoryDialog = 24499;
constexpr int kWalkDialog = 413;
constexpr double kWalkDialogStep = 0.02;
constexpr int kColorsDialog = 468;

// Set by the joystick command when it turned the balance vector on, so
// that closing the joystick turns it off again.
bool joyStickSetBalance = false;

// The trace that a robot-flag trace bit switches.
Trace* TraceOfBit(BipedRobot& robot, int bit) {
  // Null tells CmTraceSwitch that the bit stands for the stick trace, which is not a Trace and is
  // handled through robot.Stick.
  switch (bit) {
    case RF_LEFTTRACE: return &robot.LTopTrace;
    case RF_RIGHTTRACE: return &robot.RTopTrace;
    default: return nullptr;
  }
}

// The partner of a constrained dynamics or step bit.
int PartnerOf(int bit) {
  // The default answers for RF_POLAR_STEP but also for any unknown bit, so callers must pass one
  // of the four paired bits.
  switch (bit) {
    case RF_ROLLPITCH_DYNAMICS: return RF_POLAR_DYNAMICS;
    case RF_POLAR_DYNAMICS: return RF_ROLLPITCH_DYNAMICS;
    case RF_ROLLPITCH_STEP: return RF_POLAR_STEP;
    default: return RF_ROLLPITCH_STEP;
  }
}

// The dinosaur's three tubes, or none unless all three exist.
bool DinosaurTubes(BipedRobot& robot, Tube* tubes[3]) {
  // The array is filled only when the result is true, and its pointers still belong to the robot.
  if (!robot.GetBodyFlag().Test(RB_DINOSAUR)) return false;
  if (!robot.BioLegL.Valid() || !robot.BioLegR.Valid() || !robot.BioBody.Valid()) return false;
  tubes[0] = robot.BioLegL.GetRaw();
  tubes[1] = robot.BioLegR.GetRaw();
  tubes[2] = robot.BioBody.GetRaw();
  return true;
}

bool StateDialogOpen(RobotPersWin& view) {
  // The dialog is looked for among the view's children. The HWindow test passes over a dialog
  // object that has no window.
  return view.FirstThat([](TWindow& w) { return dynamic_cast<StateDialog*>(&w) && w.HWindow; }) != nullptr;
}

}  // namespace

// Traces.

void robotMDIClient::CmTraceSwitch(int bit) {
  const int32_t samples = GetSettings().MassTrace;
  // Each robot flips its own bit. In batch mode, robots that differ stay different: one that was
  // tracing stops while one that was not starts.
  ForEachTarget(true, [&](BipedRobot& robot) {
    FLAG& flag = robot.GetRobotFlag();
    // The result of Toggle is read as the state after the flip: nonzero means the trace has just
    // been switched on and needs its buffer.
    const bool on = flag.Toggle(bit) & bit;
    Trace* trace = TraceOfBit(robot, bit);
    auto clear = [&] { trace ? trace->Destroy() : robot.Stick.Destroy(); };
    if (!on) {
      clear();
      return;
    }
    // A result of zero means no buffer was obtained. What there is gets released and the bit is
    // cleared again, so the flag, and the menu check read from it, never claim a trace that is not
    // running.
    const unsigned got = trace ? trace->Init(static_cast<unsigned>(samples)) : robot.Stick.Init(samples);
    if (!got) {
      clear();
      flag.Clear(bit);
    } else if (!trace) {
      // Set only once the stick buffer exists: 0 for a human body, 1 for any other.
      robot.Stick.Use3rdLink = robot.GetBodyFlag().Test(RB_HUMAN) ? 0 : 1;
    }
  });
  AfterMenu();
}

void robotMDIClient::CeTraceSwitch(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  // A closed main view counts as no robot, so the item is shown unchecked. The other enablers here
  // that look at the current robot do the same.
  BipedRobot* robot = MainViewOpen() ? FocusRobot() : nullptr;
  SetCheckIf(ce, robot ? robot->GetRobotFlag().Test(bit) : 0);
}

void robotMDIClient::CmTraceModulus(int n) {
  // All targets get the same value, so batch mode leaves them equal, unlike the toggling commands.
  ForEachTarget(true, [&](BipedRobot& robot) { robot.TraceModulus = n; });
  AfterMenu();
}

void robotMDIClient::CeTraceModulus(TCommandEnabler& ce, int n) {
  CeDefault(ce);
  BipedRobot* robot = MainViewOpen() ? FocusRobot() : nullptr;
  // Only the item whose n equals the robot's value is checked, so the items behave as a group of
  // choices.
  SetCheckIf(ce, robot && robot->TraceModulus == n);
}

void robotMDIClient::CmStickModulus(int n) {
  ForEachTarget(true, [&](BipedRobot& robot) { robot.StickModulus = n; });
  AfterMenu();
}

void robotMDIClient::CeStickModulus(TCommandEnabler& ce, int n) {
  CeDefault(ce);
  BipedRobot* robot = MainViewOpen() ? FocusRobot() : nullptr;
  SetCheckIf(ce, robot && robot->StickModulus == n);
}

// Leg drawing.

void robotMDIClient::CmDrawJoint() {
  ForEachTarget(true, [](BipedRobot& robot) { robot.SetLegDrawFlag(robot.GetLegDrawFlag() ^ 0x20u); });
  AfterMenu();
}

void robotMDIClient::CeDrawJoint(TCommandEnabler& ce) { CeLinkDraw(ce, 0x20); }

void robotMDIClient::CmLinkDraw(int bit) {
  ForEachTarget(true, [&](BipedRobot& robot) {
    RealLinks* pivot = robot.GetPivotLeg();
    RealLinks* free = robot.GetFreeLeg();
    if (pivot) pivot->SetDrawFlag(pivot->GetDrawFlag() ^ static_cast<uint32_t>(bit));
    // Both legs may be the same chain. Flipping it twice would undo the change: 0x60 ^ 0x40 gives
    // 0x20, and a second ^ 0x40 gives 0x60 again.
    if (free && free != pivot) free->SetDrawFlag(free->GetDrawFlag() ^ static_cast<uint32_t>(bit));
    // The body is a drum exactly when the legs are drawn with drums.
    if (Body* body = robot.GetBody()) {
      // Read after the flip, so the body follows the new state. The test is made whichever bit was
      // switched, and a robot without a pivot leg loses the drum shape.
      if (pivot && (pivot->GetDrawFlag() & 0x40))
        body->ShapeFlag.Set(BODY_SHAPE_DRUM);
      else
        body->ShapeFlag.Clear(BODY_SHAPE_DRUM);
    }
  });
  AfterMenu();
}

void robotMDIClient::CeLinkDraw(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  BipedRobot* robot = MainViewOpen() ? FocusRobot() : nullptr;
  SetCheckIf(ce, robot ? robot->GetLegDrawFlag() & static_cast<uint32_t>(bit) : 0);
}

void robotMDIClient::CmTubeLine(int bit) {
  ForEachTarget(true, [&](BipedRobot& robot) {
    Tube* tubes[3];
    // This return leaves only the lambda: a robot without the three tubes is skipped and the
    // remaining targets are still handled.
    if (!DinosaurTubes(robot, tubes)) return;
    for (Tube* t : tubes) t->GetDrawFlag()->Toggle(bit);
  });
  AfterMenu();
}

void robotMDIClient::CeTubeLine(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  BipedRobot* robot = MainViewOpen() ? FocusRobot() : nullptr;
  // Comes after CeDefault to override it: these items make sense only for a dinosaur body.
  if (!robot || !robot->GetBodyFlag().Test(RB_DINOSAUR)) {
    ce.Enable(false);
    ce.SetCheck(0);
    return;
  }
  // The left leg's tube stands for all three, because the command flips the same bit in each. It
  // may be missing, which shows as unchecked.
  Tube* first = robot->BioLegL.GetRaw();
  SetCheckIf(ce, first ? first->GetDrawFlag()->Test(bit) : 0);
}

// Dynamics.

void robotMDIClient::CmDynamicsPair(int bit) {
  const int partner = PartnerOf(bit);
  ForEachTarget(true, [&](BipedRobot& robot) {
    FLAG& flag = robot.GetRobotFlag();
    // Exactly one bit of the pair is set afterwards. Switching RF_POLAR_DYNAMICS on clears
    // RF_ROLLPITCH_DYNAMICS, and switching it off sets RF_ROLLPITCH_DYNAMICS, so choosing the same
    // item twice changes over to its partner.
    if (flag.Toggle(bit) & bit)
      flag.Clear(partner);
    else
      flag.Set(partner);
  });
  AfterMenu();
}

void robotMDIClient::CeDynamicsPair(TCommandEnabler& ce, int bit) {
  CeDefault(ce);
  BipedRobot* robot = MainViewOpen() ? FocusRobot() : nullptr;
  SetCheckIf(ce, robot ? robot->GetRobotFlag().Test(bit) : 0);
  // Overrides CeDefault: this item only shows its state and cannot be chosen.
  if (bit == RF_ROLLPITCH_STEP) ce.Enable(false);
}

// Dialogs of the client.

void robotMDIClient::CmRobotDialog() {
  if (TDialog* open = PTRobotDlg.GetRaw()) {
    // The close is sent and handled at once, and the holder is emptied straight after, so
    // AfterMenu already sees no dialog. The walking and colours dialogs are closed by a posted
    // message instead and their holders are left alone here.
    open->SendMessage(WM_CLOSE, 0, 0);
    PTRobotDlg.Cls();
  } else if (RobotPersWin* view = PersView()) {
    FactorDialog* dlg = OpenFactorDialog(view, this, kFactoryDialog, &PTRobotDlg);
    if (dlg) {
      PTRobotDlg.Set(dlg, 0);
      if (dlg->Create()) PlaceBeside(dlg->HWindow, view->HWindow);
    }
  }
  AfterMenu();
}

void robotMDIClient::CmWalkDialog() {
  if (TDialog* open = PTWalkDlg.GetRaw()) {
    // Posted, so the dialog closes only when the message is taken from the queue; during AfterMenu
    // it is still there.
    open->PostMessage(WM_CLOSE, 0, 0);
  } else if (RobotPersWin* view = PersView()) {
    WTCDialog* dlg = OpenWTCDialog(view, this, kWalkDialog, kWalkDialogStep, &PTWalkDlg);
    if (dlg) {
      // The holder is set before Create, so it already counts as valid while the window is being
      // made. Placing needs a window and therefore waits for Create to succeed.
      PTWalkDlg.Set(dlg, 0);
      if (dlg->Create()) PlaceBeside(dlg->HWindow, view->HWindow);
    }
  }
  AfterMenu();
}

void robotMDIClient::CmColorsDialog() {
  if (TDialog* open = PtDlgColors.GetRaw()) {
    open->PostMessage(WM_CLOSE, 0, 0);
  } else if (RobotPersWin* view = PersView()) {
    AllSelectDlg* dlg = OpenAllSelectDlg(view, this, kColorsDialog, &PtDlgColors);
    if (dlg) {
      PtDlgColors.Set(dlg, 0);
      // Placed with its caption, which may widen it.
      if (dlg->Create()) {
        dlg->SetCaption("Colors");
        PlaceBeside(dlg->HWindow, view->HWindow);
      }
    }
  }
  AfterMenu();
}

void robotMDIClient::CeColorsDialog(TCommandEnabler& ce) {
  CeDefault(ce);
  SetCheckIf(ce, PtDlgColors.Valid());
}

void robotMDIClient::CmStateDialog() {
  // The view owns this dialog; the client keeps no holder for it, which is why the enabler below
  // searches the view's children.
  if (RobotPersWin* view = PersView()) view->CmStateDialog();
  AfterMenu();
}

void robotMDIClient::CeStateDialog(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && StateDialogOpen(*view));
}

// Drawing back ends.

void robotMDIClient::CmWinG() {
  RobotPersWin* view = PersView();
  if (view && view->HasDisplay()) {
    FLAG* mode = view->GetDisplay()->GetFlag();
    // Only 0x8 is flipped; 0x10 and 0x20 are set either way. The view is then repainted without
    // erasing its background.
    mode->Toggle(0x8);
    mode->Set(0x10 | 0x20);
    view->Invalidate(false);
  }
  AfterMenu();
}

void robotMDIClient::CeWinG(TCommandEnabler& ce) {
  CeDefault(ce);
  // Without the WinG option the item is disabled even where CeDefault allows it.
  if (!Option.Test(CLOPT_WING)) ce.Enable(false);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && view->HasDisplay() && view->GetDisplay()->GetFlag()->Test(0x8));
}

// The main view takes the choice when it is made next.
void robotMDIClient::CmOpenGL() { Option.Toggle(CLOPT_OGL); }

void robotMDIClient::CeOpenGL(TCommandEnabler& ce) {
  ce.Enable(Option.Test(CLOPT_OGLREADY) != 0);
  SetCheckIf(ce, Option.Test(CLOPT_OGL));
}

// Said once: the views draw through the memory back buffer from now on, and
// OpenGL is not offered again in this run.
void robotMDIClient::OpenGLUnavailable(GLFailure why) {
  // Cleared before the box opens. From here on GetRobot makes a new main view without UseOgl,
  // CreateRobot leaves out the OpenGL link colour, and CeOpenGL shows the item disabled and
  // unchecked.
  Option.Clear(CLOPT_OGL | CLOPT_OGLREADY);
  struct Reason {
    GLFailure why;
    const char* ja;
    const char* en;
  };
  static const Reason reasons[] = {
      {GLFailure::NoDriver, "EGL がドライバを読み込めません", "EGL cannot load a driver"},
      {GLFailure::NoPixelFormat, "STRM3D.INI の [COLOR] で _bSetupPixelFormat=0 のため、ピクセル形式が設定されません",
       "_bSetupPixelFormat=0 in the [COLOR] section of STRM3D.INI sets no pixel format"},
      {GLFailure::NoContext, "OpenGL の描画コンテキストを作れません", "no OpenGL rendering context can be made"},
  };
  // The last row, NoContext, is the fallback, so a failure value with no row of its own still
  // gives a readable text.
  const Reason* reason = &reasons[2];
  for (const Reason& r : reasons)
    if (r.why == why) reason = &r;
  const std::string text = std::string(MenuLanguageText("OpenGL を使えません: ", "OpenGL is not available: ")) +
                           MenuLanguageText(reason->ja, reason->en) +
                           MenuLanguageText("。\nビューはメモリのバックバッファで描きます。",
                                            ".\nThe views draw through the memory back buffer.");
  // Hold and UnHold must stay paired around the modal box.
  Hold();
  MessageBox(text.c_str(), __ProgramName(), MB_OK | MB_ICONINFORMATION);
  UnHold();
}

// Joystick.

void robotMDIClient::CmJoyStick() {
  RobotPersWin* view = PersView();
  if (!view) return;
  BipedRobot* robot = FocusRobot();
  if (view->ViewMode & VM_JOYSTICK) {
    view->CloseJoyStick();
    // The balance vector goes off only if opening the joystick turned it on. If the user had it on
    // before, joyStickSetBalance stayed false and the vector remains after closing.
    if (joyStickSetBalance && robot) robot->GetBodyFlag().Clear(RB_DRAW_DIRECTION);
    joyStickSetBalance = false;
  } else {
    view->OpenJoyStick();
    if (robot && !robot->GetBodyFlag().Test(RB_DRAW_DIRECTION)) {
      robot->GetBodyFlag().Set(RB_DRAW_DIRECTION);
      joyStickSetBalance = true;
    }
  }
  AfterMenu();
}

void robotMDIClient::CeJoyStick(TCommandEnabler& ce) {
  CeDefault(ce);
  RobotPersWin* view = PersView();
  SetCheckIf(ce, view && (view->ViewMode & VM_JOYSTICK));
}

void robotMDIClient::CmJoyStickSetup() {
  RobotPersWin* view = PersView();
  // A joystick in use is set up through the view that holds it. Otherwise a temporary one is made
  // just for the dialog; SaveInit has to follow Setup to keep the result, as the object is
  // destroyed on return.
  if (view && (view->ViewMode & VM_JOYSTICK)) {
    view->SetupJoyStick();
    return;
  }
  std::unique_ptr<JoyStick> stick;
  if (GetSettings().JoyStickDIO)
    stick = std::make_unique<IBMJoyStick>();
  else
    stick = std::make_unique<APIJoyStick>();
  stick->Setup(HWindow, 3);
  stick->SaveInit();
}

// Needs no main view, since the command can work on a temporary joystick.
void robotMDIClient::CeJoyStickSetup(TCommandEnabler& ce) { ce.Enable(true); }

void robotMDIClient::CmJoyStickDIO() {
  SettingsRecord& s = GetSettings();
  s.JoyStickDIO = s.JoyStickDIO ? 0 : 1;
  RobotPersWin* view = PersView();
  // The setting is changed first; an open joystick is then closed and opened again after the
  // change.
  if (view && (view->ViewMode & VM_JOYSTICK)) {
    view->CloseJoyStick();
    view->OpenJoyStick();
  }
}

void robotMDIClient::CeJoyStickDIO(TCommandEnabler& ce) { ce.Enable(false); }

// Debug console.

void robotMDIClient::CmDebagMoniter() {
  // Nothing starts or stops unless the setting is exactly 1. After that the console's running
  // state decides: a running one is ended, otherwise one is started.
  if (GetSettings().DebagMoniter != 1) return;
  if (*IsDbgMoniter())
    EndDbgMoniter();
  else
    _StartDbgMoniter();
}

void robotMDIClient::CeDebagMoniter(TCommandEnabler& ce) {
  ce.Enable(GetSettings().DebagMoniter != 0);
  SetCheckIf(ce, *IsDbgMoniter());
}
