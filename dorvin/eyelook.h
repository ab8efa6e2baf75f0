// The eye and look cockpits of a view's camera. The eye cockpit turns the
// eye about the look point, moves it nearer or farther, zooms and rolls;
// the look cockpit turns and moves the look point. They act through the
// view's messages and look operations and keep no camera state.
#pragma once

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "platform/owl/control.h"
#include "tpersdlg/viewaxis.h"

class EyeDialog : public ViewWindowDialog, public KeepPtPersWin {
 public:
  EyeDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module = nullptr);

  // Gives the view's Display to the transfer; the buttons move no data.
  virtual void SetTransferBuffer();

  void ID_ViewUp() override;
  void ID_ViewDown() override;
  void ID_ViewRight() override;
  void ID_ViewLeft() override;
  void ID_ViewFront() override;
  void ID_ViewBack() override;
  void ID_ViewZoomUp() override;
  void ID_ViewZoomDown() override;
  void ID_RightRoll(UINT);
  void ID_RightLeft(UINT);
  void ID_ViewRolling(UINT);

 protected:
  TButton* BT_RollRight = nullptr;
  TButton* BT_RollLeft = nullptr;

  DECLARE_RESPONSE_TABLE(EyeDialog);
};

class LookDialog : public ViewWindowDialog, public KeepPtPersWin {
 public:
  LookDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module = nullptr);

  virtual void SetTransferBuffer();

  // Up and down go through the view's messages and redraw it at once; the
  // other six call the view's look operations, seen at its next repaint.
  void ID_ViewUp() override;
  void ID_ViewDown() override;
  void ID_ViewRight() override;
  void ID_ViewLeft() override;
  void ID_ViewFront() override;
  void ID_ViewBack() override;
  void ID_ViewZoomUp() override;
  void ID_ViewZoomDown() override;
};
