// Creators of dialogs that are not built yet: each reports itself (logged,
// no box) and answers null, so the program links and runs without them.
// A dialog's real creator replaces its line here.
#include <cstddef>

#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"

namespace {

std::nullptr_t NotBuilt(const char* creator, unsigned line) {
  defDebagBox(1, "dorvin\\pending", line, nullptr, creator, "not built yet", 0, 0);
  return nullptr;
}

}  // namespace

EyeVectorDialog* OpenEyeVectorDialog(TPersWin*, TResId, vctr3*, ProtectPtr*, TModule*) {
  return NotBuilt("OpenEyeVectorDialog", __LINE__);
}
LookVectorDialog* OpenLookVectorDialog(TPersWin*, TResId, vctr3*, ProtectPtr*, TModule*) {
  return NotBuilt("OpenLookVectorDialog", __LINE__);
}
StateDialog* OpenStateDialog(TPersWin*, TRoboClient*, TResId, ProtectPtr*, TModule*) {
  return NotBuilt("OpenStateDialog", __LINE__);
}
StepTimeDlg* OpenStepTimeDlg(TPersWin*, TResId, double*, const unsigned&, ProtectPtr*, TModule*) {
  return NotBuilt("OpenStepTimeDlg", __LINE__);
}
VectorDialog* OpenVectorDialog(TPersWin*, TResId, const unsigned&, const char*, vctr3*, ProtectPtr*, TModule*) {
  return NotBuilt("OpenVectorDialog", __LINE__);
}
VectorDialogT* OpenVectorDialogT(TPersWin*, TResId, const unsigned&, const char*, vctr3*, ProtectPtr*, TModule*) {
  return NotBuilt("OpenVectorDialogT", __LINE__);
}
VectorDialogE* OpenVectorDialogE(TPersWin*, TResId, const unsigned&, const char*, vctr3*, vctr3, ProtectPtr*,
                                 TModule*) {
  return NotBuilt("OpenVectorDialogE", __LINE__);
}
WTCDialog* OpenWTCDialog(RobotWin*, TRoboClient*, TResId, const double&, ProtectPtr*, TModule*) {
  return NotBuilt("OpenWTCDialog", __LINE__);
}
VectorDialog* _OpenVectorDialog(TPersWin*, TResId, vctr3*, ProtectPtr*, TModule*) {
  return NotBuilt("_OpenVectorDialog", __LINE__);
}
VectorDialogT* _OpenVectorDialogT(TPersWin*, TResId, vctr3*, ProtectPtr*, TModule*) {
  return NotBuilt("_OpenVectorDialogT", __LINE__);
}
VectorDialogE* _OpenVectorDialogE(TPersWin*, TResId, vctr3*, vctr3, ProtectPtr*, TModule*) {
  return NotBuilt("_OpenVectorDialogE", __LINE__);
}
