// PersWin: playback modes, picture shifts, camera steps and mouse steering.
#include "platform/owl/winapi.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "vector/matrix44.h"

namespace {
// 15 and 345 degrees as the program has always turned them, pi taken as 3.1415.
constexpr double kRollLeft = 0.2617916666666667;
// Adding 345 degrees is a turn of 15 the other way. With pi as 3.1415 the two roll constants sum
// to 6.283, not exactly two pi.
constexpr double kRollRight = 6.021208333333334;
constexpr double kRollingStep = 10 * 3.141592654 / 180;
constexpr double kTurn = 0.2;
}  // namespace

// Switches playback without restarting a view that already plays, which keeps its timer period.
// From mode 0 the period goes in before Start, because Start creates the window timer from it.
int PersWin::SetTimeStep(double magnification, unsigned mode) {
  EndGLPause();
  if (PlayTimer.GetMode() == 0) {
    PlayTimer.SetTimer(100);
    Start();
  }
  // These follow Start because Start sets mode 1: a rewind from rest goes through mode 1 and ends
  // in mode 3.
  PlayTimer.SetMag(magnification);
  PlayTimer.SetMode(mode);
  ViewState.Clear(PW_STOPPED);
  return 0;
}

namespace {
// Holds pointers to settings members instead of values, so each command reads the settings as they
// are when it runs.
struct PlayStep {
  double SettingsRecord::*mag;
  double sign;
  unsigned mode;
  int32_t SettingsRecord::*fpc;
};
// The sign gives the direction: Rew passes -1 times Mag_FFRew with mode 3. The frame count must
// not be negative, since the cast would turn it into a huge number of frames for Paint to draw.
int RunPlay(PersWin& w, const PlayStep& p) {
  const SettingsRecord& s = GetSettings();
  w.SetTimeStep(p.sign * (s.*p.mag), p.mode);
  w.GetTimer().SetFPC(static_cast<unsigned>(s.*p.fpc));
  return 0;
}
}  // namespace

int PersWin::Play() { return RunPlay(*this, {&SettingsRecord::Mag_Play, 1, 1, &SettingsRecord::FPC_Play}); }
int PersWin::Rew() { return RunPlay(*this, {&SettingsRecord::Mag_FFRew, -1, 3, &SettingsRecord::FPC_FFRew}); }
int PersWin::FF() { return RunPlay(*this, {&SettingsRecord::Mag_FFRew, 1, 4, &SettingsRecord::FPC_FFRew}); }
int PersWin::Twice() { return RunPlay(*this, {&SettingsRecord::Mag_Twice, 1, 5, &SettingsRecord::FPC_Twice}); }
int PersWin::Back() { return RunPlay(*this, {&SettingsRecord::Mag_Play, -1, 6, &SettingsRecord::FPC_Play}); }
int PersWin::Slow() { return RunPlay(*this, {&SettingsRecord::Mag_Slow, 1, 7, &SettingsRecord::FPC_Slow}); }
int PersWin::SlowBack() { return RunPlay(*this, {&SettingsRecord::Mag_Slow, -1, 8, &SettingsRecord::FPC_Slow}); }
int PersWin::TwiceBack() { return RunPlay(*this, {&SettingsRecord::Mag_Twice, -1, 8, &SettingsRecord::FPC_Twice}); }

namespace {
// The casts drop fractions toward zero, so 2.7 shifts by 2 and -2.7 by -2.
int Shift(PersWin& w, double dx, double dy) {
  if (!w.HasDisplay()) return 0;
  w.GetDisplay()->OffsetViewportOrg(TPoint(static_cast<int>(dx), static_cast<int>(dy)));
  return 0;
}
}  // namespace

int PersWin::ShiftUp() { return Shift(*this, 0, -GetSettings().PaintDataYoo); }
int PersWin::ShiftDown() { return Shift(*this, 0, GetSettings().PaintDataYoo); }
int PersWin::ShiftRight() { return Shift(*this, GetSettings().PaintDataXoo, 0); }
int PersWin::ShiftLeft() { return Shift(*this, -GetSettings().PaintDataXoo, 0); }

// EyeLookChanged runs only after the display has taken the new camera; without a display both are
// skipped and the result is still 0.
int PersWin::SetEyeLook(const vctr3& eye, const vctr3& look, const double& screen) {
  if (IsAlive() && HasDisplay()) {
    Dsp.get()->SetEyeLook(eye, look, screen);
    EyeLookChanged();
  }
  return 0;
}

namespace {
enum class Cam { EyeTurn, LookTurn, FrontBack, Zoom };
// The two turns read only the matrix, the other two kinds only the factor; callers fill the unused
// argument with kNone or 0.
int Camera(PersWin& w, Cam kind, const matrix44& turn, double factor) {
  if (!w.HasDisplay()) return 0;
  Display* d = w.GetDisplay();
  switch (kind) {
    case Cam::EyeTurn: d->ViewRotary_Base(turn); break;
    case Cam::LookTurn: d->LookRotary_Base(turn); break;
    case Cam::FrontBack: d->ViewFrontBack_Base(factor); break;
    case Cam::Zoom: d->ViewZoom_Base(factor); break;
  }
  return 0;
}
// The angle is in radians and adds to the present one, so repeated rolls accumulate.
int Roll(PersWin& w, double angle) {
  if (!w.HasDisplay()) return 0;
  Display* d = w.GetDisplay();
  d->SetScreen(d->GetScreen() + angle);
  d->Tv();
  return 0;
}
const matrix44 kNone;
}  // namespace

int PersWin::EyeUp() { return Camera(*this, Cam::EyeTurn, Tx(kTurn), 0); }
int PersWin::EyeDown() { return Camera(*this, Cam::EyeTurn, Tx(-kTurn), 0); }
int PersWin::EyeRight() { return Camera(*this, Cam::EyeTurn, Ty(kTurn), 0); }
int PersWin::EyeLeft() { return Camera(*this, Cam::EyeTurn, Ty(-kTurn), 0); }
int PersWin::EyeFront() { return Camera(*this, Cam::FrontBack, kNone, 0.7); }
int PersWin::EyeBack() { return Camera(*this, Cam::FrontBack, kNone, 1.3); }
int PersWin::EyeZoomUp() { return Camera(*this, Cam::Zoom, kNone, 1.2); }
int PersWin::EyeZoomDown() { return Camera(*this, Cam::Zoom, kNone, 0.8); }
// Up and down use the opposite signs from EyeUp and EyeDown, while right and left use the same
// ones.
int PersWin::LookUp() { return Camera(*this, Cam::LookTurn, Tx(-kTurn), 0); }
int PersWin::LookDown() { return Camera(*this, Cam::LookTurn, Tx(kTurn), 0); }
int PersWin::LookRight() { return Camera(*this, Cam::LookTurn, Ty(kTurn), 0); }
int PersWin::LookLeft() { return Camera(*this, Cam::LookTurn, Ty(-kTurn), 0); }
// From here to LookZoomDown the calls equal those of the Eye commands; only the turns tell eye and
// look apart.
int PersWin::LookFront() { return Camera(*this, Cam::FrontBack, kNone, 0.7); }
int PersWin::LookBack() { return Camera(*this, Cam::FrontBack, kNone, 1.3); }
int PersWin::LookZoomUp() { return Camera(*this, Cam::Zoom, kNone, 1.2); }
int PersWin::LookZoomDown() { return Camera(*this, Cam::Zoom, kNone, 0.8); }
int PersWin::RollRight() { return Roll(*this, kRollRight); }
int PersWin::RollLeft() { return Roll(*this, kRollLeft); }

// Makes one full circle, 36 steps of 10 degrees, and returns only when it is done. UpdateWindow
// delivers a pending paint within the loop, which the message queue could not do before the
// return.
int PersWin::Rolling() {
  for (int i = 0; i < 36; ++i) {
    Camera(*this, Cam::EyeTurn, Ty(kRollingStep), 0);
    UpdateWindow();
  }
  return 0;
}

// Mouse steering: the Display's camera turns by the pixel deltas.
void PersWin::ButtonDown(bool left, UINT keys, TPoint& point) {
  // A second button pressed during a drag is ignored, so one drag takes at most one Hold.
  if (!IsAlive() || ViewState.Test(PW_DRAGGING)) return;
  ViewState.Set(PW_DRAGGING);
  if (GetSettings().MouseHold) Hold();
  if (HasDisplay()) {
    if (left)
      Dsp.get()->EvLButtonDown(keys, point);
    else
      Dsp.get()->EvRButtonDown(keys, point);
  }
  // The window keeps the drag's mouse events by the platform's implicit grab.
}

// The first release ends the drag, whichever button it is; a later one finds the flag clear and
// does nothing.
void PersWin::ButtonUp(bool left, UINT keys, TPoint& point) {
  if (!IsAlive() || !ViewState.Test(PW_DRAGGING)) return;
  ViewState.Clear(PW_DRAGGING);
  // The setting is read again here, so it must not change during a drag, or Hold and UnHold no
  // longer pair.
  if (GetSettings().MouseHold) UnHold();
  if (HasDisplay()) {
    if (left)
      Dsp.get()->EvLButtonUp(keys, point);
    else
      Dsp.get()->EvRButtonUp(keys, point);
  }
}

void PersWin::EvLButtonDown(UINT keys, TPoint& point) {
  DefaultProcessing();
  ButtonDown(true, keys, point);
}

void PersWin::EvRButtonDown(UINT keys, TPoint& point) {
  DefaultProcessing();
  ButtonDown(false, keys, point);
}

void PersWin::EvLButtonUp(UINT keys, TPoint& point) {
  DefaultProcessing();
  ButtonUp(true, keys, point);
}

void PersWin::EvRButtonUp(UINT keys, TPoint& point) {
  DefaultProcessing();
  ButtonUp(false, keys, point);
}

void PersWin::EvMouseMove(UINT keys, TPoint& point) {
  DefaultProcessing();
  if (!ViewState.Test(PW_DRAGGING) || !IsAlive()) return;
  // Only a move that the display reports as a change asks for a repaint, and FALSE leaves the
  // background unerased.
  if (HasDisplay() && Dsp.get()->EvMouseMove(keys, point)) ::InvalidateRect(HWindow, nullptr, FALSE);
  // Paints now, because WM_PAINT otherwise waits until the queue has no other messages and the
  // picture would lag behind the mouse.
  UpdateWindow();
}
