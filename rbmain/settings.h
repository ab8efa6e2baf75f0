// The settings record of the program robot: every setting in one process-wide
// record, filled from the internal defaults and "Duror.ini" at start-up and
// written back to "Duror.ini" when the application ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/windef.h"
#include "vector/vector.h"

// A text setting: one word of up to 255 characters and its NUL.
constexpr size_t SETTINGS_TEXT_SIZE = 256;

// Sent (wParam 0, lParam 0) to the start-up progress window after each key
// that LoadInit reads.
constexpr UINT SETTINGS_PROGRESS_MESSAGE = 103;

struct SettingsRecord {
  // Switches and counts.
  int32_t MpSw_Dynamic;
  int32_t MpSw_Control;
  int32_t MpSw_MakeStepEnd;
  int32_t UseSpeedByPendulum;
  int32_t SetWalkComFile;
  int32_t CTL3DMSG;
  int32_t CTL3DAutoClass;
  int32_t UseBWCC;
  int32_t BWCCRegistWM;
  int32_t WinGLockMsg;
  int32_t UseCTL3D;
  int32_t UseHelpMaster;
  int32_t UseDefBotton;
  int32_t UseWalkComFile;
  int32_t SaveResetNewFile;
  int32_t ViewSheetOnHrWin;
  int32_t LoadRoboNewWin;
  int32_t UnknowStateMsg;
  int32_t HarlicReset;
  int32_t WinGLoadErrMsg;
  int32_t PostCloseMsg;
  int32_t SpeedBar;
  int32_t UseMultiSimBar;
  int32_t MutiOperate;
  int32_t ProtectRobotsMenu;
  int32_t WinGUse;
  int32_t UseArcPivotChenge;
  int32_t DebagMoniter;
  int32_t OldTouchPointW;
  int32_t MouseHold;
  int32_t ReviceMassPoint;
  int32_t JoyStickDIO;
  int32_t AfinOptimize;
  int32_t TraceCloss;
  int32_t ApproachSpeed;
  int32_t EqTraceSpeed;
  int32_t LiftSpeed;
  int32_t MassTrace;
  int32_t FootTrace;
  int32_t MassVectTrace;
  int32_t MassVectTraceP;
  int32_t Exact;
  int32_t STD_SL;
  int32_t GSLineNumberX;
  int32_t GSLineNumberY;
  int32_t StartDlgCount;
  int32_t WinGDlgCount;
  int32_t PpersMaxHold;
  int32_t FPC_Play;
  int32_t FPC_FFRew;
  int32_t FPC_Twice;
  int32_t MAX_FPC;
  int32_t FPC_Slow;
  int32_t MainWinX;
  int32_t MainWinY;
  int32_t MainWinW;
  int32_t MainWinH;
  int32_t MainWinMAX;
  int32_t UseVctPvtCh;
  int32_t WkdlgFlag;
  int32_t ReSizeWinGCut;
  int32_t RandomBase1stStep;
  int32_t MassPointAreaMode;
  int32_t LogFiles;
  int32_t PutState;
  int32_t PutAct;
  int32_t MpEventCount;
  int32_t MpEventCutOrd;
  int32_t LiftUpMode;
  int32_t HTimerHoriz;
  int32_t HTimerSide;
  int32_t HTimerFront;
  int32_t HTimerSub;
  int32_t HTimerPers;
  int32_t SubCtrlBoxRepos;
  int32_t CtrlBoxTxtMode;
  int32_t EvPaintProtect;
  // Identifiers, flags and colours. Colours are 0x00BBGGRR (red in the low byte).
  int32_t ResetDlgTime;
  int32_t ID_PSWIN;
  int32_t ID_GRWIN;
  int32_t ID_SDWIN;
  int32_t ID_FRWIN;
  int32_t ID_PSSWIN;
  int32_t ID_COMMONWIN;
  int32_t AfterMenuMsg;
  int32_t TraceRobotLoad;
  int32_t ReviceChMv;
  int32_t ReviceChNewMv;
  int32_t ReviceChNewMvKick;
  int32_t LscMsgBox;
  int32_t LinkDrawFlag;
  int32_t JointAxisLength;
  int32_t ActOpenGL;
  int32_t UseOpenGL;
  int32_t OglRefreshCycle;
  int32_t InitPivotLeg;
  int32_t Rule;
  int32_t HoldErrMessage;
  int32_t DisplayFlag;
  COLORREF ColorMpSafe;
  COLORREF ColorMpOutMove;
  COLORREF ColorMpOutArea;
  COLORREF ColorMpOut;
  int32_t AplFlag;
  uint32_t BipedRobotFlag;
  uint32_t BipedRobotFlag2;
  uint32_t PendulumFlag;
  COLORREF MassTraceColor;
  COLORREF LTopTraceColor;
  COLORREF RTopTraceColor;
  COLORREF MVctTraceColor;
  COLORREF MVctPTraceColor;
  COLORREF DrctColor;
  COLORREF FootTraceColor;
  COLORREF StickLineColor;
  COLORREF JointAxisColorX;
  COLORREF JointAxisColorY;
  COLORREF JointAxisColorZ;
  int32_t JstkPrtctcd;
  int32_t DclFrmIdleAct;
  // Vectors.
  vctr3 Approach;
  vctr3 Lift;
  vctr3 PersWinAttr;
  vctr3 GrWinAttr;
  vctr3 FrWinAttr;
  vctr3 SdWinAttr;
  vctr3 EditWinAttr;
  vctr3 PersLook;
  vctr3 PersEye;
  vctr3 GrEye;
  vctr3 SdEye;
  vctr3 FrEye;
  vctr3 ViewSizeDirectPiller;
  vctri InitBodyMassShift;
  vctri InitLeftClotchPoint;
  vctri InitRightClotchPoint;
  vctri InitBodySize;
  vctr3 PenRobotBlkScr;
  vctr3 MassPointArea;
  vctr3 MassPointAreaOffset;
  vctr3 MPAreaDelta;
  vctr3 PenRobotOgl;
  // Texts.
  char DefRecordCmFileName[SETTINGS_TEXT_SIZE];
  char DefRecordCmFileHead[SETTINGS_TEXT_SIZE];
  char DefRecordCmFileExt[SETTINGS_TEXT_SIZE];
  char RoboWalkFileStart[SETTINGS_TEXT_SIZE];
  char RobotHelpPath1[SETTINGS_TEXT_SIZE];
  char RobotHelpPath2[SETTINGS_TEXT_SIZE];
  char TivlanHelpPath1[SETTINGS_TEXT_SIZE];
  char TivlanHelpPath2[SETTINGS_TEXT_SIZE];
  char DefRobotFileName[SETTINGS_TEXT_SIZE];
  char DefRobotFileHead[SETTINGS_TEXT_SIZE];
  char DefRobotFileExt[SETTINGS_TEXT_SIZE];
  char DefWalkFileName[SETTINGS_TEXT_SIZE];
  char DefWalkFileHead[SETTINGS_TEXT_SIZE];
  char DefWalkFileExt[SETTINGS_TEXT_SIZE];
  char DefRecordFileName[SETTINGS_TEXT_SIZE];
  char DefRecordFileHead[SETTINGS_TEXT_SIZE];
  char DefRecordFileExt[SETTINGS_TEXT_SIZE];
  char RoboEditTMPFileName[SETTINGS_TEXT_SIZE];
  char DefWalkFileNameTmp[SETTINGS_TEXT_SIZE];
  char DefRecordCmTmpName[SETTINGS_TEXT_SIZE];
  char InitFilesFile[SETTINGS_TEXT_SIZE];
  char LogFile[SETTINGS_TEXT_SIZE];
  // Real numbers.
  double TouchDownTime;
  double LiftDownTime;
  double StepTime;
  double StepTimeDinosaur;
  double GSX0;
  double GSX1;
  double GSY0;
  double GSY1;
  double GSXC;
  double GSYC;
  double PersScreen;
  double GrScreen;
  double GrLook;
  double SubPersEye;
  double PersBaseInterval;
  double GrBaseInterval;
  double ViewSizeMassAll;
  double ViewSizeMassLeg;
  double ViewSizeMassBody;
  double JB_LOGIC_RANGE;
  double JB_PRACT_RANGE;
  double JB_FRAME_ADD;
  double Mag_Play;
  double Mag_FFRew;
  double Mag_Twice;
  double Mag_Slow;
  double PaintDataYoo;
  double PaintDataXoo;
  double PainDataZoom;
  double PaintDataScale;
  double InitBodyMass;
  double MsMoveBaseRot;
  double ErrRemitPvtChDynamics;
  double RefPvtChMvVct;
  double PendulumExactTime;
  double FallDownZone;
  double TouchDownZone;
  double TouchZone;
  double ReachMargin;
  double UnReachMagin;
  double LookHeight;
  double DinosaurScale;
  double MsMoveBaseZoom;
  double MsMoveBaseLook;
  double MsMoveBaseFB;
  // The start-up progress window (no key): null until the splash stores it.
  HWND ProgressWnd;
};

// The one settings record of the process. It holds the defaults from the
// start, so code that runs before start-up has loaded "Duror.ini" sees sound values.
SettingsRecord& GetSettings();

// Stores every default (the progress window is kept) and writes the shading
// key of ".\STRM3D.INI". Returns whether that profile write succeeded.
BOOL SetDefaultSettings(SettingsRecord& r);
BOOL WriteShadingProfile();

// Reads the settings file over the record. 0 after a successful read;
// non-zero (after a box) when the file cannot be opened.
int LoadInit(SettingsRecord& r, const char* fileName);

// Writes every setting. 0 after a successful write; non-zero, after a box
// naming the file, when it cannot be written.
int SaveInit(SettingsRecord& r, const char* fileName);

