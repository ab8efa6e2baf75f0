// TRoboClient: the MDI client base, its view pointers and record files.
#include "rbmain/view/roboclnt.h"

#include <algorithm>
#include <cerrno>
#include <climits>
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

TRoboClient::TRoboClient(TModule* module) : TMDIClient(module) {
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
void WriteTime(std::ofstream& out) {
  std::unique_ptr<char[]> now(CTIME(0));
  out << (now ? now.get() : "");
}
}  // namespace

bool TRoboClient::OpenRecord(RecordFile& file, std::ofstream& out, const char* head, const char* ext, int flagBit) {
  // The number goes on past the run count, past this client's earlier
  // records and past every such file in the folder (an earlier start of the
  // program numbered its runs from 0 too): a record is always a new file.
  int number = std::max({RecordNumber(), file.number + 1, platform::HighestFileNumber(head, ext) + 1});
  char name[1024] = {};
  out.close();
  out.clear();
  file.name.clear();
  bool opened = false;
  // A name taken meanwhile (by another program, or in another letter case)
  // moves on to the next number; nothing is ever emptied.
  for (int tries = 0; tries < 100 && !opened && number < INT_MAX; ++tries) {
    MakeNumberedFileName(name, head, ext, &number);
    int error = 0;
    opened = platform::OpenNewTextOut(out, name, &error);
    if (!opened && error != EEXIST) break;
    if (!opened) ++number;
  }
  if (!opened) {
    // Recording stops, so the failure is told once.
    Flag.Clear(flagBit);
    Hold();
    MessageBox(name, "Can't Open File", MB_OK | MB_ICONEXCLAMATION);
    UnHold();
    return false;
  }
  file.number = number;
  file.name = name;
  WriteTime(out);
  return true;
}

int TRoboClient::OpenTraceFile(int, int) {
  if (!Flag.Test(APL_TRACEFILE)) return 0;
  const SettingsRecord& s = GetSettings();
  if (!OpenRecord(TraceRecord, TraceFile, s.DefRecordFileHead, s.DefRecordFileExt, APL_TRACEFILE)) return -1;
  TraceFile << "X:FRONT Y:UP Z:RIGHT" << '\n' << "Time Mp.x Mp.y Mp.z Mp.t Mv.x Mv.y Mv.z Mv.t";
  return 0;
}

int TRoboClient::OpenCommandRecordFile() {
  if (!Flag.Test(APL_RECORD)) return 0;
  const SettingsRecord& s = GetSettings();
  if (!OpenRecord(CommandRecordFile, CommandRecord, s.DefRecordCmFileHead, s.DefRecordCmFileExt, APL_RECORD))
    return -1;
  CommandRecord << __ProgramName() << '\n' << "Duror Control Command History" << '\n' << '\n' << s.RoboWalkFileStart;
  return 0;
}

int TRoboClient::Hold() {
  RobotWin* v = MainView();
  return v ? v->Hold() : 0;
}

int TRoboClient::UnHold() {
  RobotWin* v = MainView();
  return v ? v->UnHold() : 0;
}
