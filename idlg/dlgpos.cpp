/*
 * Chooses a place for a window and moves it there, mostly by handing the scene of the other
 * windows and the window's own shape to a placement function. PlaceBy joins these steps where only
 * the rectangle matters; the cascade takes them one by one because it also needs the next position
 * back. That position lives in one shared DlgCascade, whose restart point the castwin file
 * supplies. Sizing to the desktop uses no scene at all.
 */
#include "idlg/dlgpos.h"

#include "diagnostics/harlic.h"
#include "diagnostics/pptr.h"
#include "platform/owl/scene.h"

namespace {
constexpr const char* kSrc = "idlg\\dlgpos";
}  // namespace

// The local static is ready even when castwin.cpp's keeper loads the file before main runs.
DlgCascade& GetDlgCascade() {
  static DlgCascade cascade;
  return cascade;
}

bool PlaceNear(HWND hwnd, TPoint wanted) {
  return owl::PlaceBy(hwnd, [&](const place::Scene& scene, const place::Shape& shape) {
    return place::Near(scene, shape, wanted);
  });
}

bool PlaceBeside(HWND hwnd, HWND owner) {
  if (!::IsWindow(owner)) return false;
  // The owner's top right corner is the wanted place: an owner from (100, 50) to (500, 350) gives
  // (500, 50).
  const TRect r = owl::SeenWindow(owner).frame;
  return PlaceNear(hwnd, TPoint(r.right, r.top));
}

bool PlaceBelow(HWND box, HWND window, place::Align align) {
  if (!::IsWindow(window)) return false;
  const TRect owner = owl::SeenWindow(window).frame;
  return owl::PlaceBy(box, [&](const place::Scene& scene, const place::Shape& shape) {
    return place::Below(scene, shape, owner, align);
  });
}

bool SetCaptionSettled(TWindow& window, const char* caption, void (*place)(TWindow&)) {
  // Taken before the caption changes, so that the fallback aims at where the window stood.
  const TRect placed = window.GetWindowRect();
  window.SetCaption(caption);
  // Any change of size places the window again, a narrower one too; with the size unchanged it is
  // not moved.
  if (!(window.GetWindowRect().Size() != placed.Size())) return true;
  if (!place) return PlaceNear(window.HWindow, placed.TopLeft());
  place(window);
  return true;
}

RECT SetDlgCountPos(HWND hwnd) {
  DlgCascade& c = GetDlgCascade();
  if (!::IsWindow(hwnd)) {
    HARLIC_REPORT(0, kSrc, "::SetWindowPos(hwnd, (HWND)NULL, DlgPosX, DlgPosY, 0, 0, SWP_NOZORDER | SWP_NOSIZE)");
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(hwnd, &WindowRect)");
  }
  const place::Scene scene = owl::GatherScene(hwnd);
  // OnCascade works on this copy and moves x and y on to the next place. Only those two are
  // written back, so the restart point stays as loaded. For a dead handle the position does not
  // advance, yet the screen is still answered.
  place::Cascade cascade{c.DlgPosX, c.DlgPosY, c.INI_DlgPositionX, c.INI_DlgPositionY};
  if (::IsWindow(hwnd)) owl::MoveToPlace(hwnd, place::OnCascade(scene, owl::ShapeOf(hwnd), cascade));
  c.DlgPosX = cascade.x;
  c.DlgPosY = cascade.y;
  return place::FrameScreen(scene).monitor;
}

bool CenterringWindow(HWND hwnd) {
  if (!::IsWindow(hwnd)) {
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(hwnd, &myrect)");
    HARLIC_REPORT(0, kSrc,
                  "::SetWindowPos(hwnd, (HWND) NULL, rect.right/2 - (myrect.right-myrect.left)/2, "
                  "rect.bottom/2-(myrect.bottom-myrect.top)/2, 0,0,SWP_NOZORDER | SWP_NOSIZE)");
    return false;
  }
  return owl::PlaceBy(hwnd, place::Centred);
}

bool CenterringWindow(TWindow* window) {
  PPTR<TWindow> PTW("CenterringWindow ptw", window);
  TWindow* w = PTW.Get();
  if (!w) return false;
  const TRect at = place::Centred(owl::GatherScene(w->HWindow), owl::ShapeOf(w->HWindow));
  // HWND_TOPMOST takes effect because SWP_NOZORDER is absent; SWP_NOSIZE makes the two zeros
  // ignored.
  if (!w->SetWindowPos(HWND_TOPMOST, at.left, at.top, 0, 0, SWP_NOSIZE)) {
    HARLIC_REPORT(0, kSrc,
                  "PTW.Get()->SetWindowPos(HWND_TOPMOST,desk.right/2-(lsce.right-lsce.left)/2,"
                  "desk.bottom/2-(lsce.bottom-lsce.top)/2,0,0,SWP_NOSIZE)");
    return false;
  }
  return true;
}

bool MaxWindow(HWND hwnd) {
  bool ok = true;
  RECT rect{};
  if (!::GetWindowRect(::GetDesktopWindow(), &rect)) {
    HARLIC_REPORT(0, kSrc, "::GetWindowRect(::GetDesktopWindow(), &rect)");
    ok = false;
  }
  // The desktop starts at (0, 0), so its right and bottom serve as width and height, for instance
  // 1920 by 1080.
  if (!::SetWindowPos(hwnd, nullptr, 0, 0, rect.right, rect.bottom, SWP_NOZORDER)) {
    HARLIC_REPORT(0, kSrc, "::SetWindowPos(hwnd, (HWND) NULL, 0,0,rect.right,rect.bottom,SWP_NOZORDER)");
    ok = false;
  }
  return ok;
}
