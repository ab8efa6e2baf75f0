/*
 * Carries out Windows-style window calls on Qt widgets and the platform's WindowObject. A window
 * with a host widget is measured, moved and stacked through that widget, or through the MDI
 * sub-window that frames it; a window without one falls back on the coordinates its WindowObject
 * keeps. Focus, disabled and flashed state is kept here by handle, beside what Qt knows. The
 * dialog item calls find the control with GetDlgItem and then mostly send it a message.
 */
#include "platform/owl/winapi.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/msgbox.h"
#include "platform/owl/resource.h"
#include "platform/owl/widgets.h"
#include "platform/owl/window.h"
#include "platform/window/host.h"
#include "platform/window/placement.h"

using platform::WindowObject;

namespace owl {

QWidget* WidgetOf(HWND hwnd) { return platform::HostOf(hwnd); }

QWidget* OuterOf(HWND hwnd) {
  QWidget* w = WidgetOf(hwnd);
  if (!w) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
  return w;
}

// Climbs from the widget through its parents and scans all windows at each level, so the nearest
// ancestor that hosts a window wins. Null in gives null out.
HWND WindowOfWidget(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    HWND found = nullptr;
    platform::Windows().ForEach([&](WindowObject* o) {
      if (!found && o->Host() == w) found = o->Handle();
    });
    if (found) return found;
  }
  return nullptr;
}

namespace {

// A window without a host widget. Its size is read once, when it is made, and is 800 by 600 when
// Qt reports no screen.
class Desktop : public WindowObject {
 public:
  Desktop() {
    QRect g(0, 0, 800, 600);
    if (QScreen* s = QGuiApplication::primaryScreen()) g = s->geometry();
    CreateParams p;
    p.width = g.width();
    p.height = g.height();
    p.host = false;
    p.caption = "Desktop";
    CreateHandle(p);
  }
};

// The last valid window given to SetFocus. GetFocus uses it only when Qt's focus widget leads to
// no window.
HWND focus = nullptr;
std::set<HWND> disabled;
std::set<HWND> flashed;

// Screen position of the window's client corner. Without a widget it adds the window's own offset
// to its parent's origin: a window at (10, 20) in a parent at (100, 50) answers (110, 70). The
// desktop or an unknown handle ends the recursion at (0, 0).
QPoint ScreenOrigin(HWND hwnd) {
  if (hwnd == GetDesktopWindow()) return QPoint(0, 0);
  if (QWidget* w = WidgetOf(hwnd)) return w->mapToGlobal(QPoint(0, 0));
  WindowObject* o = WindowObject::FromHandle(hwnd);
  if (!o) return QPoint(0, 0);
  return ScreenOrigin(o->Parent()) + QPoint(o->X(), o->Y());
}

}  // namespace

}  // namespace owl

HWND GetDesktopWindow() {
  static owl::Desktop* desktop = new owl::Desktop;  // lives as long as the process
  return desktop->Handle();
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  WindowObject* o = WindowObject::FromHandle(hwnd);
  if (!o || !rect) return FALSE;
  if (QWidget* outer = owl::OuterOf(hwnd)) {
    // The right and bottom edges are computed as left plus width and top plus height, because
    // QRect::right() lies one less: left 10 and width 100 give 110 here, but right() answers 109.
    QRect g = outer->isWindow() ? platform::FrameGeometry(outer)
                                : QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    *rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return TRUE;
  }
  QPoint p = owl::ScreenOrigin(hwnd);
  *rect = RECT{p.x(), p.y(), p.x() + o->ClientWidth(), p.y() + o->ClientHeight()};
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  WindowObject* o = WindowObject::FromHandle(hwnd);
  if (!o || hwnd == GetDesktopWindow()) return FALSE;
  QWidget* host = owl::WidgetOf(hwnd);
  QWidget* outer = owl::OuterOf(hwnd);
  // Without a widget there is no stacking order to change, so only position and size are set, and
  // each SWP_NO flag keeps the present value.
  if (!outer) {
    int w = (flags & SWP_NOSIZE) ? o->ClientWidth() : cx;
    int h = (flags & SWP_NOSIZE) ? o->ClientHeight() : cy;
    o->Move((flags & SWP_NOMOVE) ? o->X() : x, (flags & SWP_NOMOVE) ? o->Y() : y, w, h);
  } else {
    const QSize size = (flags & SWP_NOSIZE) ? outer->size() : QSize(std::max(cx, 0), std::max(cy, 0));
    if (flags & SWP_NOMOVE)
      outer->resize(size);
    else
      platform::MoveHost(outer, QPoint(x, y), size);
    // A hidden widget hears of its new size only when shown.
    if (!(flags & SWP_NOSIZE) && outer == host) o->ClientResized(host->width(), host->height());
    // HWND_TOP is null, so a null after raises the window unless SWP_NOZORDER is set. A handle of
    // another window matches none of the cases and leaves the order as it is.
    if (!(flags & SWP_NOZORDER)) {
      if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        if (outer->isWindow()) platform::SetStaysOnTop(outer, after == HWND_TOPMOST);
        outer->raise();
      } else if (after == HWND_BOTTOM) {
        outer->lower();
      } else if (after == HWND_TOP) {
        outer->raise();
      }
    }
  }
  // SW_SHOWNA shows the window without activating it.
  if (flags & SWP_SHOWWINDOW) o->Show(SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) o->Show(SW_HIDE);
  return TRUE;
}

bool WaitUntilOnScreen(HWND hwnd, int limitMs) {
  QWidget* outer = owl::OuterOf(hwnd);
  // Waits for the top-level widget that contains the window, so a child window can be passed too.
  return outer && platform::WaitUntilOnScreen(outer->window(), limitMs);
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (!IsWindow(hwnd) || !point) return FALSE;
  QPoint o = owl::ScreenOrigin(hwnd);
  point->x += o.x();
  point->y += o.y();
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (!IsWindow(hwnd) || !point) return FALSE;
  QPoint o = owl::ScreenOrigin(hwnd);
  point->x -= o.x();
  point->y -= o.y();
  return TRUE;
}

// Null stands for the screen, with origin (0, 0). With from at (100, 50) and to at (30, 20) the
// shift is (70, 30), so point (5, 5) becomes (75, 35). The result packs the shift with x in the
// low word and y in the high word, each cut to 16 bits.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  QPoint a = from ? owl::ScreenOrigin(from) : QPoint();
  QPoint b = to ? owl::ScreenOrigin(to) : QPoint();
  QPoint d = a - b;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += d.x();
    points[i].y += d.y();
  }
  return MAKELONG(static_cast<WORD>(d.x()), static_cast<WORD>(d.y()));
}

BOOL IsZoomed(HWND hwnd) {
  QWidget* outer = owl::OuterOf(hwnd);
  return outer && outer->isMaximized() ? TRUE : FALSE;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* wp) {
  if (!wp || !IsWindow(hwnd)) return FALSE;
  RECT r;
  GetWindowRect(hwnd, &r);
  QWidget* outer = owl::OuterOf(hwnd);
  if (outer && outer->isWindow() && (outer->isMaximized() || outer->isMinimized())) {
    // A maximised or minimised window reports the frame it would return to; when Qt has no valid
    // one, the current rectangle stands.
    const QRect n = platform::NormalFrameGeometry(outer);
    if (n.isValid()) r = RECT{n.left(), n.top(), n.left() + n.width(), n.top() + n.height()};
  }
  wp->length = sizeof(WINDOWPLACEMENT);
  wp->flags = 0;
  // Minimised is tested first, so a window that is both minimised and maximised reports
  // SW_SHOWMINIMIZED.
  wp->showCmd = IsIconic(hwnd) ? SW_SHOWMINIMIZED : IsZoomed(hwnd) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  wp->rcNormalPosition = r;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* wp) {
  if (!wp || !IsWindow(hwnd)) return FALSE;
  const RECT& r = wp->rcNormalPosition;
  // SWP_NOZORDER is needed because the null handle would otherwise mean HWND_TOP and raise the
  // window.
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
  ShowWindow(hwnd, static_cast<int>(wp->showCmd));
  return TRUE;
}

int GetSystemMetrics(int index) {
  RECT r;
  GetWindowRect(GetDesktopWindow(), &r);
  switch (index) {
    case SM_CXSCREEN: return r.right - r.left;
    case SM_CYSCREEN: return r.bottom - r.top;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    default: return 0;
  }
}

DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_APPWORKSPACE:
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
    // Button faces and scroll bars get this light grey too, as does an index not listed above.
    default: return RGB(192, 192, 192);
  }
}

// Answers the window that had the focus before, so it must be read before anything changes. An
// invalid handle leaves the focus where it is.
HWND SetFocus(HWND hwnd) {
  HWND old = GetFocus();
  if (!IsWindow(hwnd)) return old;
  owl::focus = hwnd;
  if (QWidget* w = owl::WidgetOf(hwnd)) w->setFocus(Qt::OtherFocusReason);
  return old;
}

HWND GetFocus() {
  if (QWidget* fw = QApplication::focusWidget())
    if (HWND h = owl::WindowOfWidget(fw)) return h;
  return IsWindow(owl::focus) ? owl::focus : nullptr;
}

HWND GetActiveWindow() {
  if (QWidget* a = QApplication::activeWindow())
    if (HWND h = owl::WindowOfWidget(a)) return h;
  // With no active Qt window that leads to a handle, the outermost parent of the focused window is
  // taken.
  HWND f = GetFocus();
  while (f && GetParent(f)) f = GetParent(f);
  return f;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  if (!IsWindow(hwnd)) return FALSE;
  bool wasDisabled = owl::disabled.count(hwnd) != 0;
  if (enable)
    owl::disabled.erase(hwnd);
  else
    owl::disabled.insert(hwnd);
  if (QWidget* w = owl::WidgetOf(hwnd)) w->setEnabled(enable != FALSE);
  // Both sides are equal just when the state changes: disabled before and enabled now, or the
  // reverse. Enabling an enabled window therefore sends no WM_ENABLE. The result tells whether the
  // window was disabled before, not whether the call worked.
  if (wasDisabled == (enable != FALSE)) SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) { return IsWindow(hwnd) && !owl::disabled.count(hwnd) ? TRUE : FALSE; }

BOOL FlashWindow(HWND hwnd, BOOL invert) {
  if (!IsWindow(hwnd)) return FALSE;
  bool was = owl::flashed.count(hwnd) != 0;
  // Repeated calls with invert set toggle the mark: the first sets it and answers FALSE, the
  // second clears it and answers TRUE. A call without invert clears it.
  if (invert && !was)
    owl::flashed.insert(hwnd);
  else
    owl::flashed.erase(hwnd);
  if (QWidget* outer = owl::OuterOf(hwnd))
    if (invert && outer->isWindow()) QApplication::alert(outer);
  return was ? TRUE : FALSE;
}

bool IsWindowFlashed(HWND hwnd) { return IsWindow(hwnd) && owl::flashed.count(hwnd) != 0; }

// Only child windows count: the chain stops at a window of its own (a
// dialog, a popup), as a dialog owned by a view is no child of the frame.
BOOL IsChild(HWND parent, HWND hwnd) {
  // The loop does not run when both handles are the same, so a window is not its own child.
  for (HWND h = hwnd; h && h != parent; h = GetParent(h)) {
    QWidget* outer = owl::OuterOf(h);
    const TWindow* w = TWindow::FromHWND(h);
    if (outer ? outer->isWindow() : w && !(w->Attr.Style & WS_CHILD)) return FALSE;
    if (GetParent(h) == parent) return TRUE;
  }
  return FALSE;
}

// Looks at direct children only. ForEach visits every window, so the found test makes the first
// match stand; windows that are not TWindow objects have no id and are passed over.
HWND GetDlgItem(HWND dialog, int id) {
  HWND found = nullptr;
  if (!IsWindow(dialog)) return nullptr;
  platform::Windows().ForEach([&](WindowObject* o) {
    if (found || o->Parent() != dialog) return;
    if (auto* w = dynamic_cast<TWindow*>(o); w && w->GetId() == id) found = o->Handle();
  });
  return found;
}

int GetDlgCtrlID(HWND hwnd) {
  auto* w = dynamic_cast<TWindow*>(WindowObject::FromHandle(hwnd));
  return w ? w->GetId() : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  HWND h = GetDlgItem(dialog, id);
  return h ? static_cast<BOOL>(SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text))) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, char* text, int max) {
  HWND h = GetDlgItem(dialog, id);
  if (!h) {
    // Leaves the caller an empty string instead of old buffer contents when the item does not
    // exist.
    if (text && max > 0) text[0] = 0;
    return 0;
  }
  return static_cast<UINT>(SendMessage(h, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(text)));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND h = GetDlgItem(dialog, id);
  if (!h) return FALSE;
  SendMessage(h, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND h = GetDlgItem(dialog, id);
  return h ? static_cast<UINT>(SendMessage(h, BM_GETCHECK, 0, 0)) : 0;
}

// Sets one button and clears the others in the range: first 10, last 12 and check 11 clear 10 and
// 12. An id without a control is skipped, and a check outside the range clears them all.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND h = GetDlgItem(dialog, id);
  return h ? SendMessage(h, msg, wParam, lParam) : 0;
}

// The handle is really a pointer to a Face, so code that draws it must cast it back. A face found
// for the name goes before the standard icon.
HICON LoadIcon(HINSTANCE, const char* name) {
  if (const owl::Face* f = owl::FindFace(TResId(name)))
    return reinterpret_cast<HICON>(const_cast<owl::Face*>(f));
  static owl::Face standard{"■"};
  return name == IDI_APPLICATION ? reinterpret_cast<HICON>(&standard) : nullptr;
}

HCURSOR LoadCursor(HINSTANCE, const char*) {
  // Only the address matters: it gives every cursor the same non-null handle.
  static int arrow;
  return reinterpret_cast<HCURSOR>(&arrow);
}

BOOL WinHelp(HWND, const char*, UINT, uintptr_t) { return FALSE; }
BOOL WinHelpA(HWND hwnd, const char* file, UINT command, uintptr_t data) { return WinHelp(hwnd, file, command, data); }

UINT RegisterWindowMessage(const char* name) {
  static std::map<std::string, UINT> names;
  if (!name || !*name) return 0;
  auto it = names.find(name);
  if (it != names.end()) return it->second;
  // The number comes from the map's size before the name is added: the first name gets 0xC000, the
  // second 0xC001. Entries must never be removed, or a number would be given out twice.
  UINT id = 0xC000 + static_cast<UINT>(names.size());
  names[name] = id;
  return id;
}
UINT RegisterWindowMessageA(const char* name) { return RegisterWindowMessage(name); }

int BWCCMessageBox(HWND parent, const char* text, const char* caption, UINT type) {
  return MessageBox(parent, text, caption, type);
}
