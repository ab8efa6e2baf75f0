// Window placement of the dialogs: the running cascade of modeless dialogs,
// centring on the screen, sizing to the desktop, and a box below its
// window. Each asks the placement (platform/geometry/placement.h) with the
// whole screen (platform/owl/scene.h).
#pragma once

#include "platform/geometry/placement.h"
#include "platform/owl/window.h"

// Places the window on the cascade (place::OnCascade) and advances the
// cascade: below it, at the top of a new column at the screen's bottom, at
// the start again at its right edge. The cascade runs on the screen that
// shows the program's frame, below the frame's bars; where its place is
// not free, the window goes where it covers the least, nearest to it.
// Answers the screen's rectangle.
RECT SetDlgCountPos(HWND hwnd);
// Centres the window on the screen that shows the program's frame, keeping
// size and z-order.
bool CenterringWindow(HWND hwnd);
// Centres the window object on that screen and makes it topmost.
bool CenterringWindow(TWindow* window);
// Moves the window to (0, 0) and sizes it to the desktop.
bool MaxWindow(HWND hwnd);

// Moves the window, size and z-order kept, to `wanted` where that place is
// free, else where it covers the least of what the other windows keep in
// sight, nearest to `wanted` (place::Near).
bool PlaceNear(HWND hwnd, TPoint wanted);
// Moves the window beside `owner`, to the right of it, tops aligned, where
// that place is free (PlaceNear).
bool PlaceBeside(HWND hwnd, HWND owner);
// Moves a box (a control box, the drive dialog) to its window: directly
// below it, left or right edges aligned, else beside it (place::Below).
bool PlaceBelow(HWND box, HWND window, place::Align align);
// Gives the window its caption; where a longer caption widens it, the
// window is placed again: by `place` when given, else near where it stood
// (PlaceNear).
bool SetCaptionSettled(TWindow& window, const char* caption, void (*place)(TWindow&) = nullptr);

// The cascade: where the next dialog goes, and where it restarts (the
// restart point and the two spare values are kept in "castwin.ini").
struct DlgCascade {
  int DlgPosX = 400;
  int DlgPosY = 40;
  int INI_DlgPositionX = 400;
  int INI_DlgPositionY = 40;
  int INI_DlgPositionDX = 0;
  int INI_DlgPositionDY = 15;
};
DlgCascade& GetDlgCascade();

// The cascade file. Load resets the file's values to their start values,
// then reads what the file holds (a missing file says so in a box and keeps
// them); Save writes the file afresh and answers whether it could.
constexpr const char* CastWinFileName = "castwin.ini";
bool LoadCastWin(const char* fileName = CastWinFileName, bool tell = true);
// The library loads the file before the program has an application: the
// program calls this at start-up to say, once, that the file was missing
// (when it still is), or to read it again with its boxes when a value of it
// needs them.
void TellMissingCastWin();
bool SaveCastWin(const char* fileName = CastWinFileName);
