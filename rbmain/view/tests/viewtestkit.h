// An application with the MDI client base in its frame, views that count
// their frames, and robots made as the client makes them.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "rbmain/birdman.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "rbmain/view/roboclnt.h"
#include "rbmain/view/robotwin.h"

namespace viewtest {

// The client base, keeping the view notices it receives.
class Client : public TRoboClient {
 public:
  LRESULT EvViewNotify(WPARAM w, LPARAM l) {
    notices.emplace_back(static_cast<unsigned>(w), static_cast<int>(l));
    return 0;
  }
  std::vector<std::pair<unsigned, int>> notices;
  DECLARE_RESPONSE_TABLE(Client);
};

class App : public TApplication {
 public:
  App() : TApplication("views") {}
  void InitMainWindow() override {
    client = new Client;
    SetMainWindow(new TMDIFrame("Frame", TResId(), *client));
  }
  Client* client = nullptr;
};

// A view whose scene is a count of the frames drawn.
template <class Base>
class Counting : public Base {
 public:
  using Base::Base;
  void DrawScene(PPTR<Display>&) override { ++frames; }
  int frames = 0;
};

using CountingView = Counting<PersWin>;
using CountingRobotView = Counting<RobotWin>;

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetSettings();
    app.InitInstance();
    client = app.client;
    ASSERT_TRUE(client && client->HWindow);
  }
  void TearDown() override {
    app.PumpWaitingMessages();
    GetSettings() = saved_;
  }

  // A view of the client, created (its window set up).
  template <class V = CountingView>
  V* MakeView(unsigned timerId = 0) {
    auto* v = new V(*client, timerId, "view");
    EXPECT_TRUE(v->Create());
    return v;
  }

  // One paint, run now.
  static void PaintNow(TWindow& w) {
    ::InvalidateRect(w.HWindow, nullptr, FALSE);
    ::UpdateWindow(w.HWindow);
  }

  // A robot of the built-in data in the slot, made as the client makes it.
  Bird_Man_Robot* AddRobot(int slot) {
    auto* robot = new Bird_Man_Robot(static_cast<InterfaceRobotClient*>(client));
    client->PtRobots[slot].Set(robot, 0);
    robot->Initialize(nullptr);
    robot->Walk::Reset();
    robot->Setup();
    return robot;
  }

  static platform::ScriptedAnswerer& Boxes() { return robottest::Boxes(); }

  App app;
  Client* client = nullptr;

 private:
  SettingsRecord saved_;
};

}  // namespace viewtest
