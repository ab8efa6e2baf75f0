// The MDI client: its set-up and splash timer, closing of views and
// children, the after-menu step, the common enablers and the robots that a
// command acts on.
#include "rbmain/app/robotmdi.h"

#include "diagnostics/harlic.h"
#include "platform/base/msgbox.h"
#include "dorvin/editfile.h"
#include "idlg/rwmsg.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/robotwin.h"
#include "vector/calcmode.h"
#include "win3d/display.h"

robotMDIClient::robotMDIClient(TModule* module) : TRoboClient(module) {
  PtDlgMPArea.SetName("robotMDIClient::PtDlgMPArea");
  PtDlgColors.SetName("robotMDIClient::PtDlgColors");
  PTWalkDlg.SetName("robotMDIClient::PTWalkDlg");
  PTRobotDlg.SetName("PTRobotDlg");
  PtEditRobotWin.SetName("robotMDIClient::PtEditRobotWin");
  PtEditWalkWin.SetName("robotMDIClient::PtEditWalkWin");
  PtEditWalkCmWin.SetName("robotMDIClient::PtEditWalkCmWin");
  PtEditBufWin.SetName("robotMDIClient::PtEditBufWin");
  SetBkgndColor(RGB(192, 192, 192));
  // The main view places the robots' control boxes after it moved or was resized.
  RobotPersWin::ArrangeDialogs = [](TRoboClient& c) {
    if (auto* client = dynamic_cast<robotMDIClient*>(&c)) client->ArrangeControlBoxes();
  };
}

robotMDIClient::~robotMDIClient() = default;

bool robotMDIClient::Find(owl::TEventInfo& info) {
  if (info.Kind == owl::EntryKind::Command || info.Kind == owl::EntryKind::Enabler) {
    const RobotCommand* row = FindRobotCommand(info.Id);
    if (row && info.Kind == owl::EntryKind::Command && row->Cm) {
      if (!info.Probe) row->Cm(*this);
      return true;
    }
    // A command of the table without its own enabler is always enabled.
    if (row && info.Kind == owl::EntryKind::Enabler) {
      if (!info.Probe) {
        auto& ce = *reinterpret_cast<TCommandEnabler*>(info.LParam);
        if (row->Ce)
          row->Ce(*this, ce);
        else
          ce.Enable(true);
      }
      return true;
    }
  }
  using TMyClass = robotMDIClient;
  static const owl::TResponseEntry messages[] = {
      EV_WM_DROPFILES,
      EV_WM_INITMENU,
      EV_WM_TIMER,
      EV_MESSAGE(RWM_BLACKDISPLAY, EvBlackDisplay),
      EV_MESSAGE(RWM_ENDROBOT, EvEndRobot),
      EV_MESSAGE(RWM_VIEWNOTIFY, ViewClosing),
      owl::TResponseEntry{owl::EntryKind::Message, 0, 0, 0, nullptr},
  };
  if (owl::SearchEntries(messages, this, info)) return true;
  return TRoboClient::Find(info);
}

void robotMDIClient::SetupWindow() {
  TRoboClient::SetupWindow();
  if (robotApp* app = GetRobotApp()) {
    app->FileData.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    app->FileData.SetFilter("すべてのﾌｧｲﾙ (*.*)|*.*|");
  }
  DragAcceptFiles(true);
  SetCaption(__ProgramName());
  const int period = GetSettings().StartDlgCount;
  if (period > 0) {
    while (!SetTimer(SPLASH_TIMER, static_cast<UINT>(period))) {
      if (::MessageBox(nullptr, "Could not Create Timer", ROBOTMDI_SRC, MB_RETRYCANCEL) == IDCANCEL) {
        PostQuitMessage(0);
        break;
      }
    }
  }
}

void robotMDIClient::EvTimer(UINT timerId) {
  TRoboClient::EvTimer(timerId);
  if (timerId != SPLASH_TIMER) return;
  robotApp* app = GetRobotApp();
  if (app && app->lw.Valid()) {
    if (TDialog* splash = app->lw.GetRaw(); splash->IsWindow()) splash->SendMessage(WM_CLOSE);
    app->lw.Cls();
    app->__init_dlg.Cls();
    pMatorDlg().Cls();
  }
  KillTimer(SPLASH_TIMER);
}

void robotMDIClient::EvInitMenu(HMENU) { DefaultProcessing(); }

void robotMDIClient::EvDropFiles(TDropInfo drop) {
  if (TWindow* parent = GetParent())
    parent->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(static_cast<HDROP>(drop)), 0);
  else
    drop.DragFinish();
}

LRESULT robotMDIClient::EvBlackDisplay(WPARAM, LPARAM) {
  CmBlackScreen();
  return 0;
}

TWindow* robotMDIClient::CreateChild() { return TRoboClient::CreateChild(); }

void robotMDIClient::GetWindowClass(WNDCLASS& wc) { TRoboClient::GetWindowClass(wc); }

// The editors close only in a close check of the caller's own (now): a
// later close goes with the close of every child, which asks about them,
// and a close of their own would ask again about a text the user kept.
int robotMDIClient::CloseViews(bool now) {
  const bool send = now || GetSettings().PostCloseMsg == 0;
  auto close = [send](TWindow* w) {
    if (!w || !w->IsWindow()) return;
    if (send)
      w->SendMessage(WM_CLOSE);
    else
      w->PostMessage(WM_CLOSE);
  };
  bool kept = false;
  if (now)
    for (PPTRW<dbgEditFile>* p : {&PtEditRobotWin, &PtEditWalkWin, &PtEditWalkCmWin, &PtEditBufWin})
      if (p->Valid()) {
        close(p->GetRaw());
        kept = kept || p->Valid();
      }
  for (PPTRW<TDialog>* p : {&PtDlgMPArea, &PtDlgColors, &PTWalkDlg, &PTRobotDlg})
    if (p->Valid()) close(p->GetRaw());
  TRoboClient::CloseViews(now);
  return kept ? 1 : 0;
}

bool robotMDIClient::CloseChildren() {
  // Inside another close of the children (the client's close check, or a
  // close of all whose question waits): that one decides.
  if (ClosingChildren()) return false;
  CloseViews(false);
  PostMessage(RWM_CLIENT470);
  bool closed = TRoboClient::CloseChildren();
  // The last of a record is written now: a record left cut is said.
  EndRecord(TraceRecord);
  EndRecord(CommandRecordFile);
  CloseAll();
  PtPersWin.Cls();
  return closed;
}

// One close check: the close of all children that closing the main view
// posts runs inside it and is left to it, so each changed text is asked
// about once. An editor that keeps its text ends the close at once.
bool robotMDIClient::CanClose() {
  TClosingChildren closing(*this);
  if (!closing || CloseViews(true)) return false;
  for (int tries = 0; tries < 100 && PtPersWin.Valid(); ++tries) {
    if (RobotWin* view = PtPersWin.View(); view && view->IsWindow())
      view->SendMessage(WM_CLOSE);
    else
      PtPersWin.Cls();
    if (TApplication* app = GetApplicationObject()) app->PumpWaitingMessages();
  }
  return TRoboClient::CanClose();
}

RobotPersWin* robotMDIClient::PersView() { return PtPersWin.Valid() ? PtPersWin.GetRaw() : nullptr; }

bool robotMDIClient::MainViewOpen() { return PersView() != nullptr; }

BipedRobot* robotMDIClient::RobotOfSlot(int slot) {
  Walk* walk = RobotAt(slot);
  return walk ? dynamic_cast<BipedRobot*>(walk) : nullptr;
}

BipedRobot* robotMDIClient::FocusRobot() { return RobotOfSlot(CurrentRobot); }

void robotMDIClient::ForEachTarget(bool moveIndex, const std::function<void(BipedRobot&)>& f) {
  if (!MutiOperate) {
    if (BipedRobot* robot = FocusRobot()) f(*robot);
    return;
  }
  const int32_t saved = CurrentRobot;
  for (int slot = 0; slot < MaxRobots; ++slot) {
    BipedRobot* robot = RobotOfSlot(slot);
    if (!robot) continue;
    if (moveIndex) CurrentRobot = slot;
    f(*robot);
  }
  if (moveIndex) CurrentRobot = saved;
}

bool robotMDIClient::AfterMenu() { return AfterMenu(GetSettings().AfterMenuMsg); }

bool robotMDIClient::AfterMenu(int flags) {
  RobotPersWin* view = PersView();
  if (!view) return false;
  bool held = false;
  if ((flags & 4) && !Option.Test(CLOPT_NOHOLD)) {
    Hold();
    held = true;
  }
  if (flags & 1) view->FlashWindow(false);
  if (flags & 2) view->SetFocus();
  if (flags & 8)
    if (robotApp* app = GetRobotApp()) app->RefreshDecorations();
  if (held) UnHold();
  return true;
}

bool robotMDIClient::CeDefault(TCommandEnabler& ce) {
  bool enabled = MainViewOpen();
  ce.Enable(enabled);
  if (Option.Test(CLOPT_BUSY)) {
    ce.Enable(false);
    enabled = false;
  }
  return enabled;
}

bool robotMDIClient::CeNotOnView(TCommandEnabler& ce) {
  TMDIChild* active = GetActiveMDIChild();
  if (!active) return true;
  TWindow* views[] = {PtPersWin.View(), PtSubPersWin.View(), PtHorizWin.View(), PtSideWin.View(),
                      PtFrontWin.View()};
  for (TWindow* v : views)
    if (v && v == static_cast<TWindow*>(active)) {
      ce.Enable(false);
      return false;
    }
  return true;
}

void robotMDIClient::CeAlwaysDisabled(TCommandEnabler& ce) { ce.Enable(false); }

LRESULT robotMDIClient::ViewClosing(WPARAM kind, LPARAM event) {
  const SettingsRecord& s = GetSettings();
  const int id = static_cast<int>(kind);
  if (id == s.ID_PSWIN) {
    if (event == 16) {
      CloseViews(false);
      PtPersWin.Cls();
      PtHorizWin.Cls();
      PtSideWin.Cls();
      PtFrontWin.Cls();
      PtSubPersWin.Cls();
      PostMessage(RWM_CLOSECHILDREN);
      PostMessage(RWM_CLIENT472);
      PostMessage(RWM_CLIENT470);
      PostMessage(WM_SIZE, 3, 0);
      if (robotApp* app = GetRobotApp()) app->RefreshDecorations();
    } else if (event == 1) {
      PostMessage(RWM_CLIENT473);
      PostMessage(RWM_CLIENT470);
    }
  } else if (event == 16) {
    if (id == s.ID_GRWIN) PtHorizWin.Cls();
    if (id == s.ID_SDWIN) PtSideWin.Cls();
    if (id == s.ID_FRWIN) PtFrontWin.Cls();
    if (id == s.ID_PSSWIN) PtSubPersWin.Cls();
  }
  return 0;
}

void robotMDIClient::SyncBlackDisplay() {
  RobotPersWin* main = PersView();
  bool black = Option.Test(CLOPT_OGL) != 0;
  if (main && main->Dsp.Valid() && main->Dsp.GetRaw()->GetFlag()->Test(1)) black = true;
  for (RobotWin* v : {PtHorizWin.View(), PtFrontWin.View(), PtSideWin.View(), PtSubPersWin.View()}) {
    if (!v || !v->Dsp.Valid()) continue;
    FLAG* mode = v->Dsp.GetRaw()->GetFlag();
    if (black)
      mode->Set(1);
    else
      mode->Clear(1);
  }
}

void robotMDIClient::CmAfinOptimize() {
  const bool on = (GetVctrDllFlag() & 1) == 0;
  SetVDLL_CUTCALC(on);
  GetSettings().AfinOptimize = on ? 1 : 0;
}

void robotMDIClient::CeAfinOptimize(TCommandEnabler& ce) { SetCheckIf(ce, GetVctrDllFlag() & 1); }
