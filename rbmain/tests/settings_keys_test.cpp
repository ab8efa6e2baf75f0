// Every default of the settings record against the documented tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rbmain/settings.h"
#include "rbmain/settings_keys.h"

namespace {

// Checks the default values of the settings record against a hand-written table. Expected() reads
// the record passed to it into rows that pair each current value with the wanted one, and
// ExpectDefaults() compares the two sides row by row. The tests apply this to a record filled by
// SetDefaultSettings() and to the one GetSettings() gives before anything sets it. The last test
// uses only the row names, to hold SettingKeys() to the same order. A new setting therefore needs
// its row here at the matching position.
struct Row {
  std::string key;
  // One number for a scalar or a colour, four for a vector, none for a text. The half a row does
  // not use is empty on both sides, so comparing both halves is right for any row.
  std::vector<double> got, want;
  std::string gotText, wantText;
};

// In the declared order of the record; colours as red, green, blue.
std::vector<Row> Expected(const SettingsRecord& r) {
// #f makes the key from the member's own name, so name and value cannot drift apart. A double
// holds any 32-bit integer exactly, signed or unsigned, and a fraction such as 0.1 is compared
// with the double of the same literal, so no tolerance is needed.
#define N(f, v) Row{#f, {double(r.f)}, {double(v)}, "", ""}
// RGB puts red in the lowest byte: RGB(0, 0, 255) is 255 * 65536 = 16711680, not 255. Writing the
// three parts keeps the table readable and independent of that packing.
#define C(f, red, green, blue) Row{#f, {double(r.f)}, {double(RGB(red, green, blue))}, "", ""}
// The components go into the braces without a cast, so a component type that would narrow to
// double does not compile. The fourth one, t, is compared as well.
#define V(f, a, b, c, d) Row{#f, {r.f.x, r.f.y, r.f.z, r.f.t}, {a, b, c, d}, "", ""}
// The character array becomes a std::string up to its terminating zero, so bytes after the end of
// the text do not count.
#define T(f, s) Row{#f, {}, {}, r.f, s}
  // 209 rows, the same number as the gauge steps in settings_test.cpp. Order matters, since
  // KeyTableFollowsTheDeclaredOrder compares these names position by position with SettingKeys().
  return {
      N(MpSw_Dynamic, 0),
      N(MpSw_Control, 0),
      N(MpSw_MakeStepEnd, 0),
      N(UseSpeedByPendulum, 1),
      N(SetWalkComFile, 1),
      N(CTL3DMSG, 0),
      N(CTL3DAutoClass, 1),
      N(UseBWCC, 1),
      N(BWCCRegistWM, 0),
      N(WinGLockMsg, 0),
      N(UseCTL3D, 1),
      N(UseHelpMaster, 0),
      N(UseDefBotton, 0),
      N(UseWalkComFile, 0),
      N(SaveResetNewFile, 0),
      N(ViewSheetOnHrWin, 0),
      N(LoadRoboNewWin, 0),
      N(UnknowStateMsg, 0),
      N(HarlicReset, 0),
      N(WinGLoadErrMsg, 0),
      N(PostCloseMsg, 1),
      N(SpeedBar, 1),
      N(UseMultiSimBar, 1),
      N(MutiOperate, 0),
      N(ProtectRobotsMenu, 0),
      N(WinGUse, 0),
      N(UseArcPivotChenge, 0),
      N(DebagMoniter, 1),
      N(OldTouchPointW, 0),
      N(MouseHold, 1),
      N(ReviceMassPoint, 1),
      N(JoyStickDIO, 0),
      N(AfinOptimize, 1),
      N(TraceCloss, 20),
      N(ApproachSpeed, 1000),
      N(EqTraceSpeed, 1000),
      N(LiftSpeed, 1000),
      N(MassTrace, 1000),
      N(FootTrace, 100),
      N(MassVectTrace, 200),
      N(MassVectTraceP, 200),
      N(Exact, 10),
      N(STD_SL, 1024),
      N(GSLineNumberX, 11),
      N(GSLineNumberY, 11),
      N(StartDlgCount, 2500),
      N(WinGDlgCount, 1500),
      N(PpersMaxHold, 64),
      N(FPC_Play, 1),
      N(FPC_FFRew, 5),
      N(FPC_Twice, 5),
      N(MAX_FPC, 100),
      N(FPC_Slow, 1),
      N(MainWinX, 0),
      N(MainWinY, 0),
      N(MainWinW, 1000),
      N(MainWinH, 700),
      N(MainWinMAX, 1),
      N(UseVctPvtCh, 0),
      N(WkdlgFlag, 0),
      N(ReSizeWinGCut, 1),
      N(RandomBase1stStep, 100),
      N(MassPointAreaMode, 32),
      N(LogFiles, 0),
      N(PutState, -1),
      N(PutAct, -1),
      N(MpEventCount, 10),
      N(MpEventCutOrd, 1),
      N(LiftUpMode, 0),
      N(HTimerHoriz, 101),
      N(HTimerSide, 102),
      N(HTimerFront, 103),
      N(HTimerSub, 104),
      N(HTimerPers, 105),
      N(SubCtrlBoxRepos, 2),
      N(CtrlBoxTxtMode, 1),
      N(EvPaintProtect, 0),
      N(ResetDlgTime, 3000),
      N(ID_PSWIN, 101),
      N(ID_GRWIN, 102),
      N(ID_SDWIN, 103),
      N(ID_FRWIN, 104),
      N(ID_PSSWIN, 105),
      N(ID_COMMONWIN, 106),
      N(AfterMenuMsg, 7),
      N(TraceRobotLoad, 0),
      N(ReviceChMv, 0),
      N(ReviceChNewMv, 3),
      N(ReviceChNewMvKick, 3),
      N(LscMsgBox, 0),
      N(LinkDrawFlag, 0),
      N(JointAxisLength, 50),
      N(ActOpenGL, 1),
      N(UseOpenGL, 1),
      N(OglRefreshCycle, 2),
      N(InitPivotLeg, 1),
      N(Rule, 6005297),
      N(HoldErrMessage, 0),
      N(DisplayFlag, 16),
      C(ColorMpSafe, 0, 0, 255),
      C(ColorMpOutMove, 0, 255, 0),
      C(ColorMpOutArea, 255, 255, 0),
      C(ColorMpOut, 255, 0, 0),
      N(AplFlag, 1152),
      N(BipedRobotFlag, 0),
      N(BipedRobotFlag2, 416),
      N(PendulumFlag, 5),
      C(MassTraceColor, 0, 255, 0),
      C(LTopTraceColor, 0, 128, 128),
      C(RTopTraceColor, 128, 0, 128),
      C(MVctTraceColor, 255, 0, 0),
      C(MVctPTraceColor, 0, 0, 255),
      C(DrctColor, 0, 255, 255),
      C(FootTraceColor, 255, 255, 0),
      C(StickLineColor, 128, 0, 64),
      C(JointAxisColorX, 0, 0, 255),
      C(JointAxisColorY, 255, 0, 0),
      C(JointAxisColorZ, 0, 255, 0),
      N(JstkPrtctcd, 0),
      N(DclFrmIdleAct, 1),
      V(Approach, 0, 50, 0, 1),
      V(Lift, 0, -200, 0, 1),
      V(PersWinAttr, 0, 0, 400, 400),
      V(GrWinAttr, 400, 0, 200, 200),
      V(FrWinAttr, 600, 0, 200, 250),
      V(SdWinAttr, 400, 200, 200, 200),
      V(EditWinAttr, 400, 0, 400, 400),
      V(PersLook, 0, 200, 0, 1),
      V(PersEye, 2800, 1800, 2800, 1),
      V(GrEye, -10, 10000, 0, 1),
      V(SdEye, 0, 0, 20000, 1),
      V(FrEye, 15000, 0, 0, 1),
      V(ViewSizeDirectPiller, 0, 1, 0, 10),
      V(InitBodyMassShift, 0, 0, 0, 1),
      V(InitLeftClotchPoint, -100, 0, -50, 1),
      V(InitRightClotchPoint, -100, 0, 50, 1),
      V(InitBodySize, 300, 120, 100, 1),
      V(PenRobotBlkScr, 128, 128, 128, 1),
      V(MassPointArea, 120, 200, 80, 1),
      V(MassPointAreaOffset, 0, 0, 0, 1),
      V(MPAreaDelta, 20, 20, 20, 1),
      V(PenRobotOgl, 255, 255, 255, 1),
      T(DefRecordCmFileName, "*.wcm"),
      T(DefRecordCmFileHead, "Bipd"),
      T(DefRecordCmFileExt, "wcm"),
      T(RoboWalkFileStart, "WALKSTARTMARK"),
      T(RobotHelpPath1, "brelvano.hlp"),
      T(RobotHelpPath2, "..\\..\\help2\\brelvano.hlp"),
      T(TivlanHelpPath1, "tivlan.hlp"),
      T(TivlanHelpPath2, "..\\..\\tivlan\\master.hlp"),
      T(DefRobotFileName, "*.rbt"),
      T(DefRobotFileHead, "Bipd"),
      T(DefRobotFileExt, "rbt"),
      T(DefWalkFileName, "*.wpr"),
      T(DefWalkFileHead, "Bipd"),
      T(DefWalkFileExt, "wpr"),
      T(DefRecordFileName, "*.rcd"),
      T(DefRecordFileHead, "Bipd"),
      T(DefRecordFileExt, "rcd"),
      T(RoboEditTMPFileName, "robotmp.rbt"),
      T(DefWalkFileNameTmp, "robotmp.wpr"),
      T(DefRecordCmTmpName, "robotmp.wcm"),
      T(InitFilesFile, "inifiles.ini"),
      T(LogFile, "walk.log"),
      N(TouchDownTime, 0.1),
      N(LiftDownTime, 2),
      N(StepTime, 0.3),
      N(StepTimeDinosaur, 0.5),
      N(GSX0, 1000),
      N(GSX1, -1000),
      N(GSY0, 1000),
      N(GSY1, -1000),
      N(GSXC, 0),
      N(GSYC, 0),
      N(PersScreen, 1000),
      N(GrScreen, 3000),
      N(GrLook, 200),
      N(SubPersEye, 100),
      N(PersBaseInterval, 0.01),
      N(GrBaseInterval, 0.01),
      N(ViewSizeMassAll, 10),
      N(ViewSizeMassLeg, 10),
      N(ViewSizeMassBody, 10),
      N(JB_LOGIC_RANGE, 2),
      N(JB_PRACT_RANGE, 2),
      N(JB_FRAME_ADD, 1),
      N(Mag_Play, 1),
      N(Mag_FFRew, 10),
      N(Mag_Twice, 4),
      N(Mag_Slow, 0.3),
      N(PaintDataYoo, 50),
      N(PaintDataXoo, 50),
      N(PainDataZoom, 2),
      N(PaintDataScale, 2),
      N(InitBodyMass, 3000),
      N(MsMoveBaseRot, 0.01),
      N(ErrRemitPvtChDynamics, 0.05),
      N(RefPvtChMvVct, 1000),
      N(PendulumExactTime, 0.001),
      N(FallDownZone, 100),
      N(TouchDownZone, 10),
      N(TouchZone, 0.01),
      N(ReachMargin, 0.985),
      N(UnReachMagin, 10),
      N(LookHeight, 0.6),
      N(DinosaurScale, 2),
      N(MsMoveBaseZoom, 0.01),
      N(MsMoveBaseLook, 0.002),
      N(MsMoveBaseFB, 0.01),
  };
#undef N
#undef C
#undef V
#undef T
}

// The rows are taken from r at the time of the call, so call this after the record is filled.
// EXPECT rather than ASSERT lets one run list all the wrong keys, each by name.
void ExpectDefaults(const SettingsRecord& r) {
  for (const Row& row : Expected(r)) {
    EXPECT_EQ(row.got, row.want) << row.key;
    EXPECT_EQ(row.gotText, row.wantText) << row.key;
  }
}

TEST(SettingsDefaults, EveryKeyHoldsItsDocumentedDefault) {
  SettingsRecord r{};
  // A made-up handle that is only compared, never used as a window. ProgressWnd has no row in the
  // table, so it needs its own check that setting the defaults leaves it alone.
  HWND gauge = reinterpret_cast<HWND>(0x1234);
  r.ProgressWnd = gauge;
  SetDefaultSettings(r);
  ExpectDefaults(r);
  EXPECT_EQ(r.ProgressWnd, gauge);
}

// Depends on nothing in the same test process having written to this record earlier; a test that
// changes it must put it back. Here the gauge handle starts as null.
TEST(SettingsDefaults, TheRecordHoldsTheDefaultsBeforeStartUpSetsThem) {
  ExpectDefaults(GetSettings());
  EXPECT_EQ(GetSettings().ProgressWnd, nullptr);
}

TEST(SettingsDefaults, KeyTableFollowsTheDeclaredOrder) {
  // The values do not matter here, a zeroed record is enough to obtain the names.
  SettingsRecord r{};
  std::vector<std::string> want, got;
  for (const Row& row : Expected(r)) want.push_back(row.key);
  for (const SettingKey& k : SettingKeys()) got.push_back(k.name);
  // Comparing whole vectors catches a key that is missing, added, misspelled or moved.
  EXPECT_EQ(got, want);
}

}  // namespace
