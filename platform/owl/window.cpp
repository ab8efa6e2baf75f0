/*
 * Ties a TWindow object to its window handle, its parent and children, and the response tables
 * that handle its messages. Create makes the handle under a parent that already has one, and
 * SetupWindow then creates the children. WindowProc offers each message to the window's tables,
 * for the main window also to the application's, and last to the default processing.
 * ShutDownWindow ends the handle at once but leaves the object to a zero timer, so that handlers
 * still running on it can return.
 */
#include "platform/owl/window.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/msgbox.h"
#include "platform/owl/applicat.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/framewin.h"
#include "platform/owl/mdi.h"
#include "platform/owl/paint.h"
#include "platform/owl/widgets.h"

namespace owl {

namespace {

// Windows that are shut down and wait for deletion. The condemned_ flag lets each enter once, and
// the destructor takes out a window that is deleted earlier by other means.
std::vector<TWindow*>& Condemned() {
  static std::vector<TWindow*> list;
  return list;
}

// True while a timer is pending, so windows condemned together share one.
bool deleteQueued = false;

std::vector<std::function<void()>>& CommandListeners() {
  static std::vector<std::function<void()>> list;
  return list;
}

// Commands handled inside the one being handled (a dialog's buttons in a
// modal loop, a command passed on to the frame).
int commandDepth = 0;

void QueueDelete() {
  // Without a Qt application there is no event loop to run the timer, so the windows stay listed
  // until DeleteCondemned is called.
  if (deleteQueued || !QCoreApplication::instance()) return;
  deleteQueued = true;
  QTimer::singleShot(0, [] { DeleteCondemned(); });
}

// Without this, a condemned window deleted directly would be deleted again from the list.
void Forget(TWindow* w) {
  auto& list = Condemned();
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

// Keeps HWindow in step with the handle, however the handle ends.
void WatchHandles() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  platform::AddWindowGoneHook([](HWND hwnd) {
    if (TWindow* w = TWindow::FromHWND(hwnd)) {
      // The handle is cleared first, so whoever hears the lifeline end already sees a window
      // without one.
      w->HWindow = nullptr;
      w->Life.End();
    }
  });
}

}  // namespace

void AddCommandListener(std::function<void()> listener) { CommandListeners().push_back(std::move(listener)); }

void DeleteCondemned() {
  // Cleared before the loop, so a window condemned during a deletion can queue a timer again; if
  // the loop has taken it by then, that timer finds an empty list.
  deleteQueued = false;
  // Deleting one window may condemn others: take the list each time.
  while (!Condemned().empty()) {
    // The entry leaves the list before the delete, because the destructor may change the list or
    // come back here.
    TWindow* w = Condemned().back();
    Condemned().pop_back();
    delete w;
  }
}

}  // namespace owl

DEFINE_RESPONSE_TABLE(TWindow)
  EV_WM_CREATE,
  EV_WM_CLOSE,
  EV_WM_DESTROY,
  EV_WM_PAINT,
  EV_WM_SIZE,
  EV_WM_MOVE,
  EV_WM_TIMER,
  EV_WM_GETMINMAXINFO,
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
  EV_WM_SYSCOMMAND,
END_RESPONSE_TABLE;

// Only the objects are linked here; the handle comes with Create. From now on the parent owns this
// window and deletes it in its destructor. A null title becomes empty, and a null module becomes
// the program's own.
TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), title_(title ? title : ""), module_(module ? module : ::GetModule()) {
  owl::WatchHandles();
  if (Parent) Parent->AddChild(this);
}

// Closes its window when the lifeline it follows ends.
class TWindow::Bond : public owl::TLifelineLink {
 public:
  explicit Bond(TWindow& window) : window_(window) {}

 private:
  // The window is not asked CanClose. ShutDownWindow clears bonds_ and so destroys this very link,
  // which means nothing may touch its members after the call.
  void LifelineEnded() override { window_.ShutDownWindow(); }
  TWindow& window_;
};

TWindow::~TWindow() {
  // Keeps ShutDownWindow and CloseWith, if called during the teardown, from condemning the window
  // or adding bonds.
  deleting_ = true;
  // Holders forget the window before any of it is taken down.
  Life.End();
  bonds_.clear();
  owl::Forget(this);
  while (!children_.empty()) delete children_.back();  // each child leaves the list
  // The derived parts are gone by now, so any message sent from here reaches TWindow's own
  // handlers. CleanupWindow is not called on this path.
  if (Handle()) DestroyHandle();
  HWindow = nullptr;
  if (Parent) Parent->RemoveChild(this);
}

TApplication* TWindow::GetApplication() const { return ::GetApplicationObject(); }

void TWindow::SetParent(TWindow* parent) {
  if (Parent == parent) return;
  if (Parent) Parent->RemoveChild(this);
  Parent = parent;
  if (Parent) Parent->AddChild(this);
  // The object lists are changed first; then the window layer is given the parent handle that
  // results.
  WindowObject::SetParent(GetParentH());
}

void TWindow::AddChild(TWindow* child) { children_.push_back(child); }

void TWindow::RemoveChild(TWindow* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  // When called from the child's destructor, the derived parts of the child are already destroyed,
  // so ChildRemoved should use it as little more than a pointer.
  ChildRemoved(child);
}

TWindow* TWindow::ChildWithId(int id) const {
  for (TWindow* c : children_)
    if (c->GetId() == id) return c;
  return nullptr;
}

void TWindow::ForEach(const std::function<void(TWindow&)>& f) {
  // Works on a copy, so f may add or remove children. It must not delete a child whose turn is
  // still to come; ShutDownWindow is fine, as it defers the deletion.
  for (TWindow* c : std::vector<TWindow*>(children_)) f(*c);
}

// Walks the live list in the order the children were added, so test must not add or remove any.
TWindow* TWindow::FirstThat(const std::function<bool(TWindow&)>& test) const {
  for (TWindow* c : children_)
    if (test(*c)) return c;
  return nullptr;
}

TWindow* TWindow::FromHWND(HWND hwnd) { return dynamic_cast<TWindow*>(platform::WindowObject::FromHandle(hwnd)); }

// Calling it again on a created window does nothing and succeeds. A parent without a handle makes
// it fail, so parents are created first.
bool TWindow::Create() {
  if (HWindow) return true;
  if (Parent && !Parent->HWindow) return false;
  return PerformCreate();
}

bool TWindow::PerformCreate() {
  CreateParams p;
  p.parent = GetParentH();
  p.caption = title_;
  // Attr.X alone decides for both coordinates, as Attr.W does for both sizes below: with X at
  // CW_USEDEFAULT and Y at 50 the window is placed at (0, 0).
  p.x = Attr.X == CW_USEDEFAULT ? 0 : Attr.X;
  p.y = Attr.X == CW_USEDEFAULT ? 0 : Attr.Y;
  if (Attr.W != CW_USEDEFAULT) {
    p.width = std::max(Attr.W, 0);
    p.height = std::max(Attr.H, 0);
  } else if (Parent && Parent->HWindow) {
    p.width = Parent->ClientWidth();
    p.height = Parent->ClientHeight();
  } else {
    p.width = 400;
    p.height = 300;
  }
  HWND h = CreateHandle(p);
  if (!h) return false;
  // Must be set before SetupWindow, since the children's Create fails while their parent has no
  // HWindow.
  HWindow = h;
  if (Attr.Style & WS_DISABLED) ::EnableWindow(h, FALSE);
  if (Attr.ExStyle & WS_EX_ACCEPTFILES) DragAcceptFiles(true);
  SetupWindow();
  // SetupWindow may have closed the window. The local copy h is tested because HWindow is null by
  // then.
  if (!::IsWindow(h)) return false;
  // Only visible child windows are shown here; a window without WS_CHILD waits for a call to
  // ShowWindow.
  if ((Attr.Style & WS_VISIBLE) && (Attr.Style & WS_CHILD))
    ShowWindow((Attr.Style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  return true;
}

void TWindow::SetupWindow() { CreateChildren(); }

void TWindow::CreateChildren() {
  for (TWindow* c : std::vector<TWindow*>(children_))
    if (c->autoCreate_ && !c->HWindow) c->Create();
}

void TWindow::CleanupWindow() {}

// Asks the children that have a handle, and through them their own children, and stops at the
// first refusal.
bool TWindow::CanClose() {
  for (TWindow* c : std::vector<TWindow*>(children_))
    if (c->HWindow && !c->CanClose()) return false;
  return true;
}

void TWindow::CloseWindow(int retVal) {
  if (CanClose()) ShutDownWindow(retVal);
}

// Ends the handle only: the object keeps its parent and children, so Create can make a new handle
// later. CleanupWindow runs first, while the handle is still valid.
void TWindow::Destroy(int) {
  if (!HWindow) return;
  CleanupWindow();
  DestroyHandle();
  HWindow = nullptr;
}

void TWindow::ShutDownWindow(int retVal) {
  Destroy(retVal);
  // Also a window that never got its handle is gone for its holders now.
  Life.End();
  bonds_.clear();
  // A second call, or one made from the destructor, stops here, so the window is queued just once.
  if (condemned_ || deleting_) return;
  condemned_ = true;
  // Leaving the parent keeps the parent's destructor from deleting this window as well. Parent is
  // then cleared because the parent may be gone before the timer deletes this object.
  if (Parent) Parent->RemoveChild(this);
  Parent = nullptr;
  owl::Condemned().push_back(this);
  owl::QueueDelete();
}

// A window can follow several lifelines; the first to end closes it.
void TWindow::CloseWith(owl::TLifeline& life) {
  if (condemned_ || deleting_) return;
  bonds_.push_back(std::make_unique<Bond>(*this));
  bonds_.back()->Follow(&life);
}

bool TWindow::IdleAction(long idleCount) {
  bool more = false;
  // Every created child gets its turn, even after one has asked for more, and a single true is
  // enough for the result.
  for (TWindow* c : std::vector<TWindow*>(children_))
    if (c->HWindow && c->IdleAction(idleCount)) more = true;
  return more;
}

bool TWindow::PreProcessMsg(MSG&) { return false; }

void TWindow::GetWindowClass(WNDCLASS& wc) {
  wc.style = CS_DBLCLKS;
  wc.hInstance = module_ ? module_->GetInstance() : nullptr;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = GetClassName();
}

const char* TWindow::GetClassName() { return "OWLWindow"; }

void TWindow::Paint(TDC&, bool, TRect&) {}

LRESULT TWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Handlers can send further messages to the same window. Without saving and restoring, an outer
  // handler that calls DefaultProcessing after such a send would pass on the inner message.
  Current saved = current_;
  current_ = {msg, wParam, lParam};
  LRESULT r = 0;
  CREATESTRUCT cs;
  if (msg == WM_CREATE) {
    // Set here already, because handlers of WM_CREATE run before CreateHandle returns to
    // PerformCreate.
    HWindow = Handle();
    if (!lParam) {
      cs.hwndParent = GetParentH();
      cs.x = Attr.X;
      cs.y = Attr.Y;
      cs.cx = Attr.W;
      cs.cy = Attr.H;
      cs.style = static_cast<LONG>(Attr.Style);
      cs.dwExStyle = Attr.ExStyle;
      cs.lpszName = title_.c_str();
      cs.lpCreateParams = Attr.Param;
      lParam = reinterpret_cast<LPARAM>(&cs);
      // DefaultProcessing reads current_, so the new record must be stored there too. It lives on
      // this stack frame and is gone after the call.
      current_.lParam = lParam;
    }
  }
  if (msg == WM_COMMAND) {
    ++owl::commandDepth;
    // The low word holds the id and the high word the notification code: 0x0300000A gives id 10
    // and code 0x300, which is EN_CHANGE.
    r = EvCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    // The listeners run once, after the outermost command; a command handled inside another does
    // not call them.
    if (--owl::commandDepth == 0)
      for (const auto& listener : owl::CommandListeners()) listener();
  } else {
    owl::TEventInfo info;
    info.Msg = msg;
    info.WParam = wParam;
    info.LParam = lParam;
    if (Find(info)) {
      r = info.Result;
    } else {
      // What the main window's tables leave, the application's table may hold.
      TApplication* app = GetApplication();
      LRESULT appResult = 0;
      if (app && app->GetMainWindow() == this && app->HandleMessage(msg, wParam, lParam, appResult))
        r = appResult;
      else
        r = DefaultProcessing();
    }
  }
  // Writes to the object after the handler has returned, so a handler must not delete its own
  // window directly but use ShutDownWindow.
  current_ = saved;
  return r;
}

LRESULT TWindow::DefaultProcessing() {
  return WindowObject::WindowProc(current_.msg, current_.wParam, current_.lParam);
}

LRESULT TWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(HWindow, msg, wParam, lParam);
}

bool TWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(HWindow, msg, wParam, lParam) != FALSE;
}

// Calls the window procedure directly, unlike SendMessage above, which goes through the handle.
LRESULT TWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) { return WindowProc(msg, wParam, lParam); }

int TWindow::EvCreate(CREATESTRUCT&) { return static_cast<int>(DefaultProcessing()); }

void TWindow::EvClose() {
  // The client window of an MDI child closes with its child: the child asks
  // it CanClose and takes it along.
  if (auto* child = dynamic_cast<TMDIChild*>(Parent); child && child->GetClientWindow() == this) {
    child->SendMessage(WM_CLOSE);
    return;
  }
  CloseWindow();
}

void TWindow::EvDestroy() {
  // Destroying the main window ends the application's message loop.
  if (TApplication* app = GetApplication())
    if (app->GetMainWindow() == this) PostQuitMessage(0);
  DefaultProcessing();
}

void TWindow::EvPaint() { owl::PaintWindow(*this); }

// This and the handlers below pass on the raw message kept in current_, not their decoded
// parameters.
void TWindow::EvSize(UINT, TSize&) { DefaultProcessing(); }
void TWindow::EvMove(TPoint&) { DefaultProcessing(); }
void TWindow::EvTimer(UINT) { DefaultProcessing(); }
void TWindow::EvGetMinMaxInfo(MINMAXINFO&) { DefaultProcessing(); }
void TWindow::EvSetFocus(HWND) { DefaultProcessing(); }
void TWindow::EvKillFocus(HWND) { DefaultProcessing(); }
void TWindow::EvSysCommand(UINT, TPoint&) { DefaultProcessing(); }

LRESULT TWindow::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  // With a control handle this is a notification: the control hears of it first, then this
  // window's notify entries. Without one it is a plain command, looked up by id alone.
  if (hWndCtl) {
    if (TWindow* ctl = FromHWND(hWndCtl)) ctl->NotifyAtChild(notifyCode);
    if (HandleNotify(id, notifyCode, hWndCtl)) return 0;
    return DefaultProcessing();
  }
  if (HandleCommand(id)) return 0;
  return DefaultProcessing();
}

bool TWindow::EvCommandEnable(TCommandEnabler& ce) { return HandleEnabler(ce); }

void TWindow::SetCaption(const char* title) {
  // The title is kept even without a handle, since PerformCreate uses it as the caption.
  title_ = title ? title : "";
  if (HWindow) ::SetWindowText(HWindow, title_.c_str());
}

int TWindow::GetWindowText(char* text, int max) const { return ::GetWindowText(HWindow, text, max); }

std::string TWindow::GetWindowTextString() const {
  int n = GetWindowTextLength();
  // One byte more than the length leaves room for the terminating zero, and resize then cuts the
  // string to what was copied: a text of 5 bytes needs a buffer of 6.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  int got = ::GetWindowText(HWindow, s.data(), n + 1);
  s.resize(static_cast<size_t>(std::max(got, 0)));
  return s;
}

int TWindow::GetWindowTextLength() const {
  LRESULT n = ::SendMessage(HWindow, WM_GETTEXTLENGTH, 0, 0);
  if (n > 0) return static_cast<int>(n);
  // When the message reports no length, the caption's size in bytes is used; a window without a
  // handle gives 0.
  WindowObject* o = WindowObject::FromHandle(HWindow);
  return o ? static_cast<int>(o->Caption().size()) : 0;
}

void TWindow::SetWindowText(const char* text) { ::SetWindowText(HWindow, text); }

void TWindow::GetWindowRect(TRect& rect) const {
  // Zeroed first, so a failed call yields an empty rectangle rather than random values.
  RECT r{};
  ::GetWindowRect(HWindow, &r);
  rect = r;
}

TRect TWindow::GetWindowRect() const {
  TRect r;
  GetWindowRect(r);
  return r;
}

void TWindow::GetClientRect(TRect& rect) const {
  RECT r{};
  ::GetClientRect(HWindow, &r);
  rect = r;
}

TRect TWindow::GetClientRect() const {
  TRect r;
  GetClientRect(r);
  return r;
}

bool TWindow::SetWindowPos(HWND after, int x, int y, int w, int h, UINT flags) {
  return ::SetWindowPos(HWindow, after, x, y, w, h, flags) != FALSE;
}

bool TWindow::SetWindowPos(HWND after, const TRect& rect, UINT flags) {
  return SetWindowPos(after, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
  return ::MoveWindow(HWindow, x, y, w, h, repaint) != FALSE;
}

bool TWindow::MoveWindow(const TRect& rect, bool repaint) {
  return MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

bool TWindow::GetWindowPlacement(WINDOWPLACEMENT* wp) const { return ::GetWindowPlacement(HWindow, wp) != FALSE; }
bool TWindow::SetWindowPlacement(const WINDOWPLACEMENT* wp) { return ::SetWindowPlacement(HWindow, wp) != FALSE; }
void TWindow::ClientToScreen(TPoint& p) const { ::ClientToScreen(HWindow, &p); }
void TWindow::ScreenToClient(TPoint& p) const { ::ScreenToClient(HWindow, &p); }
bool TWindow::ShowWindow(int cmdShow) {
  // Read before anything changes, because the result is the earlier visibility and not success.
  bool was = IsWindowVisible();
  QWidget* outer = owl::OuterOf(HWindow);
  QWidget* host = owl::WidgetOf(HWindow);
  if (!outer || outer == host) return ::ShowWindow(HWindow, cmdShow) != FALSE;
  // A framed child (an MDI child): its frame is what maximises and hides.
  switch (cmdShow) {
    case SW_HIDE: outer->hide(); break;
    case SW_SHOWMAXIMIZED: outer->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: outer->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: outer->showNormal(); break;
    default: outer->show(); break;
  }
  ::ShowWindow(HWindow, cmdShow == SW_HIDE ? SW_HIDE : SW_SHOWNA);
  return was;
}
bool TWindow::IsWindowVisible() const { return ::IsWindowVisible(HWindow) != FALSE; }
bool TWindow::IsIconic() const { return ::IsIconic(HWindow) != FALSE; }
bool TWindow::IsZoomed() const { return ::IsZoomed(HWindow) != FALSE; }
bool TWindow::IsWindowEnabled() const { return ::IsWindowEnabled(HWindow) != FALSE; }
bool TWindow::EnableWindow(bool enable) { return ::EnableWindow(HWindow, enable) != FALSE; }
bool TWindow::BringWindowToTop() { return ::BringWindowToTop(HWindow) != FALSE; }
bool TWindow::FlashWindow(bool invert) { return ::FlashWindow(HWindow, invert) != FALSE; }
HWND TWindow::SetFocus() { return ::SetFocus(HWindow); }

void TWindow::SetRedraw(bool redraw) { ::SendMessage(HWindow, WM_SETREDRAW, redraw ? 1 : 0, 0); }

void TWindow::Invalidate(bool erase) { ::InvalidateRect(HWindow, nullptr, erase); }
void TWindow::InvalidateRect(const TRect& rect, bool erase) { ::InvalidateRect(HWindow, &rect, erase); }
void TWindow::Validate() { ::ValidateRect(HWindow, nullptr); }
void TWindow::UpdateWindow() { ::UpdateWindow(HWindow); }
void TWindow::SetBkgndColor(COLORREF color) { SetBackground(color); }

UINT TWindow::SetTimer(UINT timerId, UINT timeout, TIMERPROC proc) {
  return static_cast<UINT>(::SetTimer(HWindow, timerId, timeout, proc));
}

bool TWindow::KillTimer(UINT timerId) { return ::KillTimer(HWindow, timerId) != FALSE; }
HWND TWindow::GetDlgItem(int childId) const { return ::GetDlgItem(HWindow, childId); }
bool TWindow::SetMenu(HMENU menu) { return ::SetMenu(HWindow, menu) != FALSE; }
HMENU TWindow::GetMenu() const { return ::GetMenu(HWindow); }
void TWindow::DrawMenuBar() { ::DrawMenuBar(HWindow); }

int TWindow::MessageBox(const char* text, const char* caption, UINT type) {
  // A null caption becomes the application's name, or empty without an application. The copy keeps
  // the text alive while the box is open.
  std::string cap = caption ? caption : (GetApplication() ? GetApplication()->GetName() : "");
  return ::MessageBox(HWindow, text, cap.c_str(), type);
}

// Passes the title up the chain of parents; false means that it reached a window without a parent
// and nobody took it.
bool TWindow::SetDocTitle(const char* docname, int index) {
  return Parent ? Parent->SetDocTitle(docname, index) : false;
}
