// The eye and look vector dialogs.
#include "dorvin/eyevect.h"

#include <new>
#include <vector>

#include "rbmain/view/perswin.h"

namespace {

// Both dialogs are a VectorDialog over a vector the caller owns, with the view kept beside it in
// PtPersParent. Static set-up registers template 170, though the resId passed to a creator decides
// which template a dialog uses.
constexpr const char* kSrc = "dorvin\\eyevect";

// The eye and look vectors are edited in place: edit fields, not labels.
struct Registrar {
  Registrar() {
    const char* labels[] = {"X", "Y", "Z", "Norm"};
    std::vector<owl::DialogItem> items;
    for (int k = 0; k < 4; ++k) {
      // Row k holds a label in column 0 and its field in column 1: k = 0 gives X with id 171, k =
      // 3 gives Norm with id 174. The labels share id -1, so they cannot be told apart by id.
      items.push_back({-1, owl::Ctl::Static, labels[k], 0, k, 0});
      items.push_back({171 + k, owl::Ctl::Edit, "", 0, k, 1, 1, 1, 14});
    }
    owl::RegisterDialog(170, {"Eye Vector", "標準ゴシック", 9, items});
  }
} registrar;

}  // namespace

EyeVectorDialog::EyeVectorDialog(TPersWin* view, TResId resId, vctr3* eye, ProtectPtr* myself, TModule* module)
    : VectorDialog(view, resId, eye, myself, module), KeepPtPersWin(kSrc) {
  PtPersParent.set(view, 0);
  PtPersParent.get();
}

LookVectorDialog::LookVectorDialog(TPersWin* view, TResId resId, vctr3* look, ProtectPtr* myself,
                                   TModule* module)
    : VectorDialog(view, resId, look, myself, module), KeepPtPersWin(kSrc) {
  PtPersParent.set(view, 0);
  PtPersParent.get();
}

EyeVectorDialog* OpenEyeVectorDialog(TPersWin* view, TResId resId, vctr3* eye, ProtectPtr* myself,
                                     TModule* module) {
  // Gives null when memory runs out; the vector must outlive the dialog.
  return new (std::nothrow) EyeVectorDialog(view, resId, eye, myself, module);
}

LookVectorDialog* OpenLookVectorDialog(TPersWin* view, TResId resId, vctr3* look, ProtectPtr* myself,
                                       TModule* module) {
  return new (std::nothrow) LookVectorDialog(view, resId, look, myself, module);
}
