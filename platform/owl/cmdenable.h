// The command enabler handed to a command's enabler whenever a popup menu
// opens and whenever the control bars refresh: the enabler says whether the
// item is enabled, checked and what it reads. Several calls may be made; the
// last one wins.
#pragma once

#include <optional>
#include <string>

#include "platform/base/windef.h"

class TCommandEnabler {
 public:
  enum { Unchecked = 0, Checked = 1, Indeterminate = 2 };

  explicit TCommandEnabler(UINT id, HWND receiver = nullptr) : Id(id), Receiver(receiver) {}
  virtual ~TCommandEnabler() = default;

  UINT GetId() const { return Id; }
  HWND GetReceiver() const { return Receiver; }
  bool IsReceiver(HWND hwnd) const { return hwnd == Receiver; }

  virtual void Enable(bool enable = true) {
    Enabled = enable;
    Handled = true;
  }
  virtual void SetText(const char* text) {
    Text = text ? text : "";
    Handled = true;
  }
  virtual void SetCheck(int state) {
    Check = state;
    Handled = true;
  }

  bool GetHandled() const { return Handled; }
  // What the calls asked for (unset: not said).
  std::optional<bool> Enabled;
  std::optional<int> Check;
  std::optional<std::string> Text;

 protected:
  UINT Id;
  HWND Receiver;
  bool Handled = false;
};
