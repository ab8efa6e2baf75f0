// The walk state dialog (the focused robot's number and its 32 state bits as
// marks) and the step-time dialog (a robot's step period, changed by a fixed
// step with two buttons).
#pragma once

#include <string>

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/editvalu.h"
#include "idlg/idialog.h"

class StateDialog : public ICDialog, public KeepClient {
 public:
  StateDialog(TPersWin* parent, TRoboClient* client, TResId resId, ProtectPtr* myself, TModule* module = nullptr);

  void SetupWindow() override;
  // RWM_SETUPTEXT: lParam points to a RobotStateRecord.
  LRESULT WMSetupEdit(WPARAM, LPARAM);
  // RWM_RESETPOS: into the parent's bottom-right corner, inside its frame,
  // unless it would cover another window of the program there.
  LRESULT WMResetPos(WPARAM, LPARAM);

  // The texts of a state record: the slot counted from 1, then one mark per
  // bit from bit 31 down to bit 0.
  static std::string NumberText(int32_t slot);
  static std::string StateText(uint32_t state);

  PPTR<TStatic> TxtBox1;
  PPTR<TStatic> TxtBox2;
  std::string Text1;
  std::string Text2;

  DECLARE_RESPONSE_TABLE(StateDialog);
};

class StepTimeDlg : public ICDialog {
 public:
  static constexpr double CycleStep = 0.02;
  // The periods a robot walks with: shorter, the pivot changes almost every
  // frame and the lift-down and touch-down phases fall out of order; longer,
  // the pendulum falls within one step.
  static constexpr double MinCycle = 0.2;
  static constexpr double MaxCycle = 1.0;

  StepTimeDlg(TPersWin* parent, TResId resId, double* cycleTime, ProtectPtr* myself, TModule* module = nullptr);

  void SetupWindow() override;
  // RWM_SETUPEDIT: shows the period.
  LRESULT WMSetupEdit(WPARAM, LPARAM);
  void ID_UP(UINT);
  void ID_DOWN(UINT);

  PPTR<double> PTCycleTime;
  TEditValu* Value = nullptr;

 private:
  void StepCycle(double delta);

  DECLARE_RESPONSE_TABLE(StepTimeDlg);
};
