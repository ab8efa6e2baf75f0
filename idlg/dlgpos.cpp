#include "idlg/dlgpos.h"

#include <algorithm>

#include "diagnostics/harlic.h"
#include "diagnostics/pptr.h"
#include "platform/geometry/freeplace.h"

namespace {
constexpr const char* kSrc = "idlg\\dlgpos";

// The rectangle of the screen that shows the frame, or the desktop's.
bool ScreenRect(HWND hwnd, RECT& screen, const char* failure) {
  MONITORINFO info;
  if (FrameScreen(hwnd, info)) {
    screen = info.rcMonitor;
    return true;
  }
  if (::GetWindowRect(::GetDesktopWindow(), &screen)) return true;
  HARLIC_REPORT(0, kSrc, failure);
  return false;
}

}  // namespace

DlgCascade& GetDlgCascade() {
  static DlgCascade cascade;
  return cascade;
}

std::vector<TRect> OtherWindows(HWND hwnd) {
  // The window its owner lives in (the frame) is under it anyway.
  HWND root = hwnd;
  while (HWND parent = ::GetParent(root)) root = parent;
  struct Seen {
    HWND self, root, frame;
    std::vector<TRect> frames;
  } seen{hwnd, root, ShownFrame() ? ShownFrame()->HWindow : nullptr, {}};
  EnumWindows(
      [](HWND h, LPARAM l) -> BOOL {
        Seen& s = *reinterpret_cast<Seen*>(l);
        RECT r{};
        if (h != s.self && h != s.root && h != s.frame && IsWindowVisible(h) && !IsIconic(h) && GetWindowRect(h, &r))
          s.frames.emplace_back(r);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&seen));
  return seen.frames;
}

bool SettleWindow(HWND hwnd, TPoint wanted) {
  RECT r{};
  if (!::GetWindowRect(hwnd, &r)) return false;
  const TSize size = TRect(r).Size();
  const TRect area = FreeArea(hwnd);
  const std::vector<TRect> others = OtherWindows(hwnd);
  TPoint at = OntoArea(area, TRect(wanted, size)).TopLeft();
  if (!LiesFree(TRect(wanted, size), area, others))
    if (std::optional<TPoint> free = NearestFreePlace(area, size, others, wanted)) at = *free;
  return ::SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE) != FALSE;
}

bool SetCaptionSettled(TWindow& window, const char* caption, void (*place)(TWindow&)) {
  const TRect placed = window.GetWindowRect();
  window.SetCaption(caption);
  if (!(window.GetWindowRect().Size() != placed.Size())) return true;
  if (!place) return SettleWindow(window.HWindow, placed.TopLeft());
  place(window);
  return true;
}

bool PlaceBoxBelow(HWND box, HWND window) {
  RECT w{}, b{};
  if (!::GetWindowRect(window, &w) || !::GetWindowRect(box, &b)) return false;
  const TRect at = PlaceBelow(w, TRect(b).Size(), FreeArea(window), {});
  return ::SetWindowPos(box, nullptr, at.left, at.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE) != FALSE;
}

RECT SetDlgCountPos(HWND hwnd) {
  DlgCascade& c = GetDlgCascade();
  RECT desk{};
  RECT win{};
  // The cascade's numbers count from the screen's corner; its places lie
  // below the frame's bars.
  ScreenRect(hwnd, desk, "::GetWindowRect(::GetDesktopWindow(), &DestopRect)");
  const TRect area = FreeArea(hwnd);
  const int askedX = std::max(desk.left + c.DlgPosX, static_cast<int>(area.left));
  const int askedY = std::max(desk.top + c.DlgPosY, static_cast<int>(area.top));
  if (!::SetWindowPos(hwnd, nullptr, askedX, askedY, 0, 0, SWP_NOZORDER | SWP_NOSIZE))
    HARLIC_REPORT(0, kSrc, "::SetWindowPos(hwnd, (HWND)NULL, DlgPosX, DlgPosY, 0, 0, SWP_NOZORDER | SWP_NOSIZE)");
  if (!::GetWindowRect(hwnd, &win)) HARLIC_REPORT(0, kSrc, "::GetWindowRect(hwnd, &WindowRect)");
  c.DlgPosX = win.left - desk.left;
  c.DlgPosY = win.bottom - desk.top;
  if (win.top < desk.top) c.DlgPosY = c.INI_DlgPositionY;
  if (win.left < desk.left) c.DlgPosX = c.INI_DlgPositionX;
  // A window that would pass the edge of the screen's free area (short of
  // the screen's edge where a panel lies along it) is moved inside: above
  // or left of where it was asked to go, it has reached that edge.
  if (win.bottom >= desk.bottom || win.top < askedY) {
    c.DlgPosX += win.right - win.left;
    c.DlgPosY = c.INI_DlgPositionY;
  }
  if (win.right >= desk.right || win.left < askedX) {
    c.DlgPosX = c.INI_DlgPositionX;
    c.DlgPosY = c.INI_DlgPositionY;
  }
  SettleWindow(hwnd, TRect(win).TopLeft());
  return desk;
}

bool CenterringWindow(HWND hwnd) {
  bool ok = true;
  RECT rect{};
  RECT myrect{};
  if (!ScreenRect(hwnd, rect, "::GetWindowRect(::GetDesktopWindow(), &rect)")) ok = false;
  if (!::GetWindowRect(hwnd, &myrect)) {
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(hwnd, &myrect)");
    ok = false;
  }
  if (!::SetWindowPos(hwnd, nullptr, rect.left + (rect.right - rect.left) / 2 - (myrect.right - myrect.left) / 2,
                      rect.top + (rect.bottom - rect.top) / 2 - (myrect.bottom - myrect.top) / 2, 0, 0,
                      SWP_NOZORDER | SWP_NOSIZE)) {
    HARLIC_REPORT(0, kSrc,
                  "::SetWindowPos(hwnd, (HWND) NULL, rect.right/2 - (myrect.right-myrect.left)/2, "
                  "rect.bottom/2-(myrect.bottom-myrect.top)/2, 0,0,SWP_NOZORDER | SWP_NOSIZE)");
    ok = false;
  }
  return ok;
}

bool CenterringWindow(TWindow* window) {
  PPTR<TWindow> PTW("CenterringWindow ptw", window);
  TWindow* w = PTW.Get();
  if (!w) return false;
  bool ok = true;
  RECT desk{};
  if (!ScreenRect(w->HWindow, desk, "GetWindowRect(GetDesktopWindow(),&desk)")) ok = false;
  TRect lsce = w->GetWindowRect();
  if (!w->SetWindowPos(HWND_TOPMOST, desk.left + (desk.right - desk.left) / 2 - (lsce.right - lsce.left) / 2,
                       desk.top + (desk.bottom - desk.top) / 2 - (lsce.bottom - lsce.top) / 2, 0, 0, SWP_NOSIZE)) {
    HARLIC_REPORT(0, kSrc,
                  "PTW.Get()->SetWindowPos(HWND_TOPMOST,desk.right/2-(lsce.right-lsce.left)/2,"
                  "desk.bottom/2-(lsce.bottom-lsce.top)/2,0,0,SWP_NOSIZE)");
    ok = false;
  }
  return ok;
}

bool MaxWindow(HWND hwnd) {
  bool ok = true;
  RECT rect{};
  if (!::GetWindowRect(::GetDesktopWindow(), &rect)) {
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(::GetDesktopWindow(), &rect)");
    ok = false;
  }
  if (!::SetWindowPos(hwnd, nullptr, 0, 0, rect.right, rect.bottom, SWP_NOZORDER)) {
    HARLIC_REPORT(0, kSrc, "::SetWindowPos(hwnd, (HWND) NULL, 0,0,rect.right,rect.bottom,SWP_NOZORDER)");
    ok = false;
  }
  return ok;
}
