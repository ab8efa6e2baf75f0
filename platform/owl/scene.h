// The whole screen as the placement (platform/geometry/placement.h) weighs
// it, gathered from the shown windows: the screens, the program's frame
// with its bars and client area, every top-level window and every window
// inside the frame, in screen coordinates, each with what of it stays in
// sight (TWindow::KeptInSight). The frame is taken where the window system
// shows it now, and its bars as they are laid out now. Every place where
// the program puts a window asks the placement with this scene and applies
// the answer here.
#pragma once

#include <vector>

#include "platform/geometry/placement.h"
#include "platform/owl/window.h"

namespace owl {

// Every shown window but `placing` (the ones about to be placed, if any).
place::Scene GatherScene(HWND placing = nullptr);
place::Scene GatherScene(const std::vector<HWND>& placing);

// The window as the scene holds it, and its shape for the placement (its
// parts relative to its corner). A window inside the frame is one of the
// Inside layer, whatever it shows.
place::Window SeenWindow(HWND hwnd);
place::Shape ShapeOf(HWND hwnd);

// Moves the window's outer frame to the place's corner (a window inside
// the frame within its client area) and gives it the place's size where
// that differs. Answers whether the window exists.
bool MoveToPlace(HWND hwnd, const TRect& place);

// Places the window by the rule, asked with the scene without the window
// and the window's shape, and moves it there.
template <class Rule>
bool PlaceBy(HWND hwnd, Rule&& rule) {
  if (!::IsWindow(hwnd)) return false;
  return MoveToPlace(hwnd, rule(GatherScene(hwnd), ShapeOf(hwnd)));
}

}  // namespace owl

// The room a dialog may take: the work area of the screen that shows the
// frame, below the frame's bars (place::FreeArea).
TRect FreeArea(HWND hwnd = nullptr);
