// The eye and look cockpits.
#include "dorvin/eyelook.h"

#include <new>

#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/view/perswin.h"

namespace {

// Two dialogs steer the camera of one view, and static set-up registers the cockpit template 159
// for them before any dialog can ask for it. Each constructor gives the view both to the
// ViewWindowDialog base and to PtPersParent, so the handlers can act on it along two paths. The
// eye handlers, rolls included, turn a button into an RWM_ number for ID_Interface. The look
// handlers do so for up and down, and call the view through PtPersParent for the rest.
constexpr const char* kSrc = "dorvin\\eyelook";

using owl::Ctl;

// The cockpit: the view-axis cross with the roll pair below it.
struct Registrar {
  Registrar() {
    // The two numbers after the 100 place a button by row and column: Up at 0,1, Left at 1,0,
    // Right at 1,2 and Down at 2,1 form the cross, with 1,1 left empty. Ids 98 and 99 must match
    // the EyeDialog response table and its two TButton objects.
    owl::RegisterDialog(159, {"View CockPit",
                              "標準ゴシック",
                              9,
                              {{100, Ctl::Shade, "", 0, 0, 0},
                               {90, Ctl::BitmapButton, "Up", 100, 0, 1},
                               {92, Ctl::BitmapButton, "Left", 100, 1, 0},
                               {93, Ctl::BitmapButton, "Right", 100, 1, 2},
                               {91, Ctl::BitmapButton, "Down", 100, 2, 1},
                               {94, Ctl::BitmapButton, "Front", 100, 0, 3},
                               {95, Ctl::BitmapButton, "Back", 100, 2, 3},
                               {96, Ctl::BitmapButton, "ZoomIn", 100, 0, 4},
                               {97, Ctl::BitmapButton, "ZoomOut", 100, 2, 4},
                               {98, Ctl::BitmapButton, "RollLeft", 100, 3, 0, 1, 2},
                               {99, Ctl::BitmapButton, "RollRight", 100, 3, 3, 1, 2}}});
  }
} registrar;

// Gives the view's Display to the dialog's transfer.
void TransferFromView(TDialog& dlg, PPTRW<TPersWin>& view) {
  // With no view nothing is set or transferred. The buffer has to be set before TransferData,
  // which works on it. Naming TDialog picks its one-argument version, not the dialogs' own
  // SetTransferBuffer, which calls this helper. tdGetData copies from the controls to the buffer,
  // so a data-carrying control added here would write into the view's Display.
  if (TPersWin* v = view.get()) {
    dlg.TDialog::SetTransferBuffer(v->GetDisplay());
    dlg.TransferData(TWindow::tdGetData);
  }
}

}  // namespace

// ---- EyeDialog

DEFINE_RESPONSE_TABLE1(EyeDialog, ViewWindowDialog)
  EV_CHILD_NOTIFY_ALL_CODES(99, ID_RightRoll),
  EV_CHILD_NOTIFY_ALL_CODES(98, ID_RightLeft),
  EV_CHILD_NOTIFY_ALL_CODES(212, ID_ViewRolling),
END_RESPONSE_TABLE;

EyeDialog::EyeDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module)
    : ViewWindowDialog(view, resId, myself, module), KeepPtPersWin(kSrc) {
  // KeepPtPersWin's constructor takes just the source name, so the view is stored here. The result
  // of get() is dropped; the call is there for the pointer's own check.
  PtPersParent.set(view, 0);
  PtPersParent.get();
  // The dialog is the parent of both button objects and deletes them with itself, so these raw
  // pointers need no delete.
  BT_RollRight = new TButton(this, 99, module);
  BT_RollLeft = new TButton(this, 98, module);
  SetCaption("Eye Cockpit");
}

void EyeDialog::SetTransferBuffer() { TransferFromView(*this, PtPersParent); }

void EyeDialog::ID_ViewUp() { ID_Interface(RWM_EYEUP); }
void EyeDialog::ID_ViewDown() { ID_Interface(RWM_EYEDOWN); }
void EyeDialog::ID_ViewRight() { ID_Interface(RWM_EYERIGHT); }
void EyeDialog::ID_ViewLeft() { ID_Interface(RWM_EYELEFT); }
void EyeDialog::ID_ViewFront() { ID_Interface(RWM_EYEFRONT); }
void EyeDialog::ID_ViewBack() { ID_Interface(RWM_EYEBACK); }
void EyeDialog::ID_ViewZoomUp() { ID_Interface(RWM_EYEZOOMUP); }
void EyeDialog::ID_ViewZoomDown() { ID_Interface(RWM_EYEZOOMDOWN); }
// Control 99 rolls right and control 98 left: the ids and the message
// numbers cross.
void EyeDialog::ID_RightRoll(UINT) { ID_Interface(RWM_ROLLRIGHT); }
void EyeDialog::ID_RightLeft(UINT) { ID_Interface(RWM_ROLLLEFT); }
void EyeDialog::ID_ViewRolling(UINT) { ID_Interface(RWM_ROLLING); }

// ---- LookDialog

LookDialog::LookDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module)
    : ViewWindowDialog(view, resId, myself, module), KeepPtPersWin(kSrc) {
  PtPersParent.set(view, 0);
  PtPersParent.get();
  SetCaption("Look Cockpit");
}

void LookDialog::SetTransferBuffer() { TransferFromView(*this, PtPersParent); }

void LookDialog::ID_ViewUp() { ID_Interface(RWM_LOOKUP); }
void LookDialog::ID_ViewDown() { ID_Interface(RWM_LOOKDOWN); }
// The pointer is fetched anew on each press, and a press without a view does nothing. The other
// direct look handlers follow the same pattern.
void LookDialog::ID_ViewRight() {
  if (TPersWin* v = PtPersParent.get()) v->LookRight();
}
void LookDialog::ID_ViewLeft() {
  if (TPersWin* v = PtPersParent.get()) v->LookLeft();
}
void LookDialog::ID_ViewFront() {
  if (TPersWin* v = PtPersParent.get()) v->LookFront();
}
void LookDialog::ID_ViewBack() {
  if (TPersWin* v = PtPersParent.get()) v->LookBack();
}
void LookDialog::ID_ViewZoomUp() {
  if (TPersWin* v = PtPersParent.get()) v->LookZoomUp();
}
void LookDialog::ID_ViewZoomDown() {
  if (TPersWin* v = PtPersParent.get()) v->LookZoomDown();
}

// ---- creators

EyeDialog* OpenEyeDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module) {
  // When memory runs out the answer is null instead of an exception, so callers must test it.
  return new (std::nothrow) EyeDialog(view, resId, myself, module);
}

LookDialog* OpenLookDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module) {
  return new (std::nothrow) LookDialog(view, resId, myself, module);
}
