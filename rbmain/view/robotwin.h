// RobotWin: the base of every robot view. A TPersWin that knows the MDI
// client and through it the robot registry, serves a robot's walk as its
// child interface, tells the client when it closes, and offers the
// per-robot viewer, colour and trace commands of the menus.
#pragma once

#include <cstdint>

#include "rbmain/view/perswin.h"
#include "rbmain/view/roboclnt.h"
#include "rbmain/walkman.h"

class BipedRobot;

// View mode bits of the robot views.
constexpr uint32_t VM_LOOKFOLLOW = 0x01;   // look point follows the focus robot
constexpr uint32_t VM_GROUND = 0x02;       // ground shown
constexpr uint32_t VM_LOOKHEIGHT = 0x04;   // look-point height follows
constexpr uint32_t VM_EYEHEIGHT = 0x08;    // eye height follows
constexpr uint32_t VM_EYEFOLLOW = 0x10;    // eye point follows
constexpr uint32_t VM_JOYSTICK = 0x20;     // joystick in use

// The event a closing view posts to the client with RWM_VIEWNOTIFY.
constexpr int RW_NOTIFY_CLOSE = 16;

class RobotWin : public TPersWin, public InterfaceRobotChild {
 public:
  RobotWin(TRoboClient& parent, const unsigned& timerId, const char* title = nullptr, TWindow* clientWnd = nullptr,
           bool shrinkToClient = false, TModule* module = nullptr);
  ~RobotWin() override;

  void Destroy(int retVal = 0) override;
  void PreDraw(TDC& dc) override;
  int SetTimer(const unsigned& periodMs) override;
  int CreateTimer() override;
  int KillTimer() override;
  TimerEx& GetTimer() override;
  double GetTime() override;
  void DrawScene(PPTR<Display>& dsp) override;
  int Hold() override;
  int UnHold() override;
  void SetupWindow() override;
  void CloseWindow(int retVal = 0) override;

  HWND GetChildHandle() override;
  // Posts RWM_VIEWNOTIFY (wParam the kind id, lParam the event) to the client.
  virtual int NotifyClient(int event);
  virtual unsigned GetKindId();
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK) override;
  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) override;
  BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) override;
  // A plain robot view does not steer with the left button.
  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;

  // Viewer dialogs on the current robot.
  void CmStepVector();
  void CmDirectVector();
  void CmMassVelocityVector();
  void CmMassPointVector();
  void CmBodyMatrix();
  void CmLeftLink1Matrix();
  void CmLeftLink2Matrix();
  void CmLeftLink3Matrix();
  void CmRightLink1Matrix();
  void CmRightLink2Matrix();
  void CmRightLink3Matrix();
  void CmLeftJoint1Matrix();
  void CmLeftJoint2Matrix();
  void CmLeftJoint3Matrix();
  void CmLeftJoint4Matrix();
  void CmRightJoint1Matrix();
  void CmRightJoint2Matrix();
  void CmRightJoint3Matrix();
  void CmRightJoint4Matrix();
  void CmMassVelocityCfc();
  void CmMassPointCfc();
  void CmDirectionCfc();
  void CmDirectionControl();
  void CmStepTime();

  // Colour choosers on the current robot.
  void CmColorRobot();
  void CmColorBody();
  void CmColorLeftLeg();
  void CmColorRightLeg();
  void CmColorLeftLink4();
  void CmColorLeftLink2();
  void CmColorLeftLink3();
  void CmColorRightLink2();
  void CmColorRightLink3();
  void CmColorRightLink4();
  void CmColorDirection();
  void CmColorFootprint();
  void CmColorMassPoint();
  void CmColorFreeLegVector();
  void CmColorPivotLegVector();

  // Trace switches (every occupied slot in batch mode).
  void CmFootTrace();
  void CmMassTrace();
  void CmFreeLegVectorTrace();
  void CmPivotLegVectorTrace();

  // The robot of the client's current slot (checked: an empty slot reports).
  BipedRobot* GetRobot();
  // The client, or null (reported).
  TRoboClient* GetClient();

  PPTRW<TRoboClient> PtParent;
  uint32_t ViewMode = 0;
  unsigned KindId;
  PPTRW<TDialog> PTDlg;

 protected:
  LRESULT EvDrcDialog(WPARAM, LPARAM);
  LRESULT EvResetWalk(WPARAM, LPARAM);
  LRESULT EvFootTrace(WPARAM, LPARAM);
  LRESULT EvBlackDisplay(WPARAM, LPARAM);

 private:
  DECLARE_RESPONSE_TABLE(RobotWin);
};

// head, the number padded with '0' to at least four digits, ".", tail, in a
// buffer of size bytes. Returns buffer; null, with buffer empty, when the
// whole name does not fit: a cut name would be another file.
char* MakeNumberedFileName(char* buffer, const char* head, const char* tail, int* number, size_t size);
