// TAW_JogBox: the manual timer dialog of a view: its logical interval, real
// period, frames per call and counter, with buttons that step the first
// three.
#pragma once

#include "diagnostics/pptr.h"
#include "idlg/editvalu.h"
#include "idlg/idialog.h"
#include "tpersdlg/keeppers.h"

class TAW_JogBox : public ICDialog, public KeepPersWin {
 public:
  TAW_JogBox(TPersWin* view, TResId resId, ProtectPtr* myself = nullptr, TModule* module = nullptr);

  // Step values below 1 are taken as 1, so no button divides by 0.
  void SetStep(int logicFactor, int realFactor, int frameStep);
  void SetupWindow() override;
  // Shows the four timer values again (fields being typed in keep their
  // text); true when all four were shown.
  LRESULT WMSetupEdit(WPARAM, LPARAM);

  void IDLogicUp();
  void IDLogicDown();
  void IDPractUp();
  void IDPractDown();
  void IDFrameUp();
  void IDFrameDown();
  void IDCountUp();
  void IDCountDown();

  PPTR<TEditValu> ED_Logic;
  PPTR<TEditValu> ED_Pract;
  PPTR<TEditValu> ED_Frame;
  PPTR<TEditValu> ED_Count;
  PPTR<TButton> BT_LogicUp;
  PPTR<TButton> BT_LogicDown;
  PPTR<TButton> BT_PractUp;
  PPTR<TButton> BT_PractDown;
  PPTR<TButton> BT_FrameUp;
  PPTR<TButton> BT_FrameDown;
  PPTR<TButton> BT_CountUp;
  PPTR<TButton> BT_CountDown;

  int LogicFactor = 2;
  int RealFactor = 2;
  int FrameStep = 1;

 private:
  // The refresh after each button.
  void Refresh();

  DECLARE_RESPONSE_TABLE(TAW_JogBox);
};
