// ferrow: the view control dialogs and their creators. Each creator builds
// the dialog (null after a failed allocation, which it reports); the caller
// creates the window.
#pragma once

#include "tpersdlg/tawctrl.h"
#include "tpersdlg/tawjog.h"
#include "tpersdlg/viewaxis.h"

ViewWindowDialog* OpenViewWindowDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module = nullptr);
TAW_CtrlBox* OpenTAW_CtrlBox(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module = nullptr);
TAW_JogBox* OpenTAW_JogBox(TPersWin* view, TResId resId, int logicFactor, int realFactor, int frameStep,
                           ProtectPtr* myself, TModule* module = nullptr);
