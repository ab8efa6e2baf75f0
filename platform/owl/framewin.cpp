/*
 * Connects menus, accelerators, client windows and decorations to Qt widgets while commands keep
 * travelling as window messages. A menu exists twice, as a Menu model behind an HMENU and as Qt
 * actions: opening a popup first runs the command enablers on the model, then SyncMenu copies the
 * result to the actions. Chosen items and shortcuts send WM_COMMAND to the frame, which tries the
 * windows from the focus outwards and then the application. Menus, clients and decorations given
 * before the window exists are kept and put in place by SetupWindow. The layout window solves each
 * child's constraints into a rectangle, in the order the children were added.
 */
#include "platform/owl/framewin.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "platform/owl/applicat.h"
#include "platform/owl/cmdids.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/menu.h"
#include "platform/owl/statusbar.h"
#include "platform/owl/widgets.h"
#include "platform/window/host.h"
#include "platform/window/keys.h"
#include "platform/window/placement.h"

namespace owl {

namespace {

// The top-level widget of a frame: menu bar, decorations and the client.
class FrameHost : public QMainWindow {
 public:
  // The placeholder gives the resize filter a widget to watch until TakeCentral brings in the real
  // client.
  explicit FrameHost(HWND hwnd) : hwnd_(hwnd) {
    auto* placeholder = new QWidget(this);
    setCentralWidget(placeholder);
    placeholder->installEventFilter(this);
  }
  HWND hwnd_;

 protected:
  // An event that DeliverHostEvent reports as handled stops here; otherwise Qt's own processing
  // runs. A close that is handled this way never reaches QMainWindow, so the window side decides
  // whether the frame goes away.
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::Close:
      case QEvent::Move:
      case QEvent::WindowStateChange:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        if (platform::DeliverHostEvent(hwnd_, this, e)) return true;
        break;
      case QEvent::StatusTip:
        // A highlighted menu item's tip (its hint, or nothing once none is
        // highlighted) goes to the frame, which decides what its bar shows.
        if (auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHWND(hwnd_))) {
          f->ShowHintText(static_cast<QStatusTipEvent*>(e)->tip().toStdString().c_str());
          return true;
        }
        break;
      default:
        break;
    }
    return QMainWindow::event(e);
  }
  // The client size is taken from the central widget, not from the main window, because the menu
  // bar, tool bars and status bar take their share of the latter.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == centralWidget() && e->type() == QEvent::Resize)
      if (auto* w = platform::WindowObject::FromHandle(hwnd_)) w->ClientResized(centralWidget()->width(), centralWidget()->height());
    return QMainWindow::eventFilter(o, e);
  }

 public:
  // The filter moves along with the role of central widget, so a widget that has been replaced no
  // longer reports its size as the client's.
  void TakeCentral(QWidget* w) {
    if (QWidget* old = centralWidget()) old->removeEventFilter(this);
    setCentralWidget(w);
    w->installEventFilter(this);
  }
};

// Menu text with its accelerator part ("\tAlt+F4") split off for Qt.
QString ItemText(const std::string& text) {
  // "Exit\tAlt+F4" gives "Exit". The key itself is bound by LoadAcceleratorTable, not by the text
  // of the menu.
  QString t = QString::fromStdString(text);
  int tab = t.indexOf('\t');
  return tab < 0 ? t : t.left(tab);
}

// Declared ahead because SyncMenu and FillMenu call each other.
void FillMenu(QMenu* qm, HMENU menu, HWND frame);

// The hint of a command: the frame's string of its id, in the menus'
// language. Qt's menu sends it as the item's tip while the item is
// highlighted.
QString HintOf(HWND frame, UINT id) {
  auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHWND(frame));
  return f ? QString::fromStdString(f->MenuHint(id)) : QString();
}

// Whether the popup shows the menu's items: a program adds and removes
// items while it runs (the MDI frame lists its children).
bool ShowsItems(QMenu* qm, const Menu& m) {
  // Compares the structure only: number of items, separators, popups and command ids. Text, check
  // marks and enabling may differ, since SyncMenu refreshes those without a rebuild.
  const QList<QAction*> actions = qm->actions();
  if (actions.size() != static_cast<qsizetype>(m.Items.size())) return false;
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const Menu::Item& item = m.Items[static_cast<size_t>(i)];
    const QAction* a = actions[i];
    if (a->isSeparator() != ((item.Flags & MF_SEPARATOR) != 0) || (a->menu() != nullptr) != (item.Popup != nullptr))
      return false;
    // The id in data() is the one FillMenu stored when it made the action.
    if (!item.Popup && !(item.Flags & MF_SEPARATOR) && a->data().toUInt() != item.Id) return false;
  }
  return true;
}

// Brings the Qt popup in line with the model. If the structure still matches, the actions are
// updated in place; if not, they are all made again. The rebuild returns at once because FillMenu
// ends with its own SyncMenu, which then finds matching items and so does not rebuild again.
void SyncMenu(QMenu* qm, HMENU menu, HWND frame) {
  Menu* m = MenuOf(menu);
  if (!m) return;
  if (!ShowsItems(qm, *m)) {
    for (QAction* a : qm->actions())
      if (QMenu* sub = a->menu()) sub->deleteLater();
    // clear() drops the actions but not the submenus, which are children of this menu; that is why
    // they are scheduled for deletion separately just before.
    qm->clear();
    FillMenu(qm, menu, frame);
    return;
  }
  QList<QAction*> actions = qm->actions();
  for (int i = 0; i < actions.size() && i < static_cast<int>(m->Items.size()); ++i) {
    const Menu::Item& item = m->Items[i];
    QAction* a = actions[i];
    if (item.Flags & MF_SEPARATOR) continue;
    // Either flag turns the item off. Popup items get this too, while the check mark, text and
    // hint below are for commands only.
    a->setEnabled(!(item.Flags & (MF_GRAYED | MF_DISABLED)));
    if (!item.Popup) {
      a->setCheckable(item.Checkable);
      // The action has to be checkable before a check can show. setChecked does not emit
      // triggered, so updating the mark sends no command.
      a->setChecked(item.Checkable && (item.Flags & MF_CHECKED));
      a->setText(ItemText(item.Text));
      a->setStatusTip(HintOf(frame, item.Id));
    }
  }
}

// Makes one action per model item, in the same order, which is what ShowsItems relies on when it
// compares by index. Submenus are filled recursively. The lambdas hold the frame's handle rather
// than a pointer and look the frame up each time the popup opens.
void FillMenu(QMenu* qm, HMENU menu, HWND frame) {
  Menu* m = MenuOf(menu);
  if (!m) return;
  for (const Menu::Item& item : m->Items) {
    if (item.Flags & MF_SEPARATOR) {
      qm->addSeparator();
    } else if (item.Popup) {
      QMenu* sub = qm->addMenu(ItemText(item.Text));
      HMENU subHandle = item.Popup->Handle;
      FillMenu(sub, subHandle, frame);
      // A nested popup calls InitPopup directly, without the WM_INITMENU and WM_INITMENUPOPUP
      // messages that RebuildMenuBar sends for the popups of the bar. The sync has to come second,
      // since InitPopup changes only the model.
      QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, subHandle, frame] {
        if (auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHWND(frame))) f->InitPopup(subHandle);
        SyncMenu(sub, subHandle, frame);
      });
    } else {
      QAction* a = qm->addAction(ItemText(item.Text));
      UINT id = item.Id;
      a->setData(id);
      // The high word of wParam stays 0 for a menu choice; an accelerator puts 1 there. Command
      // 100 arrives as 100 from the menu and as 65636 from a key.
      QObject::connect(a, &QAction::triggered, a, [frame, id] { ::SendMessage(frame, WM_COMMAND, id, 0); });
    }
  }
  // The loop sets only text and ids; enabling, checks and hints come from this call.
  SyncMenu(qm, menu, frame);
}

}  // namespace

}  // namespace owl

DEFINE_RESPONSE_TABLE1(TFrameWindow, TWindow)
  EV_WM_INITMENUPOPUP,
  EV_WM_INITMENU,
  EV_COMMAND(CM_EXIT, CmExit),
END_RESPONSE_TABLE;

// The size and position are defaults that the caller may change in Attr before creation. A client
// given here is only adopted, because the frame has no window yet; SetupWindow creates and places
// it.
TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool shrinkToClient,
                           TModule* module)
    : TWindow(parent, title, module), ShrinkToClient(shrinkToClient) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  if (parent) Attr.Style |= WS_CHILD;
  Attr.X = 20;
  Attr.Y = 20;
  Attr.W = 640;
  Attr.H = 480;
  DisableAutoCreate();
  if (clientWnd) SetClientWindow(clientWnd);
}

// The frame owns the menu it was given through SetMenuHandle.
TFrameWindow::~TFrameWindow() {
  if (menu_) DestroyMenu(menu_);
}

// Makes the window the frame's child and returns the previous client. While the frame has no
// window, creation and placing wait for SetupWindow; afterwards both happen at once. Passing null
// only clears the pointer and does not touch the widget on show.
TWindow* TFrameWindow::SetClientWindow(TWindow* client) {
  TWindow* old = ClientWnd;
  ClientWnd = client;
  if (client) {
    if (client->Parent != this) client->SetParent(this);
    client->Attr.Style |= WS_CHILD | WS_VISIBLE;
    client->EnableAutoCreate();
    if (HWindow && !client->HWindow) client->Create();
    if (client->HWindow) PlaceClient(owl::WidgetOf(client->HWindow));
  }
  return old;
}

QWidget* TFrameWindow::MakeHost(QWidget* parent) {
  auto* host = new owl::FrameHost(Handle());
  // Qt::Window keeps the host a top-level window even though it has a Qt parent; without the flag
  // it would be embedded in the parent.
  if (parent) host->setParent(parent, Qt::Window);
  return host;
}

// Does nothing for a null widget or before the frame has a host.
void TFrameWindow::PlaceClient(QWidget* clientWidget) {
  if (!clientWidget) return;
  if (auto* host = dynamic_cast<owl::FrameHost*>(owl::WidgetOf(HWindow))) {
    host->TakeCentral(clientWidget);
    return;
  }
  // A frame inside another window (an MDI child): the client fills it.
  QWidget* host = owl::WidgetOf(HWindow);
  if (!host) return;
  // The layout is made once and reused for later clients. Zero margins let the client reach the
  // edges of the frame.
  if (!host->layout()) {
    auto* l = new QVBoxLayout(host);
    l->setContentsMargins(0, 0, 0, 0);
  }
  host->layout()->addWidget(clientWidget);
}

// The base class goes first, and the client may already have a window by the time it returns,
// hence the test before Create. Menu, keys and icon follow because each of them needs the host
// widget.
void TFrameWindow::SetupWindow() {
  TWindow::SetupWindow();
  if (ClientWnd && !ClientWnd->HWindow) ClientWnd->Create();
  if (ClientWnd && ClientWnd->HWindow) PlaceClient(owl::WidgetOf(ClientWnd->HWindow));
  // Without a menu resource the bar is still rebuilt, so that a handle passed to SetMenuHandle
  // before creation, until now only stored, becomes visible.
  if (!Attr.Menu.Key().empty() && (Attr.Menu.IsString() || Attr.Menu.GetInt() != 0)) AssignMenu(Attr.Menu);
  else RebuildMenuBar();
  // AssignMenu may have just loaded the table that shares the menu's id and recorded it in Attr.
  // Loading it again here replaces those shortcuts instead of doubling them.
  if (Attr.AccelTable.IsString() || Attr.AccelTable.GetInt() != 0) LoadAcceleratorTable(Attr.AccelTable);
  ShowIcon();
}

// Before the window exists only the id is kept, and true says nothing about whether the resource
// can be found. SetupWindow calls this again to load it. If loading fails then, the current bar
// stays as it is.
bool TFrameWindow::AssignMenu(TResId menuResId) {
  Attr.Menu = menuResId;
  if (!HWindow) return true;
  HMENU m = LoadMenu(module_ ? module_->GetInstance() : nullptr, menuResId);
  if (!m) return false;
  // An accelerator table chosen explicitly wins over the one that shares the menu's id.
  if (!(Attr.AccelTable.IsString() || Attr.AccelTable.GetInt() != 0) && owl::FindAccelerators(menuResId))
    LoadAcceleratorTable(menuResId);
  return SetMenuHandle(m);
}

// Takes ownership of the menu: the one held before is destroyed, unless it is the same handle.
// Null removes the menu and leaves the bar empty; an invalid handle is refused and changes
// nothing.
bool TFrameWindow::SetMenuHandle(HMENU menu) {
  if (menu && !IsMenu(menu)) return false;
  if (menu_ && menu_ != menu) DestroyMenu(menu_);
  menu_ = menu;
  RebuildMenuBar();
  return true;
}

// Builds the top-level bar from menu_. A frame whose host is not a QMainWindow, such as one inside
// another window, has no bar and returns early. Call it again after the top-level items change,
// because opening a popup syncs only that popup.
void TFrameWindow::RebuildMenuBar() {
  auto* host = dynamic_cast<QMainWindow*>(owl::WidgetOf(HWindow));
  if (!host) return;
  QMenuBar* bar = host->menuBar();
  // clear() only drops the actions: the popups stay children of the bar. Not
  // at once, since a rebuild may run from one of their own items.
  for (QAction* a : bar->actions())
    if (QMenu* popup = a->menu()) popup->deleteLater();
  bar->clear();
  owl::Menu* m = owl::MenuOf(menu_);
  if (!m) return;
  HWND frame = HWindow;
  for (const owl::Menu::Item& item : m->Items) {
    if (item.Flags & MF_SEPARATOR) continue;
    if (item.Popup) {
      QMenu* qm = bar->addMenu(owl::ItemText(item.Text));
      HMENU sub = item.Popup->Handle;
      HMENU top = menu_;
      owl::FillMenu(qm, sub, frame);
      // The order matters: WM_INITMENU lets the application and the client prepare the menu,
      // WM_INITMENUPOPUP runs the enablers, and only then are the results copied to the actions.
      // SendMessage returns after the handling is done. The zero lParam marks the popup as not
      // being the system menu.
      QObject::connect(qm, &QMenu::aboutToShow, qm, [qm, sub, top, frame] {
        ::SendMessage(frame, WM_INITMENU, reinterpret_cast<WPARAM>(top), 0);
        ::SendMessage(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), 0);
        owl::SyncMenu(qm, sub, frame);
      });
    } else {
      QAction* a = bar->addAction(owl::ItemText(item.Text));
      UINT id = item.Id;
      QObject::connect(a, &QAction::triggered, a, [frame, id] { ::SendMessage(frame, WM_COMMAND, id, 0); });
    }
  }
}

// The icon is found by id alone, so the module is not used. Without a window the id is just
// stored, and SetupWindow shows it later.
bool TFrameWindow::SetIcon(TModule*, TResId resId) {
  iconId_ = resId;
  ShowIcon();
  return true;
}

bool TFrameWindow::SetIconSm(TModule*, TResId resId) {
  iconSmId_ = resId;
  ShowIcon();
  return true;
}

// The caption shows the small icon, else the large one. The main window's
// icon is also the application's, so its boxes and dialogs carry it too.
void TFrameWindow::ShowIcon() {
  // A string id counts as given, a number only if it is not 0. With a small icon of 0 and a large
  // one of 5, icon 5 is shown.
  auto given = [](const TResId& id) { return id.IsString() || id.GetInt() != 0; };
  const TResId& id = given(iconSmId_) ? iconSmId_ : iconId_;
  QWidget* outer = HWindow ? owl::OuterOf(HWindow) : nullptr;
  if (!given(id) || !outer) return;
  const QIcon icon = owl::FaceIcon(id);
  outer->setWindowIcon(icon);
  if (!Parent) QApplication::setWindowIcon(icon);
}

// The id is recorded even when there is no window yet, for SetupWindow to load. The result tells
// whether the table exists, not whether its keys are already active.
bool TFrameWindow::LoadAcceleratorTable(TResId resId) {
  Attr.AccelTable = resId;
  const std::vector<owl::AccelEntry>* table = owl::FindAccelerators(resId);
  QWidget* host = owl::WidgetOf(HWindow);
  if (!table || !host) return table != nullptr;
  // Shortcuts of an earlier table go first, otherwise one key would be bound twice and Qt would
  // treat it as ambiguous. Only direct children are searched, so shortcuts belonging to widgets
  // deeper inside remain.
  for (QShortcut* old : host->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly)) delete old;
  HWND frame = HWindow;
  for (const owl::AccelEntry& e : *table) {
    // Virtual keys need translation; other entries hold a character code, which for a capital
    // letter equals Qt's key code: 'A' is 65 in both.
    int key = (e.Flags & owl::AccVirtKey) ? platform::QtKeyOfVirtualKey(e.Key) : static_cast<int>(e.Key);
    // A key without a Qt counterpart is left out, and the rest of the table still loads.
    if (key == Qt::Key_unknown) continue;
    int mods = 0;
    if (e.Flags & owl::AccShift) mods |= Qt::SHIFT;
    if (e.Flags & owl::AccControl) mods |= Qt::CTRL;
    if (e.Flags & owl::AccAlt) mods |= Qt::ALT;
    auto* s = new QShortcut(QKeySequence(key | mods), host);
    // The main frame's keys work in its modeless tool dialogs too (a modal
    // window blocks them); a frame inside another keeps them to itself.
    s->setContext(Parent ? Qt::WindowShortcut : Qt::ApplicationShortcut);
    UINT cmd = e.Cmd;
    // The 1 in the high word marks an accelerator, as in Windows: command 100 is sent as 65536 +
    // 100 = 65636. EvCommand routes it like a menu choice, since no control handle comes with it.
    QObject::connect(s, &QShortcut::activated, s, [frame, cmd] { ::SendMessage(frame, WM_COMMAND, cmd | (1u << 16), 0); });
  }
  return true;
}

// The focus may sit on a handle that has no TWindow of its own, so the search climbs the parents
// to the nearest one that has. The test above the loop makes sure the focus lies inside area; with
// the focus elsewhere, or no window yet, area itself is returned.
TWindow* TFrameWindow::FocusedIn(TWindow* area) {
  HWND focus = GetFocus();
  if (!area || !area->HWindow || !focus || (focus != area->HWindow && !IsChild(area->HWindow, focus))) return area;
  for (HWND h = focus; h; h = ::GetParent(h))
    if (TWindow* w = TWindow::FromHWND(h)) return w;
  return area;
}

TWindow* TFrameWindow::GetCommandTarget() {
  // The route starts in the client: a control bar or the status bar that
  // holds the focus is no start.
  return FocusedIn(ClientWnd && ClientWnd->HWindow ? ClientWnd : this);
}

// With the focus in an edit field inside the client, the order is the field, the client, this
// frame, then the application. The walk stops at this frame even if it has a parent, so an inner
// frame does not pass the command to the outer one. False means that nobody took it.
bool TFrameWindow::RouteCommand(UINT id) {
  for (TWindow* w = GetCommandTarget(); w; w = w->Parent) {
    if (w->HandleCommand(id)) return true;
    if (w == this) break;
  }
  if (TApplication* app = GetApplication()) return app->HandleCommand(id);
  return false;
}

// Walks the same route as RouteCommand, so that an item is enabled when a command sent now would
// find a handler.
void TFrameWindow::RouteCommandEnable(TCommandEnabler& ce) {
  // The first enabler on the route decides; what it leaves unsaid about
  // enabling follows whether a handler exists on the route.
  std::vector<owl::TEventHandler*> route;
  for (TWindow* w = GetCommandTarget(); w; w = w->Parent) {
    route.push_back(w);
    if (w == this) break;
  }
  if (TApplication* app = GetApplication()) route.push_back(app);
  for (owl::TEventHandler* h : route) {
    auto* w = dynamic_cast<TWindow*>(h);
    // Windows are asked through the virtual EvCommandEnable, which they may override; the
    // application has its table searched directly.
    if (w ? w->EvCommandEnable(ce) : h->HandleEnabler(ce)) break;
  }
  // Tests whether an enabler has said anything, not what it said: an explicit "disabled" also ends
  // here and is kept.
  if (ce.Enabled) return;
  bool handler = false;
  for (owl::TEventHandler* h : route) handler = handler || h->HasCommand(ce.GetId());
  ce.Enabled = handler;
}

// Works on the model alone; the caller syncs the Qt menu afterwards. Submenus are skipped because
// they run their own enablers when they open. Any check state other than Checked removes the mark,
// and an item whose enabler sets no check keeps the one it has.
void TFrameWindow::InitPopup(HMENU popup) {
  owl::Menu* m = owl::MenuOf(popup);
  if (!m) return;
  for (owl::Menu::Item& item : m->Items) {
    if (item.Popup || (item.Flags & MF_SEPARATOR)) continue;
    TCommandEnabler ce(item.Id, HWindow);
    RouteCommandEnable(ce);
    if (ce.Enabled) EnableMenuItem(popup, item.Id, MF_BYCOMMAND | (*ce.Enabled ? MF_ENABLED : MF_GRAYED));
    if (ce.Check) CheckMenuItem(popup, item.Id, MF_BYCOMMAND | (*ce.Check == TCommandEnabler::Checked ? MF_CHECKED : MF_UNCHECKED));
    if (ce.Text) item.Text = *ce.Text;
  }
}

// Uses the frame's module, or the program's own when the frame has none.
std::string TFrameWindow::MenuHint(UINT id) const {
  const TModule* module = GetModule() ? GetModule() : ::GetModule();
  return module->LoadString(id);
}

void TFrameWindow::ShowMenuHint(UINT id) { ShowHintText(MenuHint(id).c_str()); }

void TFrameWindow::ShowHintText(const char*) {}

void TFrameWindow::EvInitMenuPopup(HMENU popup, UINT, bool sysMenu) {
  if (!sysMenu) InitPopup(popup);
}

void TFrameWindow::EvInitMenu(HMENU menu) {
  if (TApplication* app = GetApplication()) app->PreProcessMenu(menu);
  // The client hears of the menu too: it keeps its own menu state.
  if (ClientWnd && ClientWnd->HWindow) ClientWnd->SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
}

// For the main window the application is asked, and a refusal leaves it open; other frames close
// the way TWindow does.
void TFrameWindow::EvClose() {
  TApplication* app = GetApplication();
  if (app && app->GetMainWindow() == this) {
    if (app->CanClose()) Destroy();
    return;
  }
  TWindow::EvClose();
}

// The place is read before the base class runs, while the widget is still there. Frames inside
// another window are left out by isWindow(). A maximised frame whose normal place is 800 by 600 at
// (100, 50) stores those numbers, not the size of the screen.
void TFrameWindow::EvDestroy() {
  if (QWidget* outer = HWindow ? owl::OuterOf(HWindow) : nullptr; outer && outer->isWindow()) {
    const QRect place = platform::NormalPlace(outer);
    Attr.X = place.x();
    Attr.Y = place.y();
    Attr.W = place.width();
    Attr.H = place.height();
  }
  TWindow::EvDestroy();
}

// A command that carries a control handle is a notification and takes the TWindow path. Those
// without one are routed, and fall to default processing if nobody handles them.
LRESULT TFrameWindow::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  if (hWndCtl) return TWindow::EvCommand(id, hWndCtl, notifyCode);
  if (RouteCommand(id)) return 0;
  return DefaultProcessing();
}

// Looks only in the frame's own table. RouteCommandEnable calls this for each window on the route,
// so routing again from here would never end.
bool TFrameWindow::EvCommandEnable(TCommandEnabler& ce) { return HandleEnabler(ce); }

// Exit closes the program whichever frame the command reaches first: an MDI
// child (a frame too) that closed only itself took one Exit per window.
void TFrameWindow::CmExit() {
  // Exit goes through WM_CLOSE rather than destroying the window, so EvClose can still ask whether
  // closing is allowed. Without a main window on screen, this frame closes itself.
  TApplication* app = GetApplication();
  TFrameWindow* main = app ? app->GetMainWindow() : nullptr;
  (main && main->HWindow ? main : this)->SendMessage(WM_CLOSE);
}

// Keeps ClientWnd from pointing to a child that is no longer there.
void TFrameWindow::ChildRemoved(TWindow* child) {
  if (child == ClientWnd) ClientWnd = nullptr;
}

// Only index 0 sets the caption; others are refused with false. A null name gives an empty
// caption, and before creation the text is kept in title_ for the window to come.
bool TFrameWindow::SetDocTitle(const char* docname, int index) {
  if (index != 0) return false;
  std::string caption = docname ? docname : "";
  if (HWindow)
    ::SetWindowText(HWindow, caption.c_str());
  else
    title_ = caption;
  return true;
}

// On success the frame owns the menu and the caller must not destroy it. Handles that do not
// belong to a TFrameWindow give FALSE.
BOOL SetMenu(HWND hwnd, HMENU menu) {
  auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHWND(hwnd));
  return f && f->SetMenuHandle(menu) ? TRUE : FALSE;
}

// The menu still belongs to the frame, which destroys it when it is replaced.
HMENU GetMenu(HWND hwnd) {
  auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHWND(hwnd));
  return f ? f->GetMenuHandle() : nullptr;
}

// Needed after top-level items have been added, removed or renamed, as the bar does not follow the
// model by itself.
BOOL DrawMenuBar(HWND hwnd) {
  auto* f = dynamic_cast<TFrameWindow*>(TWindow::FromHWND(hwnd));
  if (!f) return FALSE;
  f->RebuildMenuBar();
  return TRUE;
}

// Decorated frames.

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool trackMenuSelection,
                                 TModule* module)
    : TFrameWindow(parent, title, clientWnd, false, module), TrackMenuSelection(trackMenuSelection) {}

// Automatic creation is switched off because PlaceDecoration creates the window itself, just
// before putting it in place. Before the frame exists the decoration waits in pending_ together
// with its location.
void TDecoratedFrame::Insert(TWindow& decoration, TLocation location) {
  if (decoration.Parent != this) decoration.SetParent(this);
  decoration.DisableAutoCreate();
  decorations_.push_back(&decoration);
  if (HWindow)
    PlaceDecoration(decoration, location);
  else
    pending_.emplace_back(&decoration, location);
}

// The type of the widget decides: a status bar ignores the location, a tool bar goes to the side
// asked for.
void TDecoratedFrame::PlaceDecoration(TWindow& decoration, TLocation location) {
  if (!decoration.HWindow) decoration.Create();
  auto* host = dynamic_cast<QMainWindow*>(owl::WidgetOf(HWindow));
  QWidget* w = owl::WidgetOf(decoration.HWindow);
  if (!host || !w) return;
  if (auto* sb = qobject_cast<QStatusBar*>(w)) {
    host->setStatusBar(sb);
    return;
  }
  if (auto* tb = qobject_cast<QToolBar*>(w)) {
    Qt::ToolBarArea area = location == Top      ? Qt::TopToolBarArea
                           : location == Bottom ? Qt::BottomToolBarArea
                           : location == Left   ? Qt::LeftToolBarArea
                                                : Qt::RightToolBarArea;
    bool first = host->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly).empty();
    // The break starts a new row, so another bar at the top goes below the existing ones instead
    // of beside them.
    if (!first && location == Top) host->addToolBarBreak(area);
    host->addToolBar(area, tb);
    tb->show();
  }
}

// The base class runs first so that the host is ready. Decorations are placed in the order of
// insertion, which fixes the order of the rows. The loop uses a copy, so a child removed while the
// bars are being created cannot invalidate it.
void TDecoratedFrame::SetupWindow() {
  TFrameWindow::SetupWindow();
  for (auto& [w, loc] : std::vector(pending_)) PlaceDecoration(*w, loc);
  pending_.clear();
}

// Both lists hold plain pointers, so the child has to leave each of them.
void TDecoratedFrame::ChildRemoved(TWindow* child) {
  TFrameWindow::ChildRemoved(child);
  decorations_.erase(std::remove(decorations_.begin(), decorations_.end(), child), decorations_.end());
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == child; }),
                 pending_.end());
}

void TDecoratedFrame::ShowHintText(const char* text) {
  if (!TrackMenuSelection) return;
  for (TWindow* d : decorations_)
    if (auto* sb = dynamic_cast<TStatusBar*>(d)) sb->SetHintText(text);
}

// Layout window.

TLayoutMetrics::TLayoutMetrics() {
  // PercentOf and SameAs leave MyEdge alone, so these values are what ties Width.PercentOf(...) to
  // the width. All four constraints still start as lmAsIs and have no effect until set.
  X.MyEdge = lmLeft;
  Y.MyEdge = lmTop;
  Width.MyEdge = lmWidth;
  Height.MyEdge = lmHeight;
}

TLayoutWindow::TLayoutWindow(TWindow* parent, const char* title, TModule* module) : TWindow(parent, title, module) {}

// New metrics for a known child keep its place in the list; a new child goes to the end. The order
// counts, since a child can rely only on siblings laid out before it. Nothing moves until Layout
// runs.
void TLayoutWindow::SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics) {
  for (Entry& e : entries_)
    if (e.child == &child) {
      e.metrics = metrics;
      return;
    }
  entries_.push_back({&child, metrics, TRect()});
}

bool TLayoutWindow::GetChildLayoutMetrics(TWindow& child, TLayoutMetrics& metrics) const {
  for (const Entry& e : entries_)
    if (e.child == &child) {
      metrics = e.metrics;
      return true;
    }
  return false;
}

bool TLayoutWindow::RemoveChildLayoutMetrics(TWindow& child) {
  size_t before = entries_.size();
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.child == &child; }),
                 entries_.end());
  return entries_.size() != before;
}

// The result of the last Layout, or an empty rectangle for a child without metrics.
TRect TLayoutWindow::ChildRect(TWindow& child) const {
  for (const Entry& e : entries_)
    if (e.child == &child) return e.rect;
  return TRect();
}

namespace owl {
namespace {

// Edges and sizes of one child while it is solved; unset ones are unknown.
struct Solving {
  // The opposite edge lies two places further on: axis 0 pairs left (0) with right (2), axis 1 top
  // (1) with bottom (3). Fill depends on this.
  std::optional<int> edge[4];  // left, top, right, bottom
  std::optional<int> size[2];  // width, height
  bool Horizontal(int e) const { return e == lmLeft || e == lmRight || e == lmWidth; }
  // Works out the third value of an axis from two known ones and never replaces a known value.
  // Left 10 and width 50 give right 60.
  void Fill() {
    for (int axis = 0; axis < 2; ++axis) {
      auto& lo = edge[axis];
      auto& hi = edge[axis + 2];
      auto& sz = size[axis];
      if (lo && hi && !sz) sz = *hi - *lo;
      if (lo && sz && !hi) hi = *lo + *sz;
      if (hi && sz && !lo) lo = *hi - *sz;
    }
  }
};

std::optional<int> Measure(const TRect& r, int which) {
  switch (which) {
    case lmLeft: return r.left;
    case lmTop: return r.top;
    case lmRight: return r.right;
    case lmBottom: return r.bottom;
    case lmWidth: return r.Width();
    case lmHeight: return r.Height();
    default: return std::nullopt;
  }
}

// Values not solved yet come back empty, and Layout leaves that constraint for a later pass.
std::optional<int> Measure(const Solving& s, int which) {
  switch (which) {
    case lmLeft: return s.edge[0];
    case lmTop: return s.edge[1];
    case lmRight: return s.edge[2];
    case lmBottom: return s.edge[3];
    case lmWidth: return s.size[0];
    case lmHeight: return s.size[1];
    default: return std::nullopt;
  }
}

}  // namespace
}  // namespace owl

// Solves each child in coordinates of the client area. In an area 400 wide, a left edge set to 10
// and a width of 50 percent of the parent's give 400 * 50 / 100 = 200, and Fill adds the right
// edge at 210.
void TLayoutWindow::Layout() {
  TRect parent(0, 0, ClientWidth(), ClientHeight());
  for (Entry& e : entries_) {
    owl::Solving s;
    const TEdgeConstraint* cs[] = {&e.metrics.X, &e.metrics.Y, &e.metrics.Width, &e.metrics.Height};
    // A size may refer to the child's own other size: a few passes settle it.
    for (int pass = 0; pass < 3; ++pass) {
      // A width of 50 percent of the child's own height shows why one pass is not enough: Width
      // comes before Height, so it is skipped in the first pass. Once Height is 80, the second
      // pass makes the width 40.
      for (const TEdgeConstraint* c : cs) {
        if (c->Relationship == lmAsIs) continue;
        std::optional<int> ref;
        if (c->Relationship == lmAbsolute) {
          // An absolute value needs no reference; the 0 only gets it past the test for a missing
          // one. This case must come first, because Absolute() leaves RelWin null, which is also
          // lmParent.
          ref = 0;
        } else if (c->RelWin == e.child) {
          ref = owl::Measure(s, c->OtherEdge);
        } else if (c->RelWin == lmParent) {
          ref = owl::Measure(parent, c->OtherEdge);
        } else {
          // An earlier sibling already has its rectangle from this run, a later one still has that
          // of the run before. A sibling without metrics yields no reference, and the constraint
          // is skipped.
          for (const Entry& o : entries_)
            if (o.child == c->RelWin) ref = owl::Measure(o.rect, c->OtherEdge);
        }
        if (!ref) continue;
        int v = *ref;
        switch (c->Relationship) {
          case lmPercentOf: v = *ref * c->Value / 100; break;
          // lmAbove doubles as lmLeftOf and lmBelow as lmRightOf, so one subtraction and one
          // addition serve both axes: 5 above a top edge at 100 is 95.
          case lmAbove: v = *ref - c->Value; break;
          case lmBelow: v = *ref + c->Value; break;
          case lmSameAs: v = *ref + c->Value; break;
          case lmAbsolute: v = c->Value; break;
          default: break;
        }
        switch (c->MyEdge) {
          case lmLeft: s.edge[0] = v; break;
          case lmTop: s.edge[1] = v; break;
          case lmRight: s.edge[2] = v; break;
          case lmBottom: s.edge[3] = v; break;
          case lmWidth: s.size[0] = v; break;
          case lmHeight: s.size[1] = v; break;
          default: break;
        }
        // Filling after each constraint lets the next one refer to an edge that was only derived.
        s.Fill();
      }
    }
    // An unknown left or top becomes 0, and an unknown right or bottom falls on the opposite edge,
    // which gives a size of 0.
    e.rect = TRect(s.edge[0].value_or(0), s.edge[1].value_or(0), s.edge[2].value_or(s.edge[0].value_or(0)),
                   s.edge[3].value_or(s.edge[1].value_or(0)));
    // The rectangle is kept even for a child without a window, so siblings and ChildRect can use
    // it. SWP_NOZORDER leaves the stacking order as it is.
    if (e.child->HWindow)
      ::SetWindowPos(e.child->HWindow, nullptr, e.rect.left, e.rect.top, e.rect.Width(), e.rect.Height(), SWP_NOZORDER);
  }
}

void TLayoutWindow::SetupWindow() {
  // The base class comes first so that children it creates already have windows to be moved.
  TWindow::SetupWindow();
  Layout();
}

void TLayoutWindow::EvSize(UINT sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  Layout();
}

// Null when there is no application or main window, and also while the frame is hidden or
// minimised, so callers have to check the result.
TFrameWindow* ShownFrame() {
  TApplication* app = GetApplicationObject();
  TFrameWindow* frame = app ? app->GetMainWindow() : nullptr;
  return frame && frame->IsWindow() && frame->IsWindowVisible() && !frame->IsIconic() ? frame : nullptr;
}
