/*
 * Runs a window's Paint inside a TPaintDC, whose lifetime brackets the whole call.
 */
#include "platform/owl/paint.h"

#include "platform/gdi/dc.h"
#include "platform/owl/window.h"

namespace owl {

void PaintWindow(TWindow& window) {
  TPaintDC dc(window.HWindow);
  TRect rect(dc.Ps.rcPaint);
  window.Paint(dc, dc.Ps.fErase != FALSE, rect);
}

}  // namespace owl
