// RobotWin: the robot view base, its child interface and its messages.
#include "rbmain/view/robotwin.h"

#include <cmath>

#include "idlg/rwmsg.h"
#include "platform/base/msgbox.h"
#include "platform/owl/evmacros.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/viewsrc.h"
#include "rbmain/walkdefs.h"

// Links a robot view to the client window whose slots hold the robots. The constructor stores that
// link, GetRobot goes through it to the client's current slot on each call, and the message
// handlers act on the result. Destroy and CloseWindow both post a close event to the client, and
// the destructor calls the client once more through the same link. Timer, hold and window set-up
// calls pass straight to PersWin, while DrawScene stays empty for derived views to fill.
DEFINE_RESPONSE_TABLE1(RobotWin, TPersWin)
  EV_WM_LBUTTONDOWN,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
  EV_MESSAGE(RWM_DRCDIALOG, EvDrcDialog),
  EV_MESSAGE(RWM_RESETWALK, EvResetWalk),
  EV_MESSAGE(RWM_FOOTTRACE, EvFootTrace),
  EV_MESSAGE(RWM_FOOTTRACE2, EvFootTrace),
  EV_MESSAGE(RWM_BLACKDISPLAY, EvBlackDisplay),
END_RESPONSE_TABLE;

RobotWin::RobotWin(TRoboClient& parent, const unsigned& timerId, const char* title, TWindow* clientWnd,
                   bool shrinkToClient, TModule* module)
    : TPersWin(parent, timerId, title, clientWnd, shrinkToClient, module),
      InterfaceRobotChild(),
      KindId(static_cast<unsigned>(GetSettings().ID_COMMONWIN)) {
  PtParent.SetName("RobotWin::PtParent");
  PTDlg.SetName("RobotWin::PTDlg");
  PtParent.Set(&parent, 0);
  if (!PtParent.Valid()) MessageBox("Unknown Type Client !!", __ProgramName(), 0);
  // An empty slot is only reported. The view is still built, and GetRobot answers null until the
  // slot is filled.
  if (!parent.RobotAt(parent.CurrentRobot)) MessageBox("NULL ROBOT!!", __ProgramName(), 0);
  ViewMode = 0;
  SetIconSm(module, TResId(8));
}

RobotWin::~RobotWin() {
  if (TRoboClient* c = PtParent.GetRaw()) c->ForgetView(this);
}

TRoboClient* RobotWin::GetClient() { return PtParent.Get(); }

// Reads the slot selected at the moment of the call, so a pointer kept across a change of
// CurrentRobot still means the earlier robot. The result is null without a client, for an empty
// slot and for a walk that is not a BipedRobot, so test it before use.
BipedRobot* RobotWin::GetRobot() {
  TRoboClient* c = GetClient();
  if (!c) return nullptr;
  Walk* w = c->PtRobots[c->CurrentRobot].Get();
  return w ? dynamic_cast<BipedRobot*>(w) : nullptr;
}

void RobotWin::Destroy(int retVal) {
  PersWin::Destroy(retVal);
  // Works after the base teardown because it needs the client's handle and KindId, not this view's
  // own window.
  NotifyClient(RW_NOTIFY_CLOSE);
  ::InvalidateRect(GetParentH(), nullptr, FALSE);
}

void RobotWin::PreDraw(TDC& dc) { PersWin::PreDraw(dc); }
int RobotWin::SetTimer(const unsigned& periodMs) { return PersWin::SetTimer(periodMs); }
int RobotWin::CreateTimer() { return PersWin::CreateTimer(); }
int RobotWin::KillTimer() { return PersWin::KillTimer(); }
TimerEx& RobotWin::GetTimer() { return PersWin::GetTimer(); }
double RobotWin::GetTime() { return PersWin::GetTime(); }
void RobotWin::DrawScene(PPTR<Display>&) {}
int RobotWin::Hold() { return PersWin::Hold(); }
int RobotWin::UnHold() { return PersWin::UnHold(); }
void RobotWin::SetupWindow() { PersWin::SetupWindow(); }

void RobotWin::CloseWindow(int retVal) {
  NotifyClient(RW_NOTIFY_CLOSE);
  PersWin::CloseWindow(retVal);
}

HWND RobotWin::GetChildHandle() { return HWindow; }

// The event is posted, so the client handles it later from its queue and not inside the closing
// code. It carries the kind id and no pointer, so nothing in it dangles if the view is gone by
// then.
int RobotWin::NotifyClient(int event) {
  // Only the client's handle is read: the client may be in its own teardown.
  if (TRoboClient* c = PtParent.GetRaw())
    ::PostMessage(c->HWindow, RWM_VIEWNOTIFY, GetKindId(), static_cast<LPARAM>(event));
  return 0;
}

unsigned RobotWin::GetKindId() { return KindId; }

int RobotWin::MessageBox(const char* text, const char* caption, UINT type) {
  return ::MessageBox(HWindow, text, caption, type);
}

LRESULT RobotWin::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return TWindow::SendMessage(msg, wParam, lParam);
}

BOOL RobotWin::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return TWindow::PostMessage(msg, wParam, lParam) ? TRUE : FALSE;
}

void RobotWin::EvLButtonDown(UINT, TPoint&) { DefaultProcessing(); }
void RobotWin::EvMouseMove(UINT, TPoint&) { DefaultProcessing(); }
void RobotWin::EvLButtonUp(UINT, TPoint&) { DefaultProcessing(); }

LRESULT RobotWin::EvDrcDialog(WPARAM, LPARAM) {
  CmDirectionControl();
  return 0;
}

LRESULT RobotWin::EvResetWalk(WPARAM, LPARAM) {
  // Acts on the current slot alone; unlike the foot trace, a reset does not look at batch mode.
  if (BipedRobot* robot = GetRobot()) robot->ForceOrder(ORD_RESET);
  return 0;
}

LRESULT RobotWin::EvFootTrace(WPARAM, LPARAM) {
  // Two messages share this handler and their parameters are ignored. Each arrival toggles, so
  // sending both cancels out.
  CmFootTrace();
  return 0;
}

LRESULT RobotWin::EvBlackDisplay(WPARAM, LPARAM) {
  if (HasDisplay()) Dsp.get()->GetFlag()->Toggle(DF_BLACKBACK);
  return 0;
}

char* MakeNumberedFileName(char* buffer, const char* head, const char* tail, int* number, size_t size) {
  if (!buffer || size == 0) return nullptr;
  // Null arguments count as empty text or 0. Head "Bipd", number 3 and tail "rbt" give
  // "Bipd0003.rbt"; 12345 keeps its five digits.
  const int n = std::snprintf(buffer, size, "%s%04d.%s", head ? head : "", number ? *number : 0, tail ? tail : "");
  // n leaves out the terminating zero, hence the strict comparison: the 12 characters of
  // "Bipd0003.rbt" need a size of 13, and a size of 12 is refused.
  if (n >= 0 && static_cast<size_t>(n) < size) return buffer;
  buffer[0] = 0;
  return nullptr;
}
