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
