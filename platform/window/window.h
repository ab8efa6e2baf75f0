// Window objects of the layer: a handle, a client rectangle, a surface image,
// a merged paint request, window timers and message dispatch.
//
// How a class library builds on it: derive from platform::WindowObject and
// override WindowProc(msg, wParam, lParam); call WindowObject::WindowProc for
// the messages it does not handle (that is the default processing). Create
// the handle with CreateHandle() and end it with DestroyHandle() (the C++
// object may outlive its handle, as a class-library window does). To host
// the window in a widget of its own (an MDI child, a dialog frame), override
// MakeHost() and forward the widget's events with platform::DeliverHostEvent
// and paint it with platform::PaintHost (platform/window/host.h).
//
// Painting: InvalidateRect merges into one update rectangle and queues one
// paint request. The request runs WM_PAINT outside Qt's paint event, so a
// modal box, a nested loop or a resize may happen inside a paint; a request
// that comes due while the window is painting waits until the paint ends.
// BeginPaint (platform/gdi) or the default WM_PAINT processing validates.
// The host widget only copies the surface to the screen (PaintHost, which
// also tells the window that its last change is shown). Tests read what a
// window shows with Surface() or platform::WindowImage(hwnd).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/base/handles.h"
#include "platform/base/windef.h"

class QImage;
class QWidget;
class QTimer;
namespace platform {
class Canvas;
}

using TIMERPROC = void (*)(HWND, UINT, uintptr_t, DWORD);

namespace platform {

struct WindowObject {
 public:
  WindowObject();
  virtual ~WindowObject();
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  // Null until CreateHandle and after DestroyHandle.
  HWND Handle() const { return hwnd_; }
  static WindowObject* FromHandle(HWND hwnd) { return Windows().Find(hwnd); }

  struct CreateParams {
    HWND parent = nullptr;
    int x = 0, y = 0;
    int width = 0, height = 0;  // client size
    std::string caption;
    bool host = true;     // make an on-screen host widget
    bool visible = false; // show the host at once
  };
  // Registers the handle, sends WM_CREATE, makes the host (MakeHost) when
  // asked. Returns the handle (the existing one when already created).
  HWND CreateHandle(const CreateParams& params);
  HWND CreateHandle() { return CreateHandle(CreateParams{}); }
  // Sends WM_DESTROY, stops the timers, deletes the host and retires the
  // handle; queued messages for it are dropped.
  void DestroyHandle();

  // The message procedure. The default processing: WM_PAINT validates,
  // WM_ERASEBKGND fills the update area with the background colour (answers
  // 1), WM_CLOSE destroys the handle; everything else answers 0.
  virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) { return WindowObject::WindowProc(msg, wParam, lParam); }

  // The on-screen host. The default host is a plain widget that copies the
  // surface and forwards input; parent is the parent window's host or null.
  virtual QWidget* MakeHost(QWidget* parent);
  QWidget* Host() const;
  // Adopts a widget made elsewhere as host (it must forward to this window).
  void SetHost(QWidget* widget);

  // Client rectangle and surface.
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }
  // Called by the host when the client area changes size (and by MoveWindow
  // without a host), or its screen's pixels per unit (the host shows it on
  // another screen or at another scale): new surface, WM_SIZE, whole window
  // invalidated.
  void ClientResized(int width, int height);
  // The surface's pixels per inch: the screen's that shows the host (96 at
  // 100 %, 192 at 200 %), 96 without a host. Client units stay 96 to the inch.
  int Dpi() const { return dpi_; }
  // The surface (its painter ended, so the pixels are final) and the canvas
  // that device contexts draw through (platform/window/canvas.h).
  QImage& Surface();
  const std::shared_ptr<Canvas>& SurfaceCanvas() const { return surface_; }
  // A drawing call changed the surface: the host repaints from it soon.
  // Cheap to call per drawing call: one host update is asked for until the
  // host has painted (HostPainted).
  void SurfaceChanged();
  void HostPainted() { hostUpdatePending_ = false; }
  COLORREF Background() const { return background_; }
  void SetBackground(COLORREF c) { background_ = c; }

  // Paint request.
  void Invalidate(const RECT* rect, bool erase);
  void Validate(const RECT* rect);
  bool HasUpdate() const { return updateValid_; }
  RECT UpdateRect() const { return update_; }
  // Takes the update area away (as BeginPaint does); false when empty.
  bool TakeUpdate(RECT* rect, bool* erase);
  void Update();          // paints now when something is invalid (not inside a paint)
  bool Painting() const { return paintDepth_ > 0; }

  // Window state.
  HWND Parent() const { return parent_; }
  void SetParent(HWND parent) { parent_ = parent; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  bool Iconic() const;
  bool Visible() const;
  void Show(int command);
  void Move(int x, int y, int width, int height);
  int X() const { return x_; }
  int Y() const { return y_; }

  // Timers (SetTimer/KillTimer).
  uintptr_t SetTimerId(uintptr_t id, UINT elapse, TIMERPROC proc);
  bool KillTimerId(uintptr_t id);
  bool FireTimerId(uintptr_t id);

  // Runs a queued paint request (force: a posted WM_PAINT runs even with
  // nothing invalid).
  void RunPaintRequest(bool force);

 private:
  void SchedulePaint();
  void StopTimers();
  int HostDpi() const;

  HWND hwnd_ = nullptr;
  HWND parent_ = nullptr;
  int x_ = 0, y_ = 0;
  int width_ = 0, height_ = 0;
  int dpi_ = 96;
  std::shared_ptr<Canvas> surface_;
  std::shared_ptr<int> alive_;
  COLORREF background_ = 0x00FFFFFF;
  RECT update_{};
  RECT paintRect_{};  // the area the running paint took
  bool updateValid_ = false;
  bool erase_ = false;
  bool paintQueued_ = false;
  bool hostUpdatePending_ = false;
  bool paintDeferred_ = false;
  int paintDepth_ = 0;
  unsigned validations_ = 0;
  bool iconic_ = false;
  bool visible_ = false;
  std::string caption_;
  struct HostRef;
  std::unique_ptr<HostRef> host_;
  std::map<uintptr_t, QTimer*> timers_;
};

// Hooks for the layer's other libraries (the GL stand-in follows sizes and
// forgets windows). Each returns an id for RemoveWindowHook.
using WindowSizeHook = std::function<void(HWND, int width, int height)>;
using WindowGoneHook = std::function<void(HWND)>;
int AddWindowSizeHook(WindowSizeHook hook);
int AddWindowGoneHook(WindowGoneHook hook);
void RemoveWindowHook(int id);

// Runs queued messages and paint requests (tests and nested loops).
void ProcessPendingMessages();

// Runs the window's timer now, as its time coming would: tests drive the
// program's timers instead of waiting for them. False when the window has
// no such timer.
bool FireTimer(HWND hwnd, uintptr_t id);

}  // namespace platform

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<int16_t>(l & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<int16_t>((l >> 16) & 0xFFFF); }

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

BOOL GetClientRect(HWND hwnd, RECT* rect);
// The pixels per inch of the screen that shows the window (0 for no window):
// its client area is MulDiv(units, dpi, 96) pixels of that screen.
UINT GetDpiForWindow(HWND hwnd);
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL IsIconic(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL DestroyWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
BOOL SetWindowText(HWND hwnd, const char* text);
BOOL SetWindowTextA(HWND hwnd, const char* text);
int GetWindowText(HWND hwnd, char* text, int max);
int GetWindowTextA(HWND hwnd, char* text, int max);

uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, uintptr_t id);
