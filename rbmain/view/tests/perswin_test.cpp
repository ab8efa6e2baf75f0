/*
 * Drives a single view through its timer, paint, hold and mouse handling. A play message sets the
 * timer's magnification, mode and frames per call; a paint then draws that many frames and moves
 * the simulated time by the interval for each, unless the view is stopped. Holds nest over this:
 * the first saves and stops the timer and the last release restores it, which dragging and the
 * pause box rely on. Message boxes take their answers from a queue, so an answer has to be pushed
 * before the call that shows the box.
 */
#include <cmath>

#include "idlg/rwmsg.h"
#include "diagnostics/harlic.h"
#include "ogl/ogldll.h"
#include "rbmain/view/tests/viewtestkit.h"

namespace viewtest {
namespace {

TEST_F(ViewTest, TimerIdsComeFromOneCounterThatEveryViewAdvances) {
  // The counter is shared by the whole class, so it is set to a known start. A view that takes its
  // id from it moves it by two and a view with a given id by one: a takes 102, b 104, c leaves it
  // at 107, which d takes.
  PersWin::NextTimerId = 102;
  PersWin a(*client, 0, "a");
  PersWin b(*client, 0, "b");
  PersWin c(*client, 7, "c");
  PersWin d(*client, 0, "d");
  EXPECT_EQ(a.TimerId, 102u);
  EXPECT_EQ(b.TimerId, 104u);
  EXPECT_EQ(c.TimerId, 7u);
  EXPECT_EQ(d.TimerId, 107u);
}

TEST_F(ViewTest, SetUpLeavesTheViewRunningWithItsCameraAtTheStart) {
  CountingView* v = MakeView();
  ASSERT_TRUE(v->HasDisplay());
  Display* d = v->GetDisplay();
  EXPECT_EQ(v->GetTimerMode(), 1u);
  EXPECT_EQ(d->GetEye().x, 200.0);
  EXPECT_EQ(d->GetLook().y, 0.0);
  EXPECT_EQ(d->GetScreen(), 0.0);
  EXPECT_EQ(d->hScr, 100.0);
  EXPECT_TRUE(d->GetFlag()->Test(DF_MEMDSP));
  EXPECT_FALSE(d->IsOpenGL());
  EXPECT_EQ(v->Attr.Style & 0x56CF0000u, 0x56CF0000u);
}

TEST_F(ViewTest, APaintDrawsTheFramesPerCallAndAdvancesTimeOnlyWhileRunning) {
  CountingView* v = MakeView();
  TimerEx& t = v->GetTimer();
  t.SetFPC(5);
  const double interval = t._GetInterval();
  // With a zero interval the time check below would pass without any time going by.
  ASSERT_GT(interval, 0.0);
  PaintNow(*v);
  EXPECT_EQ(v->frames, 5);
  EXPECT_NEAR(v->GetTime(), 5 * interval, 1e-12);

  v->Stop();
  EXPECT_TRUE(v->ViewState.Test(PW_STOPPED));
  const double stopped = v->GetTime();
  v->frames = 0;
  PaintNow(*v);
  PaintNow(*v);
  // A stopped view draws one frame for each paint, although FPC is still 5: two paints, two
  // frames.
  EXPECT_EQ(v->frames, 2);
  EXPECT_EQ(v->GetTime(), stopped);
}

TEST_F(ViewTest, ThePauseBoxComesOncePerPaintUntilCancelled) {
  CountingView* v = MakeView();
  v->SendMessage(RWM_PAUSE);
  ASSERT_TRUE(v->ViewState.Test(PW_PAUSE));
  Boxes().Push(IDOK);
  PaintNow(*v);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].text, "Stop");
  EXPECT_EQ(Boxes().Boxes()[0].caption, "WM_PAINT");
  EXPECT_EQ(Boxes().Boxes()[0].style & 0xF, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_TRUE(v->ViewState.Test(PW_PAUSE));
  // OK brings the box back on every frame; Cancel on the second of three
  // ends the pause.
  v->GetTimer().SetFPC(3);
  Boxes().Push(IDOK);
  Boxes().Push(IDCANCEL);
  PaintNow(*v);
  // One box from the first paint and two from this one. The third frame shows none, because Cancel
  // on the second had already ended the pause.
  EXPECT_EQ(Boxes().Boxes().size(), 3u);
  EXPECT_FALSE(v->ViewState.Test(PW_PAUSE | PW_PAUSEBOX));
  EXPECT_EQ(v->GetTimerMode(), 1u);
  // The hold taken for the box is given back, otherwise the timer would stay stopped after the
  // pause.
  EXPECT_EQ(v->GetHoldNo(), 0);
}

TEST_F(ViewTest, APaintWhileThePauseBoxIsOpenDrawsOneFrameAtNormalSpeed) {
  CountingView* v = MakeView();
  // Fast forward draws 5 frames per call at magnification 10, so the drop to normal speed is
  // visible.
  v->FF();
  v->ViewState.Set(PW_PAUSE | PW_PAUSEBOX);
  const double time = v->GetTime();
  PaintNow(*v);
  EXPECT_EQ(v->frames, 1);
  EXPECT_EQ(v->GetTime(), time);
  EXPECT_TRUE(Boxes().Boxes().empty());
  // The speed stays at one frame per call and magnification 1.0.
  EXPECT_EQ(v->GetTimer().GetFPC(), 1u);
  EXPECT_EQ(v->GetTimer().GetMag(), 1.0);
}

TEST_F(ViewTest, NestedHoldsStopTheTimerOnceAndTheLastUnHoldRestoresIt) {
  CountingView* v = MakeView();
  // Fast forward has its own mode and interval, so a release that merely restarted normal play
  // would fail the comparison.
  v->FF();
  const unsigned mode = v->GetTimerMode();
  const double interval = v->GetTimer()._GetInterval();
  EXPECT_EQ(v->Hold(), 1);
  EXPECT_EQ(v->GetTimerMode(), 0u);
  EXPECT_TRUE(v->ViewState.Test(PW_STOPPED));
  EXPECT_EQ(v->Hold(), 2);
  EXPECT_EQ(v->UnHold(), 1);
  EXPECT_EQ(v->GetTimerMode(), 0u);
  EXPECT_EQ(v->UnHold(), 0);
  EXPECT_EQ(v->GetTimerMode(), mode);
  EXPECT_EQ(v->GetTimer()._GetInterval(), interval);
  // An UnHold too many stays at 0 and leaves the timer as it is.
  EXPECT_EQ(v->UnHold(), 0);
  EXPECT_EQ(v->GetTimerMode(), mode);
  EXPECT_EQ(v->GetTimer()._GetInterval(), interval);
}

// The limit only triggers a report. The fourth hold still returns 4, so it needs its own UnHold
// like the others.
TEST_F(ViewTest, HoldsPastTheLimitAreReportedAndStillCounted) {
  GetSettings().PpersMaxHold = 3;
  CountingView* v = MakeView();
  for (int i = 0; i < 3; ++i) v->Hold();
  Boxes().Push(IDOK);
  EXPECT_EQ(v->Hold(), 4);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("限界値を越えました Hold()"), std::string::npos);
}

TEST_F(ViewTest, AnUnHoldWithoutHoldIsReportedWhenAsked) {
  GetSettings().HoldErrMessage = 1;
  CountingView* v = MakeView();
  Boxes().Push(IDOK);
  EXPECT_EQ(v->UnHold(), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("不正な UnHold ? HoldNo="), std::string::npos);
}

// The magnification multiplies the base interval, and a negative one runs time backwards. In the
// table, magnifications of 4 or more in size draw 5 frames per call and smaller ones draw 1.
struct PlayCase {
  unsigned msg;
  double mag;
  unsigned mode;
  unsigned fpc;
};

TEST_F(ViewTest, PlaybackMessagesSetMagnificationModeAndFramesPerCall) {
  CountingView* v = MakeView();
  const PlayCase cases[] = {
      {RWM_PLAY, 1.0, 1, 1},  {RWM_REW, -10.0, 3, 5},      {RWM_FF, 10.0, 4, 5},
      {RWM_TWICE, 4.0, 5, 5}, {RWM_BACK, -1.0, 6, 1},      {RWM_SLOW, 0.3, 7, 1},
      {RWM_SLOWBACK, -0.3, 8, 1}, {RWM_TWICEBACK, -4.0, 8, 5},
  };
  for (const PlayCase& c : cases) {
    // Stopping first makes each message start from mode 0, with PW_STOPPED set for it to clear.
    v->SendMessage(RWM_STOP);
    ASSERT_EQ(v->GetTimerMode(), 0u);
    v->SendMessage(c.msg);
    const TimerEx& t = v->GetTimer();
    EXPECT_EQ(t.GetMag(), c.mag) << c.msg;
    EXPECT_EQ(t.GetMode(), c.mode) << c.msg;
    EXPECT_EQ(t.GetFPC(), c.fpc) << c.msg;
    EXPECT_EQ(t.GetTimer(), 100u) << c.msg;
    EXPECT_NEAR(t._GetInterval(), t.GetBaseInterval() * c.mag, 1e-12) << c.msg;
    EXPECT_FALSE(v->ViewState.Test(PW_STOPPED)) << c.msg;
  }
}

TEST_F(ViewTest, BackwardPlayRunsTheSimulatedTimeBackwards) {
  CountingView* v = MakeView();
  v->Rew();
  const double step = v->GetTimer()._GetInterval();
  ASSERT_LT(step, 0.0);
  PaintNow(*v);
  // Five frames with a negative step take the time from 0 to below 0.
  EXPECT_NEAR(v->GetTime(), 5 * step, 1e-12);
}

TEST_F(ViewTest, RollStepsAndAFullTurnMoveTheCameraByTheProgramsAngles) {
  CountingView* v = MakeView();
  Display* d = v->GetDisplay();
  for (int i = 0; i < 12; ++i) v->SendMessage(RWM_ROLLLEFT);
  // A step is 3.1415 / 12, so twelve of them give half a turn, with 3.1415 used for pi.
  EXPECT_NEAR(d->GetScreen(), 3.1415, 1e-12);
  v->RollRight();
  // Rolling right does not subtract a step: it adds 23 of the 24 steps in a turn, 23 x 3.1415 / 12
  // = 6.0212. The stored angle therefore grows past a full turn and is not wrapped.
  EXPECT_NEAR(d->GetScreen(), 3.1415 + 6.021208333333334, 1e-12);

  v->SetEyeLook(vctr3(300, 0, 100), vctr3(0, 0, 0), 0.0);
  const vctr3 eye = d->GetEye();
  v->SendMessage(RWM_ROLLING);
  EXPECT_NEAR(d->GetEye().x, eye.x, 1e-6);
  EXPECT_NEAR(d->GetEye().y, eye.y, 1e-6);
  EXPECT_NEAR(d->GetEye().z, eye.z, 1e-6);
  v->SendMessage(RWM_EYEUP);
  EXPECT_GT(std::fabs(d->GetEye().y - eye.y), 1.0);
}

TEST_F(ViewTest, TheGraphicModeCannotChangeOnceTheViewHasItsDisplay) {
  CountingView* v = MakeView();
  Boxes().Push(IDOK);
  v->UseOgl(true);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].text, "Can't change graphic mode!");
  EXPECT_EQ(Boxes().Boxes()[0].caption, "PersWin::UseOgl(bool sw)");
  EXPECT_FALSE(v->OglWanted);
  EXPECT_FALSE(v->IsOpenGL());
}

TEST_F(ViewTest, ALeftDragHoldsThePlayAndTheReleaseResumesIt) {
  CountingView* v = MakeView();
  v->Play();
  const double interval = v->GetTimer()._GetInterval();
  v->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  EXPECT_TRUE(v->ViewState.Test(PW_DRAGGING));
  EXPECT_EQ(v->GetTimerMode(), 0u);
  v->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));  // a second press is ignored
  // The ignored press must not take a hold of its own, since the single release gives back just
  // one.
  EXPECT_EQ(v->GetHoldNo(), 1);
  v->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 10));
  v->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 10));
  EXPECT_FALSE(v->ViewState.Test(PW_DRAGGING));
  EXPECT_EQ(v->GetTimerMode(), 1u);
  EXPECT_EQ(v->GetTimer()._GetInterval(), interval);
}

TEST_F(ViewTest, ATimerThatCannotBeMadeAsksRetryAndCancelClosesTheProgramAsExitDoes) {
  CountingView* v = MakeView();
  // The id that stands for no timer makes timer calls no-ops.
  v->TimerId = PW_NOTIMER;
  // No box answer is queued here: the call returns -1 without trying to make a timer.
  EXPECT_EQ(v->CreateTimer(), -1);
  v->TimerId = 0;  // the window layer refuses timer id 0
  Boxes().Push(IDRETRY);
  Boxes().Push(IDCANCEL);
  // Retry leads to a second attempt, which fails as well, and the answer to its box becomes the
  // return value.
  EXPECT_EQ(v->CreateTimer(), IDCANCEL);
  ASSERT_EQ(Boxes().Boxes().size(), 2u);
  EXPECT_EQ(Boxes().Boxes()[1].text, "Could not Create Timer");
  EXPECT_EQ(Boxes().Boxes()[1].caption, "rbmain\\test");
  EXPECT_EQ(Boxes().Boxes()[1].style & 0xF, static_cast<UINT>(MB_RETRYCANCEL));
  // Nothing ends under the box: the frame is asked to close, which asks
  // about unsaved work first.
  EXPECT_FALSE(app.QuitRequested());
  TFrameWindow* frame = app.GetMainWindow();
  app.PumpWaitingMessages();
  EXPECT_FALSE(frame->IsWindow());
  EXPECT_TRUE(app.QuitRequested());
}

// Hold and Stop have already ended the timer, so a further KillTimer must find nothing to do and
// show no box.
TEST_F(ViewTest, AStoppedOrHeldViewIsNotKilledTwice) {
  CountingView* v = MakeView();
  v->Play();
  v->Hold();  // kills the running timer
  v->KillTimer();
  v->Stop();
  v->KillTimer();
  EXPECT_TRUE(Boxes().Boxes().empty());
  v->UnHold();
  EXPECT_EQ(v->GetTimerMode(), 1u);
}

// WinG draws through the memory buffer, so its flag cannot stay on without DF_MEMDSP. Switching
// the buffer on again does not bring WinG back.
TEST_F(ViewTest, TheMemoryBackBufferSwitchTakesWinGAlongWhenItGoesOff) {
  CountingView* v = MakeView();
  FLAG* mode = v->GetDisplay()->GetFlag();
  ASSERT_TRUE(mode->Test(DF_MEMDSP));
  mode->Set(DF_WING);
  v->ToggleMemoryDsp();
  EXPECT_FALSE(mode->Test(DF_MEMDSP | DF_WING));
  PaintNow(*v);  // straight onto the window
  EXPECT_EQ(v->frames, 1);
  v->ToggleMemoryDsp();
  EXPECT_TRUE(mode->Test(DF_MEMDSP));
  EXPECT_FALSE(mode->Test(DF_WING));
}

TEST_F(ViewTest, AResizeAsksForANewBackBufferAndDropsWinG) {
  CountingView* v = MakeView();
  FLAG* mode = v->GetDisplay()->GetFlag();
  // Cleared first, so that the flag seen afterwards can only come from the resize.
  mode->Clear(DF_NEWBITMAP);
  mode->Set(DF_WING);
  v->MoveWindow(10, 10, 260, 240, true);
  EXPECT_TRUE(mode->Test(DF_NEWBITMAP));
  EXPECT_FALSE(mode->Test(DF_WING));
  // A hold left behind by the resize would keep the play stopped.
  EXPECT_EQ(v->GetHoldNo(), 0);
  EXPECT_EQ(v->GetTimerMode(), 1u);
}

// The logs are shared by the program, not owned by the view, yet closing a view closes them.
TEST_F(ViewTest, ClosingAViewClosesTheLogFilesAndStopsItsTimer) {
  SetupWinLog("test", 2, 0);
  ASSERT_TRUE(GetWinLog(0).is_open());
  CountingView* v = MakeView();
  v->CloseWindow();
  EXPECT_FALSE(GetWinLog(0).is_open());
  EXPECT_FALSE(v->IsWindow());
}

TEST_F(ViewTest, AGLViewRefreshesItsSurfaceOnItsFirstPaintsOnly) {
  if (!SetupOpengl()) GTEST_SKIP() << "no OpenGL";
  auto* v = new CountingView(*client, 0, "gl");
  // This has to come before Create, because the mode is fixed once the view has its display.
  v->UseOgl(true);
  ASSERT_TRUE(v->Create());
  ASSERT_TRUE(v->IsOpenGL());
  for (int i = 0; i < 6; ++i) PaintNow(*v);
  // The count stops one past OglRefreshCycle, so the loop above must paint at least that often.
  EXPECT_EQ(v->GlRefreshCount, GetSettings().OglRefreshCycle + 1);
  EXPECT_GE(v->frames, 6);
  // The GL road keeps the simulated time as the GDI road does.
  EXPECT_NEAR(v->GetTime(), v->frames * v->GetTimer()._GetInterval(), 1e-9);
  CountingView* gdi = MakeView();
  for (int i = 0; i < 3; ++i) PaintNow(*gdi);
  EXPECT_EQ(gdi->GlRefreshCount, 0);
}

}  // namespace
}  // namespace viewtest
