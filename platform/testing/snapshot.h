// A picture of a window as the screen shows it, for tests that look at a
// dialog or a page as a user would.
#pragma once

#include <string>

#include "platform/base/windef.h"

namespace robottest {

// Saves the window with its controls as a PNG file; false when it has none.
bool SaveWindowPicture(HWND window, const std::string& path);

}  // namespace robottest
