// An MDI application with the robot client, robots in its registry and the
// main perspective view, for the tests of the robot views.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/owl/applicat.h"
#include "platform/owl/mdi.h"
#include "platform/testing/testing.h"
#include "rbmain/birdman.h"
#include "rbmain/settings.h"
#include "rbmain/tests/robotstandins.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/roboclnt.h"
#include "sstr/sstr.h"

namespace mainviewtest {

class App : public TApplication {
 public:
  App() : TApplication("viewtest") {}
  TRoboClient* client = nullptr;
  void InitMainWindow() override {
    client = new TRoboClient;
    SetMainWindow(new TMDIFrame("Frame", TResId(0), *client));
  }
};

class MainViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetSettings();
    ResetSkip();
    app.InitInstance();
    ASSERT_TRUE(app.GetMainWindow()->HWindow);
    client = app.client;
  }
  void TearDown() override {
    if (RobotPersWin* v = client->PtPersWin.GetRaw(); v && v->IsWindow()) v->CloseWindow();
    Pump();
    client->DeleteAllRobots();
    GetSettings() = saved_;
  }
  BipedRobot* Make(int slot, int32_t kind = RB_BIRD) {
    auto* robot = new Bird_Man_Robot(client);
    client->PtRobots[slot].Set(robot, 0);
    robot->GetBodyFlag().Clear(RB_TYPES);
    robot->GetBodyFlag().Set(kind);
    robot->Initialize(nullptr);
    robot->Walk::Reset();
    robot->Setup();
    return robot;
  }
  // The main view as the client opens it, with the robots linked to it.
  RobotPersWin* OpenMain() {
    auto* v = new RobotPersWin(*client, GetSettings().HTimerPers);
    client->PtPersWin.Set(v, 0);
    EXPECT_TRUE(v->Create());
    for (int i = 0; i < ManageRobot::MaxRobots; ++i)
      if (Walk* w = client->RobotAt(i)) {
        w->PtRoboChild.Set(v, 0);
        v->LendSurface(*w);
      }
    return v;
  }
  void Pump() { app.PumpWaitingMessages(); }

  App app;
  TRoboClient* client = nullptr;
  SettingsRecord saved_;
};

}  // namespace mainviewtest
