// Window placement shared by every dialog of the process: the running
// cascade of modeless dialogs, centring on the desktop and sizing to it.
#pragma once

#include "platform/owl/window.h"

// Places the window's top-left corner on the cascade and advances the
// cascade below it (a new column at the desktop's bottom, the start again at
// its right edge). Answers the desktop rectangle.
RECT SetDlgCountPos(HWND hwnd);
// Centres the window on the desktop, keeping size and z-order.
bool CenterringWindow(HWND hwnd);
// Centres the window object on the desktop and makes it topmost.
bool CenterringWindow(TWindow* window);
// Moves the window to (0, 0) and sizes it to the desktop.
bool MaxWindow(HWND hwnd);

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
