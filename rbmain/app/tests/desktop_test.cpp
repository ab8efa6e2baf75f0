// The program as a desktop user meets it: the shown frame driven by mouse
// clicks and keys. Modal dialogs open, take input, act and close (a watchdog
// fails a test whose dialog takes no input instead of letting it hang);
// menu commands pass a focused tool dialog; Exit quits at the first try.
#include <QStatusBar>
#include <optional>
#include <string>
#include <vector>

#include "dorvin/editfile.h"
#include "dorvin/resetwalk.h"
#include "idlg/rwmsg.h"
#include "platform/owl/commdlg.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/printer.h"
#include "platform/owl/scene.h"
#include "platform/owl/widgets.h"
#include "platform/testing/uidriver.h"
#include "platform/window/keys.h"
#include "platform/window/placement.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/tests/wholescreen.h"

namespace {

using namespace apptest::menu;

using apptest::AppTest;
using apptest::Pump;

constexpr int kNoReport = 0x80;
constexpr int kReportAsBox = 0x200;
constexpr int kReplay = 0x4;

const char* const kCommands =
    "Bipd command file\n"
    "WALKSTARTMARK\n"
    "ORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800\n"
    "ORD_STOP\t1\t100\t0.0625\t0\n";

class Desktop : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
    // The walk-end report stays as long as the settings allow: the test
    // that wants its time over fires its timer.
    s.ResetDlgTime = 32767;
  }
  void TearDown() override {
    owl::ClearModalScripts();
    ShownFrameTest::TearDown();
  }

  // Opens the walk-command editor on a file of the text.
  dbgEditFile* OpenEditor(const std::string& text) {
    robottest::WriteFile("walk.wcm", text);
    fileAnswer = "walk.wcm";
    client->CmEditWalkCommand();
    Pump();
    return client->PtEditWalkCmWin.Valid() ? client->PtEditWalkCmWin.GetRaw() : nullptr;
  }

  // The dialogs of a window whose caption holds the text.
  static std::vector<TWindow*> DialogsNamed(TWindow& owner, const std::string& part) {
    std::vector<TWindow*> found;
    for (TWindow* c : owner.Children())
      if (dynamic_cast<TDialog*>(c) && c->IsWindow() && c->GetWindowTextString().find(part) != std::string::npos)
        found.push_back(c);
    return found;
  }

};


TEST_F(Desktop, MenuItemsRunTheirCommandsPastAFocusedToolDialog) {
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(view && view->CtlDlg.Valid());
  TDialog* box = view->CtlDlg.GetRaw();
  robottest::ActivateAndFocus(box->HWindow);
  HWND focus = ::GetFocus();
  ASSERT_TRUE(focus == box->HWindow || ::GetParent(focus) == box->HWindow);

  // Item 1 shares its id with OK, item 2 with Cancel.
  int colourAsked = 0;
  platform::SetColorAnswerer([&](platform::ColorRequest&) -> std::optional<COLORREF> {
    ++colourAsked;
    return std::nullopt;
  });
  ASSERT_TRUE(Choose({"ｺﾝﾄﾛｰﾙ(&C)", "色(&L)", "シート(&S)"}));
  platform::SetColorAnswerer(nullptr);
  EXPECT_EQ(colourAsked, 1);
  EXPECT_TRUE(view->CtlDlg.Valid() && box->IsWindow());

  robottest::ActivateAndFocus(box->HWindow);
  ASSERT_TRUE(Choose({"歩行制御(&B)", "重心速度係数行列"}));
  EXPECT_EQ(DialogsNamed(*view, "Mass Velosity Cfc").size(), 1u);
  EXPECT_TRUE(view->CtlDlg.Valid() && box->IsWindow());
}

// The mouse resting on a menu item shows its hint in the status bar (the
// window-manager tests move the X pointer itself).
TEST_F(Desktop, TheStatusBarShowsTheHintOfTheItemTheMouseRestsOn) {
  ASSERT_TRUE(Choose({kFile, "新規作成(&N)"}));  // a text window: the print items are enabled
  TStatusBar* status = app->StatusBar.GetRaw();
  ASSERT_TRUE(status);
  auto* bar = qobject_cast<QStatusBar*>(owl::WidgetOf(status->HWindow));
  ASSERT_TRUE(bar);
  const struct {
    const char* item;
    const char* hint;
  } cases[] = {{"印刷(&P)...", "この文書を印刷します"},
               {"印刷の設定(&R)...", "この文書に対する印刷属性を指定します"},
               {"印刷プレビュー(&V)...", "書き込み禁止状態で，ページ全体を表示します"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(robottest::PointAtMenuItem(frame->HWindow, {kFile, c.item}));
    EXPECT_EQ(bar->currentMessage().toStdString(), c.hint);
    robottest::CloseMenus();
    Pump();
  }
}

// The user drags the main view by its title bar: its control box follows,
// below it, left edges aligned (beside it, tops aligned, on a screen too
// short for that).
TEST_F(Desktop, TheControlBoxFollowsTheMainViewDraggedByItsTitleBar) {
  ASSERT_TRUE(app->lw.Valid());
  robottest::CloseByTitleBar(app->lw.GetRaw()->HWindow);  // the splash, which stays while StartDlgCount is 0
  Pump();
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(view->CtlDlg.Valid());
  TDialog* box = view->CtlDlg.GetRaw();
  const TRect before = view->GetWindowRect();
  robottest::DragChildByTitleBar(view->HWindow, POINT{60, 20});
  Pump();
  const TRect v = view->GetWindowRect(), b = box->GetWindowRect();
  ASSERT_EQ(v.TopLeft(), before.TopLeft().OffsetBy(60, 20)) << "the view was dragged";
  const QRect work = owl::WidgetOf(box->HWindow)->screen()->availableGeometry();
  if (v.bottom + b.Height() <= work.bottom() + 1) {
    EXPECT_EQ(b.TopLeft(), TPoint(v.left, v.bottom));
  } else {
    EXPECT_EQ(b.TopLeft(), TPoint(v.right, v.top));
  }
}

// The cockpit opens below its view, right edges aligned, where that place
// is free (here the control box, which the view keeps there, is closed);
// its caption, which names the robot, leaves it so.
TEST_F(Desktop, TheCockpitOpensBelowItsViewRightEdgesAligned) {
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(Choose({"ｺﾝﾄﾛｰﾙ(&C)", "シミュレーション制御(&C)"}));
  ASSERT_FALSE(view->CtlDlg.Valid()) << "the control box is closed";
  ASSERT_TRUE(Choose({"歩行制御(&B)", "進行方向を制御(&D)"}));
  const std::vector<TWindow*> cockpits = DialogsNamed(*view, "Duror CockPit [1]");
  ASSERT_EQ(cockpits.size(), 1u);
  const TRect v = view->GetWindowRect(), c = cockpits[0]->GetWindowRect();
  ASSERT_LE(c.bottom, FreeArea(view->HWindow).bottom) << "the screen has room below the view";
  EXPECT_EQ(c.right, v.right);
  EXPECT_EQ(c.top, v.bottom);
}

TEST_F(Desktop, TheKneeItemOpensTheKneeMatrixNotTheLookVector) {
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(Choose({"ｵﾌﾟｼｮﾝ(&O)", "モニタ(&M)", "ジョイント座標系", "Left Joint2 (Knee)"}));
  EXPECT_FALSE(view->Plvdialog.Valid());
  EXPECT_EQ(DialogsNamed(*view, "Left Joint2 Matrix").size(), 1u);
  EXPECT_TRUE(DialogsNamed(*view, "Look Vector").empty());
}

TEST_F(Desktop, ExitQuitsAtTheFirstTryWithWindowsOpen) {
  ASSERT_TRUE(OpenMainView());
  ASSERT_TRUE(client->PersView()->CtlDlg.Valid());
  dbgEditFile* editor = OpenEditor(kCommands);
  ASSERT_TRUE(editor);
  robottest::ActivateAndFocus(editor->HWindow);
  robottest::TypeText(editor->HWindow, "ORD_RESET");
  ASSERT_TRUE(editor->IsModified());
  robottest::Boxes().Push(IDNO);  // the changed text is not saved
  ASSERT_TRUE(Choose({kFile, "終了(&X)"}));
  Pump();
  EXPECT_FALSE(frame->IsWindow());
  EXPECT_TRUE(app->QuitRequested());
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].style & 0xF, static_cast<UINT>(MB_YESNOCANCEL));
}

TEST_F(Desktop, LoadingAWalkCommandFileWhileTheViewPlaysStartsTheReplay) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(apptest::PressControlButton(view, apptest::kPlayButton));
  ASSERT_NE(view->PlayTimer.GetMode(), 0u);
  robottest::WriteFile("walk.wcm", kCommands);
  fileAnswer = "walk.wcm";
  ASSERT_TRUE(Choose({kFile, "歩行制御コマンド(&C)", "歩行制御コマンド読み込み(&P)"}));
  // No timer box, and the view plays on with the replay.
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_FALSE(app->QuitRequested());
  EXPECT_TRUE(client->Flag.Test(kReplay));
  EXPECT_TRUE(robot->Mode & RULE_COMMANDFILE);
  EXPECT_NE(view->PlayTimer.GetMode(), 0u);
  EXPECT_EQ(view->GetHoldNo(), 0);
}

TEST_F(Desktop, LoadingAWalkCommandFileWithTheViewClosedOpensTheViewFirst) {
  robottest::WriteFile("walk.wcm", kCommands);
  fileAnswer = "walk.wcm";
  ASSERT_FALSE(client->PersView());
  ASSERT_TRUE(Choose({kFile, "歩行制御コマンド(&C)", "歩行制御コマンド読み込み(&P)"}));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty()) << robottest::Boxes().Boxes()[0].text;
  ASSERT_TRUE(client->PersView());
  BipedRobot* robot = client->FocusRobot();
  ASSERT_TRUE(robot);
  EXPECT_TRUE(client->Flag.Test(kReplay));
  EXPECT_TRUE(robot->Mode & RULE_COMMANDFILE);
}

TEST_F(Desktop, TheWalkEndReportTakesClicksOrClosesItselfAfterItsTime) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  struct Case {
    const char* name;
    int button;  // 0: the user does nothing until the report's time is over
    bool noMoreReports;
  } cases[] = {{"OK", IDOK, false}, {"do not show again", IDCANCEL, true}, {"its time", 0, false}};
  for (const Case& c : cases) {
    client->Flag.Clear(kNoReport | kReportAsBox);
    robottest::Watchdog dog([] { owl::EndAllModalLoops(IDCANCEL); });
    bool enabled = false;
    owl::PushModalScript([&](TWindow& w) {
      enabled = robottest::TakesInput(w.GetDlgItem(IDOK));
      if (c.button) robottest::ClickWindow(w.GetDlgItem(c.button));
      else EXPECT_TRUE(platform::FireTimer(w.HWindow, ResetWalkDlg::CloseTimerId)) << "the report has no timer";
    });
    client->RobotReset(robot);
    EXPECT_FALSE(dog.Fired()) << c.name;
    EXPECT_TRUE(enabled) << c.name;
    EXPECT_EQ(client->Flag.Test(kNoReport) != 0, c.noMoreReports) << c.name;
    EXPECT_EQ(owl::ModalLoopDepth(), 0) << c.name;
  }
}

TEST_F(Desktop, FindAndReplaceInATextWindowTakeTypingKeysAndClicks) {
  dbgEditFile* editor = OpenEditor(kCommands);
  ASSERT_TRUE(editor);
  robottest::Watchdog dog([] { owl::EndAllModalLoops(IDCANCEL); });
  owl::PushModalScript([](TWindow& box) {
    HWND field = box.GetDlgItem(1152);
    ASSERT_TRUE(field);
    robottest::ClickWindow(field);
    robottest::TypeText(field, "ORD_STOP");
    robottest::PressKey(field, VK_RETURN);
  });
  ASSERT_TRUE(Choose({kFile, "検索(&F)", "文字列の検索(&F)..."}));
  int start = 0, end = 0;
  editor->GetSelection(start, end);
  EXPECT_EQ(std::string(kCommands).substr(start, end - start), "ORD_STOP");

  owl::PushModalScript([](TWindow& box) { robottest::PressKey(box.HWindow, VK_ESCAPE); });
  editor->SetSelection(0, 0);
  ASSERT_TRUE(Choose({kFile, "検索(&F)", "文字列の検索(&F)..."}));
  editor->GetSelection(start, end);
  EXPECT_EQ(end, 0);

  // Replace: both fields typed, then its "replace all" button clicked.
  owl::PushModalScript([](TWindow& box) {
    for (auto [id, text] : {std::pair{1152, "ORD_STOP"}, std::pair{1153, "ORD_RESET"}}) {
      HWND field = box.GetDlgItem(id);
      ASSERT_TRUE(field);
      robottest::ClickWindow(field);
      robottest::PressKey(field, 'A', false, true);  // the last search's text goes
      robottest::TypeText(field, text);
    }
    robottest::ClickWindow(box.GetDlgItem(1024));
  });
  ASSERT_TRUE(Choose({kFile, "検索(&F)", "文字列の置換(&R)..."}));
  EXPECT_NE(editor->GetText().find("ORD_RESET\t1\t100"), std::string::npos);
  EXPECT_EQ(editor->GetText().find("ORD_STOP"), std::string::npos);
  EXPECT_TRUE(editor->IsModified());
  robottest::Boxes().Push(IDNO);  // the close at the end asks about the change
  EXPECT_FALSE(dog.Fired());
  EXPECT_EQ(owl::PendingModalScripts(), 0u);
}

TEST_F(Desktop, ThePrintPreviewPagesAndPrintsByItsButtons) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "ORD_STOP\t" + std::to_string(i) + "\t100\t0.0625\t0\n";
  dbgEditFile* editor = OpenEditor(text);
  ASSERT_TRUE(editor);
  app->Printer.Set(new TPrinter(app.get()), 0);
  const std::string pdf = robottest::TempDir() + "/preview.pdf";
  app->Printer.GetRaw()->GetSetup().SetPdfOutput(pdf.c_str());
  int printed = 0;
  owl::SetPrintAnswerer([&](TPrintDialog::TData&, bool setup) {
    if (!setup) ++printed;
    return true;
  });
  robottest::Watchdog dog([] { owl::EndAllModalLoops(IDCANCEL); });
  int pageBefore = 0, pageAfter = 0;
  owl::PushModalScript([&](TWindow& w) {
    auto* preview = dynamic_cast<PreviewWindow*>(&w);
    ASSERT_TRUE(preview);
    Pump();  // the first paint counts the pages
    HWND bar = preview->Bar()->HWindow;
    ASSERT_EQ(robottest::BarButtonCount(bar), 5u);  // previous, next, one page, two pages, print
    pageBefore = preview->FirstPage()->GetPageNumber();
    robottest::ClickBarButton(bar, 1);
    pageAfter = preview->FirstPage()->GetPageNumber();
    robottest::ClickBarButton(bar, 4);
    robottest::CloseByTitleBar(preview->HWindow);
  });
  ASSERT_TRUE(Choose({kFile, "印刷プレビュー(&V)..."}));
  owl::SetPrintAnswerer(nullptr);
  EXPECT_FALSE(dog.Fired());
  EXPECT_EQ(pageBefore, 1);
  EXPECT_EQ(pageAfter, 2);
  EXPECT_EQ(printed, 1);
  EXPECT_FALSE(robottest::ReadFile(pdf).empty());
  EXPECT_EQ(owl::ModalLoopDepth(), 0);
}

}  // namespace

namespace {

// Two screens side by side (the suite runs with the offscreen platform's
// screens from tests/data/twoscreens.json, given by the CTest tests
// robotapp.twoscreens.*; skipped on any other desktop), the frame maximised
// on the right one.
class TwoScreens : public apptest::AppTest {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.MainWinX = 1100;
    s.MainWinY = 60;
    s.MainWinW = 900;
    s.MainWinH = 700;
    s.MainWinMAX = 1;
  }
  void SetUp() override {
    const QList<QScreen*> screens = QWidget().screen()->virtualSiblings();
    if (screens.size() != 2 || screens[1]->geometry().left() != 1024)
      GTEST_SKIP() << "needs the desktop of two screens side by side";
    AppTest::SetUp();
    frame = app->GetMainWindow();
    QWidget* top = wholescreen::WholeScreen::Top(frame);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->screen()->geometry().left(), 1024) << "the frame on the right screen";
    robottest::ActivateAndFocus(frame->HWindow);
  }
  TFrameWindow* frame = nullptr;
};

// The whole walk of the user, every control box and dialog on the frame's
// screen (the splash too, which shows before the frame's place is known);
// and the about box centred on it.
TEST_F(TwoScreens, WhatTheProgramPlacesStaysOnTheScreenOfTheFrame) {
  const wholescreen::Eyes eyes{[](QWidget* w) { return platform::FrameGeometry(w); },
                               [](QWidget* w) { return w->screen()->availableGeometry(); },
                               [] { apptest::Pump(); }};
  wholescreen::WholeScreen screen(eyes, *app);
  auto choose = [this](const std::vector<std::string>& path) {
    const bool chosen = robottest::ChooseMenuItem(frame->HWindow, path);
    apptest::Pump();
    return chosen;
  };
  wholescreen::WalkTheScreen(screen, *app, choose);

  const std::vector<QWidget*> before = robottest::ShownWindows();
  ASSERT_TRUE(choose({"?(&H)", "\"BRELVANO\" について(&A)..."}));
  const QRect right = wholescreen::WholeScreen::Top(frame)->screen()->geometry();
  bool seen = false;
  for (QWidget* w : robottest::ShownWindows()) {
    if (std::find(before.begin(), before.end(), w) != before.end()) continue;
    seen = true;
    const QRect about = platform::FrameGeometry(w);
    EXPECT_LE(std::abs(about.center().x() - right.center().x()), 1) << wholescreen::Text(about);
    EXPECT_LE(std::abs(about.center().y() - right.center().y()), 1) << wholescreen::Text(about);
  }
  EXPECT_TRUE(seen) << "no about box";
}

}  // namespace
