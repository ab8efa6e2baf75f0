// A started application for the tests: settings files written beforehand so
// start-up meets no missing-file box, the frame and client made, and a
// clean close at the end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "dorvin/editfile.h"
#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "platform/owl/commdlg.h"
#include "platform/owl/owl.h"
#include "platform/testing/testing.h"
#include "platform/testing/uidriver.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/view/persview.h"

namespace apptest {

inline void Pump(int times = 3) {
  if (TApplication* app = GetApplicationObject())
    for (int i = 0; i < times; ++i) app->PumpWaitingMessages();
}

// What the window shows (0x00BBGGRR), row by row, every step-th pixel of
// every step-th row.
inline std::vector<COLORREF> Picture(HWND hwnd, int step = 1) {
  RECT r{};
  GetClientRect(hwnd, &r);
  std::vector<COLORREF> px;
  HDC dc = GetDC(hwnd);
  for (int y = 0; y < r.bottom; y += step)
    for (int x = 0; x < r.right; x += step) px.push_back(GetPixel(dc, x, y) & 0xFFFFFF);
  ReleaseDC(hwnd, dc);
  return px;
}

// Menu items as the user clicks them, in the Japanese menus.
namespace menu {
inline const std::string kFile = "ﾌｧｲﾙ(&F)";
inline const std::string kSim = "ｼﾐｭﾚｰｼｮﾝ(&S)";
inline const std::string kOption = "ｵﾌﾟｼｮﾝ(&O)";
inline const std::string kWalkCommand = "歩行制御コマンド(&C)";
inline const std::vector<std::string> kMainView = {kSim, "パース表示 (開始 &P)"};
inline const std::vector<std::string> kRobot1 = {kSim, "ロボット&1"};
inline const std::vector<std::string> kRobot2 = {kSim, "ロボット&2"};
inline const std::vector<std::string> kLoadRobot = {kFile, "ロボット(&R)", "ロボットの読み込み(&L)"};
inline const std::vector<std::string> kLoadWalkParameter = {kFile, "歩行パラメータ(&W)", "歩行パラメータ読み込み(&L)"};
inline const std::vector<std::string> kLoadGround = {kOption, "地面の読み込み"};
inline const std::vector<std::string> kRecordData = {kFile, "歩行物理データ記録(&D)"};
inline const std::vector<std::string> kRecordWalkCommand = {kFile, kWalkCommand, "歩行制御コマンド記録(&C)"};
inline const std::vector<std::string> kLoadWalkCommand = {kFile, kWalkCommand, "歩行制御コマンド読み込み(&P)"};
inline const std::vector<std::string> kEditWalkCommand = {kFile, kWalkCommand, "歩行制御コマンド編集(&E)"};
inline const std::vector<std::string> kSaveAndReset = {kFile, kWalkCommand, "歩行制御コマンドファイル保存･歩行リセット(&R)"};
inline const std::vector<std::string> kUseOpenGL = {"ｺﾝﾄﾛｰﾙ(&C)", "OpenGLを使用(&O)"};
inline const std::vector<std::string> kResetWalk = {"歩行制御(&B)", "歩行リセット(&R)"};
}  // namespace menu

// Buttons of the main view's control box.
inline constexpr int kStopButton = 102, kPlayButton = 104;

// The user clicks a button of the view's control box. False (and a test
// failure) when the view has no control box.
inline bool PressControlButton(RobotPersWin* view, int button) {
  TDialog* box = view ? view->CtlDlg.GetRaw() : nullptr;
  HWND item = box && box->IsWindow() ? box->GetDlgItem(button) : nullptr;
  if (!item) {
    ADD_FAILURE() << "the view has no control box with button " << button;
    return false;
  }
  robottest::ClickWindow(item);
  return true;
}

// Frames of the view after the user pressed its play button, a timer tick
// each; then the user presses Stop.
inline void PlayFrames(RobotPersWin* view, int frames) {
  PressControlButton(view, kPlayButton);
  for (int i = 0; i < frames; ++i) {
    view->SendMessage(WM_TIMER, view->TimerId);
    view->UpdateWindow();
  }
  PressControlButton(view, kStopButton);
}

// The enabler's answer for one command of the client.
struct Item {
  bool handled = false;
  bool enabled = true;
  int check = 0;
};

inline Item Enabler(robotMDIClient& client, UINT id) {
  TCommandEnabler ce(id, client.HWindow);
  Item item;
  item.handled = client.HandleEnabler(ce);
  if (ce.Enabled) item.enabled = *ce.Enabled;
  if (ce.Check) item.check = *ce.Check;
  return item;
}

class AppTest : public ::testing::Test {
 protected:
  // Settings of the test run, written to "Duror.ini" before start-up.
  virtual void Configure(SettingsRecord& s) {
    s.ActOpenGL = 0;
    s.StartDlgCount = 0;
    s.CTL3DMSG = 0;
    s.WinGUse = 0;
  }

  void SetUp() override {
    SettingsRecord& s = GetSettings();
    SetDefaultSettings(s);
    Configure(s);
    ASSERT_EQ(SaveInit(s, "Duror.ini"), 0);
    ResetFileNameList(GetFileNameList());
    ASSERT_EQ(SaveFileNameList(GetFileNameList(), s.InitFilesFile), 0);
    ASSERT_TRUE(SaveCastWin());
    app = std::make_unique<robotApp>();
    app->InitInstance();
    client = app->mdiClient.GetRaw();
    ASSERT_NE(client, nullptr);
    Pump();
  }

  void TearDown() override {
    if (app) {
      if (TFrameWindow* frame = app->GetMainWindow(); frame && frame->IsWindow()) frame->SendMessage(WM_CLOSE);
      Pump();
      app.reset();
    }
    owl::DeleteCondemned();
  }

  // The user quits (unless the test had the user quit already), `meanwhile`
  // happens to the folder, and the program starts again in it.
  void Restart(const std::function<void()>& meanwhile = {}) {
    if (TFrameWindow* frame = app->GetMainWindow(); frame && frame->IsWindow()) frame->SendMessage(WM_CLOSE);
    Pump();
    app.reset();
    owl::DeleteCondemned();
    if (meanwhile) meanwhile();
    app = std::make_unique<robotApp>();
    app->InitInstance();
    client = app->mdiClient.GetRaw();
    ASSERT_NE(client, nullptr);
    Pump();
  }

  // Opens the main view with the robot of slot 1.
  BipedRobot* OpenMainView() {
    client->CmOpenPersWin();
    Pump();
    return client->FocusRobot();
  }

  std::unique_ptr<robotApp> app;
  robotMDIClient* client = nullptr;
};

// The frame shown and active, as the user meets it; file boxes answer
// fileAnswer (nothing: Cancel).
class ShownFrameTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ShowFrame();
    platform::SetFileAnswerer([this](const platform::FileRequest&) { return fileAnswer; });
  }
  void TearDown() override {
    platform::SetFileAnswerer(nullptr);
    AppTest::TearDown();
  }

  // The user quits, `meanwhile` happens, and the program starts again with
  // its frame shown and active.
  void Restart(const std::function<void()>& meanwhile = {}) {
    AppTest::Restart(meanwhile);
    ShowFrame();
  }
  void ShowFrame() {
    frame = app->GetMainWindow();
    frame->ShowWindow(SW_SHOWNORMAL);
    robottest::ActivateAndFocus(frame->HWindow);
  }

  // A menu item chosen with the mouse, and what it posted delivered.
  bool Choose(const std::vector<std::string>& path) {
    const bool chosen = robottest::ChooseMenuItem(frame->HWindow, path);
    Pump();
    return chosen;
  }

  // Opens the main view from the Simulation menu; its robot.
  BipedRobot* OpenMainView() {
    EXPECT_TRUE(Choose(menu::kMainView));
    return client->FocusRobot();
  }

  TFrameWindow* frame = nullptr;
  std::optional<std::string> fileAnswer;
};

// The frame shown, with walk command files in use (UseWalkComFile 1); modal
// scripts a test left unanswered go with it.
class WalkCommandFrameTest : public ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
  }
  void TearDown() override {
    owl::ClearModalScripts();
    ShownFrameTest::TearDown();
  }

  // The walk command editor opened from the File menu on a file of the text;
  // null when it did not open.
  dbgEditFile* OpenWalkCommandEditor(const std::string& name, const std::string& text) {
    robottest::WriteFile(name, text);
    fileAnswer = name;
    Choose(menu::kEditWalkCommand);
    return client->PtEditWalkCmWin.Valid() ? client->PtEditWalkCmWin.GetRaw() : nullptr;
  }
};

}  // namespace apptest
