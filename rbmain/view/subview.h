// The top, side and front views: the robots of the main view seen from a
// fixed direction. Each keeps its look point on the focus robot's mass point
// at a fixed height and its eye at a fixed offset from it, so it slides with
// the robot and never turns. They only draw; their control box, jog box and
// camera dialogs are the main view's, which they ask for by message. A
// secondary view closes itself when the main view or the focus robot is gone.
#pragma once

#include "rbmain/view/robotwin.h"
#include "vector/vector.h"

class RobotGroundWin : public RobotWin {
 public:
  RobotGroundWin(TRoboClient& parent, const unsigned& timerId, const char* title = nullptr,
                 TWindow* clientWnd = nullptr, bool shrinkToClient = false, TModule* module = nullptr);

  // Requests forwarded to the main view.
  int ToggleCtrlBox() override;
  int OpenJogBox() override;
  void CmEyeDialog() override;
  void CmLookDialog() override;
  void CmEyeVectorDialog() override;
  void CmLookVectorDialog() override;
  void DrawScene(PPTR<Display>& dsp) override;
  void SetupWindow() override;
  virtual int Nothing() { return 0; }

  // Opening a menu while this view is active flashes the main view.
  void EvInitMenu(HMENU menu);

  vctr3 EyeOffset{1, 0, 0, 1};

 protected:
  // Places the window, sets the kind id and the eye offset of one kind.
  void SetKind(int kindId, const vctr3& eyeOffset, const vctr3& attr);
  // Posts msg to the main view; false without one.
  bool PostToMain(UINT msg);

 private:
  DECLARE_RESPONSE_TABLE(RobotGroundWin);
};

class RobotSideWin : public RobotGroundWin {
 public:
  RobotSideWin(TRoboClient& parent, const unsigned& timerId, const char* title = nullptr,
               TWindow* clientWnd = nullptr, bool shrinkToClient = false, TModule* module = nullptr);
  void SetupWindow() override;
};

class RobotFrontWin : public RobotGroundWin {
 public:
  RobotFrontWin(TRoboClient& parent, const unsigned& timerId, const char* title = nullptr,
                TWindow* clientWnd = nullptr, bool shrinkToClient = false, TModule* module = nullptr);
  void SetupWindow() override;
};
