// RobotSubPersWin: the stereo view, a second perspective view right of the
// main view with the same size, showing the same scene from an eye shifted
// sideways by the setting SubPersEye; looked at cross-eyed beside the main
// view it gives a stereo picture. It copies the main view's camera every
// frame and only draws.
#pragma once

#include "rbmain/view/robotwin.h"

class RobotSubPersWin : public RobotWin {
 public:
  RobotSubPersWin(TRoboClient& parent, const unsigned& timerId, const char* title = nullptr,
                  TWindow* clientWnd = nullptr, bool shrinkToClient = false, TModule* module = nullptr);

  void DrawScene(PPTR<Display>& dsp) override;
  void SetupWindow() override;
};
