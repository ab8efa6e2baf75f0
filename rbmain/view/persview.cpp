// The main perspective view: set-up, the per-frame work, closing, the state
// dialog, the robot control box, the mouse and saving the focus robot.
#include "rbmain/view/persview.h"

#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview_dlg.h"
#include "rbmain/view/persview_scene.h"
#include "rbmain/view/stereo.h"
#include "rbmain/view/subview.h"
#include "rbmain/walkdefs.h"

namespace {
constexpr const char* kSrc = "rbmain\\robotwin";
constexpr int kStateDialogId = 24511;
constexpr int kCtrlBoxId = 101;
// The client flag that dumps every robot's state each pre-draw.
constexpr int32_t kDumpRobots = 0x1;
}  // namespace

RobotPersWin::ArrangeDialogsFn RobotPersWin::ArrangeDialogs = nullptr;

// The four backward-play messages are answered here with 0 and no action. The other dialog
// messages go to thin handlers that call the matching command.
DEFINE_RESPONSE_TABLE1(RobotPersWin, RobotWin)
  EV_MESSAGE(RWM_CTRLBOX, EvCtrlBox),
  EV_MESSAGE(RWM_JOGBOX, EvJogBox),
  EV_MESSAGE(RWM_EYEDLG, EvEyeDlg),
  EV_MESSAGE(RWM_LOOKDLG, EvLookDlg),
  EV_MESSAGE(RWM_EYEVECTDLG, EvEyeVectDlg),
  EV_MESSAGE(RWM_LOOKVECTDLG, EvLookVectDlg),
  EV_MESSAGE(RWM_REW, EvIgnore),
  EV_MESSAGE(RWM_BACK, EvIgnore),
  EV_MESSAGE(RWM_SLOWBACK, EvIgnore),
  EV_MESSAGE(RWM_TWICEBACK, EvIgnore),
  EV_MESSAGE(RWM_SETUPTEXT, WMSetupText),
  EV_WM_LBUTTONDOWN,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
  EV_WM_MBUTTONDOWN,
  EV_WM_RBUTTONDOWN,
  EV_WM_MOVE,
  EV_WM_SIZE,
END_RESPONSE_TABLE;

RobotPersWin::RobotPersWin(TRoboClient& parent, const unsigned& timerId, const char* title, TWindow* clientWnd,
                           bool shrinkToClient, TModule* module)
    : RobotWin(parent, timerId, title, clientWnd, shrinkToClient, module),
      Sheet_(-2000, -2000, 2000, 2000),
      Ground_(200, -2000, -2000, 2000, 2000),
      PTIbmJoy("PTIbmJoyrbmain\\robotwin") {
  PTStateDlg.SetName("PTStateDlgrbmain\\robotwin");
  const SettingsRecord& s = GetSettings();
  KindId = static_cast<unsigned>(s.ID_PSWIN);
  // The settings keep the window's place in one vector: x and y are the corner, z the width and t
  // the height.
  Attr.X = static_cast<int>(s.PersWinAttr.x);
  Attr.Y = static_cast<int>(s.PersWinAttr.y);
  Attr.W = static_cast<int>(s.PersWinAttr.z);
  Attr.H = static_cast<int>(s.PersWinAttr.t);
  // The ground holds no points until it is switched on or loaded.
  Ground_.Destroy();
}

// The open joystick goes with the view: the system stick releases its
// capture, the game-port stick keeps its settings.
RobotPersWin::~RobotPersWin() {
  if (PTIbmJoy.Valid()) PTIbmJoy.Delete();
}

// Sets the camera, timer and sheet from the settings. Scale is worked out first because the look
// point, the eye and the sheet edges all use it; without a focus robot it is 1.
void RobotPersWin::SetupWindow() {
  const SettingsRecord& s = GetSettings();
  TRoboClient* client = PtParent.GetRaw();
  BipedRobot* focus = client ? FocusRobot(*client) : nullptr;
  Scale = (focus && focus->GetBodyFlag().Test(RB_DINOSAUR)) ? s.DinosaurScale : 1.0;
  RobotWin::SetupWindow();
  ViewMode |= VM_LOOKFOLLOW | VM_EYEFOLLOW;
  if (Display* d = Dsp.GetRaw()) {
    d->setScreen(s.PersScreen);
    d->SetLook(vctr3(s.PersLook.x, s.PersLook.y * Scale, s.PersLook.z, 1));
    // The scale moves the eye outward but not up, while the look point above moves only in height.
    // With a scale of 3 an eye at (1000, 800, 1000) goes to (3000, 800, 3000).
    d->SetEye(vctr3(s.PersEye.x * Scale, s.PersEye.y, s.PersEye.z * Scale, 1));
    d->SetScreen(0.0);
    d->Tv();
  }
  SetCaption("Quarvelon");
  NotifyClient(1);
  PlayTimer.SetMode(0, s.PersBaseInterval);
  SendMessage(RWM_STOP, 0, 0);
  xc = s.GSXC;
  zc = s.GSYC;
  // The edges are distances from the centre and take the scale; the centre itself does not.
  // RecenterSheet adds the two together once there is a focus robot.
  x0 = s.GSX0 * Scale;
  z0 = s.GSY0 * Scale;
  x1 = s.GSX1 * Scale;
  z1 = s.GSY1 * Scale;
  Sheet_.SetLineNumber(s.GSLineNumberX, s.GSLineNumberY);
  Sheet_.SetPoints(x0, z0, x1, z1);
}

// Runs in two parts: the dump and the repaint of the other views need only the client, while the
// state record, the joystick and the sheet also need a focus robot.
void RobotPersWin::PreDraw(TDC& dc) {
  RobotWin::PreDraw(dc);
  TRoboClient* client = PtParent.GetRaw();
  if (!client) return;
  if (client->Flag.Test(kDumpRobots)) {
    for (int i = 0; i < ManageRobot::MaxRobots; ++i)
      if (BipedRobot* r = RobotInSlot(*client, i)) r->DebugDump();
  }
  // The other views repaint when the message loop delivers their paints.
  TWindow* others[] = {client->PtHorizWin.GetRaw(), client->PtSubPersWin.GetRaw(), client->PtSideWin.GetRaw(),
                       client->PtFrontWin.GetRaw()};
  // A view object can exist without a window, so both are tested. Invalidate only marks the view,
  // and false leaves its background unerased.
  for (TWindow* w : others)
    if (w && w->IsWindow()) w->Invalidate(false);
  // What follows reads the focus robot; an empty focus slot skips it.
  if (!FocusRobot(*client)) return;
  if (PTStateDlg.Valid()) SendStateRecord();
  if ((ViewMode & VM_JOYSTICK) && PTIbmJoy.Valid()) SteerByJoyStick();
  RecenterSheet();
}

// The camera is placed from the mass point before the robots step, and the drawing comes after the
// step, so the robots shown are one step later than the point the camera followed. Without a
// display or client nothing is drawn and no robot steps. An empty focus slot skips only the
// camera.
void RobotPersWin::DrawScene(PPTR<Display>& dsp) {
  Display* d = dsp.GetRaw();
  TRoboClient* client = PtParent.GetRaw();
  if (!d || !client) return;
  if (BipedRobot* focus = FocusRobot(*client))
    FollowRobot(*d, focus->GetMassPoint(false), ViewMode, GetSettings().LookHeight);
  client->StepRobots(PlayTimer);
  if (ViewMode & VM_GROUND)
    *d << Ground_;
  else
    *d << Sheet_;
  DrawRobotsScene(*d, *client, RobotScene::Main);
}

void RobotPersWin::CloseWindow(int retVal) {
  if (TRoboClient* client = PtParent.GetRaw()) {
    // A non-zero answer keeps this window open, and then the client keeps its view as well.
    if (client->CloseViews(true)) return;
    client->CrearPersWin();
  }
  RobotWin::CloseWindow(retVal);
}

// Must be called again whenever GetSurface changes its answer, as the robot keeps the surface it
// was last given. SetSheet comes first because FollowLife works on the pointer it has just set.
void RobotPersWin::LendSurface(Walk& robot) {
  robot.SetSheet(GetSurface());
  robot.sheet.FollowLife(Life);
}

void RobotPersWin::SendStateRecord() {
  TRoboClient* client = PtParent.GetRaw();
  TDialog* dlg = PTStateDlg.GetRaw();
  BipedRobot* focus = client ? FocusRobot(*client) : nullptr;
  if (!dlg || !focus) return;
  RobotStateRecord record{client->CurrentRobot, focus->UpdateState(false)};
  // The record lives on this stack frame, so it has to be sent: SendMessage returns only after the
  // dialog has handled it, while a posted address would be stale by then.
  dlg->SendMessage(RWM_SETUPTEXT, 0, reinterpret_cast<LPARAM>(&record));
}

void RobotPersWin::CmStateDialog() {
  if (TDialog* dlg = PTStateDlg.GetRaw()) {
    // The close is posted and happens later in the message loop. Letting go of the pointer at once
    // means that a second command before then opens a new dialog.
    dlg->PostMessage(WM_CLOSE, 0, 0);
    PTStateDlg.Cls();
    return;
  }
  TDialog* dlg = NewStateDialog(this, PtParent.GetRaw(), kStateDialogId, &PTStateDlg);
  PTStateDlg.Set(dlg, 0);
  if (!dlg) return;
  dlg->Create();
  // Works only after the Set above, since it finds the dialog through PTStateDlg, and after
  // Create, since the message needs a window.
  SendStateRecord();
  dlg->PostMessage(RWM_RESETPOS, 0, 0);
}

int RobotPersWin::ToggleCtrlBox() {
  if (TDialog* box = CtlDlg.GetRaw()) {
    box->SendMessage(WM_CLOSE, 0, 0);
    CtlDlg.Cls();
    return 0;
  }
  BipedRobot* focus = GetRobot();
  if (!focus) return 0;
  // The box gets the address of the robot's own Direction, which is good only as long as that
  // robot lives; CloseWith below keeps the box from outlasting it.
  TDialog* box = NewCtrlBox(this, kCtrlBoxId, Parent, &focus->Direction);
  CtlDlg.Set(box, 0);
  if (!box) return 0;
  if (TRoboClient* client = PtParent.GetRaw()) {
    // The box drives the focus robot, so it goes with that robot, and shows
    // its walk orders unless the robot's slot has a box of its own.
    box->CloseWith(client->RobotLife(client->CurrentRobot));
    if (PPTRW<TDialog>* own = client->GetCtlDlg(client->CurrentRobot, true); own && !own->Valid()) own->Set(box, 0);
  }
  box->Create();
  return 0;
}

LRESULT RobotPersWin::WMSetupText(WPARAM wParam, LPARAM lParam) {
  // Passed on only when the box is open and both parameters are non-zero; the answer is 1 either
  // way.
  if (TDialog* box = CtlDlg.GetRaw(); box && wParam && lParam) box->SendMessage(RWM_SETUPTEXT, wParam, lParam);
  return 1;
}

LRESULT RobotPersWin::EvCtrlBox(WPARAM, LPARAM) {
  ToggleCtrlBox();
  return 0;
}
LRESULT RobotPersWin::EvJogBox(WPARAM, LPARAM) {
  OpenJogBox();
  return 0;
}
LRESULT RobotPersWin::EvEyeDlg(WPARAM, LPARAM) {
  CmEyeDialog();
  return 0;
}
LRESULT RobotPersWin::EvLookDlg(WPARAM, LPARAM) {
  CmLookDialog();
  return 0;
}
LRESULT RobotPersWin::EvEyeVectDlg(WPARAM, LPARAM) {
  CmEyeVectorDialog();
  return 0;
}
LRESULT RobotPersWin::EvLookVectDlg(WPARAM, LPARAM) {
  CmLookVectorDialog();
  return 0;
}

// Both follow bits change together. If only one is set, the first call clears it and the next call
// sets both.
void RobotPersWin::CmAutoView() {
  if (ViewMode & (VM_LOOKFOLLOW | VM_EYEFOLLOW))
    ViewMode &= ~(VM_LOOKFOLLOW | VM_EYEFOLLOW);
  else
    ViewMode |= VM_LOOKFOLLOW | VM_EYEFOLLOW;
}

// The main view steers its camera with the left button as every view does
// with the right one.
void RobotPersWin::EvLButtonDown(UINT modKeys, TPoint& point) { PersWin::EvLButtonDown(modKeys, point); }
void RobotPersWin::EvLButtonUp(UINT modKeys, TPoint& point) { PersWin::EvLButtonUp(modKeys, point); }
void RobotPersWin::EvRButtonDown(UINT modKeys, TPoint& point) { PersWin::EvRButtonDown(modKeys, point); }

// The stereo view follows a drag at once rather than at its next tick.
void RobotPersWin::EvMouseMove(UINT modKeys, TPoint& point) {
  // The base class handles the drag first, so that the stereo view is painted after it.
  // UpdateWindow paints at once; a merely invalidated window would wait until the queue of mouse
  // moves is empty.
  PersWin::EvMouseMove(modKeys, point);
  TRoboClient* client = PtParent.GetRaw();
  TWindow* stereo = client ? client->PtSubPersWin.GetRaw() : nullptr;
  if (stereo && stereo->IsWindow()) {
    stereo->Invalidate(false);
    stereo->UpdateWindow();
  }
}

void RobotPersWin::EvMButtonDown(UINT, TPoint&) {
  DefaultProcessing();
  if (TRoboClient* client = PtParent.GetRaw())
    for (int i = 0; i < ManageRobot::MaxRobots; ++i)
      if (BipedRobot* r = RobotInSlot(*client, i)) r->ForceOrder(ORD_CHANGEPIVOT);
}

void RobotPersWin::EvMove(TPoint& clientOrigin) {
  RobotWin::EvMove(clientOrigin);
  PlaceDialogs();
}

void RobotPersWin::EvSize(UINT sizeType, TSize& size) {
  RobotWin::EvSize(sizeType, size);
  PlaceDialogs();
}

// Called after the base class has taken the new place or size. Either part may be absent: the
// client's function may not be set and the state dialog may be closed.
void RobotPersWin::PlaceDialogs() {
  if (TRoboClient* client = PtParent.GetRaw(); client && ArrangeDialogs) ArrangeDialogs(*client);
  if (TDialog* dlg = PTStateDlg.GetRaw()) dlg->SendMessage(RWM_RESETPOS, 0, 0);
}

void RobotPersWin::CmSaveRobot() {
  BipedRobot* focus = GetRobot();
  if (!focus) return;
  const SettingsRecord& s = GetSettings();
  char name[1024];
  // A copy, since the name maker takes a pointer; whatever it writes there does not reach the
  // robot's own count.
  int count = focus->WalkCount;
  MakeNumberedFileName(name, s.DefRobotFileHead, s.DefRobotFileExt, &count, sizeof name);
  char filter[SETTINGS_TEXT_SIZE + 1];
  snprintf(filter, sizeof filter, "%s", s.DefRobotFileName);
  // The view is held while the file dialog is open and released on both ways out. Any answer but 1
  // saves nothing.
  Hold();
  if (GetFile(HWindow, filter, name, 1) == 1) focus->FileSave(name);
  UnHold();
}
