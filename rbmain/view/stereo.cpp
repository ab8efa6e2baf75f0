// The stereo view.
#include "rbmain/view/stereo.h"

#include "idlg/rwmsg.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/persview_scene.h"

RobotSubPersWin::RobotSubPersWin(TRoboClient& parent, const unsigned& timerId, const char* title,
                                 TWindow* clientWnd, bool shrinkToClient, TModule* module)
    : RobotWin(parent, timerId, title, clientWnd, shrinkToClient, module) {
  KindId = static_cast<unsigned>(GetSettings().ID_PSSWIN);
  // Right of the main view, with its size.
  if (RobotPersWin* main = parent.PtPersWin.GetRaw()) {
    TRect r;
    if (main->IsWindow()) {
      r = main->GetWindowRect();
      if (TWindow* p = main->GetParent(); p && p->IsWindow()) {
        TPoint tl(r.left, r.top);
        p->ScreenToClient(tl);
        r = TRect(tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height());
      }
    } else {
      r = TRect(main->Attr.X, main->Attr.Y, main->Attr.X + main->Attr.W, main->Attr.Y + main->Attr.H);
    }
    Attr.X = r.left + r.Width();
    Attr.Y = r.top;
    Attr.W = r.Width();
    Attr.H = r.Height();
  }
}

void RobotSubPersWin::SetupWindow() {
  RobotWin::SetupWindow();
  if (Display* d = Dsp.GetRaw()) d->setScreen(GetSettings().PersScreen);
  SetCaption("Quarvelon (Sub Pers)");
  // It shows what the main view shows and draws when that view draws (its
  // pre-draw asks) or its camera is dragged: a timer of its own would only
  // draw the same picture again.
  SendMessage(RWM_STOP, 0, 0);
}

void RobotSubPersWin::DrawScene(PPTR<Display>& dsp) {
  TRoboClient* client = PtParent.GetRaw();
  RobotPersWin* main = client ? client->PtPersWin.GetRaw() : nullptr;
  if (!main || !client->RobotAt(client->CurrentRobot)) {
    PostMessage(WM_CLOSE, 0, 0);
    return;
  }
  Display* d = dsp.GetRaw();
  Display* md = main->Dsp.GetRaw();
  if (!d) return;
  if (md) {
    const vctr3 E = md->GetEye(), L = md->GetLook();
    d->setScreen(md->hScr);
    d->SetLook(L);
    d->SetEye(StereoEye(E, L, GetSettings().SubPersEye));
    d->Tv();
  }
  if (main->GroundShown())
    *d << main->GetGround();
  else
    *d << main->GetGraphSheet();
  DrawRobotsScene(*d, *client, RobotScene::Main);
}
