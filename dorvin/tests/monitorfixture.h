// A running application with a robot client, one robot view and robots in
// chosen slots: what the monitor dialogs (state, step time, vectors,
// walking coefficients) are opened on.
#pragma once

#include <gtest/gtest.h>

#include "platform/owl/applicat.h"
#include "platform/owl/mdi.h"
#include "platform/testing/testing.h"
#include "dorvin/tests/robotregistry.h"
#include "rbmain/birdman.h"
#include "rbmain/view/roboclnt.h"
#include "rbmain/view/robotwin.h"

namespace dorvintest {

class MonitorApp : public TApplication {
 public:
  MonitorApp() : TApplication("dorvin monitors") {}
  void InitMainWindow() override {
    client = new TRoboClient;
    SetMainWindow(new TMDIFrame("Monitors", TResId(), *client));
  }
  TRoboClient* client = nullptr;
};

class Monitors : public ::testing::Test {
 protected:
  void SetUp() override {
    app.InitInstance();
    client = app.client;
    ASSERT_TRUE(client && client->HWindow);
    // A robot view wants a robot in the focused slot.
    first = AddRobot(0);
    view = new RobotWin(*client, 0xFFFFFFFFu, "view");
    ASSERT_TRUE(view->Create());
  }
  void TearDown() override { app.PumpWaitingMessages(); }

  // A vector and a period the dialogs watch; they outlive the messages still
  // queued for them when the test body ends.
  vctr3 v;
  double cycle = 0;

  Bird_Man_Robot* AddRobot(int slot) { return dlgbtest::AddRobot(*client, slot); }

  MonitorApp app;
  TRoboClient* client = nullptr;
  RobotWin* view = nullptr;
  Bird_Man_Robot* first = nullptr;
};

}  // namespace dorvintest
