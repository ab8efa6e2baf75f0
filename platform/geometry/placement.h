// Where the program puts a window: the one answer for every window it
// places, a dialog, a control box, the splash, a view or a text window
// inside the frame. It weighs the whole screen: the screens' work areas,
// the frame with its bars, and every window shown, top-level or inside the
// frame, each with what of it must stay in sight. Pure functions over
// rectangles (screen coordinates); the windows gather the rectangles
// (platform/owl/scene.h) and apply the answer.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/geometry/geometry.h"

namespace place {

struct Screen {
  TRect monitor;  // the whole screen
  TRect work;     // less the panels along its edges
};

// How windows lie over each other: the frame lowest, then the windows
// inside it, then the top-level ones, then those kept above all others.
enum class Layer { Frame, Inside, TopLevel, OnTop };

// A shown window. Its vital parts are never covered while any place is
// left that covers none (a title bar with its buttons, a box's play row,
// the frame's bars); its needed parts are covered only where no free place
// is left (a view's picture, a dialog's fields).
struct Window {
  TRect frame;
  std::vector<TRect> vital;
  std::vector<TRect> needed;
  Layer layer = Layer::TopLevel;
  int stack = 0;  // within its layer, a higher one lies above
};

struct Scene {
  std::vector<Screen> screens;  // the primary one first
  TRect frame;                  // the program's frame; empty when it is not shown
  TRect bars;                   // its title, menu and tool bars, vital
  TRect client;                 // its client area, where the windows inside it lie
  std::vector<Window> windows;  // every other window shown
};

// The window being placed, as it stands with its corner at (0, 0). It lies
// above the windows of its layer that do not stack higher.
struct Shape {
  TSize size;
  std::vector<TRect> vital;
  std::vector<TRect> needed;
  Layer layer = Layer::TopLevel;
  int stack = 0;

  Window At(TPoint corner) const;
};
Shape ShapeOf(const Window& window);

// The screen that shows most of the rectangle, else the nearest one; null
// on a desktop without screens.
const Screen* ScreenOf(const std::vector<Screen>& screens, const TRect& r);
// The screen that shows the frame (the primary one while none is shown).
Screen FrameScreen(const Scene& scene);
// The frame's screen's work area, below the frame's bars where they lie
// across it: the room a dialog may take.
TRect FreeArea(const Scene& scene);
// The rectangle moved onto the area, its left and top edges kept on it
// where it is larger.
TRect Onto(const TRect& area, TRect r);

// What a window standing at `at` covers of the frame's bars and of the
// others' parts, or they of its own (by area, in square pixels), and how
// much it overlaps the others' frames: a window inside the frame keeps
// clear of the others there before it keeps to where it asked to go; a
// top-level one keeps to its rule first (`frames`). The bars weigh most:
// the menus are the way to every other window.
struct Cost {
  int64_t bars = 0;
  int64_t vital = 0;
  int64_t needed = 0;
  int64_t overlap = 0;
  int64_t frames = 0;
  bool Free() const { return bars == 0 && vital == 0 && needed == 0 && overlap == 0; }
  // By bars, vital, needed and overlap (frames weigh only after the rule).
  bool operator<(const Cost& o) const {
    return std::tie(bars, vital, needed, overlap) < std::tie(o.bars, o.vital, o.needed, o.overlap);
  }
};
Cost CostAt(const Scene& scene, const Shape& shape, const TRect& at);

// At `wanted` where that place is free; else at the place that covers the
// least, the nearest of those (a saved or asked place, beside a view).
TRect Near(const Scene& scene, const Shape& shape, TPoint wanted);

// A box of a window (a control box, the drive dialog): directly below it,
// its left (or right) edge aligned with the window's; else beside it, tops
// aligned, right then left; else as Near to below it.
enum class Align { Left, Right };
TRect Below(const Scene& scene, const Shape& shape, const TRect& owner, Align align);

// The running cascade of dialogs: where the next one goes, counted from the
// corner of the frame's screen, and where a column and the cascade start
// again.
struct Cascade {
  int x = 400;
  int y = 40;
  int restartX = 400;
  int restartY = 40;
};
// The dialog's place on the cascade, below the frame's bars; the cascade
// then stands below it, or at the top of a new column right of it where
// it reached the screen's bottom, or at its start where it reached the
// screen's right edge. Where the cascade's place is not free, the dialog
// goes as Near to it (the cascade goes on from its own place).
TRect OnCascade(const Scene& scene, const Shape& shape, Cascade& cascade);

// Centred on the frame's screen.
TRect Centred(const Scene& scene, const Shape& shape);

// A window inside the frame: wholly in the client area (one larger than it
// is made as large as it), at `asked`
// where that place is free, else at the place that covers the least, the
// nearest to `asked` of those (the first from the top left when nothing
// is asked).
TRect Child(const Scene& scene, Shape shape, std::optional<TPoint> asked);

// A window inside the frame brought to the front: where it stands when no
// top-level window covers it there (moved into the client area), else at
// the nearest place in the client area where the least of it is covered.
TRect IntoSight(const Scene& scene, const Shape& shape, const TRect& now);

// The control boxes of the robots beside their view: [0] the view's own
// box, below it (Below), the others in rows of `perRow` under it, each
// where its row place is free, else as Near to it. Answers their places
// in order.
std::vector<TRect> ControlBoxes(const Scene& scene, const TRect& view, const std::vector<Shape>& boxes, int perRow);

// The least a window of this shape covers, or has covered, anywhere in the
// area (Cost, the bars and vital parts weighed first): a free place exists
// where its bars, vital and needed parts come to nothing.
Cost Least(const Scene& scene, const Shape& shape, const TRect& area);

}  // namespace place
