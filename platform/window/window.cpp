/*
 * Gives a window its handle, message procedure, surface and, if wanted, a Qt widget as host, and
 * offers all this through Win32-style calls that look up the WindowObject by handle. Sent messages
 * go straight to WindowProc; posted ones and paint requests travel as events to one Dispatcher,
 * which finds the window again on delivery. Invalidate gathers an update area and queues a request
 * unless one is waiting; RunPaintRequest turns it into WM_PAINT, never inside a running paint of
 * that window. Size changes meet in ClientResized, which replaces the surface and sends WM_SIZE. A
 * handler may destroy its own window, so handles are checked again after such calls.
 */
#include "platform/window/window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/msgbox.h"
#include "platform/base/process.h"
#include "platform/window/canvas.h"
#include "platform/window/host.h"
#include "platform/window/placement.h"

namespace platform {

// Holds the widget weakly: Qt deletes a child widget together with its parent, and the pointer
// then reads as null instead of dangling.
struct WindowObject::HostRef {
  QPointer<QWidget> widget;
};

namespace {

// A type of its own tells these events from others the dispatcher gets, and lets
// ProcessPendingMessages send just them.
const QEvent::Type kMessageEvent = static_cast<QEvent::Type>(QEvent::User + 0x57);

// A posted message, or (paint true) a window's merged paint request.
struct MessageEvent : QEvent {
  MessageEvent(HWND h, UINT m, WPARAM w, LPARAM l, bool paint)
      : QEvent(kMessageEvent), hwnd(h), msg(m), wParam(w), lParam(l), paintRequest(paint) {}
  // The target is kept as a handle, not a pointer, since the window may go while the event waits.
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool paintRequest;
};

class Dispatcher : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() != kMessageEvent) return QObject::event(e);
    auto* m = static_cast<MessageEvent*>(e);
    WindowObject* w = WindowObject::FromHandle(m->hwnd);
    if (!w) return true;  // the target is gone: dropped
    // Paints do not go to WindowProc directly, or a posted WM_PAINT could enter a running one. A
    // posted WM_PAINT is forced and runs even with nothing invalid; a merged request paints only
    // if something still is.
    if (m->paintRequest || m->msg == WM_PAINT) w->RunPaintRequest(!m->paintRequest);
    else w->WindowProc(m->msg, m->wParam, m->lParam);
    return true;
  }
};

Dispatcher& TheDispatcher() {
  // A QObject gets its events in the thread that made it, so the first call has to come from the
  // interface thread.
  static Dispatcher* d = new Dispatcher;  // lives as long as the process
  return *d;
}

void Post(HWND hwnd, UINT msg, WPARAM w, LPARAM l, bool paint) {
  // postEvent takes ownership of the event and may be called from any thread, which is what lets
  // PostMessage serve other threads.
  QCoreApplication::postEvent(&TheDispatcher(), new MessageEvent(hwnd, msg, w, l, paint));
}

struct Hooks {
  // One counter serves both lists, so an id names a single hook and RemoveWindowHook need not be
  // told its kind.
  int next = 1;
  std::vector<std::pair<int, WindowSizeHook>> size;
  std::vector<std::pair<int, WindowGoneHook>> gone;
};
Hooks& TheHooks() {
  static Hooks h;
  return h;
}

void* ResolveBoxParent(HWND hwnd) { return HostOf(hwnd); }

// The surface is made at its first use: a window opening resizes and paints
// over it before anything reads it.
std::shared_ptr<Canvas> NewSurface(int width, int height, COLORREF background, int dpi) {
  // COLORREF has red in its lowest byte and QRgb has blue there, so the colour is taken apart and
  // put together again.
  const QRgb fill = qRgb(GetRValue(background), GetGValue(background), GetBValue(background));
  return std::make_shared<Canvas>(width, height, fill, dpi);
}

// Sides that have crossed count as empty too. Clipping produces these: in a window 200 wide, a
// rectangle from 250 to 300 becomes left 250, right 200.
bool EmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// A timer keeps its tick, so that a test can run it at once (FireTimer)
// instead of waiting for its time.
class TickTimer : public QTimer {
 public:
  explicit TickTimer(std::function<void()> tick) : tick_(std::move(tick)) {
    connect(this, &QTimer::timeout, this, [this] { tick_(); });
  }
  void Fire() { tick_(); }

 private:
  std::function<void()> tick_;
};

QTimer* StartTimer(UINT elapse, std::function<void()> tick) {
  auto* t = new TickTimer(std::move(tick));
  // Qt takes the interval as a signed int: 0 becomes 1, and anything above 0x7FFFFFFF is held
  // there, as it would not fit.
  t->setInterval(static_cast<int>(std::min<UINT>(std::max<UINT>(elapse, 1), 0x7FFFFFFF)));
  t->start();
  return t;
}

// The timer may be the one whose message is running: deleted later.
bool StopTimer(std::map<uintptr_t, QTimer*>& timers, uintptr_t id) {
  auto it = timers.find(id);
  if (it == timers.end()) return false;
  it->second->stop();
  it->second->deleteLater();
  // Out of the map at once, so the id is free for a new timer while the old object still waits for
  // its deletion.
  timers.erase(it);
  return true;
}

// The timers that belong to no window, kept apart from the map each window has for its own.
std::map<uintptr_t, QTimer*>& ThreadTimers() {
  static std::map<uintptr_t, QTimer*> t;
  return t;
}

}  // namespace

// The value in alive_ means nothing. RunPaintRequest watches it through a weak pointer to learn
// whether a paint has deleted the object.
WindowObject::WindowObject() : surface_(std::make_shared<Canvas>()), alive_(std::make_shared<int>(0)) {}

WindowObject::~WindowObject() {
  if (hwnd_) {
    // A derived window has already gone; only the base part takes the
    // closing messages.
    DestroyHandle();
  }
}

HWND WindowObject::CreateHandle(const CreateParams& params) {
  // A window that already has a handle keeps it, and the new parameters are ignored.
  if (hwnd_) return hwnd_;
  static bool resolverSet = false;
  if (!resolverSet) {
    SetBoxParentResolver(&ResolveBoxParent);
    resolverSet = true;
  }
  // Registered before WM_CREATE is sent, so that the handler can already use the handle in other
  // calls.
  hwnd_ = Windows().Add(this);
  parent_ = params.parent;
  caption_ = params.caption;
  x_ = params.x;
  y_ = params.y;
  width_ = std::max(0, params.width);
  height_ = std::max(0, params.height);
  surface_ = NewSurface(width_, height_, background_, dpi_);
  host_ = std::make_unique<HostRef>();
  HWND self = hwnd_;
  WindowProc(WM_CREATE, 0, 0);
  // The handler may have destroyed the window. The local copy is asked, because hwnd_ no longer
  // holds the old handle then.
  if (!IsWindow(self)) return nullptr;
  if (params.host) {
    QWidget* parentWidget = HostOf(parent_);
    QWidget* w = MakeHost(parentWidget);
    if (w) {
      SetHost(w);
      // Without a widget HostDpi answers kUnitDpi, so the true value is known only now, and the
      // surface is made anew if it differs.
      if (HostDpi() != dpi_) {
        dpi_ = HostDpi();
        surface_ = NewSurface(width_, height_, background_, dpi_);
      }
      w->setWindowTitle(QString::fromStdString(caption_));
      if (params.width > 0 && params.height > 0) MoveHost(w, QPoint(x_, y_), QSize(width_, height_));
      if (params.visible) Show(SW_SHOW);
    }
  }
  // As Win32 does after WM_CREATE: the first size, then the first paint.
  if (width_ > 0 && height_ > 0) {
    // Sent directly: width_ and height_ are already set, and ClientResized does nothing for a size
    // that has not changed.
    WindowProc(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width_, height_));
    if (!IsWindow(self)) return nullptr;
    Invalidate(nullptr, true);
  }
  return hwnd_;
}

// Takes the window down in a fixed order: WM_DESTROY while everything still works, then the
// children, the timers, the gone hooks, the handle and last the widget. Calling it again does
// nothing.
void WindowObject::DestroyHandle() {
  if (!hwnd_) return;
  HWND self = hwnd_;
  WindowProc(WM_DESTROY, 0, 0);
  if (hwnd_ != self) return;  // destroyed from inside WM_DESTROY
  // Children go with their parent, after it has heard WM_DESTROY.
  std::vector<WindowObject*> children;
  // Collected first and destroyed afterwards, since each destruction takes a window out of the
  // table being walked here.
  Windows().ForEach([&](WindowObject* w) {
    if (w->parent_ == self) children.push_back(w);
  });
  for (WindowObject* c : children)
    if (Windows().Find(c->hwnd_) == c) c->DestroyHandle();
  // A child's closing messages may have destroyed this window as well.
  if (hwnd_ != self) return;
  StopTimers();
  // Walks a copy of the list, as a hook may add or remove hooks while it runs. The handle is still
  // registered, so a hook can look the window up.
  for (auto& [id, hook] : std::vector(TheHooks().gone)) hook(self);
  Windows().Remove(self);
  hwnd_ = nullptr;
  if (host_ && host_->widget) {
    QWidget* w = host_->widget;
    // Hidden now but deleted later: the call may come from one of the widget's own events, such as
    // its closing, and the widget has to outlive that.
    w->hide();
    w->deleteLater();
  }
  host_.reset();
  updateValid_ = false;
  // A request still in the queue carries the old handle and will be dropped. With the flag left
  // set, a handle made later could not queue a paint.
  paintQueued_ = false;
}

LRESULT WindowObject::WindowProc(UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_PAINT:
      Validate(nullptr);
      return 0;
    case WM_ERASEBKGND: {
      // TakeUpdate may already have emptied the update area when the background is erased during a
      // paint; paintRect_ still holds what was taken.
      RECT r = updateValid_ ? update_ : paintRect_;
      if (QPainter* p = surface_->Painter()) {
        (void)wParam;
        p->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                    QColor(GetRValue(background_), GetGValue(background_), GetBValue(background_)));
        SurfaceChanged();
      }
      return 1;
    }
    case WM_CLOSE:
      DestroyHandle();
      return 0;
    default:
      return 0;
  }
}

QWidget* WindowObject::MakeHost(QWidget* parent) { return new SurfaceWidget(hwnd_, parent); }

QWidget* WindowObject::Host() const { return host_ ? host_->widget.data() : nullptr; }

void WindowObject::SetHost(QWidget* widget) {
  if (!host_) host_ = std::make_unique<HostRef>();
  host_->widget = widget;
}

int WindowObject::HostDpi() const {
  QWidget* w = Host();
  return w ? DpiOfRatio(w->devicePixelRatioF()) : kUnitDpi;
}

void WindowObject::ClientResized(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  const int dpi = HostDpi();
  // Also ends the round trip of a move: the host reports its new size here, and Move's own call
  // then finds nothing changed.
  if (!hwnd_ || (width == width_ && height == height_ && dpi == dpi_)) return;
  width_ = width;
  height_ = height;
  dpi_ = dpi;
  // A new canvas: a device context still drawing on the old one keeps it
  // alive until it lets go, and the next call draws on the new one. What
  // was drawn stays; a surface never drawn on stays unmade.
  std::shared_ptr<Canvas> next = NewSurface(width, height, background_, dpi);
  if (surface_->Made() && width > 0 && height > 0) {
    const QImage& old = surface_->Image();
    if (!old.isNull()) {
      QPainter p(&next->Image());
      // Drawn from the top left and not stretched: shrinking cuts the picture, growing leaves
      // background in the new part. Going from 50 by 50 to 120 by 90, (40, 40) keeps its colour
      // and (110, 80) shows the background.
      p.drawImage(0, 0, old);
    }
  }
  surface_ = std::move(next);
  HWND self = hwnd_;
  // The hooks hear of the size before the window does, with the new surface already in place; the
  // list is copied because a hook may change it.
  for (auto& [id, hook] : std::vector(TheHooks().size)) hook(self, width, height);
  if (!IsWindow(self)) return;
  WindowProc(WM_SIZE, iconic_ ? SIZE_MINIMIZED : SIZE_RESTORED, MAKELPARAM(width, height));
  // The whole client area becomes invalid, not just the part that was added.
  if (IsWindow(self)) Invalidate(nullptr, true);
}

QImage& WindowObject::Surface() { return surface_->Image(); }

void WindowObject::SurfaceChanged() {
  // While a repaint of the host is already asked for, further drawing need not ask again.
  if (hostUpdatePending_) return;
  if (QWidget* w = Host()) {
    hostUpdatePending_ = true;
    w->update();
  }
}

void WindowObject::Invalidate(const RECT* rect, bool erase) {
  if (!hwnd_) return;
  // No rectangle means the whole client area. A given one is clipped to it: {50, 5, 300, 30} in a
  // window 200 wide becomes {50, 5, 200, 30}.
  RECT r{0, 0, width_, height_};
  if (rect) {
    r.left = std::max<LONG>(rect->left, 0);
    r.top = std::max<LONG>(rect->top, 0);
    r.right = std::min<LONG>(rect->right, width_);
    r.bottom = std::min<LONG>(rect->bottom, height_);
  }
  if (EmptyRect(r)) return;
  if (updateValid_) {
    // Only one bounding box is kept, so it may also cover ground between two rectangles that
    // neither of them named.
    update_.left = std::min(update_.left, r.left);
    update_.top = std::min(update_.top, r.top);
    update_.right = std::max(update_.right, r.right);
    update_.bottom = std::max(update_.bottom, r.bottom);
  } else {
    update_ = r;
    updateValid_ = true;
  }
  // One request to erase holds for the whole merged area until that is validated or taken.
  erase_ = erase_ || erase;
  SchedulePaint();
}

void WindowObject::Validate(const RECT* rect) {
  // Counted even when nothing is invalid: RunPaintRequest compares the count to see whether the
  // handler dealt with the area.
  ++validations_;
  if (!updateValid_) return;
  // Only a rectangle that covers the whole update area clears it. With {10, 5, 200, 30} invalid,
  // validating {10, 5, 100, 30} leaves all of it invalid.
  if (!rect || (rect->left <= update_.left && rect->top <= update_.top && rect->right >= update_.right &&
                rect->bottom >= update_.bottom)) {
    updateValid_ = false;
    erase_ = false;
    update_ = RECT{};
  }
}

// Hands out the update area and makes it valid in one step, so that whatever is invalidated during
// the paint counts as new. With nothing invalid it gives an empty rectangle and answers false.
bool WindowObject::TakeUpdate(RECT* rect, bool* erase) {
  ++validations_;
  bool had = updateValid_;
  paintRect_ = had ? update_ : RECT{};
  if (rect) *rect = had ? update_ : RECT{};
  if (erase) *erase = had && erase_;
  updateValid_ = false;
  erase_ = false;
  update_ = RECT{};
  return had;
}

void WindowObject::SchedulePaint() {
  // One waiting request is enough: it paints the area as it stands when it runs, later
  // invalidations included.
  if (paintQueued_ || !hwnd_) return;
  paintQueued_ = true;
  Post(hwnd_, WM_PAINT, 0, 0, true);
}

void WindowObject::RunPaintRequest(bool force) {
  // Cleared before painting, so that an invalidation made by the handler can queue a request of
  // its own.
  paintQueued_ = false;
  if (paintDepth_ > 0) {
    // Not into a paint that is still running: once it ends.
    paintDeferred_ = true;
    return;
  }
  // UpdateWindow may have painted the area before its queued request came up; then there is
  // nothing left to do.
  if (!updateValid_ && !force) return;
  // The handler may delete this object, after which no member may be touched. The weak pointer is
  // a local and can still be asked.
  std::weak_ptr<int> alive = alive_;
  HWND self = hwnd_;
  unsigned before = validations_;
  ++paintDepth_;
  WindowProc(WM_PAINT, 0, 0);
  if (alive.expired()) return;
  // Comes before the handle is compared: the object may live on under a new handle, and a count
  // left too high would put off its paints for good.
  --paintDepth_;
  if (hwnd_ != self) return;
  if (validations_ == before) Validate(nullptr);  // never painted: no endless requests
  bool again = paintDeferred_;
  paintDeferred_ = false;
  // Goes through the queue rather than painting here, so that other messages get their turn
  // between the two paints.
  if (again && updateValid_) SchedulePaint();
}

void WindowObject::Update() {
  // Does nothing during a running paint: the area stays invalid, and the queued request paints it
  // later.
  if (updateValid_ && paintDepth_ == 0) RunPaintRequest(false);
}

void WindowObject::SetCaption(const std::string& text) {
  caption_ = text;
  if (QWidget* w = Host()) {
    w->setWindowTitle(QString::fromStdString(text));
    FitTitle(w);
  }
}

bool WindowObject::Iconic() const {
  // iconic_ is what Show was last told, isMinimized() what the toolkit reports, as when the user
  // minimises the window; either is enough.
  if (QWidget* w = Host()) return w->isMinimized() || iconic_;
  return iconic_;
}

bool WindowObject::Visible() const {
  if (QWidget* w = Host()) return w->isVisible();
  return visible_;
}

void WindowObject::Show(int command) {
  QWidget* w = Host();
  switch (command) {
    case SW_HIDE:
      visible_ = false;
      if (w) w->hide();
      return;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      visible_ = true;
      iconic_ = true;
      if (w) w->showMinimized();
      break;
    case SW_SHOWMAXIMIZED:
      visible_ = true;
      iconic_ = false;
      if (w) w->showMaximized();
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      visible_ = true;
      iconic_ = false;
      if (w) w->showNormal();
      break;
    // SW_SHOW and the rest touch only the visibility: iconic_ keeps its value, as it does for
    // SW_HIDE.
    default:
      visible_ = true;
      if (w) w->show();
      break;
  }
  // Showing can change the host's size, maximising above all, and the surface follows here at
  // once. A minimised window keeps the size it had.
  if (w && !w->isMinimized() && (w->width() != width_ || w->height() != height_))
    ClientResized(w->width(), w->height());
}

void WindowObject::Move(int x, int y, int width, int height) {
  x_ = x;
  y_ = y;
  if (QWidget* w = Host()) MoveHost(w, QPoint(x, y), QSize(width, height));
  // Called with a host too, so that surface and size are the new ones on return, whether or not
  // the host has reported its size by then.
  ClientResized(width, height);
}

uintptr_t WindowObject::SetTimerId(uintptr_t id, UINT elapse, TIMERPROC proc) {
  if (!hwnd_) return 0;
  // Setting an id again replaces its timer; the old one would otherwise run on with no entry in
  // the map to stop it by.
  KillTimerId(id);
  HWND self = hwnd_;
  // The tick looks its window up by handle, so it does nothing once that is gone. A given
  // procedure gets the tick instead of WindowProc.
  timers_[id] = StartTimer(elapse, [self, id, proc] {
    WindowObject* w = FromHandle(self);
    if (!w) return;
    if (proc) proc(self, WM_TIMER, id, GetTickCount());
    else w->WindowProc(WM_TIMER, id, 0);
  });
  return id;
}

bool WindowObject::KillTimerId(uintptr_t id) { return StopTimer(timers_, id); }

bool WindowObject::FireTimerId(uintptr_t id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  // The timers come from StartTimer, which makes TickTimers, so the cast holds. The tick may kill
  // its own timer, so the entry is not touched afterwards.
  static_cast<TickTimer*>(it->second)->Fire();
  return true;
}

void WindowObject::StopTimers() {
  for (auto& [id, t] : timers_) {
    t->stop();
    t->deleteLater();
  }
  timers_.clear();
}

int AddWindowSizeHook(WindowSizeHook hook) {
  int id = TheHooks().next++;
  TheHooks().size.emplace_back(id, std::move(hook));
  return id;
}

int AddWindowGoneHook(WindowGoneHook hook) {
  int id = TheHooks().next++;
  TheHooks().gone.emplace_back(id, std::move(hook));
  return id;
}

void RemoveWindowHook(int id) {
  auto drop = [id](auto& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [id](const auto& e) { return e.first == id; }), v.end());
  };
  drop(TheHooks().size);
  drop(TheHooks().gone);
}

void ProcessPendingMessages() {
  // The messages go first, in the order they were posted; processEvents then handles what else is
  // waiting, such as input and timers.
  QCoreApplication::sendPostedEvents(&TheDispatcher(), kMessageEvent);
  QCoreApplication::processEvents();
}

}  // namespace platform

using platform::WindowObject;

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return 0;
  // A sent WM_PAINT is held back as well while the window is painting; the call then returns
  // before that paint has run.
  if (msg == WM_PAINT) {
    w->RunPaintRequest(true);
    return 0;
  }
  return w->WindowProc(msg, wParam, lParam);
}
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendMessage(hwnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Another thread (a device poller) may post too; the window tables belong
  // to the interface thread, so there the message is checked on delivery.
  QCoreApplication* app = QCoreApplication::instance();
  bool uiThread = !app || QThread::currentThread() == app->thread();
  // For another thread TRUE means only that the message was queued; if the window is gone on
  // delivery, the dispatcher drops it.
  if (!hwnd || (uiThread && !WindowObject::FromHandle(hwnd))) return FALSE;
  platform::Post(hwnd, msg, wParam, lParam, false);
  return TRUE;
}
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostMessage(hwnd, msg, wParam, lParam);
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w ? w->DefaultProc(msg, wParam, lParam) : 0;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->ClientWidth(), w->ClientHeight()};
  return TRUE;
}

UINT GetDpiForWindow(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w ? static_cast<UINT>(w->Dpi()) : 0;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    // A null handle stands for all windows, as in Win32, and each is invalidated whole, whatever
    // rect says.
    platform::Windows().ForEach([&](WindowObject* w) { w->Invalidate(nullptr, erase != FALSE); });
    return TRUE;
  }
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  w->Invalidate(rect, erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  w->Validate(rect);
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  w->Update();
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  // Only looks: unlike TakeUpdate it leaves the area invalid, so the paint still comes.
  if (rect) *rect = w->HasUpdate() ? w->UpdateRect() : RECT{};
  return w->HasUpdate() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w && w->Iconic() ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w && w->Visible() ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int command) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  // Read before the change, as the answer tells whether the window was visible before, not whether
  // the call worked.
  bool was = w->Visible();
  w->Show(command);
  return was ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  w->Move(x, y, width, height);
  // Needed when only the position changes, since ClientResized then invalidates nothing. After a
  // size change the two requests merge into one paint.
  if (repaint) w->Invalidate(nullptr, true);
  return TRUE;
}

BOOL DestroyWindow(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  w->DestroyHandle();
  return TRUE;
}

HWND GetParent(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w ? w->Parent() : nullptr;
}

BOOL SetWindowText(HWND hwnd, const char* text) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return FALSE;
  w->SetCaption(text ? text : "");
  return TRUE;
}
BOOL SetWindowTextA(HWND hwnd, const char* text) { return SetWindowText(hwnd, text); }

int GetWindowText(HWND hwnd, char* text, int max) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!text || max <= 0) return 0;
  // Ended before the window is checked, so that a dead handle gives an empty text rather than an
  // untouched buffer.
  text[0] = 0;
  if (!w) return 0;
  // Keeps one byte for the closing zero: with max 1 nothing is copied and the answer is 0.
  size_t n = std::min(w->Caption().size(), static_cast<size_t>(max - 1));
  std::memcpy(text, w->Caption().data(), n);
  text[n] = 0;
  return static_cast<int>(n);
}
int GetWindowTextA(HWND hwnd, char* text, int max) { return GetWindowText(hwnd, text, max); }

uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT elapse, TIMERPROC proc) {
  if (hwnd) {
    WindowObject* w = WindowObject::FromHandle(hwnd);
    return w ? w->SetTimerId(id, elapse, proc) : 0;
  }
  // A timer of no window calls its procedure; its id is made here.
  if (!proc) return 0;
  auto& timers = platform::ThreadTimers();
  // The caller's id is not used: the first free one from 0x7000 up is taken, so with 0x7000 and
  // 0x7001 running the next is 0x7002. KillTimer with a null handle stops it by that id.
  uintptr_t made = 0x7000;
  while (timers.count(made)) ++made;
  timers[made] = platform::StartTimer(elapse, [made, proc] { proc(nullptr, WM_TIMER, made, GetTickCount()); });
  return made;
}

namespace platform {
bool FireTimer(HWND hwnd, uintptr_t id) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w && w->FireTimerId(id);
}
}  // namespace platform

BOOL KillTimer(HWND hwnd, uintptr_t id) {
  if (hwnd) {
    WindowObject* w = WindowObject::FromHandle(hwnd);
    return w && w->KillTimerId(id) ? TRUE : FALSE;
  }
  return platform::StopTimer(platform::ThreadTimers(), id) ? TRUE : FALSE;
}
