// The about box (the start-up splash and the About command) and the start
// dialog, an about box that closes itself after a time.
#pragma once

#include "diagnostics/pptr.h"
#include "platform/owl/dialog.h"

class aboutdialog : public TDialog {
 public:
  aboutdialog(TWindow* parent, TResId resId, TModule* module = nullptr);
  // The version and component texts replace what the template holds.
  void SetupWindow() override;

  PPTR<TStatic> progver;
  PPTR<TStatic> balance;
  PPTR<TStatic> walklan;
};

class StartDialog : public aboutdialog {
 public:
  // elapse: milliseconds until it closes itself; 0 (or less) never.
  StartDialog(TWindow* parent, unsigned timerId, int elapse, TResId resId, TModule* module = nullptr);
  ~StartDialog() override;

  // Centred, then its close timer started (Retry or Cancel when the timer
  // cannot be made; Cancel ends the program).
  void SetupWindow() override;
  // Keeps itself on top while the application is idle.
  bool IdleAction(long idleCount) override;
  void EvTimer(UINT timerId) override;

  unsigned TimerId;
  int Elapse;

  DECLARE_RESPONSE_TABLE(StartDialog);
};
