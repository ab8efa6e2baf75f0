// TRoboClient: the MDI client base, its view pointers and record files.
#include "rbmain/view/roboclnt.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "diagnostics/harlic.h"
#include "idlg/rwmsg.h"
#include "ogl/ogldll.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/owl/evmacros.h"
#include "rbmain/settings.h"
#include "rbmain/view/perswin.h"
#include "rbmain/view/robotwin.h"
#include "rbmain/walk.h"
#include "rbmain/walkdefs.h"

DEFINE_RESPONSE_TABLE1(TRoboClient, TMDIClient)
  EV_COMMAND(24338, CmCloseChildren),
  EV_WM_CLOSE,
  EV_MESSAGE(RWM_CLOSECHILDREN, EvCloseChildren),
  EV_COMMAND(337, CmNothing),
END_RESPONSE_TABLE;

TRoboClient::TRoboClient(TModule* module)
    : TMDIClient(module),
      TraceRecord{TraceFile, APL_TRACEFILE, "Record File"},
      CommandRecordFile{CommandRecord, APL_RECORD, "ロボット制御ファイル"} {
  PtPersWin.SetName("TRoboClient::PtPersWin");
  PtSubPersWin.SetName("TRoboClient::PtSubPersWin");
  PtHorizWin.SetName("TRoboClient::PtHorizWin");
  PtSideWin.SetName("TRoboClient::PtSideWin");
  PtFrontWin.SetName("TRoboClient::PtFrontWin");
  PtPersChild.SetName("PtPersChildrbmain\\mainwin");
  PtSubPersChild.SetName("PtSubPersChildrbmain\\mainwin");
  PtHorizChild.SetName("PtHorizChildrbmain\\mainwin");
  PtSideChild.SetName("PtSideChildrbmain\\mainwin");
  PtFrontChild.SetName("PtFrontChildrbmain\\mainwin");
}

bool TRoboClient::IdleAction(long idleCount) {
  const bool more = TMDIClient::IdleAction(idleCount);
  if (GLPrepared || !_PtMudGl || !GetSettings().ActOpenGL) return more;
  // Start-up is over only after its first idle work and the repaints that
  // work leaves, delivered between idle moments; a view opened by then has
  // made its own context.
  constexpr long kMomentsBeforeGL = 4;
  if (idleCount < kMomentsBeforeGL) return true;
  GLPrepared = true;
  if (!PtPersWin.Valid()) {
    const SettingsRecord& s = GetSettings();
    const TSize view = ChildClientSize(static_cast<int>(s.PersWinAttr.z), static_cast<int>(s.PersWinAttr.t));
    PersWin::PrepareOpenGL(view.cx, view.cy);
  }
  return more;
}

// Views outlive this part of the client (the window base deletes them):
// they must not reach back into it.
TRoboClient::~TRoboClient() {
  for (TWindow* w : Children())
    if (auto* v = dynamic_cast<RobotWin*>(w)) v->PtParent.Cls();
  CloseCommandFile();
  CommandRecord.close();
  TraceFile.close();
}

LRESULT TRoboClient::EvCloseChildren(WPARAM, LPARAM) {
  CloseChildren();
  return 0;
}

int TRoboClient::CloseViews(bool now) {
  const bool post = !now && GetSettings().PostCloseMsg != 0;
  for (RobotWin* v : {PtHorizWin.View(), PtSideWin.View(), PtFrontWin.View(), PtSubPersWin.View()}) {
    if (!v) continue;
    if (post)
      v->PostMessage(WM_CLOSE, 0, 0);
    else
      v->SendMessage(WM_CLOSE, 0, 0);
  }
  return 0;
}

void TRoboClient::ForgetView(RobotWin* view) {
  if (!view) return;
  if (PtPersWin.View() == view) PtPersWin.Cls();
  if (PtSubPersWin.View() == view) PtSubPersWin.Cls();
  if (PtHorizWin.View() == view) PtHorizWin.Cls();
  if (PtSideWin.View() == view) PtSideWin.Cls();
  if (PtFrontWin.View() == view) PtFrontWin.Cls();
}

bool TRoboClient::CrearPersWin() {
  PtPersWin.Cls();
  return true;
}

HWND TRoboClient::GetClientHandle() { return HWindow; }

int TRoboClient::MessageBox(const char* text, const char* caption, UINT type) {
  return TWindow::MessageBox(text, caption, type);
}

LRESULT TRoboClient::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return TWindow::SendMessage(msg, wParam, lParam);
}

BOOL TRoboClient::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return TWindow::PostMessage(msg, wParam, lParam) ? TRUE : FALSE;
}

int TRoboClient::RecordNumber() {
  if (!MainView()) return 0;
  Walk* robot = RunRobot ? RunRobot : RobotAt(CurrentRobot);
  return robot ? robot->WalkCount : 0;
}

namespace {
void WriteTime(std::ostream& out) {
  std::unique_ptr<char[]> now(CTIME(0));
  out << (now ? now.get() : "");
}
}  // namespace

std::string TRoboClient::WriteFailureReason(int error) const { return platform::WriteErrorReason(error); }

TRoboClient::RecordKind TRoboClient::RecordKindOf(const RecordFile& file) const {
  const SettingsRecord& s = GetSettings();
  if (&file == &TraceRecord) return {s.DefRecordFileHead, s.DefRecordFileExt};
  return {s.DefRecordCmFileHead, s.DefRecordCmFileExt};
}

bool TRoboClient::OpenRecord(RecordFile& file) {
  // What the record before this one left unwritten stops the recording.
  if (!EndRecord(file)) return false;
  const RecordKind own = RecordKindOf(file);
  RecordFile& partner = &file == &TraceRecord ? CommandRecordFile : TraceRecord;
  const RecordKind other = RecordKindOf(partner);
  // The records of a run carry one number: the partner's, while it records
  // and this kind has no file of that number; otherwise one past the run
  // count and past every record of either kind in the folder (an earlier
  // start of the program numbered its runs from 0 too), so a record is
  // always a new file and never pairs with another run's.
  const long long past = std::max({static_cast<long long>(RecordNumber()),
                                   platform::HighestFileNumber(own.head, own.ext) + 1LL,
                                   platform::HighestFileNumber(other.head, other.ext) + 1LL});
  bool partnerTried = !partner.out.is_open() || partner.number < 0;
  long long number = partnerTried ? past : partner.number;
  char name[1024] = {};
  file.name.clear();
  bool opened = false;
  int error = 0;
  // A name taken meanwhile (by another program, or in another letter case)
  // moves on to the next number; nothing is ever emptied.
  for (int tries = 0; tries < 100 && !opened && number <= INT_MAX; ++tries) {
    int n = static_cast<int>(number);
    error = 0;
    if (!MakeNumberedFileName(name, own.head, own.ext, &n, sizeof name)) {
      error = ENAMETOOLONG;
      break;
    }
    opened = file.out.OpenNew(name, &error);
    if (opened || error != EEXIST) continue;
    number = partnerTried ? number + 1 : std::max(past, number + 1);
    partnerTried = true;
  }
  if (!opened) {
    std::string text;
    if (number > INT_MAX) {
      int last = INT_MAX;
      MakeNumberedFileName(name, own.head, own.ext, &last, sizeof name);
      text = std::string(name) + MenuText("\n記録ファイルの番号がこれより先にありません. "
                                          "番号の大きい記録ファイルを移すと記録できます.",
                                          "\nNo record file can be numbered after this one. "
                                          "Move the records with the highest numbers away to record again.");
    } else {
      text = std::string(*name ? name : own.head) +
             MenuText("\n記録ファイルを作れません: ", "\nThe record file cannot be made: ") +
             WriteFailureReason(error) + ".";
    }
    // Recording stops, so the failure is told once.
    Flag.Clear(file.flagBit);
    Hold();
    MessageBox(text.c_str(), "Can't Open File", MB_OK | MB_ICONEXCLAMATION);
    UnHold();
    return false;
  }
  file.number = number;
  file.name = name;
  WriteTime(file.out);
  return true;
}

bool TRoboClient::RecordSound(RecordFile& file) {
  if (!file.out.is_open() || file.out.Flush()) return true;
  RecordFailed(file);
  return false;
}

bool TRoboClient::EndRecord(RecordFile& file) {
  if (!file.out.is_open() || file.out.close()) return true;
  RecordFailed(file);
  return false;
}

bool TRoboClient::RecordStarted(RecordFile& file) {
  if (file.out.Flush()) return true;
  RecordFailed(file, true);
  return false;
}

void TRoboClient::RecordFailed(RecordFile& file, bool discard) {
  const int error = file.out.Error() ? file.out.Error() : EIO;
  if (discard)
    file.out.Remove();
  else
    file.out.close();
  Flag.Clear(file.flagBit);
  const std::string text = file.name + MenuText("\n記録を書き込めません: ", "\nThe record cannot be written: ") +
                           WriteFailureReason(error) +
                           MenuText(".\n記録を止めました.", ".\nRecording has stopped.");
  Hold();
  MessageBox(text.c_str(), file.caption, MB_OK | MB_ICONEXCLAMATION);
  UnHold();
}

void TRoboClient::CheckRecords() {
  for (RecordFile* file : {&TraceRecord, &CommandRecordFile})
    if (file->out.is_open() && file->out.Error()) RecordFailed(*file);
}

void TRoboClient::OpenRunRecords(Walk* robot) {
  // The ended runs' records close first: the new ones then share a number
  // of their own.
  for (RecordFile* file : {&TraceRecord, &CommandRecordFile})
    if (Flag.Test(file->flagBit)) EndRecord(*file);
  InterfaceRobotClient::OpenRunRecords(robot);
}

int TRoboClient::OpenTraceFile(int, int) {
  if (!Flag.Test(APL_TRACEFILE)) return 0;
  if (!OpenRecord(TraceRecord)) return -1;
  TraceFile << "X:FRONT Y:UP Z:RIGHT" << '\n' << "Time Mp.x Mp.y Mp.z Mp.t Mv.x Mv.y Mv.z Mv.t";
  // A disk already full is said now, not after a recording that left nothing.
  return RecordStarted(TraceRecord) ? 0 : -1;
}

int TRoboClient::OpenCommandRecordFile() {
  if (!Flag.Test(APL_RECORD)) return 0;
  if (!OpenRecord(CommandRecordFile)) return -1;
  CommandRecord << __ProgramName() << '\n' << "Duror Control Command History" << '\n' << '\n'
                << GetSettings().RoboWalkFileStart;
  return RecordStarted(CommandRecordFile) ? 0 : -1;
}

int TRoboClient::Hold() {
  RobotWin* v = MainView();
  return v ? v->Hold() : 0;
}

int TRoboClient::UnHold() {
  RobotWin* v = MainView();
  return v ? v->UnHold() : 0;
}
