// The ground editor "Ground": walks a highlight over the cells of the main
// view's height field and raises or lowers the highlighted grid point. The
// highlight is removed on every way out.
#pragma once

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/idialog.h"

class CustomGroundDlg : public ICDialog {
 public:
  CustomGroundDlg(TPersWin* view, TResId resId, Ground* ground, ProtectPtr* myself, TModule* module = nullptr);

  void CloseWindow(int retValue = IDCANCEL) override;
  void EvClose() override;

  void ID_Left(UINT);
  void ID_Right(UINT);
  void ID_Front(UINT);
  void ID_Back(UINT);
  void ID_Up(UINT);
  void ID_Down(UINT);

  int GetXIndex() const { return X; }
  int GetZIndex() const { return Z; }

 protected:
  // Moves the highlight by (dx, dz), kept on the grid.
  void Move(int dx, int dz);
  // Raises the highlighted point by steps of a fifth of the cell edge.
  void Raise(double fifths);
  void ClearHighLight();

  int X = 0;
  int Z = 0;
  PPTRW<Ground> PTGR;

  DECLARE_RESPONSE_TABLE(CustomGroundDlg);
};
