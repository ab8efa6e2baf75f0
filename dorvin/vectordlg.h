// Live monitors of one vector of another object: VectorDialog shows x, y, z
// and the length, VectorDialogT adds t, VectorDialogE adds step buttons. The
// dialogs never own the vector; RWM_SETUPEDIT from the parent view refreshes
// them.
#pragma once

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/editvalu.h"
#include "idlg/idialog.h"
#include "vector/vctr3.h"

class VectorDialog : public ICDialog {
 public:
  VectorDialog(TPersWin* AParent, TResId resId, vctr3* v, ProtectPtr* myself, TModule* module = nullptr);

  bool EvInitDialog(HWND focus) override;
  // Applies what the user typed into the fields to the vector and answers it.
  virtual vctr3 GetVector();
  virtual const char* SetFormat(const char* format);

  LRESULT WMSetupEdit(WPARAM, LPARAM);
  void ID_X(UINT);
  void ID_Y(UINT);
  void ID_Z(UINT);
  void ID_T(UINT);
  void ID_Norm(UINT);

  PPTR<vctr3> Vct;
  TEditValu* X = nullptr;
  TEditValu* Y = nullptr;
  TEditValu* Z = nullptr;
  TEditValu* T = nullptr;
  TEditValu* Norm = nullptr;

 protected:
  // The bound vector, or null (logged, no box: this runs every frame).
  vctr3* Bound();
  TEditValu* MakeField(int id, const char* name);
  void FieldNotified(UINT code);

  DECLARE_RESPONSE_TABLE(VectorDialog);
};

class VectorDialogT : public VectorDialog {
 public:
  VectorDialogT(TPersWin* AParent, TResId resId, vctr3* v, ProtectPtr* myself, TModule* module = nullptr);

  vctr3 GetVector() override;
  const char* SetFormat(const char* format) override;
  LRESULT WMSetupEdit(WPARAM, LPARAM);

  DECLARE_RESPONSE_TABLE(VectorDialogT);
};

class VectorDialogE : public VectorDialogT {
 public:
  // StepMode bits.
  static constexpr int AddStep = 1;
  static constexpr int MulStep = 2;

  VectorDialogE(TPersWin* AParent, TResId resId, vctr3* v, vctr3 step, ProtectPtr* myself,
                TModule* module = nullptr);

  void ID_XUP(UINT);
  void ID_XDOWN(UINT);
  void ID_YUP(UINT);
  void ID_YDOWN(UINT);
  void ID_ZUP(UINT);
  void ID_ZDOWN(UINT);
  void ID_TUP(UINT);
  void ID_TDOWN(UINT);
  void ID_NUP(UINT);
  void ID_NDOWN(UINT);

  FLAG StepMode;
  vctr3 StepVct;

 private:
  // One component up (+1) or down (-1) by its step.
  void StepComponent(double& value, double step, int direction);
  void StepLength(int direction);

  DECLARE_RESPONSE_TABLE(VectorDialogE);
};
