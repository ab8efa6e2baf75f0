#include "win3d/mandarea.h"

#include "diagnostics/harlic.h"

namespace {
constexpr const char* kSrc = "win3d\\mandarea";
}

bool ManageDrawArea::MDASetViewportOrg() {
  return HARLIC_CHECK_QUIET(SetViewportOrg(TPoint(MDAGetClient().Width() / 2, MDAGetClient().Height() / 2)), kSrc);
}

bool ManageDrawArea::MDASetClient(const TRect& rect) {
  bool ok = true;
  Client = rect;
  ok &= HARLIC_CHECK_QUIET(SetMapMode(MM_LOENGLISH), kSrc);
  ok &= HARLIC_CHECK_QUIET(SetViewportOrg(TPoint(Client.Width() / 2, Client.Height() / 2)), kSrc);
  TPoint lb(Client.left, Client.bottom), rt(Client.right, Client.top);
  DPtoLP(&lb);
  DPtoLP(&rt);
  MapClient = TRect(lb.x, rt.y, rt.x, lb.y);
  return ok;
}
