// PersWin: the dialogs a view opens on itself.
#include <new>

#include "dorvin/dorvin.h"
#include "idlg/dlgpos.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "tpersdlg/tpersdlg.h"
#include "rbmain/view/viewsrc.h"

// The dialog a creator has just made on this view: the child added since
// there were `before` children. The creators answer classes this library
// does not see whole; as children of the view they are windows all the same.
TDialog* PersWin::NewestDialog(size_t before) {
  const auto& kids = Children();
  return kids.size() > before ? dynamic_cast<TDialog*>(kids.back()) : nullptr;
}

namespace {
void CreateShown(TDialog* dlg) {
  if (dlg && !dlg->HWindow) dlg->Create();
}
}  // namespace

// The box is given its holder, so closing it with its own button makes the
// view forget it: the view never moves a box that is gone.
int PersWin::ToggleCtrlBox() {
  if (CtlDlg.Valid()) {
    TDialog* box = CtlDlg.GetRaw();
    CtlDlg.Cls();
    if (box && box->HWindow) ::SendMessage(box->HWindow, WM_CLOSE, 0, 0);
    return 0;
  }
  CtlDlg.Set(OpenTAW_CtrlBox(static_cast<TPersWin*>(this), 112, &CtlDlg), 0);
  if (CtlDlg.Valid()) CtlDlg.get()->Create();
  return 0;
}

int PersWin::OpenJogBox() {
  const SettingsRecord& s = GetSettings();
  JogBox.Set(OpenTAW_JogBox(static_cast<TPersWin*>(this), 121, static_cast<int>(s.JB_LOGIC_RANGE),
                            static_cast<int>(s.JB_PRACT_RANGE), static_cast<int>(s.JB_FRAME_ADD), &JogBox),
             0);
  if (JogBox.Valid()) JogBox.get()->Create();
  return 0;
}

void PersWin::CmViewDialog() {
  if (!IsAlive()) return;
  auto* dlg = new (std::nothrow) ViewWindowDialog(static_cast<TPersWin*>(this), 150);
  if (!dlg) {
    VIEW_REPORT(0, "ptdlg");
    return;
  }
  if (!dlg->Create()) VIEW_REPORT(0, "ptdlg->Create()");
}

void PersWin::CmEyeDialog() {
  const size_t before = Children().size();
  if (OpenEyeDialog(static_cast<TPersWin*>(this), 159, nullptr)) CreateShown(NewestDialog(before));
}

void PersWin::CmLookDialog() {
  const size_t before = Children().size();
  if (OpenLookDialog(static_cast<TPersWin*>(this), 159, nullptr)) CreateShown(NewestDialog(before));
}

// The eye- and look-vector dialogs: one of each at a time; the dialog clears
// its holder when it closes, so the next command opens a new one.
void PersWin::OpenCameraVector(bool eye) {
  PPTRW<TDialog>& holder = eye ? Pevdialog : Plvdialog;
  if (holder.Valid() || !HasDisplay()) return;
  Display* d = Dsp.get();
  const size_t before = Children().size();
  TPersWin* self = static_cast<TPersWin*>(this);
  const bool made = eye ? OpenEyeVectorDialog(self, 170, &d->Eye(), &holder) != nullptr
                        : OpenLookVectorDialog(self, 170, &d->Look(), &holder) != nullptr;
  TDialog* dlg = made ? NewestDialog(before) : nullptr;
  if (!dlg) return;
  holder.Set(dlg, 0);
  dlg->Create();
  SetCaptionSettled(*dlg, eye ? "Eye Vector" : "Look Vector");
}

void PersWin::CmEyeVectorDialog() { OpenCameraVector(true); }

void PersWin::CmLookVectorDialog() { OpenCameraVector(false); }
