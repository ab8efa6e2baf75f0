// Window placement shared by every dialog of the process: the running
// cascade of modeless dialogs, centring on the screen and sizing to the
// desktop, and places that leave the program's other windows uncovered.
#pragma once

#include <vector>

#include "platform/owl/framewin.h"
#include "platform/owl/window.h"

// Places the window's top-left corner on the cascade and advances the
// cascade below it (a new column at the screen's bottom, the start again at
// its right edge). The cascade runs on the screen that shows the program's
// frame, below the frame's bars; where its place covers another window of
// the program, the window goes to the nearest place that covers none, if
// there is one. Answers the screen's rectangle.
RECT SetDlgCountPos(HWND hwnd);
// Centres the window on the screen that shows the program's frame, keeping
// size and z-order.
bool CenterringWindow(HWND hwnd);
// Centres the window object on that screen and makes it topmost.
bool CenterringWindow(TWindow* window);
// Moves the window to (0, 0) and sizes it to the desktop.
bool MaxWindow(HWND hwnd);

// The frames of the program's shown top-level windows but its frame, the
// window that holds `hwnd`'s owner and `hwnd`: what a window placed anew
// leaves uncovered where it can.
std::vector<TRect> OtherWindows(HWND hwnd);
// Moves the window, size and z-order kept, with its top-left corner to
// `wanted` where it lies there wholly on the free area (FreeArea) and
// covers no other window of the program; else to the nearest place where
// it does; else to `wanted`, moved onto the free area.
bool SettleWindow(HWND hwnd, TPoint wanted);
// Gives the window its caption; where a longer caption widens it, the
// window is placed again: by `place` when given, else settled from where it
// stood (SettleWindow).
bool SetCaptionSettled(TWindow& window, const char* caption, void (*place)(TWindow&) = nullptr);
// Moves a box (a control box) to its window: below it where the free area
// has room, else beside it (PlaceBelow).
bool PlaceBoxBelow(HWND box, HWND window);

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
