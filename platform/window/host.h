// The Qt side of a window: the widget that shows a window's surface and turns
// Qt input into window messages. Only the layer includes this header.
#pragma once

#include <QEvent>
#include <QWidget>

#include "platform/window/window.h"

class QEvent;
class QPaintEvent;

namespace platform {

// Turns a Qt event of a host widget into the window's messages (resize,
// mouse, keys, wheel, close, state changes). True when it was consumed.
bool DeliverHostEvent(HWND hwnd, QWidget* widget, QEvent* event);

// Copies the window's surface into the widget (from its paint event).
void PaintHost(HWND hwnd, QWidget* widget, QPaintEvent* event);

// The default host widget: copies the surface, forwards input.
class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(HWND hwnd, QWidget* parent);
  HWND Window() const { return hwnd_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  HWND hwnd_;
};

// A Qt widget that paints itself as a window's host (a bar, an MDI area):
// the window still takes paint messages, and follows the widget's size so that
// what it erases is the widget's size and not the one it was made with.
template <class Widget>
class SizedHost : public Widget {
 public:
  SizedHost(HWND hwnd, QWidget* parent) : Widget(parent), hwnd_(hwnd) {}

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Resize) DeliverHostEvent(hwnd_, this, e);
    return Widget::event(e);
  }

 private:
  HWND hwnd_;
};

// The host widget of a window, or null.
QWidget* HostOf(HWND hwnd);

// A copy of a window's surface as it stands (null for a gone window): what
// the window shows, for tests and screenshots.
QImage WindowImage(HWND hwnd);

}  // namespace platform
