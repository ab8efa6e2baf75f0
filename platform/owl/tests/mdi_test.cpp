// An MDI application: commands reach the active child, the client, the
// frame and the application in that order; enablers grey and check menu
// items and control-bar buttons; the language command swaps the menu bar.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/owl/applicat.h"
#include "platform/owl/cmdids.h"
#include "platform/owl/control.h"
#include "platform/owl/dialog.h"
#include "platform/owl/editfile.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/mdi.h"
#include "platform/owl/menu.h"
#include "platform/owl/widgets.h"
#include "platform/window/keys.h"
#include "platform/testing/testing.h"
#include "platform/testing/uidriver.h"

namespace {

std::vector<std::string> calls;

enum : int {
  CmClientOnly = 100,
  CmBoth = 101,
  CmGrey = 102,
  CmApp = 103,
  CmNobody = 104,
  CmLanguage = 105,
  CmSheet = 1,   // menu items whose ids are those of OK and Cancel
  CmMatrix = 2,
  MenuJa = 600,
  MenuEn = 601
};

class Client : public TMDIClient {
 public:
  bool checked = true;
  void CmA() { calls.push_back("client:A"); }
  void CmB() { calls.push_back("client:B"); }
  void CmSheetRun() { calls.push_back("client:sheet"); }
  void CmMatrixRun() { calls.push_back("client:matrix"); }
  void CeA(TCommandEnabler& ce) { ce.SetCheck(checked ? TCommandEnabler::Checked : TCommandEnabler::Unchecked); }
  void CeGrey(TCommandEnabler& ce) { ce.Enable(false); }
  DECLARE_RESPONSE_TABLE(Client);
};

DEFINE_RESPONSE_TABLE1(Client, TMDIClient)
  EV_COMMAND(CmClientOnly, CmA),
  EV_COMMAND(CmBoth, CmB),
  EV_COMMAND(CmGrey, CmB),
  EV_COMMAND(CmSheet, CmSheetRun),
  EV_COMMAND(CmMatrix, CmMatrixRun),
  EV_COMMAND_ENABLE(CmClientOnly, CeA),
  EV_COMMAND_ENABLE(CmGrey, CeGrey),
END_RESPONSE_TABLE;

class Child : public TMDIChild {
 public:
  Child(TMDIClient& client, const char* name) : TMDIChild(client, name), name_(name) {}
  void CmB() { calls.push_back(name_ + ":B"); }
  std::string name_;
  DECLARE_RESPONSE_TABLE(Child);
};

DEFINE_RESPONSE_TABLE1(Child, TMDIChild)
  EV_COMMAND(CmBoth, CmB),
END_RESPONSE_TABLE;

class App : public TApplication {
 public:
  App() : TApplication("test") {}
  Client* client = nullptr;
  TControlBar* bar = nullptr;
  bool english = false;
  void InitMainWindow() override {
    client = new Client;
    auto* frame = new TDecoratedMDIFrame("Frame", MenuJa, *client, true);
    bar = new TControlBar(frame);
    bar->Insert(*new TButtonGadget(CmClientOnly, CmClientOnly, TButtonGadget::Command));
    bar->Insert(*new TSeparatorGadget);
    bar->Insert(*new TButtonGadget(CmGrey, CmGrey));
    bar->Insert(*new TButtonGadget(CmNobody, CmNobody));
    bar->Insert(*new TButtonGadget(CmApp, CmApp));
    frame->Insert(*bar, TDecoratedFrame::Top);
    SetMainWindow(frame);
  }
  void CmC() { calls.push_back("app:C"); }
  void CmLang() {
    english = !english;
    GetMainWindow()->SetMenu(LoadMenu(english ? MenuEn : MenuJa));
    GetMainWindow()->DrawMenuBar();
  }
  DECLARE_RESPONSE_TABLE(App);
};

DEFINE_RESPONSE_TABLE(App)
  EV_COMMAND(CmApp, CmC),
  EV_COMMAND(CmLanguage, CmLang),
END_RESPONSE_TABLE;

void RegisterMenus() {
  owl::RegisterMenu(MenuJa, {{"ﾌｧｲﾙ(&F)", CmClientOnly, "クライアント"},
                             {"ﾌｧｲﾙ(&F)", CmBoth, "両方"},
                             {"ﾌｧｲﾙ(&F)", CmGrey, "灰色"},
                             {"ﾌｧｲﾙ(&F)", CmApp, "アプリ"},
                             {"ﾌｧｲﾙ(&F)", CmNobody, "なし"},
                             {"ﾌｧｲﾙ(&F)", CmSheet, "シート"},
                             {"ﾌｧｲﾙ(&F)", CmMatrix, "行列"},
                             {"?(&H)", CmLanguage, "&Us Menu"}});
  owl::RegisterMenu(MenuEn, {{"&File", CmClientOnly, "Client"},
                             {"&File", CmBoth, "Both"},
                             {"&?", CmLanguage, "&Jp Menu"}});
}

class MdiApp : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMenus();
    calls.clear();
    app.InitInstance();
    frame = app.GetMainWindow();
    ASSERT_TRUE(frame->HWindow);
  }
  void Command(int id) { ::SendMessage(frame->HWindow, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  App app;
  TFrameWindow* frame = nullptr;
};

TEST_F(MdiApp, CommandsGoToActiveChildThenClientThenFrameThenApplication) {
  Command(CmBoth);  // no child yet: the client
  auto* one = new Child(*app.client, "one");
  ASSERT_TRUE(one->Create());
  auto* two = new Child(*app.client, "two");
  ASSERT_TRUE(two->Create());
  EXPECT_EQ(app.client->GetActiveMDIChild(), two);
  Command(CmBoth);
  app.client->ActivateChild(one);
  EXPECT_EQ(app.client->GetActiveMDIChild(), one);
  Command(CmBoth);
  Command(CmClientOnly);  // the child has no entry: its parent, the client
  Command(CmApp);
  Command(CmNobody);
  EXPECT_EQ(calls, (std::vector<std::string>{"client:B", "two:B", "one:B", "client:A", "app:C"}));
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessage(app.client->HWindow, WM_MDIGETACTIVE, 0, 0)), one->HWindow);
}

TEST_F(MdiApp, EnablersGreyAndCheckMenuItemsAndButtons) {
  HMENU bar = GetMenu(frame->HWindow);
  HMENU file = GetSubMenu(bar, 0);
  ::SendMessage(frame->HWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
  EXPECT_EQ(GetMenuState(bar, CmClientOnly, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(bar, CmBoth, MF_BYCOMMAND), MF_ENABLED);  // a handler and no enabler
  EXPECT_EQ(GetMenuState(bar, CmGrey, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(bar, CmApp, MF_BYCOMMAND), MF_ENABLED);
  EXPECT_EQ(GetMenuState(bar, CmNobody, MF_BYCOMMAND), MF_GRAYED);  // nobody handles it

  app.client->checked = false;
  ::SendMessage(frame->HWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
  EXPECT_EQ(GetMenuState(bar, CmClientOnly, MF_BYCOMMAND), MF_UNCHECKED);

  app.client->checked = true;
  app.IdleAction(0);
  auto button = [&](int id) { return static_cast<TButtonGadget*>(app.bar->GadgetWithId(id)); };
  EXPECT_EQ(button(CmClientOnly)->GetButtonState(), TButtonGadget::Down);
  EXPECT_TRUE(button(CmClientOnly)->GetEnabled());
  EXPECT_FALSE(button(CmGrey)->GetEnabled());
  EXPECT_FALSE(button(CmNobody)->GetEnabled());
  EXPECT_TRUE(button(CmApp)->GetEnabled());

  button(CmApp)->Activate();  // a click issues the command through the frame
  EXPECT_EQ(calls, (std::vector<std::string>{"app:C"}));

  // A command button turned off looks released at once: the screen shows
  // what the button paints now, without waiting for the mouse to pass.
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow));
  host->show();
  QToolButton* face = nullptr;
  for (QToolButton* b : owl::WidgetOf(app.bar->HWindow)->findChildren<QToolButton*>())
    if (!face && b->objectName() != "qt_toolbar_ext_button") face = b;
  ASSERT_TRUE(face);
  auto onScreen = [&] {
    QApplication::processEvents();
    QRect r(face->mapTo(host, QPoint(0, 0)), face->size());
    return host->screen()->grabWindow(host->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
  };
  QImage pressed = onScreen();
  ASSERT_FALSE(pressed.isNull());
  app.client->checked = false;
  app.IdleAction(0);
  EXPECT_EQ(button(CmClientOnly)->GetButtonState(), TButtonGadget::Up);
  EXPECT_FALSE(face->isChecked());
  QImage released = onScreen();
  EXPECT_NE(released, pressed);
}

// Counts the paints of a widget and of everything inside it.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* root) {
    root->installEventFilter(this);
    for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(MdiApp, IdleMomentsWithNothingChangedPaintNoButton) {
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow));
  host->show();
  // The first moment brings the buttons to their states: that may paint.
  app.IdleAction(0);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  auto button = [&](int id) { return static_cast<TButtonGadget*>(app.bar->GadgetWithId(id)); };
  ASSERT_EQ(button(CmClientOnly)->GetButtonState(), TButtonGadget::Down);
  ASSERT_FALSE(button(CmGrey)->GetEnabled());

  PaintCounter counter(owl::WidgetOf(app.bar->HWindow));
  for (int round = 0; round < 100; ++round) {
    app.IdleAction(0);
    QApplication::processEvents();
  }
  EXPECT_EQ(counter.paints, 0);

  // A change still shows at the next idle moment.
  app.client->checked = false;
  app.IdleAction(0);
  QApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
}

TEST_F(MdiApp, LanguageCommandSwapsTheMenuBar) {
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow));
  ASSERT_TRUE(host);
  auto titles = [&] {
    std::vector<std::string> t;
    for (QAction* a : host->menuBar()->actions()) t.push_back(a->text().toStdString());
    return t;
  };
  EXPECT_EQ(titles(), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "?(&H)"}));
  Command(CmLanguage);
  EXPECT_EQ(titles(), (std::vector<std::string>{"&File", "&?"}));
  char text[32];
  GetMenuString(GetMenu(frame->HWindow), CmLanguage, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Jp Menu");
  Command(CmLanguage);
  EXPECT_EQ(titles(), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "?(&H)"}));
}

TEST_F(MdiApp, ClosingChildrenAsksEachAndDeletesLater) {
  struct Stubborn : Child {
    using Child::Child;
    bool allow = false;
    bool CanClose() override { return allow; }
  };
  auto* one = new Child(*app.client, "one");
  auto* two = new Stubborn(*app.client, "two");
  one->Create();
  two->Create();
  EXPECT_FALSE(app.client->CloseChildren());
  EXPECT_TRUE(one->IsWindow());
  two->allow = true;
  EXPECT_TRUE(app.client->CloseChildren());
  EXPECT_FALSE(one->IsWindow());
  EXPECT_TRUE(app.client->MDIChildren().empty());
  app.PumpWaitingMessages();
  EXPECT_TRUE(app.client->Children().empty());
  Command(CmBoth);
  EXPECT_EQ(calls, (std::vector<std::string>{"client:B"}));
}

// A close that reaches a child while the child asks about its text (the
// question runs messages meanwhile) is refused: one question, and the child
// is not deleted under it.
TEST_F(MdiApp, ACloseArrivingWhileAChildAsksIsRefused) {
  robottest::AnswerBoxesAsUser();
  robottest::WriteFile("a.txt", "x");
  auto* text = new TEditFile(nullptr, 0, nullptr, 0, 0, 0, 0, "a.txt");
  auto* child = new TMDIChild(*app.client, "text", text);
  ASSERT_TRUE(child->Create());
  text->SetModify(true);
  const HWND h = child->HWindow;
  robottest::Boxes().Push(IDNO);
  child->PostMessage(WM_CLOSE);
  child->PostMessage(WM_CLOSE);
  app.PumpWaitingMessages();
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(robottest::ReadFile("a.txt"), "x");
}

}  // namespace

namespace {

TEST_F(MdiApp, ChildSurfaceAndClientWindowClosingTakesTheChild) {
  auto* view = new Child(*app.client, "view");
  view->Attr.X = 10;
  view->Attr.Y = 10;
  view->Attr.W = 200;
  view->Attr.H = 200;
  ASSERT_TRUE(view->Create());
  EXPECT_GT(view->ClientWidth(), 0);
  EXPECT_GT(view->ClientHeight(), 0);
  TRect r = view->GetWindowRect();
  EXPECT_EQ(r.Width(), 200);
  EXPECT_EQ(r.Height(), 200);

  auto* edit = new TEdit(nullptr, 0, "text", 0, 0, 0, 0, 0, true);
  auto* child = new TMDIChild(*app.client, "edit", edit);
  ASSERT_TRUE(child->Create());
  EXPECT_TRUE(edit->IsWindow());
  edit->SendMessage(WM_CLOSE);
  EXPECT_FALSE(child->IsWindow());
  EXPECT_EQ(app.client->GetActiveMDIChild(), view);
  app.PumpWaitingMessages();
}

// What a child's client area will be is known before the child is made (a
// view readies its drawing buffers at that size), and asking makes nothing.
TEST_F(MdiApp, AChildsClientSizeIsKnownBeforeItIsMade) {
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{400, 400}, Case{250, 180}, Case{CW_USEDEFAULT, 0}}) {
    const TSize expected = app.client->ChildClientSize(c.w, c.h);
    EXPECT_TRUE(app.client->MDIChildren().empty());
    auto* view = new Child(*app.client, "view");
    view->Attr.W = c.w;
    view->Attr.H = c.h;
    ASSERT_TRUE(view->Create());
    app.PumpWaitingMessages();
    EXPECT_EQ(view->ClientWidth(), expected.cx) << c.w << "x" << c.h;
    EXPECT_EQ(view->ClientHeight(), expected.cy) << c.w << "x" << c.h;
    EXPECT_LT(expected.cx, app.client->ChildSize(c.w, c.h).cx);
    view->SendMessage(WM_CLOSE);
    app.PumpWaitingMessages();
    owl::DeleteCondemned();
  }
}

// Bars paint themselves; their windows are the bars' size, not the frame's
// they were made with, so their paint messages erase no frame-sized canvas.
TEST_F(MdiApp, BarWindowsAreTheSizeOfTheirBars) {
  auto* tf = static_cast<TDecoratedMDIFrame*>(frame);
  auto* status = new TStatusBar(frame, TGadget::Recessed, TStatusBar::CapsLock);
  tf->Insert(*status, TDecoratedFrame::Bottom);
  owl::WidgetOf(frame->HWindow)->show();
  app.PumpWaitingMessages();
  for (TWindow* bar : {static_cast<TWindow*>(app.bar), static_cast<TWindow*>(status)}) {
    const QWidget* w = owl::WidgetOf(bar->HWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bar->ClientWidth(), w->width());
    EXPECT_EQ(bar->ClientHeight(), w->height());
    EXPECT_LT(bar->ClientHeight(), frame->ClientHeight() / 2);
  }
}

TEST_F(MdiApp, AcceleratorsAndMenuHintsReachTheFrame) {
  owl::RegisterAccelerators(
      MenuJa, {{static_cast<uint8_t>(owl::AccVirtKey | owl::AccShift), static_cast<uint16_t>(VK_F1 + 2), CmApp}});
  owl::RegisterString(CmClientOnly, "クライアントの命令");
  auto* tf = static_cast<TDecoratedMDIFrame*>(frame);
  auto* status = new TStatusBar(frame, TGadget::Recessed, TStatusBar::CapsLock | TStatusBar::NumLock);
  tf->Insert(*status, TDecoratedFrame::Bottom);
  ASSERT_TRUE(tf->LoadAcceleratorTable(MenuJa));
  QWidget* host = owl::WidgetOf(frame->HWindow);
  host->show();
  host->activateWindow();
  QApplication::setActiveWindow(host);
  QTest::keyClick(host, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(calls, (std::vector<std::string>{"app:C"}));
  tf->ShowMenuHint(CmClientOnly);
  EXPECT_EQ(status->GetHintText(), "クライアントの命令");
}

}  // namespace

namespace {

TEST_F(MdiApp, CascadeGivesEveryChildTheNewChildSizeOneTitleBarApart) {
  qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow))->show();
  std::vector<Child*> children;
  for (const char* name : {"one", "two", "three"}) {
    children.push_back(new Child(*app.client, name));
    ASSERT_TRUE(children.back()->Create());
  }
  children[0]->ShowWindow(SW_SHOWMAXIMIZED);
  app.client->ActivateChild(children[1]);
  Command(CM_CASCADECHILDREN);
  app.PumpWaitingMessages();

  const TSize size = app.client->ChildSize(CW_USEDEFAULT, CW_USEDEFAULT);
  auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(app.client->HWindow));
  const QList<QMdiSubWindow*> front = area->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(front.size(), 3);
  EXPECT_EQ(front.back(), owl::OuterOf(children[1]->HWindow)) << "the active child stays in front";
  const int step = front.front()->contentsMargins().top();
  ASSERT_GT(step, 0);
  auto text = [](QRect r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  for (int i = 0; i < front.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(front[i]->isMaximized());
    EXPECT_EQ(text(front[i]->geometry()), text(QRect(i * step, i * step, size.cx, size.cy)));
  }
  for (Child* c : children) EXPECT_GT(c->ClientHeight(), size.cy / 2) << c->name_;
}

TEST_F(MdiApp, MaximisedChildAndAClosedClient) {
  auto* one = new Child(*app.client, "one");
  one->Attr.Style |= WS_MAXIMIZE;
  ASSERT_TRUE(one->Create());
  EXPECT_TRUE(one->IsZoomed());
  one->ShowWindow(SW_RESTORE);
  EXPECT_FALSE(one->IsZoomed());

  // The client closes on its own (the frame stays, without a client).
  app.client->SendMessage(WM_CLOSE);
  app.PumpWaitingMessages();
  EXPECT_EQ(frame->GetClientWindow(), nullptr);
  Command(CmApp);
  Command(CmBoth);
  EXPECT_EQ(calls, (std::vector<std::string>{"app:C"}));
}

}  // namespace

namespace {

// A tool dialog of a view with OK and Cancel and a field.
constexpr int DlgTool = 620;
constexpr int IdField = 621;

TEST_F(MdiApp, MenuAcceleratorAndBarCommandsPassAFocusedModelessDialog) {
  owl::RegisterDialog(DlgTool, {"道具", "標準ゴシック", 9,
                                {{IdField, owl::Ctl::Edit, "", 0, 0, 0},
                                 {IDOK, owl::Ctl::DefButton, "OK", 0, 1, 0},
                                 {IDCANCEL, owl::Ctl::Button, "キャンセル", 0, 1, 1}}});
  owl::RegisterAccelerators(MenuJa, {{static_cast<uint8_t>(owl::AccVirtKey), static_cast<uint16_t>(VK_F1 + 4), CmMatrix}});
  ASSERT_TRUE(frame->LoadAcceleratorTable(MenuJa));
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow));
  host->show();
  auto* view = new Child(*app.client, "view");
  ASSERT_TRUE(view->Create());
  auto* tool = new TDialog(view, DlgTool);
  ASSERT_TRUE(tool->Create());
  QWidget* field = owl::WidgetOf(tool->GetDlgItem(IdField));
  ASSERT_TRUE(field);
  QWidget* toolWindow = owl::WidgetOf(tool->HWindow);
  toolWindow->activateWindow();
  QApplication::setActiveWindow(toolWindow);
  field->setFocus();
  ASSERT_EQ(::GetFocus(), tool->GetDlgItem(IdField));

  // By mouse: the menu bar's popup, then the item.
  QMenuBar* bar = host->menuBar();
  QAction* file = bar->actions().at(0);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
  QMenu* popup = file->menu();
  ASSERT_TRUE(popup && popup->isVisible());
  QAction* sheet = nullptr;
  for (QAction* a : popup->actions())
    if (a->text() == "シート") sheet = a;
  ASSERT_TRUE(sheet);
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(sheet).center());
  EXPECT_EQ(calls, (std::vector<std::string>{"client:sheet"}));
  EXPECT_TRUE(tool->IsWindow());

  // By the frame's accelerator, typed in the dialog's field.
  QApplication::setActiveWindow(toolWindow);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_F5);
  EXPECT_EQ(calls, (std::vector<std::string>{"client:sheet", "client:matrix"}));
  EXPECT_TRUE(tool->IsWindow());

  // By a control-bar button, clicked while the dialog keeps the focus.
  field->setFocus();
  app.IdleAction(0);  // the buttons' enablers, as idle time runs them
  QToolButton* first = nullptr;
  for (QToolButton* b : owl::WidgetOf(app.bar->HWindow)->findChildren<QToolButton*>())
    if (!first && b->objectName() != "qt_toolbar_ext_button") first = b;
  ASSERT_TRUE(first);
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_EQ(calls, (std::vector<std::string>{"client:sheet", "client:matrix", "client:A"}));
  EXPECT_TRUE(tool->IsWindow());

  // The dialog's own Escape still cancels it.
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(tool->IsWindow());
  app.PumpWaitingMessages();
}

}  // namespace

namespace {

constexpr int MenuWin = 602;

std::string Place(QRect r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The shown children, the lowest first.
QList<QMdiSubWindow*> Stacked(TMDIClient& client) {
  auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(client.HWindow));
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* s : area->subWindowList(QMdiArea::StackingOrder))
    if (s->isVisible()) shown.push_back(s);
  return shown;
}

// Children asked for at places taken, beyond the client area's edges, at
// no place, and larger than the area: each opens in front, inside the area
// (by its title bar where it is taller), with every title bar in sight,
// also once the first child, the one the user works in, comes to the front
// again.
TEST_F(MdiApp, NewChildrenOpenInsideTheClientWithEveryTitleBarInSight) {
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow));
  host->resize(1000, 700);
  host->show();
  app.PumpWaitingMessages();
  auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(app.client->HWindow));
  const QRect domain = area->viewport()->rect();
  ASSERT_GT(domain.height(), 500) << Place(domain);
  struct Case {
    const char* name;
    int x, y, w, h;
    // The area still has a place where the child hides no title bar and
    // none of the others, come to the front, hides its own.
    bool roomLeft;
  };
  const Case cases[] = {
      {"free", 0, 0, 300, 200, true},
      {"on the first", 0, 0, 300, 200, true},
      {"beyond the right edge", domain.width() - 100, 0, 300, 200, true},
      {"beyond the bottom", 0, domain.height() - 50, 200, 150, true},
      {"anywhere", CW_USEDEFAULT, 0, 0, 0, false},  // two thirds of the area, over the first two at least
      {"anywhere again", CW_USEDEFAULT, 0, 0, 0, false},
      {"wider than the area", 0, 0, domain.width() + 300, 150, false},
      {"taller than the area", 100, 100, 300, domain.height() + 200, false},
  };
  std::vector<Child*> children;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* child = new Child(*app.client, c.name);
    child->Attr.X = c.x;
    child->Attr.Y = c.y;
    child->Attr.W = c.w;
    child->Attr.H = c.h;
    ASSERT_TRUE(child->Create());
    app.PumpWaitingMessages();
    children.push_back(child);
    auto* sub = qobject_cast<QMdiSubWindow*>(owl::OuterOf(child->HWindow));
    const QRect r = sub->geometry();
    EXPECT_EQ(Stacked(*app.client).back(), sub) << "in front";
    EXPECT_EQ(app.client->GetActiveMDIChild(), child);
    if (r.height() <= domain.height()) {
      EXPECT_TRUE(domain.contains(r)) << Place(r);
    } else {
      EXPECT_EQ(r.top(), domain.top());
      EXPECT_TRUE(domain.contains(QRect(r.topLeft(), QSize(r.width(), 1)))) << Place(r);
    }
    if (children.size() == 1) {
      EXPECT_EQ(Place(r), Place(QRect(0, 0, 300, 200))) << "where it asked";
    }
    if (!c.roomLeft) continue;
    EXPECT_TRUE(robottest::ChildTitleBarsInSight(app.client->HWindow));
    app.client->ActivateChild(children.front());
    app.PumpWaitingMessages();
    EXPECT_TRUE(robottest::ChildTitleBarsInSight(app.client->HWindow)) << "the first child in front again";
  }
}

// A window of the program above the client area (a box, a dialog) is above
// every child: a child opens clear of it where the area has room, and one
// the user left under it comes out when chosen in the Window menu.
TEST_F(MdiApp, ChildrenOpenAndComeOutClearOfTheWindowsAboveTheClientArea) {
  owl::RegisterMenu(MenuWin, {{"ｳｨﾝﾄﾞｳ(&W)", CM_CASCADECHILDREN, "重ねて表示(&C)"}});
  ASSERT_TRUE(frame->AssignMenu(MenuWin));
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow));
  host->resize(1000, 700);
  host->show();
  app.PumpWaitingMessages();
  QWidget* viewport = qobject_cast<QMdiArea*>(owl::WidgetOf(app.client->HWindow))->viewport();
  const QPoint origin = viewport->mapToGlobal(QPoint(0, 0));
  TWindow box(nullptr, "box");
  box.Attr.W = 300;
  box.Attr.H = 200;
  ASSERT_TRUE(box.Create());
  ASSERT_TRUE(box.SetWindowPos(nullptr, origin.x(), origin.y(), 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  const TRect over = box.GetWindowRect();
  auto onScreen = [&](QMdiSubWindow* sub) {
    const QRect g = sub->geometry().translated(origin);
    return TRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
  };
  auto* child = new Child(*app.client, "asked under the box");
  child->Attr.X = 0;
  child->Attr.Y = 0;
  child->Attr.W = 250;
  child->Attr.H = 150;
  ASSERT_TRUE(child->Create());
  auto* sub = qobject_cast<QMdiSubWindow*>(owl::OuterOf(child->HWindow));
  EXPECT_TRUE((onScreen(sub) & over).IsNull()) << Place(sub->geometry());
  // The user drags it under the box, then chooses it.
  sub->move(20, 20);
  ASSERT_FALSE((onScreen(sub) & over).IsNull());
  ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, {"ｳｨﾝﾄﾞｳ(&W)", "&1 asked under the box"}));
  app.PumpWaitingMessages();
  EXPECT_TRUE((onScreen(sub) & over).IsNull()) << Place(sub->geometry());
  EXPECT_EQ(Stacked(*app.client).back(), sub);
  box.Destroy();
}

// The Window menu lists the open children, numbered, the active one
// checked; a child chosen there by mouse comes to the front and back into
// the client area, which the user had made smaller.
TEST_F(MdiApp, TheWindowMenuListsTheChildrenAndBringsTheChosenOneToTheFront) {
  owl::RegisterMenu(MenuWin, {{"ﾌｧｲﾙ(&F)", CmBoth, "両方"},
                              {"ｳｨﾝﾄﾞｳ(&W)", CM_CASCADECHILDREN, "重ねて表示(&C)"},
                              {"ｳｨﾝﾄﾞｳ(&W)", CM_TILECHILDREN, "並べて表示(&T)"}});
  ASSERT_TRUE(frame->AssignMenu(MenuWin));
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame->HWindow));
  host->resize(1100, 700);
  host->show();
  const std::string window = "ｳｨﾝﾄﾞｳ(&W)";
  auto shown = [&] { return robottest::MenuShown(frame->HWindow, {window}); };
  auto choose = [&](const std::string& item) { return robottest::ChooseMenuItem(frame->HWindow, {window, item}); };
  EXPECT_EQ(shown(), (std::vector<std::string>{"重ねて表示(&C)", "並べて表示(&T)"}));
  std::vector<Child*> children;
  for (const char* name : {"one", "R&D", "three"}) {
    children.push_back(new Child(*app.client, name));
    children.back()->Attr.X = 700;
    children.back()->Attr.Y = 0;
    children.back()->Attr.W = 250;
    children.back()->Attr.H = 150;
    ASSERT_TRUE(children.back()->Create());
  }
  app.client->ActivateChild(children[1]);
  EXPECT_EQ(shown(), (std::vector<std::string>{"重ねて表示(&C)", "並べて表示(&T)", "-", "&1 one", "[x] &2 R&&D",
                                               "&3 three"}));

  auto sub = [&](TMDIChild* c) { return qobject_cast<QMdiSubWindow*>(owl::OuterOf(c->HWindow)); };
  ASSERT_EQ(sub(children[0])->geometry().topLeft(), QPoint(700, 0));
  host->resize(600, 400);  // the first child now lies beyond the client area
  app.PumpWaitingMessages();
  const QRect domain = qobject_cast<QMdiArea*>(owl::WidgetOf(app.client->HWindow))->viewport()->rect();
  ASSERT_FALSE(domain.intersects(sub(children[0])->geometry()));
  ASSERT_TRUE(choose("&1 one"));
  app.PumpWaitingMessages();
  EXPECT_EQ(app.client->GetActiveMDIChild(), children[0]);
  EXPECT_EQ(Stacked(*app.client).back(), sub(children[0]));
  EXPECT_EQ(Place(sub(children[0])->geometry()), Place(QRect(QPoint(domain.right() + 1 - 250, 0), QSize(250, 150))))
      << "in the area, as near as it was";

  // A minimised child comes back too; a closed one leaves the list.
  children[1]->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(choose("&2 R&&D"));
  app.PumpWaitingMessages();
  EXPECT_FALSE(children[1]->IsIconic());
  EXPECT_EQ(Stacked(*app.client).back(), sub(children[1]));
  children[0]->SendMessage(WM_CLOSE);
  app.PumpWaitingMessages();
  EXPECT_EQ(shown(), (std::vector<std::string>{"重ねて表示(&C)", "並べて表示(&T)", "-", "[x] &1 R&&D", "&2 three"}))
      << "the one closed is gone";
}

}  // namespace
