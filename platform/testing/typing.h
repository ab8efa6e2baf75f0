// What a user does with the keyboard, for tests of the system's dialogs:
// the keys go through Qt's own key events to the control's widget.
#pragma once

#include <string>

#include "platform/base/windef.h"

namespace robottest {

// Puts the focus into the control, selects its text and types over it key
// by key, as a user does.
void TypeInto(HWND control, const std::string& text);

// The user moves on to another control.
void MoveFocusTo(HWND control);

}  // namespace robottest
