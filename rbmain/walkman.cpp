// The robot registry and the client and child interfaces.
#include "rbmain/walkman.h"

#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "rbmain/settings.h"
#include "rbmain/walk.h"
#include "rbmain/walkdefs.h"
#include "sstr/sstr.h"
#include "win3d/timerex.h"

namespace {
// Keeps robots in fixed slots, steps them from the play timer and looks after the replay file and
// the run records. Deletion by slot goes through DropRobot, which ends the lifelines that windows
// follow before it frees the robot. StepRobots numbers each tick, and WalkStartsAgain uses that
// number to open one set of records however many walks restart in it. A replay file is read in
// full success or refusal before the open one is replaced. The view side only remembers the robot
// and sets up the logs.
constexpr const char* kSrc = "rbmain\\walkman";

// SlotName("CtlDlg", 3) gives "CtlDlg[3]" followed by kSrc, so a holder's name tells its slot.
std::string SlotName(const char* member, int i) { return std::string(member) + "[" + std::to_string(i) + "]" + kSrc; }
}  // namespace

// ---------------------------------------------------------------- registry

ManageRobot::ManageRobot() {
  for (int i = 0; i < MaxRobots; ++i) {
    PtRobots[i].SetName(SlotName("PtRobots", i).c_str());
    CtlDlg[i].SetName(SlotName("CtlDlg", i).c_str());
    PtRobots[i].Cls();
  }
  CurrentRobot = 0;
  RobotCount = 0;
  MutiOperate = GetSettings().MutiOperate != 0 ? 1 : 0;
}

ManageRobot::~ManageRobot() {
  // Empty slots are passed over, so this does nothing for a client, whose own destructor has
  // already deleted the robots.
  for (int i = 0; i < MaxRobots; ++i) DeleteRobotSlot(i);
}

bool ManageRobot::ValidSlot(int i) { return HARLIC_CHECK(i >= 0 && i < MaxRobots, kSrc); }

bool ManageRobot::DeleteRobotSlot(int i) {
  if (!ValidSlot(i) || !PtRobots[i].Valid()) return false;
  DropRobot(i);
  return true;
}

void ManageRobot::DropRobot(int i) {
  // Both lives end while the robot still exists, so windows that close in answer do not outlast
  // what they show. Destroy also needs the living object and so comes before Delete.
  legsLife_[i].End();
  robotLife_[i].End();
  if (Walk* robot = PtRobots[i].GetRaw()) robot->Destroy();
  PtRobots[i].Delete();
}

bool ManageRobot::DeleteAllRobots() {
  for (int i = 0; i < MaxRobots; ++i) DeleteRobotSlot(i);
  return true;
}

int ManageRobot::GetRobotNumber(Walk* robot) {
  // The test of robot keeps a null argument from matching an empty slot.
  for (int i = 0; i < MaxRobots; ++i)
    if (robot && PtRobots[i].GetRaw() == robot) return i;
  MessageBox(nullptr, "ロボットナンバーが見つかりません", "ManageRobot::GetRobotNumber", MB_OK);
  return 0;
}

// Answers the holder, not the dialog, so a caller can also fill it. With slot 5 empty, exact gives
// slot 5's holder; otherwise slot 0's comes back, which may be empty as well.
PPTRW<TDialog>* ManageRobot::GetCtlDlg(int i, bool exact) {
  if (!ValidSlot(i)) return nullptr;
  if (exact || CtlDlg[i].Valid()) return &CtlDlg[i];
  return &CtlDlg[0];
}

bool ManageRobot::DeleteRobot(int i, const char* caller) {
  if (!ValidSlot(i) || !caller || !PtRobots[i].Valid()) return false;
  DropRobot(i);
  if (PtRobots[i].Valid()) {
    const std::string text = std::string("ManageRobot::DeleteRobot\nインスタンスの削除に失敗\n呼び出し元:") + caller;
    MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK | MB_SYSTEMMODAL);
  }
  // True says that the slot held a robot and DropRobot ran; a robot still valid after that is
  // reported only by the box.
  return true;
}

TDialog* ManageRobot::ControlDialogOf(Walk* robot) {
  int slot = 0;
  for (int i = 0; i < MaxRobots; ++i) {
    if (robot && PtRobots[i].GetRaw() == robot) {
      slot = i;
      break;
    }
  }
  if (TDialog* own = CtlDlg[slot].GetRaw()) return own;
  return CtlDlg[0].GetRaw();
}

Walk* ManageRobot::RobotAt(int i) {
  // Tested here and not with ValidSlot, which would report the bad index.
  if (i < 0 || i >= MaxRobots) return nullptr;
  return PtRobots[i].GetRaw();
}

// ---------------------------------------------------------------- client

InterfaceRobotClient::InterfaceRobotClient() : Flag(GetSettings().AplFlag), ResetRobot("ResetRobotrbmain\\walkman") {}

InterfaceRobotClient::~InterfaceRobotClient() {
  CloseCommandFile();
  CommandRecord.close();
  TraceFile.close();
  // Robots go before the streams they might still write to.
  DeleteAllRobots();
}

int InterfaceRobotClient::RobotReset(Walk* robot) {
  ResetRobot.Set(robot, 0);
  ResetRobot.get();
  return 0;
}

int InterfaceRobotClient::StepRobots(TimerEx& timer) {
  const double interval = timer.GetMode() != 0 ? timer._GetInterval() : 0.0;
  if (interval == 0.0 || timer.GetMag() == 0.0) return 0;
  // Ticks are numbered from 1, which leaves 0 to mean that no tick is running.
  tick_ = ++ticks_;
  int stepped = 0;
  for (int i = 0; i < MaxRobots; ++i) {
    // Each slot is read at its turn, so a robot removed during an earlier robot's step is skipped.
    if (Walk* robot = RobotAt(i)) {
      robot->Step(timer);
      ++stepped;
    }
  }
  // Cleared before TickEnded, so a walk restarted from there counts as outside the tick.
  tick_ = 0;
  if (stepped > 0) TickEnded();
  return stepped;
}

void InterfaceRobotClient::WalkStartsAgain(Walk& robot) {
  if (InterfaceRobotChild* child = robot.PtRoboChild.GetRaw()) child->GetTimer().SetCounter(0.0);
  // A replay keeps the recording's clock; the others count from 0 with the view.
  robot.OwnTimeLine = false;
  for (int i = 0; i < MaxRobots; ++i)
    if (Walk* other = RobotAt(i); other && !(other->Mode & RULE_COMMANDFILE)) other->OwnTimeLine = false;
  // If the robots in slots 2 and 5 both restart in tick 7, the first stores 7 and opens the
  // records, and the second returns here. Outside a tick tick_ is 0, and each restart opens new
  // records.
  if (tick_ != 0 && recordsTick_ == tick_) return;
  recordsTick_ = tick_;
  OpenRunRecords(&robot);
}

void InterfaceRobotClient::OpenRunRecords(Walk* robot) {
  RunRobot = robot;
  if (Flag.Test(APL_TRACEFILE)) OpenTraceFile(0, 0);
  if (Flag.Test(APL_RECORD)) OpenCommandRecordFile();
  // Cleared at once, so the pointer cannot outlive the robot.
  RunRobot = nullptr;
}

// Every slot's robot goes, whichever slot is current. A replay ends with its
// file: a robot made later walks by its own rule.
bool InterfaceRobotClient::CloseAll() {
  CloseCommandFile();
  // CloseCommandFile leaves this flag set, so it has to be cleared separately.
  Flag.Clear(APL_REPLAY);
  CommandRecord.close();
  TraceFile.close();
  DeleteAllRobots();
  return true;
}

std::istream* InterfaceRobotClient::OpenWalkCommandFile(const char* name) { return OpenWalkCommandFile(*this, name); }

// A file that is refused changes nothing: a replay that runs goes on, and
// none starts.
std::istream* InterfaceRobotClient::OpenWalkCommandFile(ManageRobot& registry, const char* name) {
  std::unique_ptr<std::istream> file = ReadCommandFile(name ? name : "");
  if (!file) return nullptr;
  CommandFileName = name;
  // Frees the stream held before; pointers handed out by GetCommandFile or an earlier open are no
  // longer valid.
  CommandFile = std::move(file);
  Flag.Set(APL_REPLAY);
  // Comes last, so the new file and the replay flag are in place when the reset is ordered. An
  // empty current slot is simply skipped.
  if (Walk* robot = registry.RobotAt(registry.CurrentRobot)) robot->OrderReset(GetSettings().SetWalkComFile != 0);
  return CommandFile.get();
}

int InterfaceRobotClient::OpenCommandFile() {
  // Reads the remembered name again. Unlike OpenWalkCommandFile, a refusal here drops the file
  // that was open, and the replay flag is not touched.
  CommandFile = ReadCommandFile(CommandFileName);
  return CommandFile ? 1 : 0;
}

std::unique_ptr<std::istream> InterfaceRobotClient::ReadCommandFile(const std::string& name) {
  platform::ReadError error = platform::ReadError::Missing;
  std::unique_ptr<std::istream> file = platform::OpenTextIn(name, platform::kTextFileLimit, &error);
  if (!file) MessageBox(platform::ReadErrorText(name, error).c_str(), name.c_str(), MB_OK);
  return file;
}

void InterfaceRobotClient::CloseCommandFile() { CommandFile.reset(); }

std::istream* InterfaceRobotClient::SeekStartMark() {
  if (!CommandFile) return nullptr;
  // A Cancel in an earlier file must not hide a missing start mark.
  ResetSkip();
  // Drops the end and failure flags left by earlier reading, which would stop the search. The read
  // position stays, so the search goes on from there.
  CommandFile->clear();
  SearchWord(*CommandFile, CommandFileName.c_str(), GetSettings().RoboWalkFileStart);
  return CommandFile.get();
}

// ---------------------------------------------------------------- child

InterfaceRobotChild::InterfaceRobotChild() : ResetRobot("ResetRobotrbmain\\walkman") {
  SetupWinLog(__ProgramName2(), static_cast<unsigned>(GetSettings().LogFiles), 0);
  SetupHarlic(__ProgramName2(), nullptr);
}

int InterfaceRobotChild::ResetChild(Walk* robot) {
  const SettingsRecord& s = GetSettings();
  ResetRobot.Set(robot, 0);
  ResetRobot.get();
  // With HarlicReset at 0 the last argument is 1 and the error file is left alone; with any other
  // value it is 0, as in the constructor, and SetupHarlic runs again.
  SetupWinLog(__ProgramName2(), static_cast<unsigned>(s.LogFiles), s.HarlicReset == 0 ? 1 : 0);
  if (s.HarlicReset != 0) SetupHarlic(__ProgramName2(), nullptr);
  return 0;
}
