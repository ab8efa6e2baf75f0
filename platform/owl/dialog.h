// Dialogs built from the template tables of owl/resource.h. Create makes a
// modeless dialog; Execute runs it modally and answers its end code (IDOK
// from button 1, IDCANCEL from button 2, Escape and the close box). Controls
// the program made for template items before Create (TEdit(this, id) ...)
// are built from their items; the other items get plain controls. A missing
// template makes Create fail and Execute answer -1.
//
// Modal dialogs can be scripted in tests with owl::PushModalScript
// (owl/applicat.h): the script runs inside the dialog's loop with its
// controls created.
#pragma once

#include "platform/owl/control.h"
#include "platform/owl/window.h"

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
  ~TDialog() override;

  bool Create() override;
  virtual int Execute();
  virtual bool DoCreate() { return Create(); }
  virtual int DoExecute() { return Execute(); }
  virtual bool DialogFunction(UINT msg, WPARAM wParam, LPARAM lParam);
  virtual bool EvInitDialog(HWND hWndFocus);
  void SetupWindow() override;
  void CloseWindow(int retValue = IDCANCEL) override;
  void Destroy(int retValue = IDCANCEL) override;
  void EvClose() override;
  bool PreProcessMsg(MSG& msg) override;
  const char* GetClassName() override;
  QWidget* MakeHost(QWidget* parent) override;

  void CmOk();
  void CmCancel();
  bool IsModal() const { return modal_; }
  const TResId& GetResId() const { return resId_; }
  const owl::DialogTemplate* GetTemplate() const { return owl::FindDialog(resId_); }
  // Transfer buffers are accepted and not used.
  void SetTransferBuffer(void* buffer) { transfer_ = buffer; }
  // The control object of an item.
  TControl* GetControl(int id) const;

 protected:
  TResId resId_;
  bool modal_ = false;
  bool ending_ = false;
  int result_ = IDCANCEL;
  void* transfer_ = nullptr;

 private:
  bool Build();
  // The program's control for an item that is not built yet.
  TControl* Unbuilt(int id) const;

  DECLARE_RESPONSE_TABLE(TDialog);
};
