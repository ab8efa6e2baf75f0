// PersWin: the window timer, the play-timer states and the nested pause.
#include "platform/base/msgbox.h"
#include "platform/owl/applicat.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "rbmain/view/viewsrc.h"

namespace {
constexpr const char* kTimerCaption = "rbmain\\test";
}

// Retry asks again. Cancel gives up and asks the program to close as the
// user's Exit does, so that unsaved work is asked about first.
int PersWin::TimerRetry(bool create) {
  int answer = IDRETRY;
  for (;;) {
    const bool ok = create ? ::SetTimer(HWindow, TimerId, PlayTimer.GetTimer(), nullptr) != 0
                           : ::KillTimer(HWindow, TimerId) != FALSE;
    if (ok) {
      TimerSet = create;
      return answer;
    }
    if (answer != IDRETRY) break;
    answer = ::MessageBox(::GetFocus(), create ? "Could not Create Timer" : "Could not Kill Timer", kTimerCaption,
                          MB_RETRYCANCEL);
    if (answer == IDCANCEL) {
      if (TApplication* app = GetApplication())
        if (TFrameWindow* main = app->GetMainWindow(); main && main->IsWindow()) main->PostMessage(WM_CLOSE);
      break;
    }
  }
  return answer;
}

int PersWin::CreateTimer() {
  if (!IsAlive()) return IDRETRY;
  if (TimerId == PW_NOTIMER) return -1;
  return TimerRetry(true);
}

int PersWin::KillTimer() {
  if (IsAlive() && TimerId != PW_NOTIMER && TimerSet) TimerRetry(false);
  if (IsAlive()) {
    PlayTimer.SetMode(0);
    ViewState.Set(PW_STOPPED);
  }
  return 0;
}

int PersWin::SetTimer(const unsigned& periodMs) {
  if (periodMs == 0 || !IsAlive()) return 0;
  PlayTimer.SetTimer(periodMs);
  return CreateTimer();
}

int PersWin::Start() {
  EndGLPause();
  if (IsAlive()) {
    CreateTimer();
    PlayTimer.SetMode(1);
  }
  return 0;
}

// Once, without the retry box.
void PersWin::StopWindowTimer() {
  if (TimerId != PW_NOTIMER) ::KillTimer(HWindow, TimerId);
  TimerSet = false;
}

int PersWin::Stop() {
  EndGLPause();
  if (PlayTimer.GetMode() != 0 && IsAlive()) {
    StopWindowTimer();
    PlayTimer.SetMode(0);
    ViewState.Set(PW_STOPPED);
  }
  return 0;
}

void PersWin::EvTimer(UINT timerId) {
  TMDIChild::EvTimer(timerId);
  Tick();
}

int PersWin::Hold() {
  if (!IsAlive()) return HoldNo;
  if (PlayTimer.GetMode() != 0 && HoldNo == 0) {
    SavedMode = PlayTimer.GetMode();
    SavedInterval = PlayTimer._GetInterval();
    KillTimer();
    PlayTimer.SetInterval(SavedInterval);
  }
  if (HoldNo >= GetSettings().PpersMaxHold)
    defDebagBox(0, kViewSrc, __LINE__, nullptr, "限界値を越えました Hold()", __ProgramName(), 0x2000,
                static_cast<unsigned>(HoldNo));
  return ++HoldNo;
}

int PersWin::UnHold() {
  if (!IsAlive()) return HoldNo;
  const int32_t errBits = GetSettings().HoldErrMessage;
  if (HoldNo > 0) {
    --HoldNo;
  } else {
    if (errBits & 1) VIEW_REPORT(0, "不正な UnHold ? HoldNo=");
    HoldNo = 0;
  }
  if (HoldNo == 0) {
    if (PlayTimer.GetMode() == 0) {
      CreateTimer();
      // Only what the first Hold saw is given back; a view that was stopped
      // then keeps its own interval.
      if (SavedMode != 0) {
        PlayTimer.SetMode(SavedMode);
        PlayTimer.SetInterval(SavedInterval);
      }
    } else if (errBits & 2) {
      VIEW_REPORT(0, "不正な UnHold ? (既にHold解除)");
    }
    SavedMode = 0;
  }
  return HoldNo;
}
