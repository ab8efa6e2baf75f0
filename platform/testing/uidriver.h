// Drives shown windows as a user does, with Qt's test input events: menu
// items by mouse, clicks on controls and bar buttons, typing and keys, the
// title bar's close. Events go through the window system's path, so a
// disabled or blocked window ignores them as it would a user.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/winapi.h"

class QWidget;

namespace robottest {

// Clicks the menu bar's popups along the path (item texts as shown, without
// the accelerator part) and then the last item. False (and a test failure)
// when an item is missing or a popup does not open.
bool ChooseMenuItem(HWND frame, const std::vector<std::string>& path);
// Clicks the popups open along the path without choosing its last item,
// and gives that item's centre on the screen, for the mouse to rest on
// (false, with a test failure, as above). The popups stay open until
// CloseMenus.
bool OpenMenuTo(HWND frame, const std::vector<std::string>& path, POINT& itemCentre);
// Opens the popups along the path and moves the mouse onto its last item
// through Qt's own input path (the offscreen platform has no pointer of its
// own); true once the item is highlighted.
bool PointAtMenuItem(HWND frame, const std::vector<std::string>& path);
// Opens the popups along the path with the mouse and reads the last one's
// items as shown: "-" for a line, "[x] " before a checked item. The menus
// close again. Empty, with a test failure, when a popup does not open.
std::vector<std::string> MenuShown(HWND frame, const std::vector<std::string>& path);
// Whether the open popup highlights the item (its text as shown).
bool MenuItemHighlighted(const std::string& item);
void CloseMenus();
// A left click in the middle of the window.
void ClickWindow(HWND window);
// A left double click at a point of the window (client coordinates).
void DoubleClickAt(HWND window, POINT at);
// The left button pressed at `from`, the mouse moved to `to` and the button
// released there (client coordinates): a drag.
void DragWithin(HWND window, POINT from, POINT to);
// The user drags a window inside the frame by its title bar, `by` further.
void DragChildByTitleBar(HWND child, POINT by);
// Whether every shown child of the MDI client has its title bar inside the
// client area and under no child in front of it; a failure names the child
// and the one over it.
::testing::AssertionResult ChildTitleBarsInSight(HWND mdiClient);
// A left click on the index-th button of a control bar.
bool ClickBarButton(HWND bar, size_t index);
size_t BarButtonCount(HWND bar);
// Typing into the window (its focus widget when it has one).
void TypeText(HWND window, const std::string& text);
// Makes the control's window the active one and puts the focus into the
// control, selects its text and types over it key by key, as a user does.
void TypeInto(HWND control, const std::string& text);
// The user moves on to another control (of the active window, or of another
// window, which then becomes the active one): the one left loses the focus.
void MoveFocusTo(HWND control);
// One key (a virtual-key code: 'A' to 'Z', VK_RETURN, VK_ESCAPE, VK_F1 ...) to
// the window.
void PressKey(HWND window, int virtualKey, bool shift = false, bool control = false);
// The user clicks the window's top-level window (its frame, menu bar or
// toolbar): it becomes the active one, and the keyboard focus goes back to
// where it was in it.
void ActivateWindow(HWND window);
// Makes the window's top-level window the active one and gives the keyboard
// focus to its first control that takes it.
void ActivateAndFocus(HWND window);
// Closes the window's top-level window as its title bar's close box does.
void CloseByTitleBar(HWND window);
// Whether input reaches the window (it and its top-level window enabled).
bool TakesInput(HWND window);
// The user types a name into a shown file box's name field, key by key, and
// takes it with Enter. False when the box has no name field.
bool TypeIntoFileBox(QWidget* box, const std::string& name);
// The program's shown top-level windows.
std::vector<QWidget*> ShownWindows();

}  // namespace robottest
