// The window manager of the tests that need one: frames, stacking and the
// screen's edges exist only under a real one. The test program runs on an X
// display of its own (xvfb-run) on Qt's xcb platform; openbox manages it,
// with a strip along the screen's bottom kept free as a panel keeps it.
// What the helpers report is read from the X server, as the user sees it,
// not from what the program believes.
#pragma once

#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace robottest {

// The strip along the screen's bottom that windows are not to cover.
inline constexpr int kPanelHeight = 40;
// The font of the title bars.
inline constexpr const char* kTitleFont = "DejaVu Sans";
inline constexpr int kTitlePoints = 9;

// Starts openbox and waits (at most kPatienceMs) until it manages the
// display. The program's toolkit reads what the window manager keeps free
// of the screen when it starts, as it does on a desktop: this runs before,
// from a static object of the test program. Answers what went wrong, or "".
std::string StartWindowManager();
void StopWindowManager();

// Waits (at most kPatienceMs) until the window manager shows the top-level
// window, framed, and the program has heard of it; false, with a test
// failure, when it does not.
bool WaitShown(QWidget* window);

// The window's frame as the window manager placed it, in screen coordinates.
QRect FrameOnScreen(QWidget* window);

// Waits until the program's shown windows stand still: each one shown as
// WaitShown waits for it, and none moved between two looks, one more trip
// to the X server apart (a window moved twice in a row may show its first
// place for a moment).
void SettleShownWindows();

// The user maximizes the top-level window with its title bar's button, or
// restores it: the window manager does it, and the program hears of it.
// False (and a test failure) when that does not happen within kPatienceMs.
bool MaximizeByTitleBar(QWidget* window, bool maximize);

// The user drags the window's frame until its outer rectangle is `frame`.
bool DragFrameTo(QWidget* window, QRect frame);

// The user drags the window's frame to `frame`, and the window manager has
// moved it there on the screen, while the program has not run: it has not
// yet heard of the move. False (and a test failure) when the window
// manager does not within kPatienceMs.
bool DragFrameUnheard(QWidget* window, QRect frame);

// The screen's area free for windows (the screen less the panel's strip).
QRect FreeArea();

// Whether the window manager stacks `upper` above `lower`.
bool StackedAbove(QWidget* upper, QWidget* lower);

// Lets the program and the window manager run until the condition holds
// (what the window manager does comes in its own time); false when it does
// not within kPatienceMs.
bool Eventually(const std::function<bool()>& condition);

// Whether the window's frame is wide enough for the window manager to show
// its caption whole: the caption in the title bar's font, beside the title
// bar's icon and three buttons. False when it is not within kPatienceMs.
bool TitleShownWhole(QWidget* window);

// The shown windows as the window manager stacks them, the highest first,
// each with its frame on the screen (a window not the program's: null).
// The one the user sees at a point is the first whose frame holds it.
std::vector<std::pair<QWidget*, QRect>> Stacking();

// Once the program shows a window of the Qt class `kind` (a modal one that
// runs a loop of its own: a print dialog, a message box) and the window
// manager shows it, calls `act` with it from inside its loop; `act` ends it.
void WhenShown(const char* kind, std::function<void(QWidget*)> act);

// Moves the pointer to the point of the screen as the user's mouse does:
// the X server moves it and tells the windows under it. Then lets the
// program run until `arrived` holds; false, with a test failure, when it
// does not within kPatienceMs.
bool MovePointerTo(QPoint screen, const std::function<bool()>& arrived);

// A watchdog's rescue: the modal window that took no input closes, and the
// program's modal loops end.
void EndModalWindows();

}  // namespace robottest
