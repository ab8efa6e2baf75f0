// PersWin: the generic 3-D view, an MDI child that owns one Display, a
// window timer and a play timer, and turns every timer tick into a repaint
// that draws one or several frames. The dialog libraries hold views as
// TPersWin* and call the virtual operations below, so their order is kept.
#pragma once

#include <cstdint>
#include <vector>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "platform/owl/dialog.h"
#include "platform/owl/mdi.h"
#include "rbmain/walkman.h"
#include "win3d/display.h"
#include "win3d/timerex.h"

// View state bits.
constexpr int32_t PW_TIMETEXT = 0x001;   // simulated time in the picture (GDI road)
constexpr int32_t PW_STOPPED = 0x002;    // the play timer is stopped
constexpr int32_t PW_WING = 0x004;       // the client's WinG option (no view reads it)
constexpr int32_t PW_ICONIC = 0x008;     // the window is minimised
constexpr int32_t PW_DRAGGING = 0x100;   // a mouse drag is in progress
constexpr int32_t PW_PAUSE = 0x400;      // pause requested
constexpr int32_t PW_PAUSEBOX = 0x800;   // the pause box is open

// Why a view that wanted OpenGL draws through the memory back buffer.
enum class GLFailure {
  None,
  NoDriver,       // EGL cannot start a renderer on this machine
  NoPixelFormat,  // STRM3D.INI: [COLOR] _bSetupPixelFormat=0
  NoContext,      // the renderer refused a context
};

// The timer id that makes every timer operation a no-op.
constexpr unsigned PW_NOTIMER = 0xFFFFFFFFu;

class PersWin : public TMDIChild {
 public:
  PersWin(TMDIClient& parent, const unsigned& timerId, const char* title = nullptr, TWindow* clientWnd = nullptr,
          bool shrinkToClient = false, TModule* module = nullptr);
  ~PersWin() override;

  void Destroy(int retVal = 0) override;
  // Per-frame hook: refresh messages to the child dialogs.
  virtual void PreDraw(TDC& dc);
  // wParam and lParam are cut to 16 bits.
  virtual LRESULT SendToSelf(UINT& msg, WPARAM wParam, LPARAM lParam);
  virtual int ResumeTimer();
  virtual int Redraw();
  // One-pixel resize and back, then Display::ReSize.
  virtual bool RefreshGL();
  virtual Display* GetDisplay();
  virtual bool HasDisplay();
  virtual int SetTimer(const unsigned& periodMs);
  virtual int CreateTimer();
  virtual int KillTimer();
  virtual unsigned GetTimerMode();
  virtual TimerEx& GetTimer();
  virtual int Stop();
  virtual int Start();
  virtual int Play();
  virtual int Rew();
  virtual int FF();
  virtual int Twice();
  virtual int Back();
  virtual int Slow();
  virtual int SlowBack();
  virtual int TwiceBack();
  virtual int Pause();
  virtual int SetTimeStep(double magnification, unsigned mode);
  virtual double GetTime();
  virtual int ToggleTimeText();
  virtual int ToggleMemoryDsp();
  virtual void CmViewDialog();
  virtual void Tick();
  virtual int ShiftUp();
  virtual int ShiftDown();
  virtual int ShiftRight();
  virtual int ShiftLeft();
  virtual int ToggleCtrlBox();
  virtual int OpenJogBox();
  virtual int EyeLookChanged();
  virtual int SetEyeLook(const vctr3& eye, const vctr3& look, const double& screen);
  virtual void CmEyeDialog();
  virtual void CmLookDialog();
  virtual void CmEyeVectorDialog();
  virtual void CmLookVectorDialog();
  virtual int EyeUp();
  virtual int EyeDown();
  virtual int EyeRight();
  virtual int EyeLeft();
  virtual int EyeFront();
  virtual int EyeBack();
  virtual int EyeZoomUp();
  virtual int EyeZoomDown();
  virtual int Rolling();
  virtual int LookUp();
  virtual int LookDown();
  virtual int LookRight();
  virtual int LookLeft();
  virtual int LookFront();
  virtual int LookBack();
  virtual int LookZoomUp();
  virtual int LookZoomDown();
  virtual int RollRight();
  virtual int RollLeft();
  virtual int InitDisplay();
  // One frame's picture; empty here.
  virtual void DrawScene(PPTR<Display>& dsp);
  // The view reads an input device at each frame (the main view's joystick):
  // its timer goes on while it does not play.
  virtual bool ReadsInputEachFrame() { return false; }
  // Nested pause around modal boxes and drags.
  virtual int Hold();
  virtual int UnHold();
  virtual int GetHoldNo();
  // Readies the GL context the next OpenGL view takes, with its renderer's
  // shaders compiled (at idle, before the first view); false when OpenGL
  // cannot draw.
  static bool PrepareOpenGL(int width, int height);
  // Chooses OpenGL before set-up; refused once the view has a Display.
  virtual bool UseOgl(bool sw);
  void SetupWindow() override;
  void CloseWindow(int retVal = 0) override;
  // The frame loop.
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void GetWindowClass(WNDCLASS& wc) override;
  bool Create() override;
  virtual bool EvQueryNewPalette();
  virtual void EvPaletteChanged(HWND other);
  const char* GetClassName() override;
  virtual bool IsOpenGL();

  // Message handlers.
  int EvCreate(CREATESTRUCT& cs) override;
  void EvDestroy() override;
  void EvMove(TPoint& clientOrigin) override;
  void EvSize(UINT sizeType, TSize& size) override;
  void EvPaint() override;
  void EvTimer(UINT timerId) override;
  virtual void EvLButtonDown(UINT modKeys, TPoint& point);
  virtual void EvLButtonUp(UINT modKeys, TPoint& point);
  virtual void EvRButtonDown(UINT modKeys, TPoint& point);
  virtual void EvRButtonUp(UINT modKeys, TPoint& point);
  virtual void EvMouseMove(UINT modKeys, TPoint& point);
  // Keeps the play-control box under the view (beside it where the screen
  // has no room below); the box, or null.
  TDialog* RePosCtlDlg();
  bool IsAlive() const { return IsWindow(); }

  unsigned TimerId;
  FLAG ViewState{0};
  TimerEx PlayTimer{100, 0, 1, 10.0};
  TimerEx SubTimer{100, 0, 1, 10.0};
  int32_t Spare = 0;
  int32_t GlRefreshCount = 0;
  PPTR<Display> Dsp{"PersWin::Dsp"};
  PPTRW<TDialog> JogBox;
  PPTRW<TDialog> Pevdialog;
  PPTRW<TDialog> Plvdialog;
  PPTRW<TDialog> CtlDlg;
  unsigned SavedMode = 0;
  double SavedInterval = 0.0;
  int32_t HoldNo = 0;
  bool OglWanted = false;
  GLFailure GlFailure = GLFailure::None;

  // Process-wide: the next free timer id and the paint gate.
  static unsigned NextTimerId;
  static bool PaintGateOpen;
  // A view that does not play draws only when something it shows changes:
  // after each command of the user's, and when asked (a drag, a resize, a
  // dialog's redraw, the end of a hold).
  static void DrawRestingViews();

 private:
  // Every view constructed and not yet deleted.
  static std::vector<PersWin*>& LiveViews();
  // Retry/Cancel loop of a failing timer call; the last answer.
  int TimerRetry(bool create);
  void StopWindowTimer();
  // False (and the memory back buffer set up) when there is none.
  bool CreateGLContext();
  void ResetDisplayMode();
  // Whether the window timer runs: a timer already killed is not killed
  // again (that fails and would ask the user about it).
  bool TimerSet = false;
  // The pause box of the memory back buffer's frame loop.
  void ServePause();
  // Ends an OpenGL view's pause: its play goes on as it was.
  void EndGLPause();
  TDialog* NewestDialog(size_t before);
  void OpenCameraVector(bool eye);
  // One left or right button going down or up.
  void ButtonDown(bool left, UINT keys, TPoint& point);
  void ButtonUp(bool left, UINT keys, TPoint& point);

  DECLARE_RESPONSE_TABLE(PersWin);
};

// The type under which the dialog libraries hold a view.
class TPersWin : public PersWin {
 public:
  using PersWin::PersWin;
};
