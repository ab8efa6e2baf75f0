// PersWin: construction, set-up, creation, closing and the message table.
#include "rbmain/view/perswin.h"

#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "platform/base/msgbox.h"
#include "platform/owl/evmacros.h"
#include "platform/wgl/wgl.h"
#include "rbmain/settings.h"
#include "rbmain/view/viewsrc.h"

unsigned PersWin::NextTimerId = 102;
bool PersWin::PaintGateOpen = true;

namespace {
// WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW
constexpr uint32_t kViewStyle = 0x56CF0000u;
// CS_VREDRAW | CS_HREDRAW | CS_PARENTDC | CS_BYTEALIGNCLIENT | CS_BYTEALIGNWINDOW
constexpr UINT kViewClassStyle = 0x3083u;
}  // namespace

DEFINE_RESPONSE_TABLE1(PersWin, TMDIChild)
  EV_WM_CREATE,
  EV_WM_DESTROY,
  EV_WM_MOVE,
  EV_WM_SIZE,
  EV_WM_PAINT,
  EV_WM_TIMER,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONDOWN,
  EV_WM_LBUTTONUP,
  EV_WM_RBUTTONDOWN,
  EV_WM_RBUTTONUP,
  OWL_WM_(RWM_STOP, return self->Stop();),
  OWL_WM_(RWM_START, return self->Start();),
  OWL_WM_(RWM_PLAY, return self->Play();),
  OWL_WM_(RWM_PAUSE, return self->Pause();),
  OWL_WM_(RWM_REW, return self->Rew();),
  OWL_WM_(RWM_FF, return self->FF();),
  OWL_WM_(RWM_TWICE, return self->Twice();),
  OWL_WM_(RWM_BACK, return self->Back();),
  OWL_WM_(RWM_SLOW, return self->Slow();),
  OWL_WM_(RWM_SLOWBACK, return self->SlowBack();),
  OWL_WM_(RWM_TWICEBACK, return self->TwiceBack();),
  OWL_WM_(RWM_REDRAW, return self->Redraw();),
  OWL_WM_(RWM_SHIFTUP, return self->ShiftUp();),
  OWL_WM_(RWM_SHIFTDOWN, return self->ShiftDown();),
  OWL_WM_(RWM_SHIFTRIGHT, return self->ShiftRight();),
  OWL_WM_(RWM_SHIFTLEFT, return self->ShiftLeft();),
  OWL_WM_(RWM_EYELOOK, return self->EyeLookChanged();),
  OWL_WM_(RWM_EYEUP, return self->EyeUp();),
  OWL_WM_(RWM_EYEDOWN, return self->EyeDown();),
  OWL_WM_(RWM_EYERIGHT, return self->EyeRight();),
  OWL_WM_(RWM_EYELEFT, return self->EyeLeft();),
  OWL_WM_(RWM_EYEFRONT, return self->EyeFront();),
  OWL_WM_(RWM_EYEBACK, return self->EyeBack();),
  OWL_WM_(RWM_EYEZOOMUP, return self->EyeZoomUp();),
  OWL_WM_(RWM_EYEZOOMDOWN, return self->EyeZoomDown();),
  OWL_WM_(RWM_ROLLING, return self->Rolling();),
  OWL_WM_(RWM_LOOKUP, return self->LookUp();),
  OWL_WM_(RWM_LOOKDOWN, return self->LookDown();),
  OWL_WM_(RWM_LOOKRIGHT, return self->LookRight();),
  OWL_WM_(RWM_LOOKLEFT, return self->LookLeft();),
  OWL_WM_(RWM_LOOKFRONT, return self->LookFront();),
  OWL_WM_(RWM_LOOKBACK, return self->LookBack();),
  OWL_WM_(RWM_LOOKZOOMUP, return self->LookZoomUp();),
  OWL_WM_(RWM_LOOKZOOMDOWN, return self->LookZoomDown();),
  OWL_WM_(RWM_ROLLRIGHT, return self->RollRight();),
  OWL_WM_(RWM_ROLLLEFT, return self->RollLeft();),
  OWL_WM_(RWM_INITDISPLAY, return self->InitDisplay();),
  EV_COMMAND(159, CmEyeDialog),
  EV_COMMAND(190, CmLookDialog),
  EV_COMMAND(170, CmEyeVectorDialog),
  // No command 180 here: that is the menu's left-knee matrix item, which
  // the active view would take first. The look-vector dialog comes by its
  // own menu item and by RWM_LOOKVECTDLG.
END_RESPONSE_TABLE;

PersWin::PersWin(TMDIClient& parent, const unsigned& timerId, const char* title, TWindow* clientWnd,
                 bool shrinkToClient, TModule* module)
    : TMDIChild(parent, title, clientWnd, shrinkToClient, module), TimerId(timerId) {
  if (TimerId == 0) TimerId = NextTimerId++;
  ++NextTimerId;
  JogBox.SetName("PersWin::JogBox");
  Pevdialog.SetName("PersWin::Pevdialog");
  Plvdialog.SetName("PersWin::Plvdialog");
  CtlDlg.SetName("PersWin::CtlDlg");
  CtlDlg.Cls();
  Attr.Style |= kViewStyle;
  KeptInSight.inside = true;  // the picture
  Attr.X = 10;
  Attr.Y = 10;
  Attr.W = 200;
  Attr.H = 200;
  static const bool listening = (owl::AddCommandListener(&PersWin::DrawRestingViews), true);
  (void)listening;
  LiveViews().push_back(this);
}

// The Display goes with the view, after its GL context.
PersWin::~PersWin() {
  std::erase(LiveViews(), this);
  Destroy(0);
  if (Display* d = Dsp.GetRaw()) {
    if (d->IsOpenGL()) d->Destroy(nullptr);
    Dsp.Delete();
  }
}

void PersWin::Destroy(int retVal) {
  HWND h = HWindow;
  TMDIChild::Destroy(retVal);
  if (HasDisplay() && IsOpenGL()) Dsp.get()->Destroy(h);
}

LRESULT PersWin::SendToSelf(UINT& msg, WPARAM wParam, LPARAM lParam) {
  return TWindow::SendMessage(msg, wParam & 0xFFFF, lParam & 0xFFFF);
}

int PersWin::ResumeTimer() {
  CreateTimer();
  return 0;
}

int PersWin::Redraw() {
  ::InvalidateRect(HWindow, nullptr, FALSE);
  return 0;
}

Display* PersWin::GetDisplay() { return Dsp.Get(); }

bool PersWin::HasDisplay() { return Dsp.Valid() != 0; }

unsigned PersWin::GetTimerMode() { return PlayTimer.GetMode(); }

TimerEx& PersWin::GetTimer() { return PlayTimer; }

// The memory back buffer's frame loop serves the pause with its box. An
// OpenGL view holds its play instead, without a box, until Pause again or a
// play button ends the pause.
int PersWin::Pause() {
  if (!IsAlive()) return 0;
  ViewState.Toggle(PW_PAUSE);
  if (IsOpenGL()) {
    if (ViewState.Test(PW_PAUSE))
      Hold();
    else
      UnHold();
  }
  return 0;
}

void PersWin::EndGLPause() {
  if (!IsOpenGL() || !ViewState.Test(PW_PAUSE)) return;
  ViewState.Clear(PW_PAUSE);
  UnHold();
}

double PersWin::GetTime() { return PlayTimer.GetCounter(); }

int PersWin::ToggleTimeText() {
  ViewState.Toggle(PW_TIMETEXT);
  return 0;
}

int PersWin::ToggleMemoryDsp() {
  if (!HasDisplay()) return 0;
  Display* d = Dsp.get();
  d->GetFlag()->Toggle(DF_MEMDSP);
  if (!d->GetFlag()->Test(DF_MEMDSP)) {
    d->GetFlag()->Clear(DF_WING);
    d->DeleteMemoryDsp(nullptr);
  }
  return 0;
}

void PersWin::Tick() {
  if (!IsAlive()) return;
  if (IsIconic())
    ViewState.Set(PW_ICONIC);
  else
    ViewState.Clear(PW_ICONIC);
  // Without play the timer has nothing to pace: a view that rests draws this
  // frame, for what came before it (set-up, the end of a hold, a walk that
  // stopped the play), and then only when something asks it to.
  if (PlayTimer.GetMode() == 0 && !ReadsInputEachFrame()) StopWindowTimer();
  ::InvalidateRect(HWindow, nullptr, FALSE);
}

int PersWin::EyeLookChanged() { return 0; }

// Set-up sets the display up; Create asks again for an OpenGL view, which a
// renderer refuses (and logs) once it is set up, so that is left alone.
int PersWin::InitDisplay() {
  if (HasDisplay() && !Dsp.get()->IsDrawable(HWindow)) Dsp.get()->Init(HWindow);
  return 1;
}

void PersWin::DrawScene(PPTR<Display>&) {}

int PersWin::GetHoldNo() { return HoldNo; }

bool PersWin::UseOgl(bool sw) {
  if (Dsp.Valid()) {
    ::MessageBox(nullptr, "Can't change graphic mode!", "PersWin::UseOgl(bool sw)", 0);
    return sw;
  }
  OglWanted = sw;
  return sw;
}

void PersWin::SetupWindow() {
  TMDIChild::SetupWindow();
  if (!Dsp.Valid()) Dsp.Set(new Display(OglWanted), 0);
  if (HasDisplay()) ResetDisplayMode();
  CreateTimer();
  PlayTimer.SetMode(1);
  if (!HasDisplay() || !Dsp.get()->Init(HWindow)) VIEW_REPORT(DBGBOX_NOBOX, "Dsp.Get()->Init(HWindow)");
  if (!HasDisplay()) return;
  if (OglWanted) CreateGLContext();
  Display* d = Dsp.get();
  d->GetFlag()->Reset();
  d->setScreen(100.0);
  d->SetLook(vctr3(0, 0, 0));
  d->SetEye(vctr3(200, 200, 200));
  if (OglWanted) {
    d->SetZoomRate(0.001);
    d->SetFrontBackRate(0.001);
    d->SetRotateRate(0.02);
    d->SetLookRate(0.01);
  }
  d->SetScreen(0.0);
  d->Tv();
  d->GetFlag()->Set(DF_NEWBITMAP);
  GlRefreshCount = 0;
}

// The mode word's default: the setting, with OpenGL when the view draws so.
void PersWin::ResetDisplayMode() {
  int mode = GetSettings().DisplayFlag;
  if (OglWanted) mode |= DF_OPENGL;
  Dsp.get()->GetFlag()->SetDefault(mode);
  Dsp.get()->GetFlag()->Reset();
}

// The context comes before the camera is set up, so that a view that can get
// none is set up as one without OpenGL: it draws through the memory back
// buffer, and its owner says why (GlFailure), once, in its own words.
bool PersWin::CreateGLContext() {
  Display* d = Dsp.get();
  {
    NoReportBoxes quiet;
    if (d->Create(HWindow)) return true;
  }
  if (!platform::OpenGLAvailable())
    GlFailure = GLFailure::NoDriver;
  else if (!(d->GetState() & S3D_PIXELFORMAT))
    GlFailure = GLFailure::NoPixelFormat;
  else
    GlFailure = GLFailure::NoContext;
  d->Destroy(HWindow);
  OglWanted = false;
  ResetDisplayMode();
  if (!d->Init(HWindow)) VIEW_REPORT(DBGBOX_NOBOX, "Dsp.Get()->Init(HWindow)");
  return false;
}

bool PersWin::Create() {
  const bool made = TMDIChild::Create();
  if (HasDisplay() && IsOpenGL()) {
    if (!Dsp.get()->Create(HWindow)) VIEW_REPORT(0, "Dsp.get()->Create(HWindow)");
    TWindow::SendMessage(RWM_INITDISPLAY, 0, 0);
    if (!TWindow::ShowWindow(SW_SHOWDEFAULT)) VIEW_REPORT(0, "ShowWindow(SW_SHOWDEFAULT)");
    UpdateWindow();
  }
  return made;
}

int PersWin::EvCreate(CREATESTRUCT& cs) {
  const int r = TMDIChild::EvCreate(cs);
  if (HWindow == nullptr) ::MessageBox(nullptr, "failed window handle", "Error", MB_OK);
  return r;
}

void PersWin::EvDestroy() {
  TMDIChild::EvDestroy();
  Stop();
}

void PersWin::CloseWindow(int retVal) {
  HWND h = HWindow;
  const bool gl = HasDisplay() && IsOpenGL();
  TMDIChild::CloseWindow(retVal);
  if (HasDisplay()) Dsp.get()->DeleteMemoryDsp(nullptr);
  CloseHarlic();
  CloseWinLog();
  if (TimerId != PW_NOTIMER) KillTimer();
  if (gl) Dsp.get()->Destroy(h);
}

void PersWin::GetWindowClass(WNDCLASS& wc) {
  TMDIChild::GetWindowClass(wc);
  wc.style |= kViewClassStyle;
  wc.lpszMenuName = GetClassName();
  wc.lpszClassName = GetClassName();
  if (OglWanted) wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1));
}

const char* PersWin::GetClassName() { return "PersWin"; }

bool PersWin::EvQueryNewPalette() {
  if (HasDisplay() && IsOpenGL()) Dsp.get()->QueryNewPalette(HWindow);
  return false;
}

void PersWin::EvPaletteChanged(HWND other) {
  if (HasDisplay() && IsOpenGL())
    Dsp.get()->PaletteChanged(HWindow, static_cast<unsigned>(reinterpret_cast<uintptr_t>(other)));
}

bool PersWin::IsOpenGL() { return HasDisplay() && Dsp.get()->IsOpenGL(); }

TDialog* PersWin::RePosCtlDlg() {
  TDialog* box = CtlDlg.GetRaw();
  if (!box || !IsAlive()) return nullptr;
  PlaceBelow(box->HWindow, HWindow, place::Align::Left);
  return box;
}

void PersWin::EvMove(TPoint& clientOrigin) {
  TMDIChild::EvMove(clientOrigin);
  if (CtlDlg.Valid() && IsAlive() && !RePosCtlDlg()) VIEW_REPORT(0, "RePosCtlDlg()");
}

void PersWin::EvSize(UINT sizeType, TSize& size) {
  TMDIChild::EvSize(sizeType, size);
  if (!IsAlive()) return;
  Hold();
  if (HasDisplay() && IsOpenGL() && !Dsp.get()->ReSize(HWindow))
    VIEW_REPORT(DBGBOX_NOBOX, "Dsp.get()->ReSize(HWindow)");
  if (HasDisplay()) Dsp.get()->GetFlag()->Set(DF_NEWBITMAP);
  if ((GetSettings().ReSizeWinGCut & 1) && HasDisplay()) Dsp.get()->GetFlag()->Clear(DF_WING);
  if (!::InvalidateRect(HWindow, nullptr, FALSE)) VIEW_REPORT(0, "::InvalidateRect(HWindow, NULL, FALSE)");
  if (CtlDlg.Valid() && !RePosCtlDlg()) VIEW_REPORT(0, "RePosCtlDlg()");
  UnHold();
}
