// What a newcomer does first: open every view from the menu, play the main
// view, and find nothing in the logs but the records written on purpose;
// switch the menus to English.
#include <QCoreApplication>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "idlg/rwmsg.h"
#include "platform/owl/language.h"
#include "platform/owl/widgets.h"
#include "platform/testing/uidriver.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/view/stereo.h"
#include "rbmain/view/subview.h"
#include "win3d/display.h"

namespace firststeps {

using apptest::AppTest;
using apptest::Pump;

// The failed-check records ("DBG", file, line, text) of every record and log
// file in the working folder, as "file text" pairs.
std::vector<std::string> FailedChecks() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("DBG\t", 0) != 0) continue;
      // DBG \t File = f \t Line = n \t text \t Opt = ...
      std::vector<std::string> fields;
      std::stringstream cut(line);
      for (std::string f; std::getline(cut, f, '\t');) fields.push_back(f);
      const std::string file = fields.size() > 1 ? fields[1].substr(std::string("File = ").size()) : "";
      const std::string text = fields.size() > 3 ? fields[3] : "";
      found.push_back(file + " " + text);
    }
  }
  return found;
}

// The share of the middle of the window's client area (where the view looks
// at the robot) that stands out from the background, the colour most of the
// area has: much brighter or much darker.
double DrawnInTheMiddle(HWND hwnd) {
  auto light = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
  RECT r{};
  GetClientRect(hwnd, &r);
  HDC dc = GetDC(hwnd);
  std::map<COLORREF, long> count;
  for (int y = r.bottom / 3; y < r.bottom * 2 / 3; ++y)
    for (int x = r.right / 3; x < r.right * 2 / 3; ++x) ++count[GetPixel(dc, x, y) & 0xFFFFFF];
  ReleaseDC(hwnd, dc);
  COLORREF background = 0;
  long most = 0, all = 0, drawn = 0;
  for (const auto& [colour, n] : count) {
    all += n;
    if (n > most) most = n, background = colour;
  }
  for (const auto& [colour, n] : count)
    if (std::abs(light(colour) - light(background)) > 240) drawn += n;
  return all ? static_cast<double>(drawn) / all : 0.0;
}

// Views draw with OpenGL or with GDI, as the setting ActOpenGL chooses.
class EveryView : public AppTest, public ::testing::WithParamInterface<int> {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.ActOpenGL = GetParam();
  }
  void Command(UINT id) {
    app->GetMainWindow()->SendMessage(WM_COMMAND, id, 0);
    Pump();
  }
};

TEST_P(EveryView, OpensFromTheMenuAndLeavesOnlyDeliberateRecordsInTheLogs) {
  if (GetParam() && !client->Option.Test(CLOPT_OGLREADY)) GTEST_SKIP() << "no OpenGL on this machine";
  Command(24335);  // Simulation > perspective view
  RobotPersWin* main = client->PersView();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->Dsp.Valid());
  EXPECT_EQ(main->Dsp.GetRaw()->IsOpenGL(), GetParam() != 0);
  for (UINT id : {24341u, 24336u, 24342u, 24343u}) Command(id);  // side, top, front, stereo
  std::vector<PersWin*> views{main, client->PtSideWin.GetRaw(), client->PtHorizWin.GetRaw(),
                              client->PtFrontWin.GetRaw(), client->PtSubPersWin.GetRaw()};
  for (PersWin* v : views) {
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->Dsp.Valid());
    EXPECT_TRUE(v->Dsp.GetRaw()->IsDrawable(v->HWindow)) << "each display is set up";
  }
  ASSERT_TRUE(apptest::PressControlButton(main, apptest::kPlayButton));
  for (int frame = 0; frame < 20; ++frame) {
    main->SendMessage(WM_TIMER, main->TimerId);
    main->UpdateWindow();
    Pump(1);
  }
  EXPECT_GT(DrawnInTheMiddle(main->HWindow), 0.03) << "the robot shows in the middle of the main view";
  app->GetMainWindow()->SendMessage(WM_CLOSE);
  Pump();

  for (const std::string& record : FailedChecks())
    EXPECT_EQ(record, "win3d\\sheet Destroy()") << "only the ground sheet's record is written on purpose";
}

// The splash shows its texts whole and its gauge sits below it, never over
// its last line.
TEST_F(AppTest, TheSplashShowsItsTextsAboveItsGauge) {
  TDialog* splash = app->lw.GetRaw();
  MatorDialog* gauge = app->__init_dlg.GetRaw();
  ASSERT_TRUE(splash && gauge) << "the splash stays while StartDlgCount is 0";
  const TRect s = splash->GetWindowRect();
  for (int id : {138, 24408, 24409}) {
    RECT c{};
    ASSERT_TRUE(::GetWindowRect(splash->GetDlgItem(id), &c));
    EXPECT_TRUE(c.left >= s.left && c.right <= s.right && c.top >= s.top && c.bottom <= s.bottom) << id;
  }
  const TRect g = gauge->GetWindowRect();
  EXPECT_EQ(g.left, s.left);
  EXPECT_GE(g.top, s.bottom);
  RECT marks{};
  ASSERT_TRUE(::GetWindowRect(gauge->GetDlgItem(IDC_INITDATA), &marks));
  EXPECT_TRUE(marks.left >= g.left && marks.right <= g.right && marks.bottom <= g.bottom);
}

// The view opens paused; the control box's Play button runs it and its
// accelerate button speeds the robot's drive up.
TEST_F(AppTest, TheMainViewOpensPausedAndItsControlBoxPlaysAndAccelerates) {
  app->GetMainWindow()->SendMessage(WM_COMMAND, 24335, 0);
  Pump();
  RobotPersWin* view = client->PersView();
  BipedRobot* robot = client->FocusRobot();
  ASSERT_TRUE(view && robot);
  TDialog* box = view->CtlDlg.GetRaw();
  ASSERT_NE(box, nullptr) << "the control box opens with the view";
  EXPECT_EQ(view->PlayTimer.GetMode(), 0u) << "paused";
  // The walk's tick count, not its clock: the clock starts again at every
  // step, and the view's own timer may add frames to the ones sent here.
  const int32_t ticks = robot->TraceTick;
  ::SendMessage(box->GetDlgItem(104), BM_CLICK, 0, 0);  // ＞, Play
  EXPECT_NE(view->PlayTimer.GetMode(), 0u);
  for (int frame = 0; frame < 10; ++frame) {
    view->SendMessage(WM_TIMER, view->TimerId);
    view->UpdateWindow();
    Pump(1);
  }
  EXPECT_GE(robot->TraceTick - ticks, 10) << "the walk runs";
  const double drive = robot->Direction.x;
  ::SendMessage(box->GetDlgItem(90), BM_CLICK, 0, 0);  // ▲
  EXPECT_GT(robot->Direction.x, drive);
}

// Help > "Us Menu" switches to English; the toolkit's own boxes follow.
TEST_F(AppTest, TheToolkitsBoxesSpeakTheMenusLanguage) {
  EXPECT_EQ(owl::ToolkitLanguage(), "ja") << "the Qt translations package (qt6-translations-l10n) is missing";
  TFrameWindow* frame = app->GetMainWindow();
  frame->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
  EXPECT_EQ(owl::ToolkitLanguage(), "");
  frame->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
  EXPECT_EQ(owl::ToolkitLanguage(), "ja");
}

// The menus a switch replaces are released: over many switches, chosen from
// the menu itself or sent as its command, no old menu stays alive.
TEST_F(AppTest, SwitchingTheMenusLanguageKeepsNoOldMenus) {
  TFrameWindow* frame = app->GetMainWindow();
  auto liveMenus = [frame] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return owl::WidgetOf(frame->HWindow)->findChildren<QMenu*>().size();
  };
  const int before = liveMenus();
  ASSERT_GT(before, 0);
  robottest::ActivateAndFocus(frame->HWindow);
  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"?(&H)", "&Us Menu"}));
  Pump();
  EXPECT_EQ(robotApp::EnglishMenu(), 1);
  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"&?", "&Jp Menu"}));
  Pump();
  EXPECT_EQ(robotApp::EnglishMenu(), 0);
  for (int i = 0; i < 50; ++i) frame->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
  EXPECT_EQ(robotApp::EnglishMenu(), 0);
  EXPECT_EQ(liveMenus(), before);
}

INSTANTIATE_TEST_SUITE_P(Drawing, EveryView, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace firststeps
