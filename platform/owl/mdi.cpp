#include "platform/owl/mdi.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/owl/cmdids.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/menu.h"
#include "platform/owl/scene.h"
#include "platform/owl/widgets.h"
#include "platform/window/host.h"

namespace owl {

namespace {

// The MDI area: activation follows Qt's sub-window activation.
class ClientHost : public platform::SizedHost<QMdiArea> {
 public:
  ClientHost(HWND hwnd, QWidget* parent) : SizedHost(hwnd, parent) { setBackground(QColor(128, 128, 128)); }
};

// The widget inside a sub-window; closing the sub-window asks the child.
class ChildHost : public platform::SurfaceWidget {
 public:
  ChildHost(HWND hwnd, QWidget* parent) : platform::SurfaceWidget(hwnd, parent) {}
};

// The child hears where it stands in the client area, as a window inside
// the frame does when it moves.
void TellMoved(HWND child) {
  QWidget* content = WidgetOf(child);
  QWidget* sub = content ? content->parentWidget() : nullptr;
  if (!sub || !sub->parentWidget()) return;
  const QPoint at = content->mapTo(sub->parentWidget(), QPoint(0, 0));
  ::SendMessage(child, WM_MOVE, 0, MAKELPARAM(at.x(), at.y()));
}

class SubWindow : public QMdiSubWindow {
 public:
  explicit SubWindow(HWND child) : child_(child) { setAttribute(Qt::WA_DeleteOnClose, false); }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    ::SendMessage(child_, WM_CLOSE, 0, 0);
  }
  void moveEvent(QMoveEvent* e) override {
    QMdiSubWindow::moveEvent(e);
    TellMoved(child_);
  }

 private:
  HWND child_;
};

bool Listed(UINT id) { return id >= IDW_FIRSTMDICHILD && id <= IDW_LASTMDICHILD; }

std::vector<TMDIChild*> OpenChildren(TMDIClient* client) {
  return client && client->HWindow ? client->MDIChildren() : std::vector<TMDIChild*>{};
}

// The popup that holds the client's Cascade or Tile.
bool IsWindowMenu(HMENU popup) {
  const Menu* m = MenuOf(popup);
  return m && std::any_of(m->Items.begin(), m->Items.end(), [](const Menu::Item& i) {
           return !i.Popup && !(i.Flags & MF_SEPARATOR) && (i.Id == CM_CASCADECHILDREN || i.Id == CM_TILECHILDREN);
         });
}

// Drops the children listed at the end of the Window menu, with the line
// above them.
void Unlist(HMENU popup) {
  const Menu* m = MenuOf(popup);
  bool dropped = false;
  while (m && !m->Items.empty() && !m->Items.back().Popup && !(m->Items.back().Flags & MF_SEPARATOR) &&
         Listed(m->Items.back().Id)) {
    DeleteMenu(popup, static_cast<UINT>(m->Items.size() - 1), MF_BYPOSITION);
    dropped = true;
  }
  if (dropped && !m->Items.empty() && (m->Items.back().Flags & MF_SEPARATOR))
    DeleteMenu(popup, static_cast<UINT>(m->Items.size() - 1), MF_BYPOSITION);
}

// Lists the open children, "&1 title" and on, the active one checked.
void ListChildren(HMENU popup, TMDIClient* client) {
  const std::vector<TMDIChild*> children = OpenChildren(client);
  if (children.empty()) return;
  const TMDIChild* active = client->GetActiveMDIChild();
  AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
  const size_t most = IDW_LASTMDICHILD - IDW_FIRSTMDICHILD + 1;
  for (size_t i = 0; i < children.size() && i < most; ++i) {
    // The caption the child shows (a text window's is its file's name).
    const QWidget* outer = owl::OuterOf(children[i]->HWindow);
    QString title = outer ? outer->windowTitle() : QString::fromStdString(children[i]->GetCaption());
    title.replace('&', "&&");
    const std::string number = std::to_string(i + 1);
    const std::string text = (i < 9 ? "&" + number : number) + " " + title.toStdString();
    const UINT id = IDW_FIRSTMDICHILD + static_cast<UINT>(i);
    AppendMenu(popup, MF_STRING, id, text.c_str());
    CheckMenuItem(popup, id, MF_BYCOMMAND | (children[i] == active ? MF_CHECKED : MF_UNCHECKED));
  }
}

// The frame's enablers run over the menu's own items, the list comes after.
void InitWindowMenu(TFrameWindow& frame, HMENU popup, TMDIClient* client) {
  const bool windowMenu = IsWindowMenu(popup);
  if (windowMenu) Unlist(popup);
  frame.TFrameWindow::InitPopup(popup);
  if (windowMenu) ListChildren(popup, client);
}

// A listed child chosen: it comes to the front, restored, and into sight
// (place::IntoSight): into the client area where it lay beyond it, and
// from under the top-level windows where the area has room.
bool ChooseListed(TMDIClient* client, UINT id) {
  if (!Listed(id)) return false;
  const std::vector<TMDIChild*> children = OpenChildren(client);
  const size_t index = id - IDW_FIRSTMDICHILD;
  if (index >= children.size()) return true;
  TMDIChild* child = children[index];
  if (child->IsIconic()) child->ShowWindow(SW_RESTORE);
  auto* sub = qobject_cast<QMdiSubWindow*>(owl::OuterOf(child->HWindow));
  if (sub && !sub->isMaximized())
    owl::PlaceBy(child->HWindow, [&](const place::Scene& scene, const place::Shape& shape) {
      return place::IntoSight(scene, shape, owl::SeenWindow(child->HWindow).frame);
    });
  client->ActivateChild(child);
  return true;
}

TWindow* MDITarget(TFrameWindow* frame, TMDIClient* client) {
  if (client && client->HWindow)
    if (TMDIChild* child = client->GetActiveMDIChild()) return child->GetCommandTarget();
  if (client && client->HWindow) return TFrameWindow::FocusedIn(client);
  return frame;
}

}  // namespace

}  // namespace owl

DEFINE_RESPONSE_TABLE1(TMDIClient, TWindow)
  EV_COMMAND(CM_CASCADECHILDREN, CmCascadeChildren),
  EV_COMMAND(CM_TILECHILDREN, CmTileChildren),
  EV_COMMAND(CM_ARRANGEICONS, CmArrangeIcons),
  EV_COMMAND(CM_CLOSECHILDREN, CmCloseChildren),
  EV_COMMAND_ENABLE(CM_CASCADECHILDREN, CmChildActionEnable),
  EV_COMMAND_ENABLE(CM_TILECHILDREN, CmChildActionEnable),
  EV_COMMAND_ENABLE(CM_ARRANGEICONS, CmChildActionEnable),
  EV_COMMAND_ENABLE(CM_CLOSECHILDREN, CmChildActionEnable),
END_RESPONSE_TABLE;

TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, nullptr, module) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
  Attr.Id = 0xFC00;
  // What it shows are its children, each kept in sight by itself.
  KeptInSight.inside = false;
}

TMDIClient::~TMDIClient() = default;

QWidget* TMDIClient::MakeHost(QWidget* parent) {
  auto* area = new owl::ClientHost(Handle(), parent);
  QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* sub) {
    if (sub && sub->widget()) active_ = owl::WindowOfWidget(sub->widget());
  });
  return area;
}

TSize TMDIClient::ChildSize(int width, int height) const {
  if (width != CW_USEDEFAULT && width > 0 && height > 0) return TSize(width, height);
  return TSize(std::max(200, ClientWidth() * 2 / 3), std::max(150, ClientHeight() * 2 / 3));
}

TSize TMDIClient::ChildClientSize(int width, int height) const {
  const TSize outer = ChildSize(width, height);
  // A sub-window never shown gives the frame and title bar the area puts
  // around its children.
  QMargins frame;
  if (auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(HWindow))) {
    QMdiSubWindow probe(area->viewport());
    frame = probe.contentsMargins();
  }
  return TSize(std::max(1, outer.cx - frame.left() - frame.right()),
               std::max(1, outer.cy - frame.top() - frame.bottom()));
}

std::vector<TMDIChild*> TMDIClient::MDIChildren() const {
  std::vector<TMDIChild*> out;
  for (TWindow* c : Children())
    if (auto* m = dynamic_cast<TMDIChild*>(c); m && m->HWindow) out.push_back(m);
  return out;
}

TMDIChild* TMDIClient::GetActiveMDIChild() {
  if (auto* c = dynamic_cast<TMDIChild*>(TWindow::FromHWND(active_)); c && c->Parent == this) return c;
  if (auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(HWindow)))
    if (QMdiSubWindow* sub = area->currentSubWindow())
      if (auto* c = dynamic_cast<TMDIChild*>(TWindow::FromHWND(owl::WindowOfWidget(sub->widget())))) return c;
  std::vector<TMDIChild*> all = MDIChildren();
  return all.empty() ? nullptr : all.back();
}

void TMDIClient::ActivateChild(TMDIChild* child) {
  if (!child || !child->HWindow) return;
  active_ = child->HWindow;
  if (QWidget* outer = owl::OuterOf(child->HWindow))
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer))
      if (auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(HWindow))) area->setActiveSubWindow(sub);
}

TMDIClient::TClosingChildren::TClosingChildren(TMDIClient& client)
    : client_(client), entered_(!client.closingChildren_) {
  client_.closingChildren_ = true;
}

TMDIClient::TClosingChildren::~TClosingChildren() {
  if (entered_) client_.closingChildren_ = false;
}

bool TMDIClient::CloseChildren() {
  TClosingChildren closing(*this);
  if (!closing) return false;
  // Asking one child may run messages that close another: children are
  // taken by their handles.
  std::vector<HWND> all;
  for (TMDIChild* c : MDIChildren()) all.push_back(c->HWindow);
  auto child = [](HWND h) { return dynamic_cast<TMDIChild*>(TWindow::FromHWND(h)); };
  for (HWND h : all)
    if (TMDIChild* c = child(h); c && !c->CanClose()) return false;
  for (HWND h : all)
    if (TMDIChild* c = child(h)) c->ShutDownWindow();
  return true;
}

void TMDIClient::CascadeChildren() {
  auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(HWindow));
  if (!area) return;
  // Every child at the size a new one gets (Qt's own cascade sizes them by
  // what they ask for, which for a view is a bare title bar), each one
  // title bar lower and further right than the one below it, the front one
  // last; a child that would pass the area's edge starts over at the corner.
  const TSize size = ChildSize(CW_USEDEFAULT, CW_USEDEFAULT);
  const QRect domain = area->viewport()->rect();
  QPoint at(0, 0);
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
    if (sub->isHidden() || sub->isMinimized()) continue;
    if (sub->isMaximized()) sub->showNormal();
    QRect place(at, QSize(size.cx, size.cy));
    if (at != QPoint(0, 0) && !domain.contains(place)) place.moveTopLeft(QPoint(0, 0));
    sub->setGeometry(place);
    sub->raise();
    const int step = std::max(1, sub->contentsMargins().top());
    at = place.topLeft() + QPoint(step, step);
  }
  ChildrenArranged();
}

void TMDIClient::TileChildren(int) {
  if (auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(HWindow))) area->tileSubWindows();
  ChildrenArranged();
}

void TMDIClient::ChildrenArranged() {
  // Each child heard of its own move while the others still stood where
  // they were: what a child places beside itself goes by the whole
  // arrangement only now.
  for (TMDIChild* c : MDIChildren()) owl::TellMoved(c->HWindow);
}

void TMDIClient::ArrangeIcons() {
  // Minimised children line up along the bottom of the client.
  int x = 0;
  for (TMDIChild* c : MDIChildren()) {
    if (!c->IsIconic()) continue;
    if (QWidget* outer = owl::OuterOf(c->HWindow)) {
      outer->move(x, ClientHeight() - outer->height());
      x += outer->width();
    }
  }
  ChildrenArranged();
}

TWindow* TMDIClient::CreateChild() {
  auto* child = new TMDIChild(*this);
  child->Create();
  return child;
}

void TMDIClient::CmChildActionEnable(TCommandEnabler& ce) { ce.Enable(!MDIChildren().empty()); }

LRESULT TMDIClient::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MDIGETACTIVE: {
      TMDIChild* c = GetActiveMDIChild();
      return reinterpret_cast<LRESULT>(c ? c->HWindow : nullptr);
    }
    case WM_MDIACTIVATE:
      ActivateChild(dynamic_cast<TMDIChild*>(TWindow::FromHWND(reinterpret_cast<HWND>(wParam))));
      return 0;
    case WM_MDICASCADE:
      CascadeChildren();
      return 1;
    case WM_MDITILE:
      TileChildren(static_cast<int>(wParam));
      return 1;
    case WM_MDIICONARRANGE:
      ArrangeIcons();
      return 0;
    case WM_MDIDESTROY:
      if (auto* c = dynamic_cast<TMDIChild*>(TWindow::FromHWND(reinterpret_cast<HWND>(wParam)))) c->ShutDownWindow();
      return 0;
    default:
      return TWindow::WindowProc(msg, wParam, lParam);
  }
}

DEFINE_RESPONSE_TABLE1(TMDIChild, TFrameWindow)
  EV_COMMAND(CM_FILECLOSE, CmFileClose),
END_RESPONSE_TABLE;

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow* clientWnd, bool shrinkToClient,
                     TModule* module)
    : TFrameWindow(&parent, title, clientWnd, shrinkToClient, module) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS;
  Attr.X = CW_USEDEFAULT;
  Attr.W = CW_USEDEFAULT;
  // A text window's page scrolls: its title bar is what must show.
  KeptInSight.inside = false;
  DisableAutoCreate();
}

TMDIChild::~TMDIChild() = default;

bool TMDIChild::Create() {
  if (HWindow) return true;
  auto* client = dynamic_cast<TMDIClient*>(Parent);
  if (!client || !client->HWindow) return false;
  // The sub-window frame is sized, not the widget inside it.
  TWindowAttr saved = Attr;
  Attr.W = CW_USEDEFAULT;
  Attr.Style &= ~WS_VISIBLE;
  CreateParams p;
  p.parent = client->HWindow;
  p.caption = title_;
  HWND h = CreateHandle(p);
  Attr = saved;
  if (!h) return false;
  HWindow = h;
  if (QWidget* outer = owl::OuterOf(h)) {
    const TSize size = client->ChildSize(Attr.W, Attr.H);
    outer->resize(size.cx, size.cy);
    const std::optional<QPoint> asked =
        Attr.X != CW_USEDEFAULT ? std::optional<QPoint>(QPoint(Attr.X, Attr.Y)) : std::nullopt;
    if (asked) outer->move(*asked);
    // Under a maximised child nothing else shows anyway.
    auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(client->HWindow));
    const QList<QMdiSubWindow*> subs = area ? area->subWindowList() : QList<QMdiSubWindow*>();
    const bool maximised =
        std::any_of(subs.begin(), subs.end(), [&](QMdiSubWindow* s) { return s != outer && s->isMaximized(); });
    if (qobject_cast<QMdiSubWindow*>(outer) && !maximised)
      owl::PlaceBy(h, [&](const place::Scene& scene, const place::Shape& shape) {
        std::optional<TPoint> at;
        if (asked) at = scene.client.TopLeft().OffsetBy(asked->x(), asked->y());
        return place::Child(scene, shape, at);
      });
  }
  SetupWindow();
  if (!::IsWindow(h)) return false;
  if (Attr.Style & WS_VISIBLE) ShowWindow((Attr.Style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  client->ActivateChild(this);
  return true;
}

QWidget* TMDIChild::MakeHost(QWidget* parent) {
  auto* content = new owl::ChildHost(Handle(), nullptr);
  auto* sub = new owl::SubWindow(Handle());
  sub->setWidget(content);
  sub->setWindowTitle(QString::fromStdString(title_));
  if (auto* area = qobject_cast<QMdiArea*>(parent)) area->addSubWindow(sub);
  content->show();
  return content;
}

void TMDIChild::PlaceClient(QWidget* clientWidget) {
  QWidget* host = owl::WidgetOf(HWindow);
  if (!host || !clientWidget) return;
  if (!host->layout()) {
    auto* l = new QVBoxLayout(host);
    l->setContentsMargins(0, 0, 0, 0);
  }
  host->layout()->addWidget(clientWidget);
  // The child hands the keyboard to its client window (a text edit window
  // takes typing as soon as its child is active).
  host->setFocusProxy(clientWidget);
}

bool TMDIChild::ShowWindowMaximized() { return ShowWindow(SW_SHOWMAXIMIZED); }

bool TMDIChild::CanClose() {
  if (checking_) return false;
  checking_ = true;
  const bool can = TFrameWindow::CanClose();
  checking_ = false;
  return can;
}

void TMDIChild::EvClose() { CloseWindow(); }

void TMDIChild::Destroy(int retVal) {
  QWidget* outer = HWindow ? owl::OuterOf(HWindow) : nullptr;
  TFrameWindow::Destroy(retVal);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(outer)) {
    sub->hide();
    sub->deleteLater();
  }
}

TMDIFrame::TMDIFrame(const char* title, TResId menuResId, TMDIClient& client, TModule* module)
    : TFrameWindow(nullptr, title, &client, false, module) {
  Attr.Menu = menuResId;
}

TWindow* TMDIFrame::GetCommandTarget() { return owl::MDITarget(this, GetClientWindow()); }

void TMDIFrame::InitPopup(HMENU popup) { owl::InitWindowMenu(*this, popup, GetClientWindow()); }

LRESULT TMDIFrame::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  if (!hWndCtl && owl::ChooseListed(GetClientWindow(), id)) return 0;
  return TFrameWindow::EvCommand(id, hWndCtl, notifyCode);
}

TDecoratedMDIFrame::TDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& client,
                                       bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(nullptr, title, &client, trackMenuSelection, module) {
  Attr.Menu = menuResId;
}

TWindow* TDecoratedMDIFrame::GetCommandTarget() { return owl::MDITarget(this, GetClientWindow()); }

void TDecoratedMDIFrame::InitPopup(HMENU popup) { owl::InitWindowMenu(*this, popup, GetClientWindow()); }

LRESULT TDecoratedMDIFrame::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  if (!hWndCtl && owl::ChooseListed(GetClientWindow(), id)) return 0;
  return TDecoratedFrame::EvCommand(id, hWndCtl, notifyCode);
}
