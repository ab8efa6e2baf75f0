// Text edit children of the MDI client: every text window is a robotMDIChild
// whose client window is a text edit window (dbgEditFile). The three editors
// the client keeps track of are robotMDIChild kinds that make the client
// forget them when they close.
#pragma once

#include "platform/owl/owl.h"
#include "rbmain/app/robotmdi.h"

class TDC;

// Makes the client forget its editor when held refers to editor.
void ForgetEditor(PPTRW<dbgEditFile>& held, TWindow* editor);

class robotMDIChild : public TMDIChild {
 public:
  // clientWnd null: a new, untitled text edit window.
  robotMDIChild(TMDIClient& parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                bool shrinkToClient = false, TModule* module = nullptr);
  ~robotMDIChild() override;

  // While the application prints, paints the lines of the set-up's pages
  // into the printer's context; draws nothing otherwise.
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  // While printing, the printout may size the window to a whole page.
  void EvGetMinMaxInfo(MINMAXINFO& info) override;

  DECLARE_RESPONSE_TABLE(robotMDIChild);
};

// An editor the client holds through one of its checked pointers; the
// pointer refers to the editor's text edit window.
template <PPTRW<dbgEditFile> robotMDIClient::*Holder>
class robotEditorChild : public robotMDIChild {
 public:
  using robotMDIChild::robotMDIChild;
  // The client forgets the editor when its window goes, however it goes
  // (its close box, the client closing all children); a close that the
  // text refuses keeps it known.
  void CloseWindow(int retValue = 0) override {
    if (CanClose()) ShutDownWindow(retValue);
  }
  void Destroy(int retValue = 0) override {
    Forget();
    robotMDIChild::Destroy(retValue);
  }
  // The client that holds the editor (null: no client to tell).
  robotMDIClient* Client = nullptr;

 private:
  void Forget() {
    if (Client) ForgetEditor(Client->*Holder, GetClientWindow());
  }
};

// The robot parameter editor "ロボットパラメータ".
class MDIChildRoboEdit : public robotEditorChild<&robotMDIClient::PtEditRobotWin> {
 public:
  using robotEditorChild::robotEditorChild;
};

// The walk parameter editor "歩行パラメータ".
class MDIChildWalkEdit : public robotEditorChild<&robotMDIClient::PtEditWalkWin> {
 public:
  using robotEditorChild::robotEditorChild;
};

// The walk command editor "歩行制御データ".
class MDIChildWalkCmEdit : public robotEditorChild<&robotMDIClient::PtEditWalkCmWin> {
 public:
  using robotEditorChild::robotEditorChild;
};
