// The creators answer their own dialog classes; the view keeps each as the
// dialog window it is. The new dialog is a child of the view, so it is
// found there by its address, without the dialog's own declaration.
#include "rbmain/view/persview_dlg.h"

#include <initializer_list>

#include "dorvin/dorvin.h"
#include "platform/owl/dialog.h"
#include "rbmain/view/perswin.h"

namespace {

TDialog* AsDialog(void* made, std::initializer_list<TWindow*> parents) {
  if (!made) return nullptr;
  for (TWindow* parent : parents)
    if (parent)
      for (TWindow* w : parent->Children())
        if (dynamic_cast<void*>(w) == made) return dynamic_cast<TDialog*>(w);
  return nullptr;
}

}  // namespace

TDialog* NewStateDialog(TPersWin* view, TRoboClient* client, int resId, ProtectPtr* myself) {
  return AsDialog(OpenStateDialog(view, client, TResId(resId), myself, nullptr), {view});
}

TDialog* NewCtrlBox(TPersWin* view, int resId, TWindow* parent, vctr3* drive) {
  return AsDialog(OpenCtrlBox(view, TResId(resId), parent, drive, nullptr, nullptr), {view, parent});
}

TDialog* NewCustomGroundDlg(TPersWin* view, int resId, Ground* ground) {
  return AsDialog(OpenCustomGroundDlg(view, TResId(resId), ground, nullptr, nullptr), {view});
}
