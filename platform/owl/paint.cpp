#include "platform/owl/paint.h"

#include "platform/owl/window.h"

namespace owl {

void PaintWindow(TWindow& window) { window.DefaultProcessing(); }

}  // namespace owl
