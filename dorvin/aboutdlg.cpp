/*
 * Builds the about box and its variant that closes by a timer. A static object registers the three
 * dialog templates during static initialisation; the constructors then create the text controls
 * and SetupWindow fills them once the window exists. StartDialog starts its timer in SetupWindow,
 * and EvTimer ends both the timer and the window. The two creators return null when the allocation
 * fails.
 */
#include "dorvin/aboutdlg.h"

#include <new>
#include <string>

#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "idlg/dlgpos.h"
#include "platform/base/msgbox.h"
#include "platform/owl/evmacros.h"

namespace {

// Used both in the templates and for the TStatic objects; a control object finds its window by
// this id, so both sides must change together.
enum : int { IdVersion = 138, IdBalancer = 24408, IdWalkLanguage = 24409 };
constexpr unsigned kTextLimit = 256;

// The About command's box has an OK button; the splash and the start
// dialog close by themselves.
struct Registrar {
  Registrar() {
    const int ids[] = {22011, 22012, 22013};
    for (int id : ids) {
      owl::DialogTemplate t{id == 22011 ? "バージョン情報" : "", "標準ゴシック", 9,
                            {{-1, owl::Ctl::Static, __ProgramName(), 0, 0, 0},
                             {IdVersion, owl::Ctl::Static, "ver.", 0, 1, 0},
                             {IdBalancer, owl::Ctl::Static, "", 0, 2, 0},
                             {IdWalkLanguage, owl::Ctl::Static, "", 0, 3, 0}}};
      if (id == 22011) t.Items.push_back({IDOK, owl::Ctl::DefButton, "OK", 0, 4, 0});
      owl::RegisterDialog(id, std::move(t));
    }
  }
} registrar;

}  // namespace

aboutdialog::aboutdialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module),
      progver("progverdorvin\\aboutdlg.cpp"),
      balance("balancedorvin\\aboutdlg.cpp"),
      walklan("walklandorvin\\aboutdlg.cpp") {
  // A failed allocation gives null here instead of throwing, which is why SetupWindow tests
  // Valid() before it uses a control.
  progver.Set(new (std::nothrow) TStatic(this, IdVersion, kTextLimit, module), 0);
  progver.Get();
  balance.Set(new (std::nothrow) TStatic(this, IdBalancer, kTextLimit, module), 0);
  balance.Get();
  walklan.Set(new (std::nothrow) TStatic(this, IdWalkLanguage, kTextLimit, module), 0);
  walklan.Get();
}

void aboutdialog::SetupWindow() {
  // The base call comes first because the controls need their windows before text can be set.
  TDialog::SetupWindow();
  const std::string version = std::string("ver.") + __PrgramVersion() + "." + __PrgramVersionMyner();
  if (progver.Valid()) progver.Get()->SetText(version.c_str());
  if (balance.Valid()) {
    balance.Get()->SetText("autobalancer:TORVELIX ver.2.2");
    balance.Get()->ShowWindow(SW_SHOW);
  }
  if (walklan.Valid()) {
    walklan.Get()->SetText("walk language:TAVU ver.1.0");
    walklan.Get()->ShowWindow(SW_SHOW);
  }
}

DEFINE_RESPONSE_TABLE1(StartDialog, aboutdialog)
  EV_WM_TIMER,
END_RESPONSE_TABLE;

StartDialog::StartDialog(TWindow* parent, unsigned timerId, int elapse, TResId resId, TModule* module)
    : aboutdialog(parent, resId, module), TimerId(timerId), Elapse(elapse) {}

StartDialog::~StartDialog() { Destroy(IDCANCEL); }

void StartDialog::SetupWindow() {
  aboutdialog::SetupWindow();
  CenterringWindow(HWindow);
  // A negative time counts as none, like 0.
  if (Elapse <= 0) return;
  while (!SetTimer(TimerId, static_cast<UINT>(Elapse))) {
    if (::MessageBox(GetParentH(), "Could not Create Timer", "dorvin\\startdl1", MB_RETRYCANCEL) == IDCANCEL) {
      ::PostQuitMessage(0);
      // The quit is just posted, so setup still returns normally, with no timer running.
      return;
    }
  }
}

bool StartDialog::IdleAction(long idleCount) {
  const bool more = aboutdialog::IdleAction(idleCount);
  // NOSIZE and NOMOVE make the four zeros count for nothing; the stacking order and visibility are
  // what change.
  SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  return more;
}

void StartDialog::EvTimer(UINT timerId) {
  aboutdialog::EvTimer(timerId);
  if (timerId != TimerId) return;
  // The timer goes with the window, so it is killed first.
  KillTimer(TimerId);
  // Sent, not posted, so the close is handled before this returns; nothing after it may touch the
  // object.
  SendMessage(WM_CLOSE);
}

aboutdialog* Open_aboutdialog(TWindow* parent, TResId resId, TModule* module) {
  return new (std::nothrow) aboutdialog(parent, resId, module);
}

StartDialog* OpenStartDialog(TWindow* parent, unsigned timerId, int time, TResId resId, TModule* module) {
  return new (std::nothrow) StartDialog(parent, timerId, time, resId, module);
}
