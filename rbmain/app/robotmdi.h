// The application's MDI client: robot creation, the robot registry's views,
// and every menu command of the frame (one command table, cmdtable.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "diagnostics/flag.h"
#include "platform/owl/owl.h"
#include "rbmain/view/roboclnt.h"

class BipedRobot;
class Walk;
class RobotPersWin;
class RobotWin;
class dbgEditFile;
class TPrinter;
enum class GLFailure;

// Bits of the client's option word.
constexpr int CLOPT_WING = 0x1;        // WinG in use
constexpr int CLOPT_BUSY = 0x2;        // a save-and-reset runs: commands that need the main view are disabled
constexpr int CLOPT_OGLREADY = 0x4;    // OpenGL available
constexpr int CLOPT_OGL = 0x8;         // new views draw with OpenGL
constexpr int CLOPT_NOHOLD = 0x100;    // the after-menu step does not pause the main view

constexpr UINT SPLASH_TIMER = 104;

class robotMDIClient : public TRoboClient {
 public:
  explicit robotMDIClient(TModule* module = nullptr);
  ~robotMDIClient() override;

  // Class library overrides.
  bool CloseChildren() override;
  TWindow* CreateChild() override;
  int CloseViews(bool now) override;
  bool CrearPersWin() override;
  void SetupWindow() override;
  bool CanClose() override;
  void GetWindowClass(WNDCLASS& wc) override;
  bool Find(owl::TEventInfo& info) override;

  // Text edit children (mdichild.cpp).
  HWND AddChild(TWindow* child);
  void EditWalkFile();
  void EditRobotFile();
  void EditWalkCmFile();
  void OpenEditChild(const char* path);
  void FillListChild();

  // Robots (robotmake.cpp).
  virtual bool GetRobot(const char* fileName);
  virtual bool CreateRobot();
  int SelectRobot(int slot, const char* fileName);
  bool CrearPersWin(int slot);
  LRESULT EvEndRobot(WPARAM, LPARAM lParam);
  void ArrangeControlBoxes();
  bool GetSlotRobotFile(int slot, char* buffer, HWND owner);
  int CheckSlotWalkFile(int slot, HWND owner);
  // The walk parameter file of the slot's start-up list entry, read into the
  // robot the slot has just been given.
  void LoadSlotWalkFile(int slot);
  void CeRobotSlot(int slot, TCommandEnabler& ce);
  void CmOpenPersWin();
  void CeOpenPersWin(TCommandEnabler& ce);

  // Walk-end report (walkend.cpp).
  int RobotReset(Walk* robot) override;

  // Walk parameter files.
  virtual void SaveWalkParameter();
  virtual bool WriteWalkParameter(const char* fileName);
  virtual bool LoadWalkParameter();

  // Shared by every command.
  virtual bool AfterMenu(int flags);
  bool AfterMenu();
  LRESULT ViewClosing(WPARAM kind, LPARAM event);
  void SyncBlackDisplay();
  bool CeDefault(TCommandEnabler& ce);
  bool CeNotOnView(TCommandEnabler& ce);
  static void SetCheckIf(TCommandEnabler& ce, long long value) { ce.SetCheck(value ? 1 : 0); }
  // The current robot, or null when its slot is empty.
  BipedRobot* FocusRobot();
  BipedRobot* RobotOfSlot(int slot);
  // Runs f on the current robot, or in batch mode on every occupied slot;
  // with moveIndex each robot is made current in turn and the index restored.
  void ForEachTarget(bool moveIndex, const std::function<void(BipedRobot&)>& f);
  RobotPersWin* PersView();
  bool MainViewOpen();
  // Prepares the application's file data for one kind of file and asks for
  // one in an open box; true with the path in the file data's buffer.
  enum FileKind { RobotFileKind, WalkFileKind, WalkCommandFileKind };
  static void PrepareFileData(TOpenSaveDialog::TData& data, FileKind kind);
  bool AskFile(FileKind kind);
  char* FileName();
  // A file is looked at before anything opens it: one that cannot be read
  // (a named pipe, a folder, one far too large) is said, with why, and
  // nothing changes.
  bool FileReadable(const std::string& path);

  // Window messages.
  void EvInitMenu(HMENU menu);
  void EvTimer(UINT timerId) override;
  void EvDropFiles(TDropInfo drop);
  LRESULT EvBlackDisplay(WPARAM, LPARAM);

  // File menu.
  void CmFileNew();
  void CmFileOpen();
  void CmSaveResetAll();
  void CeSaveResetAll(TCommandEnabler& ce);
  void CmRecordData();
  void CmLoadRobot();
  void CmSaveRobot();
  void CmEditRobot();
  void CeEditRobot(TCommandEnabler& ce);
  void CmOpenRobotFile();
  void CeOpenRobotFile(TCommandEnabler& ce);
  void CmSaveResetRobot();
  void CeSaveResetRobot(TCommandEnabler& ce);
  void CmLoadWalkParam();
  void CmSaveWalkParam();
  void CmEditWalkParam();
  void CeEditWalkParam(TCommandEnabler& ce);
  void CmSaveSetWalkParam();
  void CeSaveSetWalkParam(TCommandEnabler& ce);
  void CmRecordWalkCommand();
  void CeRecordWalkCommand(TCommandEnabler& ce);
  void CmLoadWalkCommand();
  void CeLoadWalkCommand(TCommandEnabler& ce);
  void CmEditWalkCommand();
  void CeEditWalkCommand(TCommandEnabler& ce);
  void CmSaveResetWalkCommand();
  void CeSaveResetWalkCommand(TCommandEnabler& ce);
  void CmRecordOption(int bit);
  void CeRecordOption(TCommandEnabler& ce, int bit);
  // Printing (printout.cpp).
  void CmFilePrint();
  void CmFilePrinterSetup();
  void CmFilePrintPreview();
  void CePrint(TCommandEnabler& ce);

  // Simulation menu.
  void CmGroundWin();
  void CeGroundWin(TCommandEnabler& ce);
  void CmSideWin();
  void CeSideWin(TCommandEnabler& ce);
  void CmFrontWin();
  void CeFrontWin(TCommandEnabler& ce);
  void CmSubPersWin();
  void CeSubPersWin(TCommandEnabler& ce);
  void CmRobotKind(int bit);
  void CeRobotKind(TCommandEnabler& ce, int bit);
  void CmRobotDialog();
  void CeRobotDialog(TCommandEnabler& ce);
  void CmMultiOperate();
  void CeMultiOperate(TCommandEnabler& ce);
  void CmSelectRobot(int slot);
  void CmDeleteRobot(int slot);
  void CeDeleteRobot(TCommandEnabler& ce, int slot);

  // Window and help menus.
  void CmCloseAll();
  void CmHelp();
  void CmHelpMaster();
  void CeHelpMaster(TCommandEnabler& ce);

  // Control menu.
  void CmCtrlBox();
  void CeCtrlBox(TCommandEnabler& ce);
  void CmAutoView();
  void CeAutoView(TCommandEnabler& ce);
  void CmViewMode(int bit);
  void CeViewMode(TCommandEnabler& ce, int bit);
  void CmTimeText();
  void CeTimeText(TCommandEnabler& ce);
  void CmBlackScreen();
  void CeBlackScreen(TCommandEnabler& ce);
  void CmMemoryDsp();
  void CeMemoryDsp(TCommandEnabler& ce);
  void CmResetMessage();
  void CeResetMessage(TCommandEnabler& ce);
  // Runs one operation of the main view, then the after-menu step.
  void CmMainView(void (*op)(RobotPersWin& view));
  void CeAlwaysDisabled(TCommandEnabler& ce);
  void CeDefaultOnly(TCommandEnabler& ce) { CeDefault(ce); }

  // Walk-control menu.
  void CmResetWalk();
  void CmMPAreaDialog();
  void CeMPAreaDialog(TCommandEnabler& ce);
  void CmWalkDialog();
  void CeWalkDialog(TCommandEnabler& ce);
  void CmRule(int bit);
  void CeRule(TCommandEnabler& ce, int bit);
  void CmRulePair(int bit);        // RULE1 / RULE7
  void CmKickRule(int bit);        // RULE6, RULE13, RULE16
  void CmFreeLegEquation(int bit); // the free-leg equation pair
  void CmRule9();
  void CmEventSwitch();
  void CeEventSwitch(TCommandEnabler& ce);
  void CmAreaShape(int bit);
  void CmAreaCenter();
  void CeAreaMode(TCommandEnabler& ce, int bit);

  // Option menu.
  void CmBodyFlag(int bit);
  void CmBodyFlagCurrent(int bit);
  void CeBodyFlag(TCommandEnabler& ce, int bit);
  void CmMassPointBodyLegs();
  void CmGround();
  void CeGround(TCommandEnabler& ce);
  void CeGroundShown(TCommandEnabler& ce);
  void CmAfinOptimize();
  void CeAfinOptimize(TCommandEnabler& ce);
  void CmResetInitData();
  void CmStepSimulate();
  void CeStepSimulate(TCommandEnabler& ce);
  void CmCheckMode(int bit);
  void CeCheckMode(TCommandEnabler& ce, int bit);

  // Display, trace and dynamics switches (switches.cpp).
  void CmDebagMoniter();
  void CeDebagMoniter(TCommandEnabler& ce);
  void CmColorsDialog();
  void CeColorsDialog(TCommandEnabler& ce);
  void CmWinG();
  void CeWinG(TCommandEnabler& ce);
  void CmStateDialog();
  void CeStateDialog(TCommandEnabler& ce);
  void CmTraceSwitch(int robotFlagBit);
  void CeTraceSwitch(TCommandEnabler& ce, int robotFlagBit);
  void CmTraceModulus(int n);
  void CeTraceModulus(TCommandEnabler& ce, int n);
  void CmStickModulus(int n);
  void CeStickModulus(TCommandEnabler& ce, int n);
  void CmDrawJoint();
  void CeDrawJoint(TCommandEnabler& ce);
  void CmJoyStick();
  void CeJoyStick(TCommandEnabler& ce);
  void CmJoyStickSetup();
  void CeJoyStickSetup(TCommandEnabler& ce);
  void CmJoyStickDIO();
  void CeJoyStickDIO(TCommandEnabler& ce);
  void CmDynamicsPair(int robotFlagBit);
  void CeDynamicsPair(TCommandEnabler& ce, int robotFlagBit);
  void CmLinkDraw(int drawFlagBit);
  void CeLinkDraw(TCommandEnabler& ce, int drawFlagBit);
  void CmTubeLine(int tubeFlagBit);
  void CeTubeLine(TCommandEnabler& ce, int tubeFlagBit);
  void CmOpenGL();
  void CeOpenGL(TCommandEnabler& ce);
  // The main view got no OpenGL context: tells the user why, once.
  void OpenGLUnavailable(GLFailure why);

  int32_t NewWinCount = 0;
  PPTRW<TDialog> PtDlgMPArea;
  PPTRW<TDialog> PtDlgColors;
  PPTRW<TDialog> PTWalkDlg;
  PPTRW<TDialog> PTRobotDlg;
  PPTRW<dbgEditFile> PtEditRobotWin;
  PPTRW<dbgEditFile> PtEditWalkWin;
  PPTRW<dbgEditFile> PtEditWalkCmWin;
  PPTRW<dbgEditFile> PtEditBufWin;
  std::string RobotFileName;
  FLAG Option;

 private:
  void ToggleSecondaryView(int which);
  void CeSecondaryView(TCommandEnabler& ce, int which);
  void SaveEditor(PPTRW<dbgEditFile>& editor, FileKind kind, bool& saved);

  // The walk log could not be written, and it was said: said again only
  // after it has been written once more.
  bool WalkLogFailed = false;
};

// The command table: one row per command id, with its handler and enabler.
struct RobotCommand {
  UINT Id;
  void (*Cm)(robotMDIClient& client);
  void (*Ce)(robotMDIClient& client, TCommandEnabler& ce);
};
const RobotCommand* FindRobotCommand(UINT id);
// The rows in table order, ending with a row of id 0.
const RobotCommand* RobotCommands();

constexpr const char* ROBOTMDI_SRC = "rbmain\\robotmdi";
