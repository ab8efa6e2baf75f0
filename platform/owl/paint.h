// The default WM_PAINT of the class library's windows (internal).
#pragma once

class TWindow;

namespace owl {
// Begins the paint on the window's surface, calls Paint, ends the paint.
void PaintWindow(TWindow& window);
}  // namespace owl
