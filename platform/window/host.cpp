/*
 * Links Qt widgets to window objects in both directions. Input goes in through
 * SurfaceWidget::event to DeliverHostEvent, which translates the Qt event and calls the window's
 * WindowProc directly; pictures come out through paintEvent and PaintHost, which copy the window's
 * surface onto the widget. The two sides share only the HWND, looked up again for each event,
 * because a message handler may destroy the window. Events that are not consumed go on to QWidget.
 */
#include "platform/window/host.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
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

// Relies on the Win32 numbering, where down, up and double click follow each other: for the left
// button 0x0201, 0x0202 and 0x0203. Returns 0 for other buttons, and the caller then leaves the
// event to Qt.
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
    // A middle double click is reported as a second plain press.
    case QEvent::MouseButtonDblClick: return button == Qt::MiddleButton ? base : base + 2;
    default: return 0;
  }
}

}  // namespace

namespace {

// Keys with a virtual key of their own; the first pair of a virtual key gives
// its Qt key.
struct KeyPair {
  int qt, vk;
};
// Letters, digits and F1 to F12 are computed instead. Both lookups scan from the top, so order
// matters: Return and Enter both give VK_RETURN, but VK_RETURN gives back Qt::Key_Return.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},     {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},       {Qt::Key_Minus, VK_SUBTRACT},  {Qt::Key_Slash, VK_DIVIDE},
};

}  // namespace

int VirtualKeyOfQtKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  // F5, for example, gives 0x70 + 4 = 0x74; F13 and above fall through to 0.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  for (const KeyPair& k : kKeys)
    if (k.qt == key) return k.vk;
  return 0;
}

int QtKeyOfVirtualKey(int vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return k.qt;
  return Qt::Key_unknown;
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
      // Each coordinate keeps its low 16 bits, so a drag that reaches x = -5 arrives as 0xFFFB and
      // must be read back as signed.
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
      // Wheel messages carry screen coordinates, unlike the other mouse messages here.
      QPoint p = e->globalPosition().toPoint();
      int delta = e->angleDelta().y();
      // The cast keeps the sign within the high word: a delta of -120 becomes 0xFF88, so wp is
      // 0xFF880000 plus the key flags.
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
      // Repeat count 1 in the low word, bit 30 for "was down before", bit 31 for "released": 1 for
      // a first press, 0x40000001 for an auto-repeat, 0xC0000001 for a release.
      LPARAM lp = 1 | (e->isAutoRepeat() ? (LPARAM{1} << 30) : 0) | (down ? 0 : (LPARAM{3} << 30));
      if (vk) w->WindowProc(down ? WM_KEYDOWN : WM_KEYUP, vk, lp);
      // The key-down handler may have destroyed the window, so w is not used from here on; the
      // handle is looked up again before each character.
      if (down && IsWindow(self)) {
        // Other control characters are dropped, such as Tab or the 0x01 of Ctrl+A.
        for (QChar c : e->text())
          if (c.unicode() >= 0x20 || c.unicode() == '\r' || c.unicode() == '\b' || c.unicode() == 0x1B)
            if (WindowObject* again = WindowObject::FromHandle(self)) again->WindowProc(WM_CHAR, c.unicode(), lp);
      }
      // Consuming Tab here also keeps QWidget from moving the focus with it.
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
      // Only minimising is reported here; changes of size arrive as Resize events.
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
    // Shown on a screen of other pixels: a surface of those, drawn anew,
    // once this paint is over (the window may move or draw meanwhile).
    if (DpiOfRatio(widget->devicePixelRatioF()) != w->Dpi())
      QTimer::singleShot(0, widget, [hwnd] {
        // The window may be gone when the timer fires. The size passed is unchanged; the call is
        // made for the new dpi.
        if (WindowObject* again = WindowObject::FromHandle(hwnd))
          again->ClientResized(again->ClientWidth(), again->ClientHeight());
      });
    COLORREF c = w->Background();
    back = QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    const Canvas& canvas = *w->SurfaceCanvas();
    const QRect area(0, 0, canvas.Width(), canvas.Height());
    const QRect inside = event->rect() & area;
    // Nothing drawn yet: its colour alone, without making the image.
    if (!canvas.Made() && canvas.Width() > 0) {
      p.fillRect(inside, QColor::fromRgb(canvas.Fill()));
      // Parts of the widget beyond the surface get the background colour: a 120 wide widget over a
      // 100 wide surface has a 20 wide strip left.
      for (const QRect& r : QRegion(event->rect()) - QRegion(inside)) p.fillRect(r, back);
      return;
    }
    const QImage& img = w->Surface();
    // The target is in units and the source in pixels: at 192 dpi, 50 x 20 units at (10, 10) read
    // 100 x 40 pixels at (20, 20).
    if (!img.isNull()) {
      // Pixel for pixel: the surface holds the screen's own pixels.
      p.drawImage(inside, img, canvas.Pixels(inside));
      for (const QRect& r : QRegion(event->rect()) - QRegion(inside)) p.fillRect(r, back);
      return;
    }
  }
  // Reached with white when the window is gone, or with its background when the surface is empty.
  p.fillRect(event->rect(), back);
}

SurfaceWidget::SurfaceWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
  // Qt erases nothing beforehand, so PaintHost must cover the whole event rectangle on every path.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends moves only while a button is held, and WM_MOUSEMOVE would be
  // missing otherwise.
  setMouseTracking(true);
}

bool SurfaceWidget::event(QEvent* event) {
  if (event->type() != QEvent::Paint && DeliverHostEvent(hwnd_, this, event)) return true;
  return QWidget::event(event);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) { PaintHost(hwnd_, this, event); }

QImage WindowImage(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  // A deep copy, so later drawing on the surface does not alter it.
  return w ? w->Surface().copy() : QImage();
}

QWidget* HostOf(HWND hwnd) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  return w ? w->Host() : nullptr;
}

}  // namespace platform
