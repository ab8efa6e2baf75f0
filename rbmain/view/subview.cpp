// The top, side and front views.
#include "rbmain/view/subview.h"

#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/persview_scene.h"

// Draws the robots in three kinds of window that share one drawing path and differ in kind id, eye
// offset, placement and caption. Constructors store the first three through SetKind, SetupWindow
// aims the display once, and DrawScene aims it again before each picture. The surface under the
// robots is borrowed from the main view, and dialog requests are posted to it.
DEFINE_RESPONSE_TABLE1(RobotGroundWin, RobotWin)
  EV_WM_INITMENU,
END_RESPONSE_TABLE;

namespace {

// The look point on the focus robot's mass point, at the views' height.
vctr3 LookOn(BipedRobot& robot, bool recompute) {
  vctr3 m = robot.GetMassPoint(recompute);
  // Only the height is replaced, so a mass point that bobs up and down does not shake the picture.
  // With GrLook 30, a mass point at (10, 42, 5) gives the look point (10, 30, 5).
  m.y = GetSettings().GrLook;
  return m;
}

// The fourth component is written as 1 and not summed, since two points carrying 1 there would add
// up to 2. A look point (10, 30, 5) with offset (0, 200, 0) puts the eye at (10, 230, 5).
void Aim(Display& d, const vctr3& look, const vctr3& offset) {
  d.SetLook(look);
  d.SetEye(vctr3(look.x + offset.x, look.y + offset.y, look.z + offset.z, 1));
}

}  // namespace

RobotGroundWin::RobotGroundWin(TRoboClient& parent, const unsigned& timerId, const char* title, TWindow* clientWnd,
                               bool shrinkToClient, TModule* module)
    : RobotWin(parent, timerId, title, clientWnd, shrinkToClient, module) {
  const SettingsRecord& s = GetSettings();
  // Also runs for the side and front views, whose constructors then call SetKind again and
  // overwrite these values.
  SetKind(s.ID_GRWIN, s.GrEye, s.GrWinAttr);
}

// Must run before the window is created, because creation takes the position and size from Attr.
void RobotGroundWin::SetKind(int kindId, const vctr3& eyeOffset, const vctr3& attr) {
  KindId = static_cast<unsigned>(kindId);
  EyeOffset = eyeOffset;
  // The four components of attr are left, top, width and height in that order; the casts cut off
  // fractions, so 320.7 becomes 320.
  Attr.X = static_cast<int>(attr.x);
  Attr.Y = static_cast<int>(attr.y);
  Attr.W = static_cast<int>(attr.z);
  Attr.H = static_cast<int>(attr.t);
}

void RobotGroundWin::SetupWindow() {
  const SettingsRecord& s = GetSettings();
  TRoboClient* client = PtParent.GetRaw();
  BipedRobot* focus = client ? FocusRobot(*client) : nullptr;
  // Without a focus robot the first aim falls on the origin at the height GrLook, and the first
  // draw then asks the view to close.
  const vctr3 m = focus ? LookOn(*focus, true) : vctr3(0, s.GrLook, 0, 1);
  RobotWin::SetupWindow();
  if (Display* d = Dsp.GetRaw()) {
    d->setScreen(s.GrScreen);
    Aim(*d, m, EyeOffset);
    d->SetScreen(0.0);
    d->Tv();
  }
  SetCaption("Quarvelon (Ground)");
  PlayTimer.SetMode(0, s.GrBaseInterval);
  // Sent and not posted, so the message is handled before this method returns.
  SendMessage(RWM_STOP, 0, 0);
}

void RobotGroundWin::DrawScene(PPTR<Display>& dsp) {
  TRoboClient* client = PtParent.GetRaw();
  RobotPersWin* main = client ? client->PtPersWin.GetRaw() : nullptr;
  BipedRobot* focus = client ? FocusRobot(*client) : nullptr;
  if (!main || !focus) {
    // Posted because the draw is still using this window; the close waits in the queue until the
    // draw has returned.
    PostMessage(WM_CLOSE, 0, 0);
    return;
  }
  Display* d = dsp.GetRaw();
  // A missing display only skips this picture; the view stays open.
  if (!d) return;
  Aim(*d, LookOn(*focus, false), EyeOffset);
  d->Tv();
  if (GetSettings().ViewSheetOnHrWin) {
    if (main->GroundShown())
      *d << main->GetGround();
    else
      *d << main->GetGraphSheet();
  }
  DrawRobotsScene(*d, *client, RobotScene::Secondary);
}

// True means that the message was queued, not that the main view has already acted on it.
bool RobotGroundWin::PostToMain(UINT msg) {
  TRoboClient* client = GetClient();
  RobotPersWin* main = client ? client->PtPersWin.Get() : nullptr;
  return main && main->PostMessage(msg, 0, 0);
}

int RobotGroundWin::ToggleCtrlBox() { return PostToMain(RWM_CTRLBOX) ? 1 : 0; }
int RobotGroundWin::OpenJogBox() { return PostToMain(RWM_JOGBOX) ? 1 : 0; }
void RobotGroundWin::CmEyeDialog() { PostToMain(RWM_EYEDLG); }
void RobotGroundWin::CmLookDialog() { PostToMain(RWM_LOOKDLG); }
void RobotGroundWin::CmEyeVectorDialog() { PostToMain(RWM_EYEVECTDLG); }
void RobotGroundWin::CmLookVectorDialog() { PostToMain(RWM_LOOKVECTDLG); }

void RobotGroundWin::EvInitMenu(HMENU) {
  DefaultProcessing();
  TRoboClient* client = PtParent.GetRaw();
  RobotPersWin* main = client ? client->PtPersWin.GetRaw() : nullptr;
  // The object is tested for a window first, as it can exist without one.
  if (main && main->IsWindow()) main->FlashWindow(true);
}

RobotSideWin::RobotSideWin(TRoboClient& parent, const unsigned& timerId, const char* title, TWindow* clientWnd,
                           bool shrinkToClient, TModule* module)
    : RobotGroundWin(parent, timerId, title, clientWnd, shrinkToClient, module) {
  const SettingsRecord& s = GetSettings();
  SetKind(s.ID_SDWIN, s.SdEye, s.SdWinAttr);
}

void RobotSideWin::SetupWindow() {
  // The base already aims with the EyeOffset stored by this class's constructor, so only the
  // caption is left to change. Look height, screen setting and timer interval are the ground
  // view's.
  RobotGroundWin::SetupWindow();
  SetCaption("Quarvelon (Side)");
}

RobotFrontWin::RobotFrontWin(TRoboClient& parent, const unsigned& timerId, const char* title, TWindow* clientWnd,
                             bool shrinkToClient, TModule* module)
    : RobotGroundWin(parent, timerId, title, clientWnd, shrinkToClient, module) {
  const SettingsRecord& s = GetSettings();
  SetKind(s.ID_FRWIN, s.FrEye, s.FrWinAttr);
}

void RobotFrontWin::SetupWindow() {
  // Must come first: the base sets its own caption, which would otherwise replace this one.
  RobotGroundWin::SetupWindow();
  SetCaption("Quarvelon (Front)");
}
