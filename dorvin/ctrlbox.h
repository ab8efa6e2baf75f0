// The robot control box and the drive dialog: manual drive buttons that
// change a robot's drive vector in place (x forward, z sideways, y up),
// read by the walk controller on its next step. The control box also
// steers its view's playback and camera, shows two status texts and, in the
// client's variant, ends its robot.
#pragma once

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/idialog.h"
#include "platform/owl/control.h"
#include "vector/vctr3.h"

// What RWM_SETUPTEXT's lParam points to when it goes to a control box; a
// null text leaves the stored one.
struct ControlBoxTexts {
  const char* Text1;
  const char* Text2;
};

// The speed ladder of one drive component for a button of direction sign
// (+1 or -1): from rest a press jumps to 5, further presses speed up by 1.2,
// presses against a fast motion slow it by 1.2, then stop it at 0.1.
void StepDrc(double& component, const double& sign);

// The drive buttons shared by the two dialogs; each binds its own stop
// button.
class DriveBox : public ICDialog {
 public:
  DriveBox(TPersWin* view, TResId resId, vctr3* drive, ProtectPtr* myself, TModule* module);

  void ID_Accel(UINT);
  void ID_Brake(UINT);
  void ID_Left(UINT);
  void ID_Right(UINT);
  void ID_Stop(UINT);
  void ID_Up(UINT);
  void ID_Down(UINT);

 protected:
  PPTRW<vctr3> Drc;
};

class CtrlBox : public DriveBox {
 public:
  CtrlBox(TPersWin* view, TResId resId, TWindow* mdiParent, vctr3* drive, ProtectPtr* myself,
          TModule* module = nullptr);

  // Directly below the view, left edges aligned (beside it where the
  // screen has no room below).
  void SetupWindow() override;
  // Sends to the view and posts nothing after it.
  bool ID_Interface(const int& message) override;
  // Bit 1 shows text 1 in static 114, bit 2 text 2 in static 115.
  virtual void SetupText(unsigned flags);

  LRESULT WMSetupEdit(WPARAM flags, LPARAM texts);
  const char* GetText1() const { return Text1; }
  const char* GetText2() const { return Text2; }

  void IDStop(UINT);
  void IDStart(UINT);
  void IDPlay(UINT);
  void IDPause(UINT);
  void IDFF(UINT);
  void IDTwice(UINT);
  void IDSlow(UINT);
  void ID_ViewFront(UINT);
  void ID_ViewBack(UINT);
  void ID_ViewZoomUp(UINT);
  void ID_ViewZoomDown(UINT);
  void ID_EndRobot(UINT);

 protected:
  PPTRW<TWindow> MDIParent;
  PPTRW<TStatic> TxtBox1;
  PPTRW<TStatic> TxtBox2;
  char Text1[255] = {};
  char Text2[255] = {};

  DECLARE_RESPONSE_TABLE(CtrlBox);
};

// "Duror CockPit": the drive buttons alone.
class DrcDialog : public DriveBox {
 public:
  DrcDialog(TPersWin* view, TResId resId, vctr3* drive, ProtectPtr* myself, TModule* module = nullptr);

  // Directly below the view, right edges aligned, unless it would cover
  // another window of the program there.
  void SetupWindow() override;

 protected:
  DECLARE_RESPONSE_TABLE(DrcDialog);
};
