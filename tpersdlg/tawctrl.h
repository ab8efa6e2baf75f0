// TAW_CtrlBox: the play-control box of a view (stop, start, play, pause,
// wind and speed buttons). It sits right below its view, as the robot
// control box does (beside it where the screen has no room below).
#pragma once

#include "diagnostics/pptr.h"
#include "idlg/idialog.h"
#include "tpersdlg/keeppers.h"

class TAW_CtrlBox : public ICDialog, public KeepPersWin {
 public:
  TAW_CtrlBox(TPersWin* view, TResId resId, ProtectPtr* myself = nullptr, TModule* module = nullptr);

  // Sends the message to the view and nothing after it.
  bool ID_Interface(const int& message) override;
  // Placed on the cascade (which advances), then moved under the view.
  void SetupWindow() override;

  void IDStop();
  void IDStart();
  void IDPlay();
  void IDPause();
  void IDRew();
  void IDFF();
  void IDTwice();
  void IDBack();
  void IDSlow();
  void IDSlowBack();
  void IDTwiceBack();

  PPTR<TButton> BT_Stop;
  PPTR<TButton> BT_Start;
  PPTR<TButton> BT_Play;
  PPTR<TButton> BT_Pause;
  PPTR<TButton> BT_Rew;
  PPTR<TButton> BT_FF;
  PPTR<TButton> BT_Twice;
  PPTR<TButton> BT_Back;
  PPTR<TButton> BT_Slow;
  PPTR<TButton> BT_SlowBack;
  PPTR<TButton> BT_TwiceBack;

  DECLARE_RESPONSE_TABLE(TAW_CtrlBox);
};
