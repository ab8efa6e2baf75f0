// PersWin: the dialogs a view opens on itself.
#include "rbmain/view/perswin.h"
#include "rbmain/view/viewsrc.h"

int PersWin::ToggleCtrlBox() {
  if (CtlDlg.Valid()) {
    if (TDialog* box = CtlDlg.GetRaw(); box && box->HWindow) ::SendMessage(box->HWindow, WM_CLOSE, 0, 0);
    CtlDlg.Cls();
  }
  return 0;
}

int PersWin::OpenJogBox() { return 0; }

void PersWin::CmViewDialog() {}

void PersWin::CmEyeDialog() {}

void PersWin::CmLookDialog() {}

void PersWin::CmEyeVectorDialog() {}

void PersWin::CmLookVectorDialog() {}
