// A picture of a window as it is shown: a frame with its menu bar, control
// bars, status bar and MDI children, or a dialog.
#pragma once

#include <string>

#include "platform/base/windef.h"

namespace owl {

// Saves the picture of the window's top-level window as a PNG file; false
// when the window or the file cannot be had.
bool SaveWindowPicture(HWND hwnd, const std::string& path);
// Saves the whole screen as the user sees it: every top-level window (the
// frame, dialogs, boxes) where it stands.
bool SaveScreenPicture(const std::string& path);

}  // namespace owl
