// What the dialog tests share: a parent window that records the messages it
// gets, and a small template to build dialogs from.
#pragma once

#include <string>
#include <vector>

#include "platform/owl/owl.h"
#include "platform/window/window.h"

namespace dlgtest {

constexpr int TestDlg = 9001;
constexpr int TestEdit = 9002;

inline void RegisterTestDialog() {
  owl::RegisterDialog(TestDlg, {"Test", "標準ゴシック", 9,
                                {{-1, owl::Ctl::Static, "Value", 0, 0, 0},
                                 {TestEdit, owl::Ctl::Edit, "", 0, 0, 1}}});
}

// Records the private messages it gets (the numbers of idlg/rwmsg.h) and
// answers them with `answer`.
class Recorder : public TFrameWindow {
 public:
  Recorder() : TFrameWindow(nullptr, "recorder") {
    Attr.X = 10;
    Attr.Y = 20;
    Attr.W = 300;
    Attr.H = 200;
  }
  std::vector<UINT> messages;
  LRESULT answer = 0;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if ((msg >= 98 && msg < 0x100) || (msg >= 350 && msg <= 497)) {
      messages.push_back(msg);
      return answer;
    }
    return TFrameWindow::WindowProc(msg, wParam, lParam);
  }
};

}  // namespace dlgtest
