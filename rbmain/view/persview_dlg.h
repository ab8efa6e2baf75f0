// The dorvin dialogs the main view opens, as the dialogs they are.
#pragma once

class Ground;
class ProtectPtr;
class TDialog;
class TPersWin;
class TRoboClient;
class TWindow;
class vctr3;

TDialog* NewStateDialog(TPersWin* view, TRoboClient* client, int resId, ProtectPtr* myself);
TDialog* NewCtrlBox(TPersWin* view, int resId, TWindow* parent, vctr3* drive);
TDialog* NewCustomGroundDlg(TPersWin* view, int resId, Ground* ground);
