// An MDI frame with the client base and a view that records the private
// messages it gets, for the view control dialogs to steer.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "idlg/dlgpos.h"
#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "rbmain/view/roboclnt.h"

namespace ferrowtest {

class App : public TApplication {
 public:
  App() : TApplication("ferrow") {}
  void InitMainWindow() override {
    client = new TRoboClient;
    SetMainWindow(new TMDIFrame("Frame", TResId(), *client));
  }
  TRoboClient* client = nullptr;
};

class View : public TPersWin {
 public:
  using TPersWin::TPersWin;
  void DrawScene(PPTR<Display>&) override {}
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if ((msg >= 98 && msg < 0x100) || (msg >= 350 && msg <= 497)) messages.push_back(msg);
    return TPersWin::WindowProc(msg, wParam, lParam);
  }
  std::vector<UINT> messages;
};

class ViewDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetSettings();
    cascade_ = GetDlgCascade();
    app.InitInstance();
    ASSERT_TRUE(app.client && app.client->HWindow);
    // No window timer: its frames would come as the machine's time goes,
    // and a paused view's frame shows the pause box.
    view = new View(*app.client, PW_NOTIMER, "view");
    ASSERT_TRUE(view->Create());
    app.PumpWaitingMessages();
    view->messages.clear();
  }
  void TearDown() override {
    app.PumpWaitingMessages();
    GetDlgCascade() = cascade_;
    GetSettings() = saved_;
  }
  App app;
  View* view = nullptr;

 private:
  SettingsRecord saved_;
  DlgCascade cascade_;
};

}  // namespace ferrowtest
