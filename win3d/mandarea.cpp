/*
 * Sets up a view's device context so that drawing works in hundredths of an inch around the client
 * centre. MDASetClient stores the rectangle, sets mapping and origin, then derives the logical
 * rectangle. MDASetViewportOrg puts the origin back from the stored rectangle alone, so it needs
 * an earlier MDASetClient.
 */
#include "win3d/mandarea.h"

#include "diagnostics/harlic.h"

namespace {
constexpr const char* kSrc = "win3d\\mandarea";
}

// Called on every paint: failures are recorded without a box.
bool ManageDrawArea::MDASetViewportOrg() {
  if (SetViewportOrg(TPoint(MDAGetClient().Width() / 2, MDAGetClient().Height() / 2))) return true;
  HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "SetViewportOrg(TPoint(MDAGetClient().Width()/2,MDAGetClient().Height()/2))");
  return false;
}

bool ManageDrawArea::MDASetClient(const TRect& rect) {
  bool ok = true;
  Client = rect;
  if (!SetMapMode(MM_LOENGLISH)) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "SetMapMode(MM_LOENGLISH)");
    ok = false;
  }
  if (!SetViewportOrg(TPoint(Client.Width() / 2, Client.Height() / 2))) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "SetViewportOrg(TPoint(Client.Width()/2,Client.Height()/2))");
    ok = false;
  }
  // DPtoLP uses the mode and origin in force, so both must be set first. At 100 device units per
  // inch an 800 by 600 client maps to left -400, top 300, right 400, bottom -300.
  TPoint lb(Client.left, Client.bottom), rt(Client.right, Client.top);
  DPtoLP(&lb);
  DPtoLP(&rt);
  MapClient = TRect(lb.x, rt.y, rt.x, lb.y);
  return ok;
}
