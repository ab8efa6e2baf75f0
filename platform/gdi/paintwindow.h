// A window whose paint hands its paint context to a function: the smallest
// painting window, for tests and tools of the layer.
#pragma once

#include <functional>

#include "platform/gdi/dc.h"
#include "platform/window/window.h"

namespace platform {

class PaintWindow : public WindowObject {
 public:
  std::function<void(HDC)> onPaint;

  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
    if (msg == WM_PAINT && onPaint) {
      TPaintDC dc(Handle());
      onPaint(dc);
      return 0;
    }
    return WindowObject::WindowProc(msg, w, l);
  }

  // Creates the handle with a client area of the given size, no host.
  HWND Create(int width, int height) {
    CreateParams p;
    p.width = width;
    p.height = height;
    p.host = false;
    return CreateHandle(p);
  }

  // Paints now: the whole client area invalid, then WM_PAINT.
  void PaintNow() {
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
  }
};

}  // namespace platform
