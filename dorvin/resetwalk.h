// The walk-end report: a modal summary of one finished walk (steps,
// distance, speed, stride, walking ratio). OK ends it with IDOK; the second
// button, "do not show it again", with IDCANCEL, which the caller takes as
// the wish to see no further reports. Given a display time, the report
// closes itself after it, as OK does.
#pragma once

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "platform/owl/control.h"
#include "platform/owl/dialog.h"

class ResetWalkDlg : public TDialog {
 public:
  static constexpr int TextCount = 15;

  // texts: the caller's 15 lines (title, then label and value pairs); they
  // must live while the dialog runs.
  ResetWalkDlg(TWindow* parent, int resId, const char** texts, FLAG& flags, int time, ProtectPtr* myself,
               TModule* module = nullptr);

  void SetupWindow() override;
  void CloseWindow(int retValue = IDCANCEL) override;
  // The display time's end closes the report as OK does.
  void EvTimer(UINT timerId) override;
  static constexpr UINT CloseTimerId = 201;

 protected:
  TStatic* Statics[TextCount] = {};
  const char** Texts;
  FLAG& Flags;
  int Time;
  PPTR<ProtectPtr> ProPtrMyself;
};
