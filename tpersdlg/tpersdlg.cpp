/*
 * Creates the view control dialogs on the heap and passes each through one shared null check. The
 * timer dialog also gets its step values here, because its constructor does not take them.
 */
#include "tpersdlg/tpersdlg.h"

#include <new>

#include "diagnostics/harlic.h"

namespace {

constexpr const char* kSrc = "tpersdlg\\tpersdlg";

// Returns the pointer unchanged, null included, so a creator can wrap its allocation in one
// expression.
template <class D>
D* Made(D* dlg) {
  if (!dlg) HARLIC_REPORT(0, kSrc, "ptdlg");
  return dlg;
}

}  // namespace

ViewWindowDialog* OpenViewWindowDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module) {
  return Made(new (std::nothrow) ViewWindowDialog(view, resId, myself, module));
}

TAW_CtrlBox* OpenTAW_CtrlBox(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module) {
  return Made(new (std::nothrow) TAW_CtrlBox(view, resId, myself, module));
}

TAW_JogBox* OpenTAW_JogBox(TPersWin* view, TResId resId, int logicFactor, int realFactor, int frameStep,
                           ProtectPtr* myself, TModule* module) {
  TAW_JogBox* dlg = Made(new (std::nothrow) TAW_JogBox(view, resId, myself, module));
  // A failed allocation has already been reported by Made, so here it is only passed over.
  if (dlg) dlg->SetStep(logicFactor, realFactor, frameStep);
  return dlg;
}
