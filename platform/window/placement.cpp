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

#include "platform/base/titlebar.h"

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

// A shown window that the window manager has not taken on yet: when it
// does, it places the window its own way, and may drop a move asked for
// meanwhile. Once the window is on the screen, it goes where it was asked.
class PendingPlace : public QObject {
 public:
  PendingPlace(QWidget* window, QWindow* handle) : QObject(window), window_(window) {
    handle->installEventFilter(this);
  }
  QPoint frame;
  QSize client;
  bool done = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
    watched->removeEventFilter(this);
    done = true;
    // Told again even where the toolkit believes the window already is (the
    // window manager may have put it elsewhere, unheard of yet), so the
    // toolkit must see a change to send anything.
    window_->setGeometry(window_->geometry().translated(1, 0));
    PlaceWindow(window_, frame, client);
    deleteLater();
    return false;
  }

 private:
  QWidget* window_;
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
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return screen->availableGeometry().size().shrunkBy(FrameMargins(window));
}

void FitTitle(QWidget* window) {
  if (!window || !window->isWindow() || !Normal(window)) return;
  const QMargins m = FrameMargins(window);
  const int need =
      std::min(TitleBarWidth(window->windowTitle()) - m.left() - m.right(), FreeClientSize(window).width());
  if (window->width() < need) PlaceWindow(window, FrameGeometry(window).topLeft(), QSize(need, window->height()));
}

void PlaceWindow(QWidget* window, QPoint frame, QSize client) {
  const QMargins m = FrameMargins(window);
  QRect outer(frame, client.grownBy(m));
  QScreen* screen = QGuiApplication::screenAt(outer.center());
  if (!screen) screen = window->screen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    client = client.boundedTo(area.size().shrunkBy(m)).expandedTo(window->minimumSize());
    outer.setSize(client.grownBy(m));
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
  }
  window->setGeometry(QRect(outer.topLeft() + QPoint(m.left(), m.top()), client));
  PendingPlace* pending = nullptr;
  for (QObject* child : window->children())
    if (auto* p = dynamic_cast<PendingPlace*>(child); p && !p->done) pending = p;
  QWindow* handle = window->windowHandle();
  if (window->isVisible() && handle && !handle->isExposed() && !pending) pending = new PendingPlace(window, handle);
  if (pending) {
    pending->frame = outer.topLeft();
    pending->client = client;
  }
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
