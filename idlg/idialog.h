// The bases of every modeless dialog. IDialog ties a dialog to the checked
// pointer by which its owner holds it, so the owner learns when the dialog
// is gone, and forwards button commands to the parent window. ICDialog adds
// placement on the running dialog cascade (dlgpos.h).
#pragma once

#include "diagnostics/pptr.h"
#include "platform/owl/owl.h"

class IDialog : public TDialog {
 public:
  // myself: the owner's checked pointer that holds this dialog, or null.
  IDialog(TWindow* parent, TResId resId, ProtectPtr* myself = nullptr, TModule* module = nullptr);
  ~IDialog() override;

  // Each of these first makes the owner forget the dialog.
  void CloseWindow(int retValue = IDCANCEL) override;
  void Destroy(int retValue = IDCANCEL) override;
  void SetupWindow() override;
  void GetWindowClass(WNDCLASS& wc) override;

  // Sends the command to the parent, then posts it RWM_REDRAW; answers
  // whether the post went through.
  virtual bool ID_Interface(const int& message);
  void EvClose() override;
  bool CanClose() override;

  PPTR<ProtectPtr> ProPtrMyself;
  int Placed = 0;

 protected:
  // Clears the owner's pointer (nothing is freed).
  void ForgetMyself();

 private:
  bool HeldBy(const void* held);
};

class ICDialog : public IDialog {
 public:
  ICDialog(TWindow* parent, TResId resId, ProtectPtr* myself = nullptr, TModule* module = nullptr);
  // Places the dialog on the cascade.
  void SetupWindow() override;
};
