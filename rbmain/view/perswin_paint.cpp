// PersWin: the paint gate, the GL refresh and the frame loop.
#include "idlg/rwmsg.h"
#include "platform/base/msgbox.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "rbmain/view/viewsrc.h"

void PersWin::PreDraw(TDC&) {
  // Three passes: posted, sent, then the refresh; dialogs may close on any.
  std::vector<HWND> kids;
  for (TWindow* w : Children())
    if (w->HWindow) kids.push_back(w->HWindow);
  for (HWND h : kids) ::PostMessage(h, RWM_SETUPEDIT, 0, 0);
  for (HWND h : kids) ::SendMessage(h, RWM_SETUPEDIT, 0, 0);
  for (HWND h : kids) ::SendMessage(h, RWM_REFRESHDLG, 0, 0);
}

namespace {
// Views painting now: what a frame sends its dialogs is its own doing.
int painting = 0;
}  // namespace

std::vector<PersWin*>& PersWin::LiveViews() {
  static auto* views = new std::vector<PersWin*>;  // views may outlive the statics
  return *views;
}

// What a command of the user's changed shows at once in the views that rest;
// the ones that play show it with their next frame anyway.
void PersWin::DrawRestingViews() {
  if (painting) return;
  for (PersWin* v : LiveViews())
    if (v->IsAlive() && v->PlayTimer.GetMode() == 0 && !v->ViewState.Test(PW_PAUSEBOX))
      ::InvalidateRect(v->HWindow, nullptr, FALSE);
}

void PersWin::EvPaint() {
  struct Painting {
    Painting() { ++painting; }
    ~Painting() { --painting; }
  } now;
  TMDIChild::EvPaint();
  if (GetSettings().EvPaintProtect == 0 && !PaintGateOpen) return;
  PaintGateOpen = false;
  if (GlRefreshCount > GetSettings().OglRefreshCycle) {
    PaintGateOpen = true;
    return;
  }
  if (IsAlive() && IsOpenGL()) {
    ++GlRefreshCount;
    if (!RefreshGL()) VIEW_REPORT(0, "RefreshGL()");
  }
  PaintGateOpen = true;
}

bool PersWin::RefreshGL() {
  bool ok = true;
  const TRect r = GetWindowRect();
  const auto apply = [&](int grow) {
    if (!SetWindowPos(nullptr, r.left, r.top, r.Width() + grow, r.Height(), SWP_NOZORDER | SWP_NOMOVE)) {
      VIEW_REPORT(0, "SetWindowPos((HWND)NULL,rect,SWP_NOZORDER|SWP_NOMOVE)");
      ok = false;
    }
    UpdateWindow();
  };
  apply(1);
  apply(0);
  if (!HasDisplay() || !Dsp.get()->ReSize(HWindow)) {
    VIEW_REPORT(0, "Dsp.get()->ReSize(HWindow)");
    return false;
  }
  return ok;
}

// OK keeps the pause (the box comes back next frame), Cancel ends it.
void PersWin::ServePause() {
  if (!ViewState.Test(PW_PAUSE) || ViewState.Test(PW_PAUSEBOX)) return;
  ViewState.Set(PW_PAUSEBOX);
  const unsigned mode = PlayTimer.GetMode();
  PlayTimer.SetMode(0);
  if (HasDisplay()) Dsp.get()->GetFlag()->Set(DF_NEWBITMAP);
  Hold();
  if (::MessageBox(HWindow, "Stop", "WM_PAINT", MB_OKCANCEL) == IDCANCEL) ViewState.Clear(PW_PAUSE);
  UnHold();
  PlayTimer.SetMode(mode);
  ViewState.Clear(PW_PAUSEBOX);
}

void PersWin::Paint(TDC& dc, bool, TRect& rect) {
  bool advance = PlayTimer.GetMode() != 0;
  unsigned frames = advance ? PlayTimer.GetFPC() : 1;
  if (ViewState.Test(PW_PAUSE) && ViewState.Test(PW_PAUSEBOX)) {
    PlayTimer.SetMag(0);
    PlayTimer.SetFPC(1);
    frames = 1;
    advance = false;
  }
  if (!HasDisplay()) return;
  Display* d = Dsp.get();
  if (d->IsOpenGL()) {
    for (unsigned i = 0; i < frames && HasDisplay(); ++i) {
      // The GL road keeps the simulated time as the GDI road does: a frame's
      // tick is stamped with the time at its end on both, so records and
      // their replays agree whichever road drew them. Its pause holds the
      // play (Pause) instead of the box.
      if (advance) PlayTimer.AdvanceCounter();
      PreDraw(*d);
      d->DrawStartUp(HWindow, nullptr);
      DrawScene(Dsp);
      d->DrawTrans(nullptr);
      d->DrawFinish();
    }
    return;
  }
  PreDraw(*d);
  HDC hdc = dc.GetHDC();
  d->StartMemoryDsp(hdc, rect, nullptr);
  for (unsigned i = 0; i < frames; ++i) {
    if (advance) PlayTimer.AdvanceCounter();
    if (d->GetFlag()->Test(DF_MEMDSP)) d->CrearBlt();
    DrawScene(Dsp);
    if (ViewState.Test(PW_TIMETEXT)) {
      const TRect area = d->MDAGetMapClient();
      d->TextOut(TPoint(area.left + 3, area.top - 3), PlayTimer.GetCounter(), -1);
    }
    ServePause();
    d->TransMemoryDsp(hdc, rect);
  }
  d->EndMemoryDsp(hdc, rect);
}
