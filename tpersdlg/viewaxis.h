// ViewWindowDialog: the view-axis dialog, eight buttons that shift the
// picture of its view. It is also the base of the eye and look cockpits,
// which override the eight handlers.
#pragma once

#include "diagnostics/pptr.h"
#include "idlg/idialog.h"
#include "tpersdlg/keeppers.h"

class ViewWindowDialog : public ICDialog, public KeepPersWin {
 public:
  ViewWindowDialog(TPersWin* view, TResId resId, ProtectPtr* myself = nullptr, TModule* module = nullptr);

  virtual void ID_ViewUp();
  virtual void ID_ViewDown();
  virtual void ID_ViewRight();
  virtual void ID_ViewLeft();
  virtual void ID_ViewFront();
  virtual void ID_ViewBack();
  virtual void ID_ViewZoomUp();
  virtual void ID_ViewZoomDown();

  PPTR<TButton> BT_ViewUp;
  PPTR<TButton> BT_ViewDown;
  PPTR<TButton> BT_ViewRight;
  PPTR<TButton> BT_ViewLeft;
  PPTR<TButton> BT_ViewFront;
  PPTR<TButton> BT_ViewBack;
  PPTR<TButton> BT_ViewZoomUp;
  PPTR<TButton> BT_ViewZoomDown;

  DECLARE_RESPONSE_TABLE(ViewWindowDialog);
};
