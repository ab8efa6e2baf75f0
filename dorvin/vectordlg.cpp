/*
 * Shows a caller's vector in dialog fields on each RWM_SETUPEDIT and writes typed numbers and
 * button steps straight into that vector. The classes form a chain: the base handles x, y, z and
 * the length, the next adds t, and the last adds step buttons. They share one pointer to the
 * vector, which Bound checks before each use. A field notification either stores what is typed or,
 * when typing ends, refreshes the fields. The inner creators only construct a dialog; the outer
 * ones also have its window created and captioned.
 */
#include "dorvin/vectordlg.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/view/perswin.h"

namespace {

constexpr const char* kSrc = "dorvin\\vectordlg";

// The templates and the response tables both use these ids, so a control whose id changes in only
// one of them loses its handler.
enum : int {
  DlgVector = 181,
  DlgVectorT = 175,
  DlgVectorE = 24411,
  IdX = 171,
  IdY = 172,
  IdZ = 173,
  IdNorm = 174,
  IdT = 176,
  IdXUp = 24112,  // then down, and the same pair for y, z, t and the length
};

// One row per field: its label, its id and whether the template has it.
struct Row {
  const char* label;
  int id;
  bool withT;
};
// The position in this array fixes the button ids, so the order must match the response table of
// the E variant. T stands before Norm although its id is higher.
constexpr Row kRows[] = {{"X", IdX, false}, {"Y", IdY, false}, {"Z", IdZ, false}, {"T", IdT, true}, {"Norm", IdNorm, false}};

// The fields made here are static text. Typing needs a template that has edit controls under the
// same ids.
owl::DialogTemplate VectorTemplate(const char* caption, bool withT, bool withSteps) {
  owl::DialogTemplate t{caption, "標準ゴシック", 9, {}};
  int row = 0;
  for (int i = 0; i < 5; ++i) {
    // Skipping T leaves the row counter alone, so Norm moves up to row 3 without a gap.
    if (kRows[i].withT && !withT) continue;
    t.Items.push_back({-1, owl::Ctl::Static, kRows[i].label, 0, row, 0});
    t.Items.push_back({kRows[i].id, owl::Ctl::Static, "0.00000", 0, row, 1, 1, 1, 14});
    if (withSteps) {
      // The id comes from the array index, not from the layout row, so it is the same whichever
      // rows are shown: y is index 1 and gets 24114 and 24115, Norm is index 4 and gets 24120 and
      // 24121.
      t.Items.push_back({IdXUp + 2 * i, owl::Ctl::Button, "▲", 0, row, 2});
      t.Items.push_back({IdXUp + 2 * i + 1, owl::Ctl::Button, "▼", 0, row, 3});
    }
    ++row;
  }
  return t;
}

// The initialiser runs during static initialisation, which puts the three templates in place
// without a call from elsewhere.
const bool registered = [] {
  owl::RegisterDialog(DlgVector, VectorTemplate("Vector Dialog x,y,z,n", false, false));
  owl::RegisterDialog(DlgVectorT, VectorTemplate("Vector Dialog ( X, Y, Z, T, Norm )", true, false));
  owl::RegisterDialog(DlgVectorE, VectorTemplate("Vector Dialog ( X, Y, Z, T, Norm )", true, true));
  return true;
}();

std::optional<double> Typed(TEditValu* field) { return field ? field->TypedValu() : std::nullopt; }

// A field that could not be allocated or has no window yet is passed over.
void ShowValue(TEditValu* field, double value) {
  if (field && field->HWindow) field->SetValu(value);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(VectorDialog, ICDialog)
  EV_CHILD_NOTIFY_ALL_CODES(IdX, ID_X),
  EV_CHILD_NOTIFY_ALL_CODES(IdY, ID_Y),
  EV_CHILD_NOTIFY_ALL_CODES(IdZ, ID_Z),
  EV_CHILD_NOTIFY_ALL_CODES(IdT, ID_T),
  EV_CHILD_NOTIFY_ALL_CODES(IdNorm, ID_Norm),
  EV_MESSAGE(RWM_SETUPEDIT, WMSetupEdit),
END_RESPONSE_TABLE;

// With a null parent the body stops before it binds the vector or makes a field. Otherwise Vct
// points at the caller's own vector, not at a copy, which is how edits reach it.
VectorDialog::VectorDialog(TPersWin* AParent, TResId resId, vctr3* v, ProtectPtr* myself, TModule* module)
    : ICDialog(AParent, resId, myself, module), Vct("Vctdorvin\\vectordlg") {
  if (!AParent) {
    HARLIC_REPORT(0, kSrc, "AParent");
    return;
  }
  Vct.Set(v, 0);
  X = MakeField(IdX, "X");
  Y = MakeField(IdY, "Y");
  Z = MakeField(IdZ, "Z");
  Norm = MakeField(IdNorm, "Norm");
}

// May return null after reporting the failure, so code that uses a field must test it first. The
// format gives five decimals, as in "3.00000".
TEditValu* VectorDialog::MakeField(int id, const char* name) {
  auto* field = new (std::nothrow) TEditValu(this, id, "%5.5f", 32);
  if (!field) HARLIC_REPORT(0, kSrc, name);
  return field;
}

// Null means there is no valid vector at the moment. Callers ask again for each message instead of
// keeping the result.
vctr3* VectorDialog::Bound() {
  if (!HARLIC_CHECK_QUIET(Vct.Valid(), kSrc)) return nullptr;
  return Vct.Get();
}

// The base initialisation comes first: a refresh sent before the fields have windows would show
// nothing, because ShowValue skips them.
bool VectorDialog::EvInitDialog(HWND focus) {
  bool answer = ICDialog::EvInitDialog(focus);
  // Through the table, so a T variant shows its fourth field at once too.
  SendMessage(RWM_SETUPEDIT, 0, 0);
  // Placed once more, so a vector dialog sits one cascade step further.
  SetDlgCountPos(HWindow);
  return answer;
}

// Goes one way, from the vector to the fields. The length leaves t out: (3, 4, 0) with t = 1 shows
// 5.00000.
LRESULT VectorDialog::WMSetupEdit(WPARAM, LPARAM) {
  vctr3* bound = Bound();
  if (!bound) return 1;
  vctr3 v = *bound;
  ShowValue(X, v.x);
  ShowValue(Y, v.y);
  ShowValue(Z, v.z);
  ShowValue(Norm, v.norm(true));
  return 1;
}

// Only fields holding a complete typed number overwrite their component; the others keep the
// vector's value. The length field is not read back. Without a valid vector the result is (1, 1,
// 1, 1) and nothing is stored.
vctr3 VectorDialog::GetVector() {
  vctr3* bound = Bound();
  if (!bound) return vctr3(1, 1, 1, 1);
  // What is typed goes to the vector at once; the field keeps its mark
  // while the user is in it, so the refresh does not overwrite it.
  if (std::optional<double> x = Typed(X)) bound->x = *x;
  if (std::optional<double> y = Typed(Y)) bound->y = *y;
  if (std::optional<double> z = Typed(Z)) bound->z = *z;
  return *bound;
}

// Returns the answer of the last field that exists, or null when there is none.
const char* VectorDialog::SetFormat(const char* format) {
  const char* answer = nullptr;
  for (TEditValu* field : {X, Y, Z, Norm})
    if (field) answer = field->SetFormat(format);
  return answer;
}

// A field the user leaves, or takes with Enter, shows the vector in force at
// once, also while no frame refreshes the dialog.
void VectorDialog::FieldNotified(UINT code) {
  // Nothing is read from the fields when typing ends; that relies on the earlier notifications
  // having stored the number already.
  if (EndsTyping(code))
    SendMessage(RWM_SETUPEDIT, 0, 0);
  else
    GetVector();
}

void VectorDialog::ID_X(UINT code) { FieldNotified(code); }
void VectorDialog::ID_Y(UINT code) { FieldNotified(code); }
void VectorDialog::ID_Z(UINT code) { FieldNotified(code); }
void VectorDialog::ID_T(UINT code) { FieldNotified(code); }
void VectorDialog::ID_Norm(UINT code) { FieldNotified(code); }

// This entry is found before the base's, so a refresh sent as a message lands in the handler that
// also shows t. Field notifications still go through the base table.
DEFINE_RESPONSE_TABLE1(VectorDialogT, VectorDialog)
  EV_MESSAGE(RWM_SETUPEDIT, WMSetupEdit),
END_RESPONSE_TABLE;

// The base constructor has already reported a null parent, so here the field is just left out.
VectorDialogT::VectorDialogT(TPersWin* AParent, TResId resId, vctr3* v, ProtectPtr* myself, TModule* module)
    : VectorDialog(AParent, resId, v, myself, module) {
  if (AParent) T = MakeField(IdT, "T");
}

// The base call has stored x, y and z by now and returns a copy. Typed t goes into that copy,
// which is then written back whole if the vector is still valid.
vctr3 VectorDialogT::GetVector() {
  vctr3 v = VectorDialog::GetVector();
  if (std::optional<double> t = Typed(T)) v.t = *t;
  if (vctr3* bound = Bound()) *bound = v;
  return v;
}

const char* VectorDialogT::SetFormat(const char* format) {
  const char* answer = VectorDialog::SetFormat(format);
  return T ? T->SetFormat(format) : answer;
}

// Calls the base handler directly; sending the message from here would arrive at this same handler
// again.
LRESULT VectorDialogT::WMSetupEdit(WPARAM, LPARAM) {
  vctr3* bound = Bound();
  if (!bound) return 0;
  vctr3 v = *bound;
  VectorDialog::WMSetupEdit(0, 0);
  ShowValue(T, v.t);
  return 0;
}

// Even offsets step up and odd ones down, in the order of kRows.
DEFINE_RESPONSE_TABLE1(VectorDialogE, VectorDialogT)
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp, ID_XUP),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 1, ID_XDOWN),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 2, ID_YUP),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 3, ID_YDOWN),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 4, ID_ZUP),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 5, ID_ZDOWN),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 6, ID_TUP),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 7, ID_TDOWN),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 8, ID_NUP),
  EV_CHILD_NOTIFY_ALL_CODES(IdXUp + 9, ID_NDOWN),
END_RESPONSE_TABLE;

VectorDialogE::VectorDialogE(TPersWin* AParent, TResId resId, vctr3* v, vctr3 step, ProtectPtr* myself,
                             TModule* module)
    : VectorDialogT(AParent, resId, v, myself, module), StepMode(0), StepVct(step) {
  if (!AParent) HARLIC_REPORT(0, kSrc, "AParent");
  // Multiplicative steps by default; a mode of 0 would leave every button
  // without effect.
  StepMode.SetDefault(MulStep);
  StepMode.Reset();
}

// Both modes can be on at once, and scaling comes first: 6 stepped down by 3 becomes 6 / 3 = 2,
// then 2 - 3 = -1. A step of 0 skips the scaling, which would otherwise wipe out the value or
// divide by zero.
void VectorDialogE::StepComponent(double& value, double step, int direction) {
  if (StepMode.Test(MulStep) && step != 0) value = direction > 0 ? value * step : value / step;
  if (StepMode.Test(AddStep)) value += direction * step;
}

// Scales x, y and z alike, so t is untouched. The factor is the step's x, while the additive part
// uses the length of the whole step vector.
void VectorDialogE::StepLength(int direction) {
  vctr3* v = Bound();
  if (!v) return;
  double s = StepVct.x;
  if (StepMode.Test(MulStep) && s != 0) {
    double k = direction > 0 ? s : 1.0 / s;
    v->x *= k;
    v->y *= k;
    v->z *= k;
  }
  if (StepMode.Test(AddStep)) {
    // Measured after the scaling above. A zero vector has no direction to stretch, and the
    // division below needs a length other than 0.
    double n = v->norm(true);
    if (n != 0) {
      // With a step of (2, 0, 0), (3, 4, 0) is first doubled to (6, 8, 0) of length 10; then k =
      // 12 / 10 = 1.2 gives (7.2, 9.6, 0).
      double k = (n + direction * StepVct.norm(true)) / n;
      v->x *= k;
      v->y *= k;
      v->z *= k;
    }
  }
}

// Like the other step handlers, this changes only the vector; the field shows the new value at the
// next refresh.
void VectorDialogE::ID_XUP(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->x, StepVct.x, +1);
}
void VectorDialogE::ID_XDOWN(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->x, StepVct.x, -1);
}
void VectorDialogE::ID_YUP(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->y, StepVct.y, +1);
}
void VectorDialogE::ID_YDOWN(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->y, StepVct.y, -1);
}
void VectorDialogE::ID_ZUP(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->z, StepVct.z, +1);
}
void VectorDialogE::ID_ZDOWN(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->z, StepVct.z, -1);
}
void VectorDialogE::ID_TUP(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->t, StepVct.t, +1);
}
void VectorDialogE::ID_TDOWN(UINT) {
  if (vctr3* v = Bound()) StepComponent(v->t, StepVct.t, -1);
}
void VectorDialogE::ID_NUP(UINT) { StepLength(+1); }
void VectorDialogE::ID_NDOWN(UINT) { StepLength(-1); }

// Inner creators.
namespace {

// A null parent is reported and refused here, before any constructor runs. Callers get null both
// then and when the allocation fails.
template <class D, class... Args>
D* Make(TPersWin* AParent, Args&&... args) {
  if (!AParent) {
    HARLIC_REPORT(0, kSrc, "AParent");
    return nullptr;
  }
  D* pd = new (std::nothrow) D(AParent, std::forward<Args>(args)...);
  if (!pd) HARLIC_REPORT(0, kSrc, "pd");
  return pd;
}

// The window is created and captioned by the shared captioning step.
template <class D>
D* Caption(D* dialog, const char* title, const unsigned& robot) {
  // The number shown is one above the index passed in: robot 2 gives "Step Vector [3]".
  SetDlgNumberCaption(dialog, title, robot);
  return dialog;
}

}  // namespace

VectorDialog* _OpenVectorDialog(TPersWin* view, TResId resId, vctr3* v, ProtectPtr* myself, TModule* module) {
  return Make<VectorDialog>(view, resId, v, myself, module);
}

VectorDialogT* _OpenVectorDialogT(TPersWin* view, TResId resId, vctr3* v, ProtectPtr* myself, TModule* module) {
  return Make<VectorDialogT>(view, resId, v, myself, module);
}

// The step is taken by value, so the dialog keeps the size it was opened with even if the caller's
// vector changes later.
VectorDialogE* _OpenVectorDialogE(TPersWin* view, TResId resId, vctr3* v, vctr3 step, ProtectPtr* myself,
                                  TModule* module) {
  return Make<VectorDialogE>(view, resId, v, step, myself, module);
}

VectorDialog* OpenVectorDialog(TPersWin* view, TResId resId, const unsigned& robot, const char* title, vctr3* v,
                               ProtectPtr* myself, TModule* module) {
  return Caption(_OpenVectorDialog(view, resId, v, myself, module), title, robot);
}

VectorDialogT* OpenVectorDialogT(TPersWin* view, TResId resId, const unsigned& robot, const char* title, vctr3* v,
                                 ProtectPtr* myself, TModule* module) {
  return Caption(_OpenVectorDialogT(view, resId, v, myself, module), title, robot);
}

VectorDialogE* OpenVectorDialogE(TPersWin* view, TResId resId, const unsigned& robot, const char* title, vctr3* v,
                                 vctr3 step, ProtectPtr* myself, TModule* module) {
  return Caption(_OpenVectorDialogE(view, resId, v, step, myself, module), title, robot);
}
