// The program under a real window manager, where windows get title bars,
// stack and meet the screen's edges: the splash and its gauge, dialogs the
// program places, control boxes after Tile and Cascade, and the modal
// windows above the always-on-top ones. Positions and stacking are read from
// the X server, as the user sees them.
#include <sys/stat.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dorvin/editfile.h"
#include "idlg/dlgpos.h"
#include "platform/owl/commdlg.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/printer.h"
#include "platform/owl/scene.h"
#include "platform/owl/widgets.h"
#include "platform/testing/uidriver.h"
#include "platform/testing/wm.h"
#include "platform/window/placement.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/wmtests/wmkit.h"
#include "rbmain/view/subview.h"

namespace {

using apptest::Pump;
using wmtest::Desktop;
using wmtest::OnFreeArea;
using wmtest::Text;
using wmtest::TopOf;

// A walk command file open in its editor, and a printer that prints into a
// PDF file: what File > Print Preview shows.
void ReadyToPreview(robotApp& app, robotMDIClient& client) {
  robottest::WriteFile("walk.wcm", "Bipd command file\nWALKSTARTMARK\nORD_STOP\t1\t100\t0.0625\t0\n");
  platform::SetFileAnswerer([](const platform::FileRequest&) { return std::optional<std::string>("walk.wcm"); });
  client.CmEditWalkCommand();
  Pump();
  platform::SetFileAnswerer(nullptr);
  ASSERT_TRUE(client.PtEditWalkCmWin.Valid());
  app.Printer.Set(new TPrinter(&app), 0);
  app.Printer.GetRaw()->GetSetup().SetPdfOutput((robottest::TempDir() + "/print.pdf").c_str());
}

TEST_F(Desktop, TheGaugeSitsUnderTheSplashWithoutCoveringIt) {
  QWidget* splash = TopOf(app->lw.GetRaw());
  QWidget* gauge = TopOf(app->__init_dlg.GetRaw());
  ASSERT_TRUE(splash && gauge);
  ASSERT_TRUE(robottest::WaitShown(splash));
  ASSERT_TRUE(robottest::WaitShown(gauge));
  const QRect s = robottest::FrameOnScreen(splash), g = robottest::FrameOnScreen(gauge);
  EXPECT_EQ(g.left(), s.left()) << Text(s) << " " << Text(g);
  EXPECT_EQ(g.top(), s.bottom() + 1) << Text(s) << " " << Text(g);
}

// The frame keeps its place and size in the settings at exit; the next start
// shows it as the user left it, maximised or at its normal place and size,
// however often the program starts. Un-maximised, it goes back to the normal
// place and size it had. The cases follow one another, the first from the
// default start (maximised).
TEST_F(Desktop, TheMainFrameReopensAsTheUserLeftIt) {
  QWidget* top = TopOf(frame);
  auto restart = [&](const std::function<void(SettingsRecord&)>& change) {
    Restart([&change] {
      if (!change) return;
      change(GetSettings());
      ASSERT_EQ(SaveInit(GetSettings(), "Duror.ini"), 0);
    });
    frame = app->GetMainWindow();
    top = TopOf(frame);
    ASSERT_TRUE(robottest::WaitShown(top));
  };
  struct Case {
    const char* left;
    std::function<void(SettingsRecord&)> settings;  // the user's own, for the next start
    std::optional<QRect> drag;                      // the user drags the normal frame
    bool maximize;                                  // and maximises it at the end
  };
  const Case cases[] = {
      {"resized by the window manager", nullptr, QRect(80, 60, 800, 600), false},
      {"resized, then maximised", nullptr, QRect(40, 30, 700, 500), true},
      {"neither maximised nor resized",
       [](SettingsRecord& s) {
         s.MainWinX = 60;
         s.MainWinY = 50;
         s.MainWinW = 600;
         s.MainWinH = 400;
         s.MainWinMAX = 0;
       },
       std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    if (c.settings) {
      ASSERT_NO_FATAL_FAILURE(restart(c.settings));
    }
    if (top->isMaximized()) {
      ASSERT_TRUE(robottest::MaximizeByTitleBar(top, false));
    }
    if (c.drag) {
      ASSERT_TRUE(robottest::DragFrameTo(top, *c.drag));
    }
    const QRect normal = robottest::FrameOnScreen(top);
    if (c.settings) {
      EXPECT_EQ(normal.topLeft(), QPoint(60, 50)) << "where the settings place it";
    }
    if (c.maximize) {
      ASSERT_TRUE(robottest::MaximizeByTitleBar(top, true));
    }
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      ASSERT_NO_FATAL_FAILURE(restart({}));
      const QRect shown = robottest::FrameOnScreen(top);
      if (c.maximize)
        EXPECT_TRUE(top->isMaximized() && shown == robottest::FreeArea()) << Text(shown);
      else
        EXPECT_EQ(Text(shown), Text(normal));
    }
    if (c.maximize) {
      ASSERT_TRUE(robottest::MaximizeByTitleBar(top, false));
      // The window manager may move the frame back before it sizes it.
      robottest::Eventually([&] { return robottest::FrameOnScreen(top) == normal; });
      EXPECT_EQ(Text(robottest::FrameOnScreen(top)), Text(normal)) << "un-maximised";
    }
  }
}

// The user moves the frame, and the program places a window before it has
// heard of the move (a busy machine): the placement takes the frame, its
// bars and its client area where the window system shows them now.
TEST_F(Desktop, PlacementTakesTheFrameWhereTheScreenShowsItNow) {
  QWidget* top = TopOf(frame);
  if (top->isMaximized()) {
    ASSERT_TRUE(robottest::MaximizeByTitleBar(top, false));
  }
  ASSERT_TRUE(robottest::DragFrameTo(top, QRect(20, 20, 800, 600)));
  const place::Scene known = owl::GatherScene();
  ASSERT_EQ(known.frame, wholescreen::ToTRect(robottest::FrameOnScreen(top)));
  const QRect moved(90, 70, 800, 600);
  ASSERT_TRUE(robottest::DragFrameUnheard(top, moved));
  ASSERT_NE(wholescreen::ToTRect(platform::FrameGeometry(top)), wholescreen::ToTRect(moved))
      << "the program has heard of the move already";
  const place::Scene now = owl::GatherScene();
  EXPECT_EQ(now.frame, wholescreen::ToTRect(moved));
  EXPECT_EQ(now.bars, known.bars.OffsetBy(70, 50));
  EXPECT_EQ(now.client, known.client.OffsetBy(70, 50));
}

// The cascade on a screen of its own (the control box closed): one dialog
// under another from the cascade's corner, below the frame's bars, and a
// new column once a column is full; every dialog whole on the free area,
// over no other while there is room (WholeScreen).
TEST_F(Desktop, DialogsPlacedOneUnderAnotherShowWholeOnTheFreeArea) {
  ASSERT_TRUE(client->FireTimerId(SPLASH_TIMER)) << "the splash's time is up";
  Pump();
  ASSERT_TRUE(OpenMainView());
  ASSERT_TRUE(Choose({"ｺﾝﾄﾛｰﾙ(&C)", "シミュレーション制御(&C)"}));
  ASSERT_FALSE(client->PersView()->CtlDlg.Valid()) << "the control box is closed";
  GetDlgCascade().DlgPosX = 400;
  GetDlgCascade().DlgPosY = 40;
  // The link frames' matrices: enough of them to fill a column, pass the
  // screen's bottom and then its right edge.
  std::vector<std::string> links = {"胴体座標系"};
  for (const char* side : {"Left", "Right"})
    for (const char* link : {"Link1 (Knee)", "Link2 (Center)", "Link3 (Crotch)"})
      links.push_back(std::string(side) + " " + link);
  wholescreen::WholeScreen screen(wmtest::XEyes(), *app);
  std::vector<QRect> frames;
  for (const std::string& link : links) {
    QWidget* dialog = ChooseAndFind({"ｵﾌﾟｼｮﾝ(&O)", "モニタ(&M)", "リンク座標系", link});
    ASSERT_TRUE(dialog) << link;
    EXPECT_TRUE(screen.Clear(link));
    frames.push_back(robottest::FrameOnScreen(dialog));
  }
  auto* mdi = qobject_cast<QMdiArea*>(owl::WidgetOf(client->HWindow));
  ASSERT_TRUE(mdi);
  const int top = mdi->mapToGlobal(QPoint(0, 0)).y();
  // The cascade's corner, moved below the bars, is the first frame's corner.
  EXPECT_EQ(Text(frames[0]), Text(QRect(QPoint(400, top), frames[0].size())));
  bool columnFull = false;
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(links[i]);
    EXPECT_TRUE(OnFreeArea(frames[i]));
    // Not directly under the one before: that one's column was full.
    if (i > 0 && (frames[i].left() != frames[i - 1].left() || frames[i].top() != frames[i - 1].bottom() + 1))
      columnFull = true;
  }
  EXPECT_TRUE(columnFull) << "no column was full";
}

TEST_F(Desktop, TheControlBoxStaysOnTheFreeAreaAfterTileAndCascade) {
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(view->CtlDlg.Valid());
  QWidget* box = TopOf(view->CtlDlg.GetRaw());
  ASSERT_TRUE(robottest::WaitShown(box));
  const std::string sim = "ｼﾐｭﾚｰｼｮﾝ(&S)", win = "ｳｨﾝﾄﾞｳ(&W)";
  ASSERT_TRUE(Choose({sim, "側方面表示(&S)"}));
  ASSERT_TRUE(Choose({sim, "水平面表示(&H)"}));

  ASSERT_TRUE(Choose({win, "並べて表示(&T)"}));
  ASSERT_TRUE(robottest::WaitShown(box));
  EXPECT_TRUE(OnFreeArea(robottest::FrameOnScreen(box))) << "after Tile";

  ASSERT_TRUE(Choose({win, "重ねて表示(&C)"}));
  ASSERT_TRUE(robottest::WaitShown(box));
  EXPECT_TRUE(OnFreeArea(robottest::FrameOnScreen(box))) << "after Cascade";
  // Every view keeps a picture: the size a new view gets.
  const TSize size = client->ChildClientSize(CW_USEDEFAULT, CW_USEDEFAULT);
  for (TWindow* v : {static_cast<TWindow*>(view), static_cast<TWindow*>(client->PtSideWin.GetRaw()),
                     static_cast<TWindow*>(client->PtHorizWin.GetRaw())}) {
    ASSERT_TRUE(v && v->IsWindow());
    const TSize shown = v->GetClientRect().Size();
    EXPECT_TRUE(shown == size) << v->GetCaption() << ": " << shown.cx << "x" << shown.cy << ", not " << size.cx << "x"
                               << size.cy;
  }
}

TEST_F(Desktop, TheControlBoxesOfThreeRobotsStayClearAfterTileAndCascade) { ControlBoxesStayClear(3); }

// The README's sixth step: the side, top, front and stereo views, one after
// another. Each opens in the client area where the views before it and
// the control box stay in sight: none covers a title bar of another, the
// box's play row or a view's picture while the screen had room for it
// elsewhere (wholescreen.h).
TEST_F(Desktop, TheViewsOpenWhereTheOnesBeforeStayInSight) {
  const std::string sim = "ｼﾐｭﾚｰｼｮﾝ(&S)";
  ASSERT_TRUE(client->FireTimerId(SPLASH_TIMER)) << "the splash's time is up";
  Pump();
  wholescreen::WholeScreen screen(wmtest::XEyes(), *app);
  ASSERT_TRUE(Choose({sim, "パース表示 (開始 &P)"}));
  EXPECT_TRUE(screen.Clear("the main view"));
  auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(client->HWindow));
  ASSERT_TRUE(area);
  for (const char* view : {"側方面表示(&S)", "水平面表示(&H)", "前面表示(&F)", "ステレオ表示(&3)"}) {
    ASSERT_TRUE(Choose({sim, view}));
    EXPECT_TRUE(screen.Clear(view));
    for (QMdiSubWindow* sub : area->subWindowList())
      EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry())) << view << ": " << sub->windowTitle().toStdString();
  }
  EXPECT_EQ(area->subWindowList().size(), 5);
}

// On the 1024x768 screen, the windows the program sizes lie whole on the
// free area: the dialogs whose controls need more room than that (the walk
// equation's matrices, the colour control, the robot factory), whose
// controls then scroll, and the print preview.
TEST_F(Desktop, WindowsTheProgramSizesFitTheScreen) {
  const std::string sim = "ｼﾐｭﾚｰｼｮﾝ(&S)";
  ASSERT_TRUE(Choose({sim, "パース表示 (開始 &P)"}));
  const std::vector<std::vector<std::string>> dialogs = {
      {"歩行制御(&B)", "歩行方程式(&E)"},
      {"ｺﾝﾄﾛｰﾙ(&C)", "色(&L)", "カラーコントロール(&C)"},
      {sim, "ロボットのカスタマイズ(&C)"},
  };
  for (const std::vector<std::string>& path : dialogs) {
    SCOPED_TRACE(path.back());
    QWidget* dialog = ChooseAndFind(path);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(OnFreeArea(robottest::FrameOnScreen(dialog)));
    // Scrolled to its end, the pane shows the last of the controls.
    auto* pane = dialog->findChild<QScrollArea*>();
    ASSERT_TRUE(pane) << "the controls need more room than the screen has: they scroll";
    QList<QWidget*> controls = pane->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(controls.empty());
    auto corner = [](QWidget* c) { return c->geometry().bottom() + c->geometry().right(); };
    QWidget* last = *std::max_element(controls.begin(), controls.end(),
                                      [&](QWidget* a, QWidget* b) { return corner(a) < corner(b); });
    pane->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    pane->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const QRect shown(pane->viewport()->mapToGlobal(QPoint(0, 0)), pane->viewport()->size());
    EXPECT_TRUE(shown.contains(QRect(last->mapToGlobal(QPoint(0, 0)), last->size())));
  }

  ASSERT_NO_FATAL_FAILURE(ReadyToPreview(*app, *client));
  robottest::Watchdog previewDog(robottest::EndModalWindows);
  bool previewSeen = false;
  owl::PushModalScript([&](TWindow& w) {
    auto* preview = dynamic_cast<PreviewWindow*>(&w);
    ASSERT_TRUE(preview);
    QWidget* top = TopOf(preview);
    ASSERT_TRUE(robottest::WaitShown(top));
    previewSeen = true;
    EXPECT_TRUE(OnFreeArea(robottest::FrameOnScreen(top))) << "the print preview";
    robottest::CloseByTitleBar(preview->HWindow);
  });
  ASSERT_TRUE(Choose({"ﾌｧｲﾙ(&F)", "印刷プレビュー(&V)..."}));
  EXPECT_TRUE(previewSeen);
}

// Under the English menus the windows' titles are English, and each window
// is wide enough for the window manager to show its title whole: the file
// box, the about box, the tool dialogs (the cockpit's is hardly wider than
// its buttons) and a message box whose caption is longer than its text.
TEST_F(Desktop, UnderTheEnglishMenusTitlesAreEnglishAndShownWhole) {
  auto english = [](const std::string& title) {
    return std::all_of(title.begin(), title.end(), [](char c) { return c > 0; });
  };
  ASSERT_TRUE(Choose({"?(&H)", "&Us Menu"}));
  ASSERT_TRUE(Choose({"&Simulation", "&Pers(Start)"}));
  const std::vector<std::vector<std::string>> dialogs = {
      {"Wa&lk", "Control &Direction"},
      {"&Option", "&Monitor", "&Step Vector"},
      {"&Option", "&Monitor", "Mass &Point"},
      {"Wa&lk", "Costumize Mass Point Event"},
      {"&?", "About \"BRELVANO\" ..."},
  };
  for (const std::vector<std::string>& path : dialogs) {
    SCOPED_TRACE(path.back());
    QWidget* dialog = ChooseAndFind(path);
    ASSERT_TRUE(dialog);
    const std::string title = dialog->windowTitle().toStdString();
    EXPECT_TRUE(english(title)) << title;
    EXPECT_TRUE(robottest::TitleShownWhole(dialog)) << title << ": " << Text(robottest::FrameOnScreen(dialog));
  }

  std::optional<platform::FileRequest> asked;
  platform::SetFileAnswerer([&](const platform::FileRequest& r) {
    asked = r;
    return std::optional<std::string>();
  });
  ASSERT_TRUE(Choose({"&File", "&Open File..."}));
  platform::SetFileAnswerer(nullptr);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->Title, "Open");

  const platform::BoxAnswerer scripted = platform::SetBoxAnswerer(nullptr);  // a real box
  robottest::Watchdog boxDog(robottest::EndModalWindows);
  bool whole = false;
  std::string caption;
  robottest::WhenShown("QMessageBox", [&](QWidget* box) {
    caption = box->windowTitle().toStdString();
    whole = robottest::TitleShownWhole(box);
    box->close();
  });
  Choose({"&?", "&Help"});
  platform::SetBoxAnswerer(scripted);
  EXPECT_TRUE(whole) << caption;
  // The menus' language belongs to the process, not to one start.
  ASSERT_TRUE(Choose({"&?", "&Jp Menu"}));
}

TEST_F(Desktop, ModalWindowsComeAboveTheAlwaysOnTopOnes) {
  // A message box while the always-on-top splash shows.
  QWidget* splash = TopOf(app->lw.GetRaw());
  ASSERT_TRUE(splash);
  const platform::BoxAnswerer scripted = platform::SetBoxAnswerer(nullptr);  // a real box
  robottest::Watchdog boxDog(robottest::EndModalWindows);
  bool boxAbove = false, boxSeen = false;
  robottest::WhenShown("QMessageBox", [&](QWidget* box) {
    boxSeen = true;
    boxAbove = robottest::StackedAbove(box, splash);
    box->close();
  });
  Choose({"?(&H)", "ヘルプ(&H)"});
  platform::SetBoxAnswerer(scripted);
  EXPECT_TRUE(boxSeen);
  EXPECT_TRUE(boxAbove) << "the box is under the splash";

  // The print dialog that the always-on-top print preview opens.
  ASSERT_NO_FATAL_FAILURE(ReadyToPreview(*app, *client));
  robottest::Watchdog printDog(robottest::EndModalWindows);
  bool dialogAbove = false, dialogSeen = false;
  owl::PushModalScript([&](TWindow& w) {
    auto* preview = dynamic_cast<PreviewWindow*>(&w);
    ASSERT_TRUE(preview);
    QWidget* previewTop = TopOf(preview);
    ASSERT_TRUE(robottest::WaitShown(previewTop));
    robottest::WhenShown("QPrintDialog", [&](QWidget* dialog) {
      dialogSeen = true;
      dialogAbove = robottest::StackedAbove(dialog, previewTop);
      dialog->close();
    });
    robottest::ClickBarButton(preview->Bar()->HWindow, 4);  // print
    robottest::CloseByTitleBar(preview->HWindow);
  });
  ASSERT_TRUE(Choose({"ﾌｧｲﾙ(&F)", "印刷プレビュー(&V)..."}));
  EXPECT_TRUE(dialogSeen);
  EXPECT_TRUE(dialogAbove) << "the print dialog is under the preview";
  EXPECT_EQ(owl::ModalLoopDepth(), 0);
}

// While the mouse rests on a menu item, the status bar shows its hint, in
// the menus' language.
TEST_F(Desktop, TheStatusBarShowsTheHintOfTheItemTheMouseRestsOn) {
  ASSERT_TRUE(Choose({"ﾌｧｲﾙ(&F)", "新規作成(&N)"}));  // a text window: the print items are enabled
  TStatusBar* status = app->StatusBar.GetRaw();
  ASSERT_TRUE(status);
  auto* bar = qobject_cast<QStatusBar*>(owl::WidgetOf(status->HWindow));
  ASSERT_TRUE(bar);
  struct Case {
    std::vector<std::string> path;
    std::string hint;
  };
  const std::vector<Case> japanese = {
      {{"ﾌｧｲﾙ(&F)", "印刷(&P)..."}, "この文書を印刷します"},
      {{"ﾌｧｲﾙ(&F)", "印刷の設定(&R)..."}, "この文書に対する印刷属性を指定します"},
      {{"ﾌｧｲﾙ(&F)", "印刷プレビュー(&V)..."}, "書き込み禁止状態で，ページ全体を表示します"},
  };
  const std::vector<Case> english = {
      {{"&File", "&Print..."}, "Prints this document"},
      {{"&File", "Printer Set&up..."}, "Sets the print attributes for this document"},
      {{"&File", "Pre&view Print..."}, "Shows whole pages, read-only"},
  };
  for (const std::vector<Case>* language : {&japanese, &english}) {
    for (const Case& c : *language) {
      SCOPED_TRACE(c.path.back());
      POINT at{};
      ASSERT_TRUE(robottest::OpenMenuTo(frame->HWindow, c.path, at));
      ASSERT_TRUE(robottest::MovePointerTo(QPoint(at.x, at.y), [&] { return robottest::MenuItemHighlighted(c.path.back()); }));
      Pump();
      EXPECT_EQ(bar->currentMessage().toStdString(), c.hint);
      EXPECT_EQ(status->GetHintText(), c.hint);
      robottest::CloseMenus();
      Pump();
    }
    Choose({language == &japanese ? "?(&H)" : "&?", language == &japanese ? "&Us Menu" : "&Jp Menu"});
  }
}

}  // namespace

namespace {

// The file box the user meets, not a scripted answer: the name is typed
// into the box's own name field and taken with Enter, inside the box's
// modal loop.
class TypedNames : public Desktop {
 protected:
  void Configure(SettingsRecord& s) override {
    Desktop::Configure(s);
    s.UseWalkComFile = 1;
  }
  // Chooses `path`; the file box it opens gets `name` typed and Enter.
  // False when no file box came.
  bool ChooseAndType(const std::vector<std::string>& path, const std::string& name) {
    platform::SetFileAnswerer(nullptr);
    bool typed = false;
    robottest::WhenShown("QFileDialog", [&](QWidget* box) { typed = robottest::TypeIntoFileBox(box, name); });
    robottest::Watchdog dog(robottest::EndModalWindows);
    const bool chosen = Choose(path);
    return chosen && typed && !dog.Fired();
  }
};

// A pipe's name typed into the file box of each reader the menus reach (the
// box lists no pipe, but takes its name): one box names it and says why,
// nothing waits on the pipe, and the main view goes on as it was.
TEST_F(TypedNames, ANameTypedIntoTheFileBoxIsLookedAtBeforeItIsRead) {
  ASSERT_TRUE(client->FireTimerId(SPLASH_TIMER)) << "the splash's time is up";
  Pump();
  ASSERT_TRUE(Choose({"ｼﾐｭﾚｰｼｮﾝ(&S)", "パース表示 (開始 &P)"}));
  RobotPersWin* view = client->PersView();
  ASSERT_NE(view, nullptr);
  const std::string file = "ﾌｧｲﾙ(&F)";
  const struct {
    std::vector<std::string> menu;
    const char* name;
  } readers[] = {
      {{file, "歩行制御コマンド(&C)", "歩行制御コマンド読み込み(&P)"}, "typed.wcm"},
      {{file, "歩行パラメータ(&W)", "歩行パラメータ読み込み(&L)"}, "typed.wpr"},
      {{"ｵﾌﾟｼｮﾝ(&O)", "地面の読み込み"}, "typed.gnd"},
  };
  for (const auto& reader : readers) {
    {
      const std::string path = robottest::TempDir() + "/" + reader.name;
      SCOPED_TRACE(path);
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
      robottest::PipeRescue rescue(path);
      const int32_t flags = client->Flag.Get();
      const auto mode = view->PlayTimer.GetMode();
      robottest::Boxes().Clear();
      robottest::Boxes().Push(IDOK);
      ASSERT_TRUE(ChooseAndType(reader.menu, path)) << "the file box took no typed name";
      EXPECT_FALSE(rescue.Fired()) << "the program waited on the file";
      ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
      const std::string& text = robottest::Boxes().Boxes()[0].text;
      EXPECT_EQ(text.find(path), 0u) << text;
      EXPECT_NE(text.find("普通のファイルではありません"), std::string::npos) << text;
      EXPECT_EQ(client->Flag.Get(), flags) << "no replay began";
      EXPECT_EQ(view->PlayTimer.GetMode(), mode) << "the view goes on as it was";
    }
  }
}

// A menu path, or words, in the menus' two languages.
struct Both {
  std::vector<std::string> ja, en;
  const std::vector<std::string>& In(bool english) const { return english ? en : ja; }
};

// Every open the program refuses: a file typed into the file box of an
// editor (File > Open, the robot file editor, Walk Command > Edit), and an
// error file, log, trace or castwin.ini whose name a folder or a pipe has
// taken. Each is one box that names the file and says why, wholly in the
// menus' language; no window is left, no editor's place is taken, and the
// folder or pipe stays as it was.
TEST_F(TypedNames, EveryRefusedOpenIsOneBoxInTheMenusLanguageAndLeavesNothing) {
  ASSERT_TRUE(client->FireTimerId(SPLASH_TIMER)) << "the splash's time is up";
  Pump();
  const std::string dir = robottest::TempDir();
  const Both mainView = {{"ｼﾐｭﾚｰｼｮﾝ(&S)", "パース表示 (開始 &P)"}, {"&Simulation", "&Pers(Start)"}};
  bool english = false;
  auto choose = [&](const Both& path) { ASSERT_TRUE(Choose(path.In(english))); };
  choose(mainView);
  ASSERT_NE(client->PersView(), nullptr);
  ASSERT_TRUE(client->FocusRobot()->FileSave((dir + "/good.rbt").c_str()));
  const std::string huge = dir + "/huge.wcm";
  robottest::WriteFile(huge, "WALKSTARTMARK\n");
  std::filesystem::resize_file(huge, 2ull << 30);
  const std::string file = "ﾌｧｲﾙ(&F)";
  const Both fileOpen = {{file, "開く(&O)..."}, {"&File", "&Open File..."}};
  const Both robotEditor = {{file, "ロボット(&R)", "ロボットファイルオープン(&O)"}, {"&File", "&Duror", "&Open Duror File"}};
  const Both walkCommandEditor = {{file, "歩行制御コマンド(&C)", "歩行制御コマンド編集(&E)"},
                                  {"&File", "Walk &Command", "&Edit Walk Command"}};
  const Both resetWalk = {{"歩行制御(&B)", "歩行リセット(&R)"}, {"Wa&lk", "&Reset Walk"}};
  const Both checkMode5 = {{"ｵﾌﾟｼｮﾝ(&O)", "デバッグ", "Check Mode 5"}, {"&Option", "De&bug", "Check Mode 5"}};
  const Both loadRobot = {{file, "ロボット(&R)", "ロボットの読み込み(&L)"}, {"&File", "&Duror", "&Load Duror"}};
  const Both notPlain = {{"\nファイルはありますが読み取れません: 普通のファイルではありません."},
                         {"\nThe file is there but cannot be read: it is not a plain file."}};
  const Both tooLarge = {
      {"\nファイルが大きすぎます (上限 65536 KB). この種類のファイルではありえない大きさなので読み込みません."},
      {"\nThe file is too large (at most 65536 KB). No file of this kind is that large, so it is not read."}};
  const Both folderTaken = {{"\n診断記録を書き込めません: 同じ名前のフォルダがあります."},
                            {"\nThe diagnostic record cannot be written: a folder has that name."}};
  const Both pipeTaken = {
      {"\n診断記録を書き込めません: 普通のファイルではありません."},
      {"\nThe diagnostic record cannot be written: it is not a plain file."}};

  auto type = [&](const Both& path, const std::string& name) {
    EXPECT_TRUE(ChooseAndType(path.In(english), name)) << "the file box took no typed name";
  };
  // The diagnostic file that the next setting up opens, by the run number now.
  auto next = [](const char* head) { return std::string(head) + std::to_string(*GetHarlicNo()) + ".txt"; };
  enum class Make { Nothing, Pipe, Folder };
  struct Case {
    const char* what;
    std::function<std::string()> name;  // the file, which the box names first
    Make make;                          // what is put at its name before the road
    std::function<void()> road;
    const Both* said;
    UINT item;        // an editor's menu item, which stays enabled (0: none)
    bool diagnostic;  // the road taken again, once the name is free, opens the file without a word
  };
  std::vector<Case> cases;
  for (const auto& [editor, item] : {std::pair{&fileOpen, 0u}, {&robotEditor, 24355u}, {&walkCommandEditor, 24366u}}) {
    const Both& path = *editor;
    const std::string pipe = dir + "/pipe.txt";
    for (const std::string& name : {pipe, std::string("/dev/zero"), huge})
      cases.push_back({"an editor's file", [name] { return name; }, name == pipe ? Make::Pipe : Make::Nothing,
                       [&, name] { type(path, name); }, name == huge ? &tooLarge : &notPlain, item, false});
  }
  cases.push_back({"a log", [&] { return next("log0-"); }, Make::Folder,
                   [&] {
                     choose(resetWalk);
                     apptest::PlayFrames(client->PersView(), 3);  // the walk ends at its next step
                   },
                   &folderTaken, 0, true});
  cases.push_back({"the error file", [&] { return next("harlic"); }, Make::Pipe,
                   [&] {
                     choose(mainView);  // closes it
                     choose(mainView);
                   },
                   &pipeTaken, 0, true});
  cases.push_back({"the robot file trace", [] { return std::string("robofile.txt"); }, Make::Folder,
                   [&] {
                     choose(checkMode5);
                     type(loadRobot, dir + "/good.rbt");
                     choose(checkMode5);
                   },
                   &folderTaken, 0, true});

  struct JapaneseAgain {
    TFrameWindow* frame;
    ~JapaneseAgain() {
      if (robotApp::EnglishMenu()) frame->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
    }
  } again{frame};
  for (bool inEnglish : {false, true}) {
    if (inEnglish) {
      ASSERT_TRUE(Choose({"?(&H)", "&Us Menu"}));
    }
    english = inEnglish;
    for (const Case& c : cases) {
      const std::string name = c.name();
      SCOPED_TRACE(std::string(c.what) + ": " + name + (english ? ", English" : ""));
      if (c.make != Make::Nothing) std::filesystem::remove_all(name);  // what the last pass wrote there
      if (c.make == Make::Pipe) {
        ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0);
      } else if (c.make == Make::Folder) {
        ASSERT_TRUE(std::filesystem::create_directory(name));
      }
      const auto kind = std::filesystem::status(name).type();
      robottest::PipeRescue rescue(name);
      const size_t windows = client->NumChildren();
      robottest::Boxes().Clear();
      robottest::Boxes().Push(IDOK);
      c.road();
      EXPECT_FALSE(rescue.Fired()) << "the program waited on the file";
      std::vector<std::string> texts;
      for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) texts.push_back(box.text);
      EXPECT_EQ(texts, std::vector<std::string>{name + c.said->In(english)[0]});
      EXPECT_EQ(client->NumChildren(), windows) << "a window was left";
      if (c.item) {
        EXPECT_TRUE(apptest::Enabler(*client, c.item).enabled);
      }
      EXPECT_EQ(std::filesystem::status(name).type(), kind);
      if (c.make != Make::Nothing) std::filesystem::remove_all(name);
      if (c.diagnostic) {
        robottest::Boxes().Clear();
        c.road();
        EXPECT_TRUE(robottest::Boxes().Boxes().empty()) << robottest::Boxes().Boxes()[0].text;
      }
    }
  }
  ASSERT_TRUE(Choose({"&?", "&Jp Menu"}));

  // castwin.ini is read as the program starts, which speaks Japanese.
  Restart([] {
    std::filesystem::remove_all(CastWinFileName);
    std::filesystem::create_directory(CastWinFileName);
    robottest::Boxes().Clear();
    robottest::Boxes().Push(IDOK);
    LoadCastWin(CastWinFileName, false);  // what the library does when the process starts
  });
  frame = app->GetMainWindow();
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text,
            "castwin.ini\nファイルはありますが読み取れません: フォルダです.\n内部デフォルトデータを使用します.");
  EXPECT_TRUE(std::filesystem::is_directory(CastWinFileName));
  // The next start meets no file, as the library leaves it.
  std::filesystem::remove_all(CastWinFileName);
  LoadCastWin(CastWinFileName, false);
}

}  // namespace
