// What the registry dialogs' tests share: an MDI client (its window is not
// made) whose slots hold robots built as the client builds them, a parent
// window, and reading the dialogs' items.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "rbmain/birdman.h"
#include "rbmain/settings.h"
#include "rbmain/view/roboclnt.h"

namespace dlgbtest {

// A robot in the slot, owned by the registry: type bit, built-in data, the
// walk's reset and set-up.
inline Bird_Man_Robot* AddRobot(TRoboClient& client, int slot, int32_t type = RB_BIRD) {
  auto* robot = new Bird_Man_Robot(static_cast<InterfaceRobotClient*>(&client));
  client.PtRobots[slot].Set(robot, 0);
  robot->GetBodyFlag().Clear(RB_TYPES);
  robot->GetBodyFlag().Set(type);
  robot->Initialize(nullptr);
  robot->Walk::Reset();
  robot->Setup();
  return robot;
}

inline std::string ItemText(TWindow* dialog, int id) {
  char text[64] = {};
  GetDlgItemText(dialog->HWindow, id, text, sizeof text);
  return text;
}

// What a user's click on a button or radio button does.
inline void Click(TWindow* dialog, int id) { ::SendMessage(dialog->GetDlgItem(id), BM_CLICK, 0, 0); }

inline bool Checked(TWindow* dialog, int id) {
  return ::SendMessage(dialog->GetDlgItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The settings as the test found them; a made parent window; a client.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetSettings();
    parent.Attr.W = 200;
    parent.Attr.H = 100;
    ASSERT_TRUE(parent.Create());
    holder.SetName("holder");
  }
  void TearDown() override {
    owl::DeleteCondemned();
    GetSettings() = saved_;
  }

  // Declared so that the parent, and with it any dialog, goes first.
  PPTRW<TDialog> holder;
  TRoboClient client;
  TFrameWindow parent{nullptr, "parent"};

 private:
  SettingsRecord saved_;
};

}  // namespace dlgbtest
