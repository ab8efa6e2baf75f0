// dorvin: every dialog box of the program except the view control dialogs.
// The program never constructs a dialog class of this library itself: it
// calls one creator per dialog (Open + the dialog's name) with the template
// id and gets the new dialog back. The holders KeepClient and KeepPtPersWin
// are the second bases through which dialogs reach the MDI client's robot
// registry or the view they serve.
#pragma once

#include <cstdint>

#include "diagnostics/flag.h"
#include "platform/owl/resource.h"
#include "rbmain/walkman.h"
#include "vector/vctr3.h"

class TWindow;
class TDialog;
class TPersWin;
class RobotWin;
class TRoboClient;
class BipedRobot;
class Ground;
class Links;
class PColor;
class ProtectPtr;
class matrix44;

class aboutdialog;
class StartDialog;
class AllSelectDlg;
class CtrlBox;
class CustomGroundDlg;
class DrcDialog;
class EyeDialog;
class LookDialog;
class EyeVectorDialog;
class LookVectorDialog;
class FactorDialog;
class MassPointArea;
class MatrixDialog;
class MatrixViewDialog;
class ResetWalkDlg;
class SelectColorDialog;
class LinksColorDlg;
class RobotColorDlg;
class StateDialog;
class StepTimeDlg;
class VectorDialog;
class VectorDialogT;
class VectorDialogE;
class WTCDialog;

// The MDI client and its robot registry, held for a dialog. Slot numbers run
// 0 to 19 and are not checked here.
class KeepClient {
 public:
  explicit KeepClient(TRoboClient* client);
  virtual ~KeepClient() = default;

  // An empty slot is reported by the slot's checked pointer and gives null.
  BipedRobot* GetRobot();
  BipedRobot* GetRobot(const unsigned& n);
  bool IsRobot(const unsigned& n);
  bool IsRobot();
  unsigned GetRobotNumber();
  void SetRobotNumber(const unsigned& n);
  uint8_t& GetMutiOperate();

 protected:
  ManageRobot& Registry();

  PPTRW<TRoboClient> PtClient;
};

// The view a dialog serves. The dialog names the pointer after its own
// source file and sets it in its constructor.
class KeepPtPersWin {
 public:
  explicit KeepPtPersWin(const char* srcpath = "");
  virtual ~KeepPtPersWin() = default;

 protected:
  PPTRW<TPersWin> PtPersParent;
};

// The system colour chooser on a colour; OK stores the choice. The window is
// repainted either way.
void GetColor(TWindow* window, PColor& colour);
// The system open (save == 0) or save box. path holds 1024 characters; it is
// replaced only when the user chose a file. Nonzero when a file was chosen.
int GetFile(HWND owner, char* filter, char* path, int save);

// Creates the dialog's window and puts " [n+1]" after its title (the
// template's own caption when title is null); a window that cannot be made
// is reported in a box. A caption wider than the dialog widens it: the
// dialog is then placed again, by `place` when given, else where it
// covers the least (PlaceNear), and shown only then. Answers the
// dialog, null when dlg is null.
TDialog* SetDlgNumberCaption(TDialog* dlg, const char* title, const unsigned& n,
                             void (*place)(TWindow&) = nullptr);

// The creators. The caller creates the window except where said.
aboutdialog* Open_aboutdialog(TWindow* parent, TResId resId, TModule* module = nullptr);
StartDialog* OpenStartDialog(TWindow* parent, unsigned timerId, int time, TResId resId, TModule* module = nullptr);
AllSelectDlg* OpenAllSelectDlg(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself,
                               TModule* module = nullptr);
CtrlBox* OpenCtrlBox(TPersWin* view, TResId resId, TWindow* mdiParent, vctr3* drive, ProtectPtr* myself,
                     TModule* module = nullptr);
CustomGroundDlg* OpenCustomGroundDlg(TPersWin* view, TResId resId, Ground* ground, ProtectPtr* myself,
                                     TModule* module = nullptr);
// Creates and captions the window.
DrcDialog* OpenDrcDialog(TPersWin* view, TResId resId, const unsigned& robot, vctr3* drive, ProtectPtr* myself,
                         TModule* module = nullptr);
EyeDialog* OpenEyeDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module = nullptr);
LookDialog* OpenLookDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module = nullptr);
EyeVectorDialog* OpenEyeVectorDialog(TPersWin* view, TResId resId, vctr3* eye, ProtectPtr* myself,
                                     TModule* module = nullptr);
LookVectorDialog* OpenLookVectorDialog(TPersWin* view, TResId resId, vctr3* look, ProtectPtr* myself,
                                       TModule* module = nullptr);
FactorDialog* OpenFactorDialog(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself,
                               TModule* module = nullptr);
MassPointArea* OpenMassPointArea(TWindow* parent, TRoboClient* client, const vctr3& step, TResId resId,
                                 ProtectPtr* myself, TModule* module = nullptr);
// Creates and captions the window.
MatrixDialog* OpenMatrixDialog(TPersWin* view, TResId resId, const unsigned& robot, const char* title, matrix44* m,
                               const double& step, ProtectPtr* myself, TModule* module = nullptr);
// Creates and captions the window.
MatrixViewDialog* OpenMatrixViewDialog(TPersWin* view, TResId resId, const unsigned& robot, const char* title,
                                       matrix44* m, ProtectPtr* myself, TModule* module = nullptr);
// The caller runs it modally.
ResetWalkDlg* OpenResetWalkDlg(TWindow* parent, int resId, const unsigned& robot, const char** texts, FLAG& flags,
                               int time, ProtectPtr* myself, TModule* module = nullptr);
// The three preset-colour creators create and caption the window.
SelectColorDialog* OpenSelectColorDialog(TWindow* parent, TResId resId, const unsigned& robot, PColor& colour,
                                         ProtectPtr* myself, TModule* module = nullptr);
LinksColorDlg* OpenLinksColorDlg(TWindow* parent, TResId resId, const unsigned& robot, Links* chain,
                                 ProtectPtr* myself, TModule* module = nullptr);
RobotColorDlg* OpenRobotColorDlg(TWindow* parent, TResId resId, const unsigned& robot, BipedRobot* robotObject,
                                 ProtectPtr* myself, TModule* module = nullptr);
StateDialog* OpenStateDialog(TPersWin* view, TRoboClient* client, TResId resId, ProtectPtr* myself,
                             TModule* module = nullptr);
// Creates and captions the window.
StepTimeDlg* OpenStepTimeDlg(TPersWin* view, TResId resId, double* cycle, const unsigned& robot, ProtectPtr* myself,
                             TModule* module = nullptr);
// The three vector creators create and caption the window.
VectorDialog* OpenVectorDialog(TPersWin* view, TResId resId, const unsigned& robot, const char* title, vctr3* v,
                               ProtectPtr* myself, TModule* module = nullptr);
VectorDialogT* OpenVectorDialogT(TPersWin* view, TResId resId, const unsigned& robot, const char* title, vctr3* v,
                                 ProtectPtr* myself, TModule* module = nullptr);
VectorDialogE* OpenVectorDialogE(TPersWin* view, TResId resId, const unsigned& robot, const char* title, vctr3* v,
                                 vctr3 step, ProtectPtr* myself, TModule* module = nullptr);
WTCDialog* OpenWTCDialog(RobotWin* view, TRoboClient* client, TResId resId, const double& step, ProtectPtr* myself,
                         TModule* module = nullptr);

// Inner creators: build the dialog only; the captioning creators call them.
VectorDialog* _OpenVectorDialog(TPersWin* view, TResId resId, vctr3* v, ProtectPtr* myself, TModule* module = nullptr);
VectorDialogT* _OpenVectorDialogT(TPersWin* view, TResId resId, vctr3* v, ProtectPtr* myself,
                                  TModule* module = nullptr);
VectorDialogE* _OpenVectorDialogE(TPersWin* view, TResId resId, vctr3* v, vctr3 step, ProtectPtr* myself,
                                  TModule* module = nullptr);
MatrixViewDialog* _OpenMatrixViewDialog(TPersWin* view, TResId resId, matrix44* m, ProtectPtr* myself,
                                        TModule* module = nullptr);
MatrixDialog* _OpenMatrixDialog(TPersWin* view, TResId resId, matrix44* m, const double& step, ProtectPtr* myself,
                                TModule* module = nullptr);
