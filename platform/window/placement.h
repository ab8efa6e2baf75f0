// Where top-level windows stand on the screen. The program gives a window's
// position as its frame's outer corner, as the window system it was written
// for does; Qt places a window by its client area, and the window manager
// adds the frame around it. Only the layer includes this header.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

#include "platform/geometry/placement.h"

class QWidget;

namespace platform {

// The frame the window manager puts around a top-level window. It tells
// only once it has framed the window (after the window is first shown);
// until then the frame of the program's other windows of the same kind
// stands in, as a window manager frames those alike.
QMargins FrameMargins(QWidget* window);

// The window's outer rectangle on the screen, frame included.
QRect FrameGeometry(QWidget* window);

// How far from where the toolkit has it the window system shows the
// top-level window now. On X11 the X server is asked: what the toolkit has
// heard lags behind while the window manager moves or sizes the window.
QPoint ShownShift(QWidget* window);

// Where the window stands in its normal state, the one it returns to from
// maximised or minimised: its frame's outer corner and its own size, as
// PlaceWindow takes them (empty for a child window). NormalFrameGeometry:
// that place, frame included.
QRect NormalPlace(QWidget* window);
QRect NormalFrameGeometry(QWidget* window);

// The largest client area of the top-level window whose frame fits the
// work area of its screen (place::ScreenOf).
QSize FreeClientSize(QWidget* window);

// A top-level window too narrow for the window manager to show its caption
// whole is made as wide as that needs (as far as the free area lets it).
void FitTitle(QWidget* window);

// The screens as the placement takes them, the primary one first.
std::vector<place::Screen> Screens();
TRect ToTRect(const QRect& r);
QRect ToQRect(const TRect& r);

// Moves a top-level window so that its frame's outer corner is at `frame`
// and gives its client area `client` as size. A window placed by the
// program lies wholly on the work area of its screen (place::ScreenOf):
// one that would pass an edge is moved inside, one larger than the area is
// made as large as the area (as far as its contents let it shrink). Where
// the window manager has still to take the window on, it is put there
// again once it has.
void PlaceWindow(QWidget* window, QPoint frame, QSize client);

// Moves and sizes a host widget: a top-level one by its frame
// (PlaceWindow), a child by its own corner in its parent.
void MoveHost(QWidget* host, QPoint corner, QSize client);

// Keeps the top-level window above the program's other windows, or lets it
// go back among them, where it stands.
void SetStaysOnTop(QWidget* window, bool onTop);

// The window a new modal window (a box, a toolkit dialog) is to belong to:
// the modal window the program runs now, else `owner`. A window manager
// keeps a window above the one it belongs to, and the modal one may stay
// above all others.
QWidget* ModalOwner(QWidget* owner);

// Lets messages run until the shown top-level window is on the screen (the
// window manager has framed it), for at most limitMs; answers whether it is.
bool WaitUntilOnScreen(QWidget* window, int limitMs);

}  // namespace platform
