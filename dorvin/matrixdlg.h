// The matrix dialogs: MatrixViewDialog follows one of a robot's frames while
// it walks (its view refreshes it every frame); MatrixDialog edits a walk
// coefficient matrix element by element. Element (r, c) is row r, column c of
// the vector library's row-major matrix.
#pragma once

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/idialog.h"
#include "idlg/editvalu.h"
#include "vector/vector.h"

// Controls of element (r, c): base + 4r + c.
constexpr int MXDLG_UP = 363;
constexpr int MXDLG_DOWN = 379;
constexpr int MXDLG_VALUE = 395;

// The template ids the views pass.
constexpr int MXDLG_EDIT_TEMPLATE = 362;
constexpr int MXDLG_VIEW_TEMPLATE = 411;

// Caption of the warning shown when a refresh finds the last one unfinished.
constexpr const char* MXDLG_WARN_CAPTION = "Quarvelon 1.0 (Floating Point Emulation)";
constexpr const char* MXDLG_WARN_TEXT = "極めて危険!! GPFs, UAEを起こす可能性があります。";

class MatrixViewDialog : public ICDialog {
 public:
  MatrixViewDialog(TPersWin* view, TResId resId, matrix44* matrix, ProtectPtr* myself, TModule* module);
  void SetupWindow() override;
  // RWM_SETUPEDIT: shows the matrix as it is now.
  LRESULT WMSetupEdit(WPARAM wParam, LPARAM lParam);

 protected:
  PPTR<matrix44> Mp;
  TEditValu* Valu[16];

 private:
  // A refresh arriving while the warning is up is skipped, so boxes do not
  // pile up once per frame.
  bool warning_ = false;

  DECLARE_RESPONSE_TABLE(MatrixViewDialog);
};

// The sixteen elements as digit pairs: the handler names carry them.
#define MXDLG_ELEMENTS(X) \
  X(0, 0) X(0, 1) X(0, 2) X(0, 3) X(1, 0) X(1, 1) X(1, 2) X(1, 3) \
  X(2, 0) X(2, 1) X(2, 2) X(2, 3) X(3, 0) X(3, 1) X(3, 2) X(3, 3)

class MatrixDialog : public ICDialog {
 public:
  MatrixDialog(TPersWin* view, TResId resId, matrix44* matrix, const double& step, ProtectPtr* myself,
               TModule* module);
  void SetupWindow() override;
  // Shows the matrix in the sixteen edits.
  virtual void SetupEdit();
  // Writes back each element whose edit the user is typing in: its whole
  // number, or while it holds none the element as it was before the
  // typing; the other elements keep their full precision.
  virtual void GetEdit();

#define MXDLG_DECLARE_(r, c)         \
  void ID_MtxUp##r##c(UINT code);   \
  void ID_MtxDown##r##c(UINT code); \
  void ID_MtxTxt##r##c(UINT code);
  MXDLG_ELEMENTS(MXDLG_DECLARE_)
#undef MXDLG_DECLARE_

 protected:
  // Adds delta to element (r, c) and shows the matrix again.
  void StepElement(int r, int c, double delta);
  void EditNotified(UINT code);

  PPTR<matrix44> Mp;
  double Step;
  TEditValu* Valu[16];

  DECLARE_RESPONSE_TABLE(MatrixDialog);
};
