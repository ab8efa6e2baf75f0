#include "idlg/dlgpos.h"

#include "diagnostics/harlic.h"
#include "diagnostics/pptr.h"

namespace {
constexpr const char* kSrc = "idlg\\dlgpos";
}  // namespace

DlgCascade& GetDlgCascade() {
  static DlgCascade cascade;
  return cascade;
}

RECT SetDlgCountPos(HWND hwnd) {
  DlgCascade& c = GetDlgCascade();
  RECT desk{};
  RECT win{};
  const int askedX = c.DlgPosX;
  const int askedY = c.DlgPosY;
  if (!::SetWindowPos(hwnd, nullptr, c.DlgPosX, c.DlgPosY, 0, 0, SWP_NOZORDER | SWP_NOSIZE))
    HARLIC_REPORT(0, kSrc, "::SetWindowPos(hwnd, (HWND)NULL, DlgPosX, DlgPosY, 0, 0, SWP_NOZORDER | SWP_NOSIZE)");
  if (!::GetWindowRect(::GetDesktopWindow(), &desk))
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(::GetDesktopWindow(), &DestopRect)");
  if (!::GetWindowRect(hwnd, &win)) HARLIC_REPORT(0, kSrc, "::GetWindowRect(hwnd, &WindowRect)");
  c.DlgPosX = win.left;
  c.DlgPosY = win.bottom;
  if (win.top < 0) c.DlgPosY = c.INI_DlgPositionY;
  if (win.left < 0) c.DlgPosX = c.INI_DlgPositionX;
  // A window that would pass the edge of the screen's free area (short of
  // the desktop's edge where a panel lies along it) is moved inside: above
  // or left of where it was asked to go, it has reached that edge.
  if (win.bottom >= desk.bottom || win.top < askedY) {
    c.DlgPosX += win.right - win.left;
    c.DlgPosY = c.INI_DlgPositionY;
  }
  if (win.right >= desk.right || win.left < askedX) {
    c.DlgPosX = c.INI_DlgPositionX;
    c.DlgPosY = c.INI_DlgPositionY;
  }
  return desk;
}

bool CenterringWindow(HWND hwnd) {
  bool ok = true;
  RECT rect{};
  RECT myrect{};
  if (!::GetWindowRect(::GetDesktopWindow(), &rect)) {
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(::GetDesktopWindow(), &rect)");
    ok = false;
  }
  if (!::GetWindowRect(hwnd, &myrect)) {
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(hwnd, &myrect)");
    ok = false;
  }
  if (!::SetWindowPos(hwnd, nullptr, rect.right / 2 - (myrect.right - myrect.left) / 2,
                      rect.bottom / 2 - (myrect.bottom - myrect.top) / 2, 0, 0, SWP_NOZORDER | SWP_NOSIZE)) {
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
  if (!::GetWindowRect(::GetDesktopWindow(), &desk)) {
    HARLIC_REPORT(0, kSrc, "GetWindowRect(GetDesktopWindow(),&desk)");
    ok = false;
  }
  TRect lsce = w->GetWindowRect();
  if (!w->SetWindowPos(HWND_TOPMOST, desk.right / 2 - (lsce.right - lsce.left) / 2,
                       desk.bottom / 2 - (lsce.bottom - lsce.top) / 2, 0, 0, SWP_NOSIZE)) {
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
