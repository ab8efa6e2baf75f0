/*
 * Shows a 4 by 4 matrix, reached through a checked pointer, in sixteen numbered fields, with
 * element e at row e / 4 and column e % 4. The viewer redraws on RWM_SETUPEDIT and uses Placed to
 * notice a refresh that did not finish. The editor writes typed numbers or button steps straight
 * into the matrix, then shows it again through SetupEdit. Both dialogs fill their fields from a
 * local copy of the matrix, and both templates are registered during static initialisation.
 */
#include "dorvin/matrixdlg.h"

#include <new>
#include <optional>

#include "idlg/rwmsg.h"
#include "platform/base/msgbox.h"
#include "platform/owl/evmacros.h"
#include "rbmain/view/perswin.h"

namespace {

// Templates: the editor puts ▲ and ▼ beside each element's edit; the viewer
// shows sixteen static texts.
struct MatrixTemplates {
  MatrixTemplates() {
    owl::DialogTemplate edit{"Matrix Dialog", "標準ゴシック", 8, {}};
    owl::DialogTemplate view{"Matrix Dialog", "Arial", 8, {}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        // Row 2, column 3 is element 11; in the editor its edit sits in grid column 9 and its
        // buttons in 10 and 11.
        int e = 4 * r + c;
        edit.Items.push_back({MXDLG_VALUE + e, owl::Ctl::Edit, "", 0, r, 3 * c, 1, 1, 10});
        edit.Items.push_back({MXDLG_UP + e, owl::Ctl::Button, "▲", 0, r, 3 * c + 1});
        edit.Items.push_back({MXDLG_DOWN + e, owl::Ctl::Button, "▼", 0, r, 3 * c + 2});
        // The texts carry the same ids as the editor's edits, so MakeValues serves both dialogs.
        view.Items.push_back({MXDLG_VALUE + e, owl::Ctl::Static, "", 0, r, c, 1, 1, 12});
      }
    owl::RegisterDialog(MXDLG_EDIT_TEMPLATE, edit);
    owl::RegisterDialog(MXDLG_VIEW_TEMPLATE, view);
  }
} const registrar;

TWindow* ViewWindow(TPersWin* view) { return view; }

// Taking the array by reference to sixteen makes the compiler refuse any other size.
void MakeValues(TWindow* dialog, TEditValu* (&valu)[16]) {
  for (int e = 0; e < 16; ++e) valu[e] = new TEditValu(dialog, MXDLG_VALUE + e, "%5.5f", 32, nullptr);
}

void ShowValues(const matrix44& m, TEditValu* (&valu)[16]) {
  for (int e = 0; e < 16; ++e) valu[e]->SetValu(m[e / 4][e % 4]);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(MatrixViewDialog, ICDialog)
  EV_MESSAGE(RWM_SETUPEDIT, WMSetupEdit),
END_RESPONSE_TABLE;

MatrixViewDialog::MatrixViewDialog(TPersWin* view, TResId resId, matrix44* matrix, ProtectPtr* myself,
                                   TModule* module)
    : ICDialog(ViewWindow(view), resId, myself, module), Mp("Mpdorvin\\mxdlg") {
  Mp.Set(matrix, 0);
  MakeValues(this, Valu);
}

// The base class sets up first, so the fields exist before the first values are written.
void MatrixViewDialog::SetupWindow() {
  ICDialog::SetupWindow();
  WMSetupEdit(0, 0);
}

LRESULT MatrixViewDialog::WMSetupEdit(WPARAM, LPARAM) {
  // Placed is 1 only after a complete refresh. One that found no matrix leaves it 0, and the next
  // call asks the user before trying again.
  if (Placed != 1) {
    // The message box runs its own message loop, so another RWM_SETUPEDIT can arrive while it is
    // open; this keeps a second box from appearing.
    if (warning_) return 0;
    warning_ = true;
    int answer = ::MessageBox(HWindow, MXDLG_WARN_TEXT, MXDLG_WARN_CAPTION, MB_ABORTRETRYIGNORE | MB_SYSTEMMODAL);
    warning_ = false;
    // Retry and Ignore both go on to refresh. Abort leaves Placed as it was, so the next message
    // asks again.
    if (answer == IDABORT) return 0;
  }
  Placed = 0;
  matrix44* m = Mp.Get();
  if (!m) return 0;
  matrix44 copy = *m;
  ShowValues(copy, Valu);
  Placed = 1;
  return 0;
}

// For r = 1 and c = 2 this ties MXDLG_UP + 6 to ID_MtxUp12, and the down button and the edit
// likewise.
#define MXDLG_ENTRIES_(r, c)                                       \
  EV_CHILD_NOTIFY_ALL_CODES(MXDLG_UP + 4 * r + c, ID_MtxUp##r##c),     \
      EV_CHILD_NOTIFY_ALL_CODES(MXDLG_DOWN + 4 * r + c, ID_MtxDown##r##c), \
      EV_CHILD_NOTIFY_ALL_CODES(MXDLG_VALUE + 4 * r + c, ID_MtxTxt##r##c),

DEFINE_RESPONSE_TABLE1(MatrixDialog, ICDialog)
  MXDLG_ELEMENTS(MXDLG_ENTRIES_)
END_RESPONSE_TABLE;

#undef MXDLG_ENTRIES_

// Each element gets three handlers: the buttons step it by plus or minus Step, and the edit's
// handler passes on the notification code alone, since GetEdit looks through all sixteen.
#define MXDLG_DEFINE_(r, c)                                                   \
  void MatrixDialog::ID_MtxUp##r##c(UINT) { StepElement(r, c, Step); }       \
  void MatrixDialog::ID_MtxDown##r##c(UINT) { StepElement(r, c, -Step); }    \
  void MatrixDialog::ID_MtxTxt##r##c(UINT code) { EditNotified(code); }
MXDLG_ELEMENTS(MXDLG_DEFINE_)
#undef MXDLG_DEFINE_

MatrixDialog::MatrixDialog(TPersWin* view, TResId resId, matrix44* matrix, const double& step, ProtectPtr* myself,
                           TModule* module)
    : ICDialog(ViewWindow(view), resId, myself, module), Mp("Mpdorvin\\mxdlg"), Step(step) {
  Mp.Set(matrix, 0);
  MakeValues(this, Valu);
}

void MatrixDialog::SetupWindow() {
  ICDialog::SetupWindow();
  SetupEdit();
}

void MatrixDialog::SetupEdit() {
  matrix44* m = Mp.Get();
  if (!m) return;
  matrix44 copy = *m;
  ShowValues(copy, Valu);
}

// An edit that yields no typed value leaves its element as it is.
void MatrixDialog::GetEdit() {
  matrix44* m = Mp.Get();
  if (!m) return;
  // The edit keeps its mark while the user is in it: a step of another
  // element does not write over the typing.
  for (int e = 0; e < 16; ++e)
    if (std::optional<double> typed = Valu[e]->TypedValu()) (*m)[e / 4][e % 4] = *typed;
}

// An edit the user leaves, or takes with Enter, shows the matrix in force.
void MatrixDialog::EditNotified(UINT code) {
  if (EndsTyping(code))
    SetupEdit();
  else
    GetEdit();
}

void MatrixDialog::StepElement(int r, int c, double delta) {
  matrix44* m = Mp.Get();
  if (!m) return;
  (*m)[r][c] += delta;
  // A step shows the stepped element even over a half-typed text.
  Valu[4 * r + c]->ClearModify();
  // Both marks are dropped before SetupEdit writes the fields; the other fifteen edits keep
  // theirs, and with them any half-typed text.
  Valu[4 * r + c]->EndUserEdit();
  SetupEdit();
}

// Null when there is no memory for the dialog object.
MatrixViewDialog* _OpenMatrixViewDialog(TPersWin* view, TResId resId, matrix44* matrix, ProtectPtr* myself,
                                        TModule* module) {
  return new (std::nothrow) MatrixViewDialog(view, resId, matrix, myself, module);
}

MatrixDialog* _OpenMatrixDialog(TPersWin* view, TResId resId, matrix44* matrix, const double& step,
                                ProtectPtr* myself, TModule* module) {
  return new (std::nothrow) MatrixDialog(view, resId, matrix, step, myself, module);
}

MatrixViewDialog* OpenMatrixViewDialog(TPersWin* view, TResId resId, const unsigned& robot, const char* title,
                                       matrix44* m, ProtectPtr* myself, TModule* module) {
  MatrixViewDialog* dlg = _OpenMatrixViewDialog(view, resId, m, myself, module);
  SetDlgNumberCaption(dlg, title, robot);
  return dlg;
}

// The step given here is what one press of an element's button adds or takes away.
MatrixDialog* OpenMatrixDialog(TPersWin* view, TResId resId, const unsigned& robot, const char* title, matrix44* m,
                               const double& step, ProtectPtr* myself, TModule* module) {
  MatrixDialog* dlg = _OpenMatrixDialog(view, resId, m, step, myself, module);
  SetDlgNumberCaption(dlg, title, robot);
  return dlg;
}
