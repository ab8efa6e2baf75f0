// RobotPersWin: the main perspective view of a workspace and the only view
// whose painting advances the simulation. Every frame it follows the focus
// robot with its camera, steps every robot of the registry while its play
// timer runs, and draws the ground or the grid sheet and every robot. It
// owns the surface all robots stand on, the joystick that steers them, the
// robot state dialog and the robot control box, and keeps the other four
// views repainting with it.
#pragma once

#include <cstdint>

#include "diagnostics/pptr.h"
#include "jostra/joystick.h"
#include "rbmain/view/robotwin.h"
#include "win3d/ground.h"
#include "win3d/sheet.h"

class RobotPersWin : public RobotWin {
 public:
  RobotPersWin(TRoboClient& parent, const unsigned& timerId, const char* title = nullptr,
               TWindow* clientWnd = nullptr, bool shrinkToClient = false, TModule* module = nullptr);
  ~RobotPersWin() override;

  void PreDraw(TDC& dc) override;
  // The open joystick steers the robots from each frame, also at rest.
  bool ReadsInputEachFrame() override { return (ViewMode & VM_JOYSTICK) && JoyStickOpen(); }
  // The main view never plays backwards or rewinds.
  int Rew() override { return 0; }
  int Back() override { return 0; }
  int SlowBack() override { return 0; }
  int TwiceBack() override { return 0; }
  // The robot control box of the focus robot, opened or closed.
  int ToggleCtrlBox() override;
  void DrawScene(PPTR<Display>& dsp) override;
  void SetupWindow() override;
  void CloseWindow(int retVal = 0) override;
  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;
  void EvMove(TPoint& clientOrigin) override;
  void EvSize(UINT sizeType, TSize& size) override;

  // Keeps the grid sheet under the focus robot.
  virtual void RecenterSheet();
  // A middle click makes every robot change its pivot leg.
  virtual void EvMButtonDown(UINT modKeys, TPoint& point);
  void EvRButtonDown(UINT modKeys, TPoint& point) override;

  // Menu commands of the client on the main view.
  void CmStateDialog();
  // The open state dialog, or null.
  TDialog* GetStateDialog() { return PTStateDlg.GetRaw(); }
  void CmSaveRobot();
  void CmAutoView();

  // The surface: the grid sheet or the ground.
  void CmGround();
  void CmSaveGround();
  void CmLoadGround();
  void CmCustomGround();
  void CmColorSheet();
  // What the robots stand on now: the ground while it is shown, else the
  // grid sheet; SetSheetAll gives it to every robot of the registry.
  Sheet* GetSurface();
  void SetSheetAll();
  // Gives the robot the surface to stand on; the robot lets go of it when
  // this view goes.
  void LendSurface(Walk& robot);
  GraphSheet& GetGraphSheet() { return Sheet_; }
  Ground& GetGround() { return Ground_; }
  bool GroundShown() const { return (ViewMode & VM_GROUND) != 0; }

  // The joystick: 0 opened, 1 no joystick, 2 already open.
  int OpenJoyStick();
  int CloseJoyStick();
  // Calibrates and saves; true when no joystick is open.
  bool SetupJoyStick();
  bool JoyStickOpen() { return PTIbmJoy.Valid() != 0; }

  // The view scale of dinosaur-type focus robots.
  double GetScale() const { return Scale; }
  // The sheet's edges around its centre and the centre.
  double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
  double xc = 0, zc = 0;

  // The client's re-placement of its dialogs after the main view moved or
  // was resized. The application's client sets it; none by default.
  using ArrangeDialogsFn = void (*)(TRoboClient& client);
  static ArrangeDialogsFn ArrangeDialogs;

 protected:
  LRESULT EvCtrlBox(WPARAM, LPARAM);
  LRESULT EvJogBox(WPARAM, LPARAM);
  LRESULT EvEyeDlg(WPARAM, LPARAM);
  LRESULT EvLookDlg(WPARAM, LPARAM);
  LRESULT EvEyeVectDlg(WPARAM, LPARAM);
  LRESULT EvLookVectDlg(WPARAM, LPARAM);
  LRESULT EvIgnore(WPARAM, LPARAM) { return 0; }
  LRESULT WMSetupText(WPARAM wParam, LPARAM lParam);

 private:
  // The state record sent to the state dialog: the focus slot and state.
  void SendStateRecord();
  // The client's dialogs and the state dialog follow the view.
  void PlaceDialogs();
  // Joystick steering of every robot from one reading.
  void SteerByJoyStick();

  GraphSheet Sheet_;
  Ground Ground_;
  double Scale = 1.0;
  PPTR<JoyStick> PTIbmJoy;
  PPTRW<TDialog> PTStateDlg;

  DECLARE_RESPONSE_TABLE(RobotPersWin);
};
