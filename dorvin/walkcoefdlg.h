// The walking-coefficient dialog: the three coefficient matrices of the
// foothold rule fp = mp*Mmp + vp*Mvp - dp*Mdp of the focused robot, each
// element with an up and a down button, and the rule's four vectors as the
// walk runs. In multi-operation mode a button changes every robot.
#pragma once

#include <array>

#include "dorvin/dorvin.h"
#include "idlg/editvalu.h"
#include "idlg/idialog.h"

// The handler names of the 96 step buttons: ID_M + p, v or d + Up or Down +
// row + column.
#define WTC_CELLS(X, M, D) \
  X(M, D, 0, 0) X(M, D, 0, 1) X(M, D, 0, 2) X(M, D, 0, 3) \
  X(M, D, 1, 0) X(M, D, 1, 1) X(M, D, 1, 2) X(M, D, 1, 3) \
  X(M, D, 2, 0) X(M, D, 2, 1) X(M, D, 2, 2) X(M, D, 2, 3) \
  X(M, D, 3, 0) X(M, D, 3, 1) X(M, D, 3, 2) X(M, D, 3, 3)
#define WTC_BUTTONS(X) \
  WTC_CELLS(X, p, Up) WTC_CELLS(X, v, Up) WTC_CELLS(X, d, Up) \
  WTC_CELLS(X, p, Down) WTC_CELLS(X, v, Down) WTC_CELLS(X, d, Down)

class WTCDialog : public IDialog, public KeepClient {
 public:
  static constexpr int FieldCount = 64;
  // Matrices: 0 Mp, 1 Mv, 2 Md.
  static constexpr int UpButton(int m, int i, int j) { return 65 + 16 * m + 4 * i + j; }
  static constexpr int DownButton(int m, int i, int j) { return 113 + 16 * m + 4 * i + j; }

  WTCDialog(RobotWin* parent, TRoboClient* client, TResId resId, const double& step, ProtectPtr* myself,
            TModule* module = nullptr);
  ~WTCDialog() override;

  void SetupWindow() override;
  virtual void GetEdit();
  // RWM_SETUPMATRIX: fields 1 to 48 from the three matrices.
  LRESULT WMSetupMatrix(WPARAM, LPARAM);
  // RWM_SETUPEDIT: fields 49 to 64 from mp, vp, dp and fp.
  LRESULT WMSetupEdit(WPARAM, LPARAM);

#define WTC_DECLARE(M, D, I, J) void ID_M##M##D##I##J(UINT);
  WTC_BUTTONS(WTC_DECLARE)
#undef WTC_DECLARE

  double step;
  TEditValu** Txt = nullptr;

 private:
  // Adds sign * step to element (i, j) of matrix m of the robots served.
  void StepElement(int m, int i, int j, int sign);
  void Show(int field, double value);

  DECLARE_RESPONSE_TABLE(WTCDialog);
};

// Refreshes a walking-coefficient dialog; false for a null dialog.
bool WTCD_WMSetupMx(TDialog* ptdlg);
