// A view for dialog tests: a real TPersWin window on an MDI client that
// records the private messages its dialogs send or post to it and does
// nothing with them (no display, no timer).
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/owl/mdi.h"
#include "platform/window/window.h"
#include "rbmain/view/perswin.h"

namespace dorvintest {

class RecordingView : public TPersWin {
 public:
  explicit RecordingView(TMDIClient& client) : TPersWin(client, PW_NOTIMER, "view") {}
  ~RecordingView() override { Destroy(0); }
  // The window without the view's display and timer.
  void SetupWindow() override { TMDIChild::SetupWindow(); }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (Watched().count(msg)) {
      Got.push_back(msg);
      return 1;
    }
    return TPersWin::WindowProc(msg, wParam, lParam);
  }
  // Direct look calls are recorded under their message numbers.
  int LookRight() override { return Note(193); }
  int LookLeft() override { return Note(194); }
  int LookFront() override { return Note(195); }
  int LookBack() override { return Note(196); }
  int LookZoomUp() override { return Note(197); }
  int LookZoomDown() override { return Note(198); }
  // The messages received so far, posted ones included.
  std::vector<UINT> Take() {
    platform::ProcessPendingMessages();
    return std::exchange(Got, {});
  }
  std::vector<UINT> Got;

 private:
  int Note(UINT msg) {
    Got.push_back(msg);
    return 1;
  }
  static const std::set<UINT>& Watched() {
    static const std::set<UINT> watched{98,  99,  102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 116, 119,
                                        151, 152, 153, 154, 155, 156, 157, 158, 191, 192, 193, 194, 195, 196,
                                        197, 198, 201, 202, 203, 204, 205, 206, 207, 208, 212};
    return watched;
  }
};

// What a user's click on a dialog's control sends.
inline void Click(TDialog& d, int id) {
  ::SendMessage(d.HWindow, WM_COMMAND, MAKELPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(d.GetDlgItem(id)));
}

// A client window and one recording view on it.
struct ViewOnClient {
  ViewOnClient() {
    client.Create();
    view = new RecordingView(client);
    view->Create();
  }
  ~ViewOnClient() { delete view; }
  TMDIClient client;
  RecordingView* view = nullptr;
};

}  // namespace dorvintest
