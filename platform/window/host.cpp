#include "platform/window/host.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include "platform/window/canvas.h"
#include "platform/window/keys.h"

namespace platform {
namespace {

WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  WPARAM k = 0;
  if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
  if (buttons & Qt::RightButton) k |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) k |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
  if (mods & Qt::ControlModifier) k |= MK_CONTROL;
  return k;
}

UINT ButtonMessage(QEvent::Type type, Qt::MouseButton button) {
  int base;
  switch (button) {
    case Qt::LeftButton: base = WM_LBUTTONDOWN; break;
    case Qt::RightButton: base = WM_RBUTTONDOWN; break;
    case Qt::MiddleButton: base = WM_MBUTTONDOWN; break;
    default: return 0;
  }
  switch (type) {
    case QEvent::MouseButtonPress: return base;
    case QEvent::MouseButtonRelease: return base + 1;
    case QEvent::MouseButtonDblClick: return button == Qt::MiddleButton ? base : base + 2;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyOfQtKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
  }
}

bool DeliverHostEvent(HWND hwnd, QWidget* widget, QEvent* event) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return false;
  switch (event->type()) {
    case QEvent::Resize: {
      auto* e = static_cast<QResizeEvent*>(event);
      w->ClientResized(e->size().width(), e->size().height());
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      UINT msg = ButtonMessage(e->type(), e->button());
      if (!msg) return false;
      QPoint p = e->position().toPoint();
      w->WindowProc(msg, MouseKeys(e->buttons(), e->modifiers()), MAKELPARAM(p.x(), p.y()));
      return true;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      QPoint p = e->position().toPoint();
      w->WindowProc(WM_MOUSEMOVE, MouseKeys(e->buttons(), e->modifiers()), MAKELPARAM(p.x(), p.y()));
      return true;
    }
    case QEvent::Wheel: {
      auto* e = static_cast<QWheelEvent*>(event);
      QPoint p = e->globalPosition().toPoint();
      int delta = e->angleDelta().y();
      WPARAM wp = (static_cast<WPARAM>(static_cast<uint16_t>(delta)) << 16) |
                  MouseKeys(e->buttons(), e->modifiers());
      w->WindowProc(WM_MOUSEWHEEL, wp, MAKELPARAM(p.x(), p.y()));
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* e = static_cast<QKeyEvent*>(event);
      HWND self = hwnd;
      int vk = VirtualKeyOfQtKey(e->key());
      bool down = e->type() == QEvent::KeyPress;
      LPARAM lp = 1 | (e->isAutoRepeat() ? (LPARAM{1} << 30) : 0) | (down ? 0 : (LPARAM{3} << 30));
      if (vk) w->WindowProc(down ? WM_KEYDOWN : WM_KEYUP, vk, lp);
      if (down && IsWindow(self)) {
        for (QChar c : e->text())
          if (c.unicode() >= 0x20 || c.unicode() == '\r' || c.unicode() == '\b' || c.unicode() == 0x1B)
            if (WindowObject* again = WindowObject::FromHandle(self)) again->WindowProc(WM_CHAR, c.unicode(), lp);
      }
      return vk != 0 || !e->text().isEmpty();
    }
    case QEvent::Close: {
      event->ignore();  // the window decides; its default processing destroys it
      w->WindowProc(WM_CLOSE, 0, 0);
      return true;
    }
    case QEvent::FocusIn:
      w->WindowProc(WM_SETFOCUS, 0, 0);
      return false;
    case QEvent::FocusOut:
      w->WindowProc(WM_KILLFOCUS, 0, 0);
      return false;
    case QEvent::Move: {
      QPoint p = widget->pos();
      w->WindowProc(WM_MOVE, 0, MAKELPARAM(p.x(), p.y()));
      return false;
    }
    case QEvent::WindowStateChange: {
      if (widget->isMinimized()) w->WindowProc(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(w->ClientWidth(), w->ClientHeight()));
      return false;
    }
    default:
      return false;
  }
}

void PaintHost(HWND hwnd, QWidget* widget, QPaintEvent* event) {
  QPainter p(widget);
  WindowObject* w = WindowObject::FromHandle(hwnd);
  QColor back = Qt::white;
  if (w) {
    w->HostPainted();
    COLORREF c = w->Background();
    back = QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    // Nothing drawn yet: its colour alone, without making the image.
    if (const Canvas& canvas = *w->SurfaceCanvas(); !canvas.Made() && canvas.Width() > 0) {
      const QRect inside = event->rect() & QRect(0, 0, canvas.Width(), canvas.Height());
      p.fillRect(inside, QColor::fromRgb(canvas.Fill()));
      for (const QRect& r : QRegion(event->rect()) - QRegion(inside)) p.fillRect(r, back);
      return;
    }
    const QImage& img = w->Surface();
    if (!img.isNull()) {
      p.drawImage(event->rect().topLeft(), img, event->rect());
      QRegion rest = QRegion(event->rect()) - QRegion(img.rect());
      for (const QRect& r : rest) p.fillRect(r, back);
      return;
    }
  }
  p.fillRect(event->rect(), back);
}

SurfaceWidget::SurfaceWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

bool SurfaceWidget::event(QEvent* event) {
  if (event->type() != QEvent::Paint && DeliverHostEvent(hwnd_, this, event)) return true;
  return QWidget::event(event);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) { PaintHost(hwnd_, this, event); }

QImage WindowImage(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w ? w->Surface().copy() : QImage();
}

QWidget* HostOf(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w ? w->Host() : nullptr;
}

}  // namespace platform
