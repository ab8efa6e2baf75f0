// The File menu's commands: robot, walk parameter and walk command files,
// their editors' apply commands and the mass-point record.
#include <cstring>
#include <string>

#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "dorvin/editfile.h"
#include "idlg/rwmsg.h"
#include "platform/base/files.h"
#include "rbmain/app/menus.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/walkdefs.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/robotwin.h"

namespace {

const char* const AllFilesFilter = "すべてのﾌｧｲﾙ (*.*)|*.*|";

// Lets the class library finish what is queued before a robot is rebuilt.
void FinishMessages() {
  if (TApplication* app = GetApplicationObject()) app->PumpWaitingMessages();
}

void CopyName(char* to, const char* from, int size) {
  // Does nothing without a target buffer, treats a null source as an empty text, and cuts a name
  // that is too long while still ending it with a zero.
  if (to && size > 0) snprintf(to, static_cast<size_t>(size), "%s", from ? from : "");
}

// A file that was not saved or loaded, said over the main view when it is open.
void FileFailed(robotMDIClient& client, const char* text) {
  if (RobotPersWin* view = client.PersView())
    view->MessageBox(text, client.GetCaption(), MB_OK);
  else
    client.MessageBox(text, client.GetCaption(), MB_OK);
}

}  // namespace

// Tells the user the reason itself when the file fails the check, so callers just stop on false
// without a message of their own.
bool robotMDIClient::FileReadable(const std::string& path) {
  const platform::ReadError why = platform::CheckTextFile(path);
  if (why == platform::ReadError::None) return true;
  FileFailed(*this, platform::ReadErrorText(path, why).c_str());
  return false;
}

// Sets the dialog data for one kind of file; a kind that is neither walk nor walk command gets the
// robot defaults. It overwrites FileName with the default pattern, so a caller with a name of its
// own must copy it in afterwards, as SaveWalkParameter does.
void robotMDIClient::PrepareFileData(TOpenSaveDialog::TData& data, FileKind kind) {
  const SettingsRecord& s = GetSettings();
  // One set of flags serves opening and saving: the must-exist flag matters to an open dialog, the
  // overwrite prompt to a save dialog.
  data.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  data.SetFilter(AllFilesFilter);
  const char* pattern = s.DefRobotFileName;
  const char* ext = s.DefRobotFileExt;
  if (kind == WalkFileKind) {
    pattern = s.DefWalkFileName;
    ext = s.DefWalkFileExt;
  } else if (kind == WalkCommandFileKind) {
    pattern = s.DefRecordCmFileName;
    ext = s.DefRecordCmFileExt;
  }
  CopyName(data.FileName, pattern, data.MaxPath);
  data.SetDefExt(ext);
}

// Returns a pointer into the application's one shared name buffer, or null without an application.
// The next file command overwrites that buffer, so callers that go on working with the name copy
// it into a string first.
char* robotMDIClient::FileName() {
  robotApp* app = GetRobotApp();
  return app ? app->FileData.FileName : nullptr;
}

// Puts the chosen path into the shared FileData and returns true. On Cancel the buffer is left
// with the default pattern, not the earlier name, so it may be used only after true.
bool robotMDIClient::AskFile(FileKind kind) {
  robotApp* app = GetRobotApp();
  if (!app) return false;
  PrepareFileData(app->FileData, kind);
  const SettingsRecord& s = GetSettings();
  char pattern[SETTINGS_TEXT_SIZE];
  CopyName(pattern,
           kind == RobotFileKind ? s.DefRobotFileName
                                 : kind == WalkFileKind ? s.DefWalkFileName : s.DefRecordCmFileName,
           sizeof pattern);
  // The dialog works on a local copy, and the shared name changes to the user's choice only once
  // the choice is confirmed.
  char path[1024];
  CopyName(path, app->FileData.FileName, sizeof path);
  if (!GetFile(HWindow, pattern, path, 0)) return false;
  CopyName(app->FileData.FileName, path, app->FileData.MaxPath);
  return true;
}

// Walk parameter files of the current robot.

void robotMDIClient::SaveWalkParameter() {
  robotApp* app = GetRobotApp();
  BipedRobot* robot = FocusRobot();
  if (!app || !robot) return;
  // Hold comes after the early return, so each Hold in this function meets its UnHold.
  Hold();
  const SettingsRecord& s = GetSettings();
  PrepareFileData(app->FileData, WalkFileKind);
  char name[1024];
  // The suggested name carries the walk count padded to four digits: count 7 gives the head, then
  // 0007, then the extension. A count above 9999 simply takes more digits.
  snprintf(name, sizeof name, "%s%04d.%s", s.DefWalkFileHead, robot->WalkCount, s.DefWalkFileExt);
  CopyName(app->FileData.FileName, name, app->FileData.MaxPath);
  if (TFileSaveDialog(this, app->FileData).Execute() == IDOK) WriteWalkParameter(app->FileData.FileName);
  UnHold();
}

// Writes the focused robot's walk data and returns true only when the commit succeeded. A failure
// has been reported by the time it returns false, which lets CmEditWalkParam skip the editor
// without another message.
bool robotMDIClient::WriteWalkParameter(const char* fileName) {
  BipedRobot* robot = FocusRobot();
  platform::SafeOut out;
  // A missing robot or an empty name never reaches Open, so there is no error text to fetch and
  // the fixed message is used below.
  const bool named = robot && fileName && *fileName;
  if (named && out.Open(fileName)) {
    robot->SaveWalkData(out);
    if (out.Commit()) return true;
  }
  Hold();
  FileFailed(*this, named ? out.ErrorText().c_str() : "Can't Open File");
  UnHold();
  return false;
}

// Reads the file named in the shared FileData into the focused robot. The name must be there
// beforehand, put in by AskFile or SaveEditor.
bool robotMDIClient::LoadWalkParameter() {
  const char* name = FileName();
  BipedRobot* robot = FocusRobot();
  Hold();
  platform::ReadError error = platform::ReadError::Missing;
  std::unique_ptr<std::istream> in =
      name && *name ? platform::OpenTextIn(name, platform::kParameterFileLimit, &error) : nullptr;
  // Both the stream and the robot are needed. If the file did not open, its own reason is shown;
  // if the name or the robot is missing, the general message is.
  bool ok = in && robot;
  if (ok)
    robot->LoadWalkData(*in, name);
  else if (!in && name && *name)
    FileFailed(*this, platform::ReadErrorText(name, error, platform::kParameterFileLimit).c_str());
  else
    FileFailed(*this, "Can't Open File");
  UnHold();
  return ok;
}

// File menu.

void robotMDIClient::CmRecordData() {
  Hold();
  // The bit is flipped first, so the test below sees the new state: on means a record starts, off
  // means it ends.
  Flag.Toggle(APL_TRACEFILE);
  if (Flag.Test(APL_TRACEFILE)) {
    // The name shown is the file that opened; a failure was reported.
    if (OpenTraceFile() == 0) MessageBox(TraceFileName().c_str(), "Record File", MB_OK);
  } else if (EndRecord(TraceRecord)) {
    // Only a record written whole is said to be ended.
    MessageBox("End Record ", "Record File", MB_OK);
  }
  UnHold();
}

void robotMDIClient::CmLoadRobot() {
  if (AskFile(RobotFileKind)) {
    // Copied because the calls below may put another name into the shared buffer.
    std::string path = FileName();
    // With the main view open the robot goes into the lowest free slot and the others stay.
    // Without it GetRobot loads the robot, and the control box is asked for afterwards.
    if (MainViewOpen()) {
      int empty = -1;
      // The condition on empty ends the loop at the first free slot; it stays -1 when all are
      // taken.
      for (int slot = 0; slot < MaxRobots && empty < 0; ++slot)
        if (!PtRobots[slot].Valid()) empty = slot;
      if (empty >= 0)
        SelectRobot(empty, path.c_str());
      else
        MessageBox(MenuLanguageText("20 台分のロボットの枠はすべて使われています", "All 20 robot slots are in use"),
                   __ProgramName(), MB_OK);
    } else if (GetRobot(path.c_str())) {
      if (RobotPersWin* view = PersView()) {
        // Sent, not posted: the message is handled before the next line looks for the control box.
        // In slot 0 that box is then also entered as the slot's control dialog.
        view->SendMessage(RWM_CTRLBOX);
        if (CurrentRobot == 0 && view->CtlDlg.Valid()) GetCtlDlg(0, true)->Set(view->CtlDlg.GetRaw(), 0);
      }
    }
  }
  AfterMenu();
}

void robotMDIClient::CmSaveRobot() { CmMainView([](RobotPersWin& v) { v.CmSaveRobot(); }); }

void robotMDIClient::CmEditRobot() {
  BipedRobot* robot = FocusRobot();
  if (MainViewOpen() && robot) {
    // The command is a switch: an open editor is asked to close, otherwise one is opened on a
    // fresh copy of the robot.
    if (dbgEditFile* editor = PtEditRobotWin.GetRaw()) {
      editor->SendMessage(WM_CLOSE);
    } else {
      // A robot that could not be saved (the save said so) has no file to edit.
      const char* tmp = GetSettings().RoboEditTMPFileName;
      // The order matters. The robot is written to the temporary file, that name goes into the
      // shared FileData, and EditRobotFile then opens whatever name it finds there.
      if (robot->FileSave(tmp)) {
        if (robotApp* app = GetRobotApp()) CopyName(app->FileData.FileName, tmp, app->FileData.MaxPath);
        EditRobotFile();
      }
    }
  }
  AfterMenu();
}

void robotMDIClient::CeEditRobot(TCommandEnabler& ce) {
  CeDefault(ce);
  SetCheckIf(ce, PtEditRobotWin.Valid());
}

void robotMDIClient::CmOpenRobotFile() {
  if (AskFile(RobotFileKind)) EditRobotFile();
  AfterMenu();
}

void robotMDIClient::CeOpenRobotFile(TCommandEnabler& ce) {
  CeDefault(ce);
  // There is one place for a robot editor, so a second file cannot be opened while it is taken.
  if (PtEditRobotWin.Valid()) ce.Enable(false);
}

// Saves the editor's text, under a new name or the present one as the setting says, and reports
// the outcome through saved. On success the name goes into the shared FileData, where the apply
// commands look for the file to load.
void robotMDIClient::SaveEditor(PPTRW<dbgEditFile>& holder, FileKind kind, bool& saved) {
  saved = false;
  dbgEditFile* editor = holder.GetRaw();
  if (!editor) return;
  PrepareFileData(editor->FileData, kind);
  saved = GetSettings().SaveResetNewFile ? editor->SaveAs() : editor->Save();
  if (saved)
    if (robotApp* app = GetRobotApp())
      CopyName(app->FileData.FileName, editor->GetFileName(), app->FileData.MaxPath);
}

// Saves the edited robot text and rebuilds the robot from it, either in a new main view or in
// place. CLOPT_BUSY covers the whole operation; there is no early return, so it is cleared on each
// way out.
void robotMDIClient::CmSaveResetRobot() {
  Option.Set(CLOPT_BUSY);
  bool saved = false;
  SaveEditor(PtEditRobotWin, RobotFileKind, saved);
  if (saved) {
    std::string name = FileName() ? FileName() : "";
    // Stays true for the rebuild in place; only a cancelled close of the children makes it false,
    // which also keeps the other robots from being reset.
    bool rebuilt = true;
    if (GetSettings().LoadRoboNewWin) {
      // The children close as Close All closes them, each changed text asked
      // about once; a text the user keeps (Cancel) stops the rebuild, with
      // the main view and its robot left as they are.
      rebuilt = TRoboClient::CloseChildren();
      if (rebuilt) {
        // The old view is closed and its messages are worked off before GetRobot runs, so that the
        // new robot does not meet a view still closing.
        if (RobotPersWin* view = PersView(); view && view->IsWindow()) view->SendMessage(WM_CLOSE);
        FinishMessages();
        GetRobot(name.c_str());
        // CmEditRobot is a switch, so this brings the editor back only because the old one was
        // closed above. The text it shows comes from the temporary file.
        CmEditRobot();
        if (RobotPersWin* view = PersView()) {
          view->SendMessage(RWM_CTRLBOX);
          if (CurrentRobot == 0 && view->CtlDlg.Valid()) GetCtlDlg(0, true)->Set(view->CtlDlg.GetRaw(), 0);
          view->SetFocus();
        }
      }
    } else if (BipedRobot* robot = FocusRobot()) {
      // The robot object stays and is read anew from the saved file. Initialize, Reset and Setup
      // run in this order under Hold, which keeps the views from working on it in between.
      Hold();
      FinishMessages();
      LegsRebuilt(CurrentRobot);
      robot->Initialize(name.c_str());
      robot->Reset();
      robot->Setup();
      UnHold();
    }
    // With several robots in operation, the others get a reset order so that they start again
    // along with the rebuilt one. The current slot is left out because it has just been reset.
    if (rebuilt && MutiOperate)
      for (int slot = 0; slot < MaxRobots; ++slot)
        if (slot != CurrentRobot)
          if (Walk* walk = RobotAt(slot)) walk->ForceOrder(ORD_RESET);
  }
  Option.Clear(CLOPT_BUSY);
  AfterMenu();
}

void robotMDIClient::CeSaveResetRobot(TCommandEnabler& ce) { ce.Enable(PtEditRobotWin.Valid() != 0); }

void robotMDIClient::CmLoadWalkParam() {
  Hold();
  // The tests run from left to right, so the file dialog appears only when there is a view and a
  // robot to load into. LoadWalkParameter reports its own failure and takes a second Hold inside
  // this one.
  if (MainViewOpen() && FocusRobot() && AskFile(WalkFileKind)) LoadWalkParameter();
  UnHold();
}

void robotMDIClient::CmSaveWalkParam() {
  if (MainViewOpen() && FocusRobot()) SaveWalkParameter();
  AfterMenu();
}

void robotMDIClient::CmEditWalkParam() {
  if (MainViewOpen() && FocusRobot()) {
    // Works like CmEditRobot: an open editor closes, otherwise the walk data goes through a
    // temporary file whose name must be in the shared FileData before EditWalkFile.
    if (dbgEditFile* editor = PtEditWalkWin.GetRaw()) {
      editor->SendMessage(WM_CLOSE);
    } else {
      const char* tmp = GetSettings().DefWalkFileNameTmp;
      if (WriteWalkParameter(tmp)) {
        if (robotApp* app = GetRobotApp()) CopyName(app->FileData.FileName, tmp, app->FileData.MaxPath);
        EditWalkFile();
      }
    }
  }
  AfterMenu();
}

void robotMDIClient::CeEditWalkParam(TCommandEnabler& ce) {
  CeDefault(ce);
  SetCheckIf(ce, PtEditWalkWin.Valid());
}

void robotMDIClient::CmSaveSetWalkParam() {
  Option.Set(CLOPT_BUSY);
  bool saved = false;
  // SaveEditor leaves the saved name in the shared FileData, and LoadWalkParameter below reads the
  // file from there. If the save fails or is cancelled, the robot keeps its parameters.
  SaveEditor(PtEditWalkWin, WalkFileKind, saved);
  if (saved) {
    FinishMessages();
    LoadWalkParameter();
    if (RobotPersWin* view = PersView()) view->SetFocus();
  }
  Option.Clear(CLOPT_BUSY);
  AfterMenu();
}

void robotMDIClient::CeSaveSetWalkParam(TCommandEnabler& ce) {
  CeDefault(ce);
  if (!PtEditWalkWin.Valid()) ce.Enable(false);
}

void robotMDIClient::CmSaveResetAll() {
  // The robot comes first so that the walk parameters are loaded into the rebuilt one. The walk
  // editor is tested only afterwards, since the rebuild can close it with the other children.
  if (PtEditRobotWin.Valid()) CmSaveResetRobot();
  if (PtEditWalkWin.Valid()) CmSaveSetWalkParam();
  AfterMenu();
}

void robotMDIClient::CeSaveResetAll(TCommandEnabler& ce) {
  ce.Enable(PtEditRobotWin.Valid() || PtEditWalkWin.Valid() || PtEditWalkCmWin.Valid());
}

// Walk command files.

void robotMDIClient::CmRecordWalkCommand() {
  Hold();
  // As with the trace record, the flag is flipped before the questions are asked, so each Cancel
  // has to put it back: cleared when a start is refused, set when an end is refused.
  Flag.Toggle(APL_RECORD);
  if (Flag.Test(APL_RECORD)) {
    if (MainViewOpen()) {
      if (MessageBox("歩行をリセットします", __ProgramName(), MB_OKCANCEL) == IDOK) {
        // The reset opens the new run's record; a second open would leave a
        // stray file.
        if (BipedRobot* robot = FocusRobot())
          robot->OrderReset(true);
        else
          OpenCommandRecordFile();
      } else {
        Flag.Clear(APL_RECORD);
      }
    } else {
      OpenCommandRecordFile();
    }
  } else if (!RecordSound(CommandRecordFile)) {
    // A record that is not whole was said, and its recording has stopped.
  } else if (MessageBox("記録終了", "ロボット制御ファイル", MB_OKCANCEL) == IDOK) {
    // The record is closed only after OK; until then it stays open, so a Cancel lets the recording
    // go on.
    EndRecord(CommandRecordFile);
  } else {
    Flag.Set(APL_RECORD);
  }
  UnHold();
}

void robotMDIClient::CeRecordWalkCommand(TCommandEnabler& ce) {
  ce.Enable(GetSettings().UseWalkComFile != 0);
  SetCheckIf(ce, Flag.Test(0x100));
}

void robotMDIClient::CmLoadWalkCommand() {
  Hold();
  // While bit 0x4 is set and a robot is in focus, the same menu item ends the reading of commands
  // instead of asking for a file.
  if (Flag.Test(0x4) && FocusRobot()) {
    if (RobotPersWin* view = PersView()) view->MessageBox("制御コマンドの読み取りを終了します", __ProgramName(), MB_OK);
    FocusRobot()->AskContinueAtFileEnd();
  } else if (AskFile(WalkCommandFileKind)) {
    std::string path = FileName();
    if (FileReadable(path)) {
      // The held view's timer is already off; killing it here only stops
      // its play, which the release of the hold gives back.
      if (RobotPersWin* view = PersView()) view->KillTimer();
      // The replay runs in the main view: the walk cannot start it without
      // one, so the view opens first, as its menu item opens it.
      if (!MainViewOpen()) CmOpenPersWin();
      // Tested again because the attempt to open the view may have failed; the user is then told
      // to open it and load the file once more.
      if (MainViewOpen())
        OpenWalkCommandFile(*this, path.c_str());
      else
        MessageBox("歩行制御コマンドファイルはメインビューで再生します。\n"
                   "メインビュー (パースウィンドウ) を開いてから、もう一度読み込んでください。",
                   __ProgramName(), MB_OK | MB_ICONINFORMATION);
    }
  }
  UnHold();
}

void robotMDIClient::CeLoadWalkCommand(TCommandEnabler& ce) { ce.Enable(GetSettings().UseWalkComFile != 0); }

void robotMDIClient::CmEditWalkCommand() {
  if (AskFile(WalkCommandFileKind)) EditWalkCmFile();
  AfterMenu();
}

void robotMDIClient::CeEditWalkCommand(TCommandEnabler& ce) {
  CeDefault(ce);
  ce.Enable(GetSettings().UseWalkComFile != 0);
  // Must follow the line above, which would otherwise enable the item again while the editor is
  // open.
  if (PtEditWalkCmWin.Valid()) ce.Enable(false);
}

void robotMDIClient::CmSaveResetWalkCommand() {
  bool saved = false;
  SaveEditor(PtEditWalkCmWin, WalkCommandFileKind, saved);
  if (saved) {
    // The name is taken from the editor after the save, because SaveAs may have given the file a
    // new one. An empty name or an unreadable file leaves the timer and the present run alone.
    dbgEditFile* editor = PtEditWalkCmWin.GetRaw();
    const char* name = editor ? editor->GetFileName() : nullptr;
    if (std::string path = name ? name : ""; !path.empty() && FileReadable(path)) {
      RobotPersWin* view = PersView();
      if (view) view->KillTimer();
      OpenWalkCommandFile(*this, path.c_str());
      if (view) view->PostMessage(WM_PAINT);
    }
  }
  AfterMenu();
}

void robotMDIClient::CeSaveResetWalkCommand(TCommandEnabler& ce) {
  CeDefault(ce);
  if (!PtEditWalkCmWin.Valid()) ce.Enable(false);
}

void robotMDIClient::CmRecordOption(int bit) {
  // Sets the bit without flipping it, so choosing the item twice has the same effect as once.
  Flag.Set(bit);
  AfterMenu();
}

void robotMDIClient::CeRecordOption(TCommandEnabler& ce, int bit) {
  ce.Enable(GetSettings().UseWalkComFile != 0);
  SetCheckIf(ce, Flag.Test(bit));
}
