#include "platform/window/placement.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/base/titlebar.h"

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#define ROBOT_ASK_X_SERVER QT_CONFIG(xcb)
#else
#define ROBOT_ASK_X_SERVER 0
#endif

namespace platform {

namespace {

// A window that cannot be resized gets a thinner frame from some window
// managers (no grip along the bottom).
bool FixedSize(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

// A maximised window loses the frame's edges; a minimised one shows none.
bool Normal(const QWidget* w) {
  return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// Known for sure only once the window manager shows the window: while it
// frames it, the toolkit may read half-made frames.
QMargins Framed(const QWidget* w) {
  const QWindow* handle = w->windowHandle();
  return handle && handle->isExposed() ? handle->frameMargins() : QMargins();
}

// The frame last seen on a window of each kind (resizable, fixed size): it
// stays known when the windows that showed it have closed.
QMargins& Learned(bool fixed) {
  static QMargins margins[2];
  return margins[fixed ? 1 : 0];
}

// A window the window manager has not taken on yet: when it does, it may
// place the window its own way and drop where the program put it (before
// or after the window was shown, whichever came first on a busy machine).
// Once the window is on the screen, where the window system shows it is
// looked at: a window elsewhere goes where the program put it last (at the
// size it has then), and is looked at again when the window system says it
// moved, until it shows there.
class PendingPlace : public QObject {
 public:
  explicit PendingPlace(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    Watch();
  }
  QPoint frame;
  bool done = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Show) Watch();
      if (event->type() == QEvent::Move && exposed_) Check();
      return false;
    }
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && !exposed_) {
      exposed_ = true;
      Check();
    }
    return false;
  }

 private:
  // The native window exists once the window is shown.
  void Watch() {
    if (QWindow* handle = window_->windowHandle(); handle && handle != watched_.data()) {
      handle->installEventFilter(this);
      watched_ = handle;
    }
  }
  void Check() {
    const QMargins m = FrameMargins(window_);
    const QPoint wanted = frame + QPoint(m.left(), m.top());
    // A window maximised meanwhile stands where the window manager keeps it.
    const QPoint known = window_->geometry().topLeft();
    if (!Normal(window_) || known + ShownShift(window_) == wanted) {
      Finish();
      return;
    }
    // A window manager that keeps the window elsewhere, or the user who
    // drags it away meanwhile, has the last word after a few tries.
    if (++tries_ > kTries) {
      Finish();
      return;
    }
    // Until the toolkit hears where the window went, it believes it stands
    // where it was put: the next move it hears of is looked at.
    if (known != wanted) PlaceWindow(window_, frame, window_->size());
  }
  static constexpr int kTries = 4;
  int tries_ = 0;
  void Finish() {
    done = true;
    window_->removeEventFilter(this);
    if (watched_) watched_->removeEventFilter(this);
    deleteLater();
  }
  QWidget* window_;
  QPointer<QWindow> watched_;
  bool exposed_ = false;
};

class ExposeWatch : public QObject {
 public:
  ExposeWatch(QWindow* window, QEventLoop& loop) : loop_(loop) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

// The frame of the window in its normal state: a maximised window shows
// another (or none), but returns to this one.
QMargins NormalFrame(QWidget* window) {
  const bool fixed = FixedSize(window);
  if (Normal(window))
    if (const QMargins own = Framed(window); !own.isNull()) return Learned(fixed) = own;
  for (QWidget* other : QApplication::topLevelWidgets())
    if (other != window && other->isVisible() && Normal(other) && FixedSize(other) == fixed)
      if (const QMargins m = Framed(other); !m.isNull()) return Learned(fixed) = m;
  return Learned(fixed);
}

}  // namespace

QMargins FrameMargins(QWidget* window) {
  if (!window || !window->isWindow()) return {};
  if (const QMargins own = Framed(window); !own.isNull() && !Normal(window)) return own;
  return NormalFrame(window);
}

QRect FrameGeometry(QWidget* window) { return window->geometry().marginsAdded(FrameMargins(window)); }

QPoint ShownShift(QWidget* window) {
#if ROBOT_ASK_X_SERVER
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (QGuiApplication::platformName() != "xcb" || !x11 || !handle || !window->isWindow() || !window->isVisible())
    return {};
  xcb_connection_t* c = x11->connection();
  if (!c) return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(handle->winId()), root, 0, 0), nullptr);
  if (!t) return {};
  const qreal ratio = handle->devicePixelRatio();
  const QPoint shown(qRound(t->dst_x / ratio), qRound(t->dst_y / ratio));
  std::free(t);
  return shown - window->geometry().topLeft();
#else
  (void)window;
  return {};
#endif
}

QRect NormalPlace(QWidget* window) {
  if (!window || !window->isWindow()) return {};
  const QRect own = Normal(window) || !window->normalGeometry().isValid() ? window->geometry()
                                                                          : window->normalGeometry();
  const QMargins m = NormalFrame(window);
  return QRect(own.topLeft() - QPoint(m.left(), m.top()), own.size());
}

QRect NormalFrameGeometry(QWidget* window) {
  const QRect place = NormalPlace(window);
  return place.isNull() ? place : QRect(place.topLeft(), place.size().grownBy(NormalFrame(window)));
}

QSize FreeClientSize(QWidget* window) {
  const std::vector<place::Screen> screens = Screens();
  const place::Screen* screen = window ? place::ScreenOf(screens, ToTRect(FrameGeometry(window))) : nullptr;
  if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return ToQRect(screen->work).size().shrunkBy(FrameMargins(window));
}

void FitTitle(QWidget* window) {
  if (!window || !window->isWindow() || !Normal(window)) return;
  const QMargins m = FrameMargins(window);
  const int need =
      std::min(TitleBarWidth(window->windowTitle()) - m.left() - m.right(), FreeClientSize(window).width());
  if (window->width() < need) PlaceWindow(window, FrameGeometry(window).topLeft(), QSize(need, window->height()));
}

std::vector<place::Screen> Screens() {
  std::vector<place::Screen> screens;
  QList<QScreen*> all = QGuiApplication::screens();
  std::stable_partition(all.begin(), all.end(), [](QScreen* s) { return s == QGuiApplication::primaryScreen(); });
  for (QScreen* s : all) screens.push_back({ToTRect(s->geometry()), ToTRect(s->availableGeometry())});
  return screens;
}

TRect ToTRect(const QRect& r) { return TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

void PlaceWindow(QWidget* window, QPoint frame, QSize client) {
  const QMargins m = FrameMargins(window);
  QRect outer(frame, client.grownBy(m));
  const std::vector<place::Screen> screens = Screens();
  if (const place::Screen* screen = place::ScreenOf(screens, ToTRect(outer))) {
    const QRect area = ToQRect(screen->work);
    client = client.boundedTo(area.size().shrunkBy(m)).expandedTo(window->minimumSize());
    outer.setSize(client.grownBy(m));
    outer = ToQRect(place::Onto(screen->work, ToTRect(outer)));
  }
  window->setGeometry(QRect(outer.topLeft() + QPoint(m.left(), m.top()), client));
  PendingPlace* pending = nullptr;
  for (QObject* child : window->children())
    if (auto* p = dynamic_cast<PendingPlace*>(child); p && !p->done) pending = p;
  QWindow* handle = window->windowHandle();
  if (!pending && !(window->isVisible() && handle && handle->isExposed())) pending = new PendingPlace(window);
  if (pending) pending->frame = outer.topLeft();
}

void MoveHost(QWidget* host, QPoint corner, QSize client) {
  if (host->isWindow())
    PlaceWindow(host, corner, client);
  else
    host->setGeometry(QRect(corner, client));
}

void SetStaysOnTop(QWidget* window, bool onTop) {
  Qt::WindowFlags flags = window->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (flags == window->windowFlags()) return;
  QWindow* handle = window->windowHandle();
  if (!handle) {
    window->setWindowFlags(flags);
    return;
  }
  // Told to the window as it is: the toolkit's own way hides it and makes it
  // anew, and the window manager then places it where it likes.
  window->overrideWindowFlags(flags);
  handle->setFlags(flags);
}

QWidget* ModalOwner(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->isVisible() ? modal : owner;
}

bool WaitUntilOnScreen(QWidget* window, int limitMs) {
  if (!window || !window->isVisible() || !window->windowHandle()) return false;
  QPointer<QWindow> handle = window->windowHandle();
  if (handle->isExposed()) return true;
  QEventLoop loop;
  ExposeWatch watch(handle, loop);
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return handle && handle->isExposed();
}

}  // namespace platform
