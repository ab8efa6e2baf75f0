// Robots on demand: building the robot of the current slot, the one main
// view that shows them all, the start-up files of a slot, the control boxes
// beside the main view, and removing a robot again.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "dorvin/ctrlbox.h"
#include "dorvin/dorvin.h"
#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "platform/owl/scene.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/birdman.h"
#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/view/persview.h"
#include "win3d/display.h"

namespace {

#define MDI_CHECK(expr) HARLIC_CHECK(expr, ROBOTMDI_SRC)

constexpr int KindBits = 0x2000000 | 0x4000000 | 0x8000000;

int KindOf(FLAG& aplFlag) {
  if (aplFlag.Test(0x800)) return 0x4000000;
  if (aplFlag.Test(0x1000)) return 0x8000000;
  return 0x2000000;
}

TColor ColorOf(const vctr3& v) {
  auto c = [](double x) { return static_cast<uint8_t>(static_cast<int>(x) & 0xFF); };
  return TColor(c(v.x), c(v.y), c(v.z));
}

bool SameKind(const char* entry, const char* kind) { return strcasecmp(entry, kind) == 0; }

// Why a robot or walk file would not be read (None when it would); the file
// is looked at, not read.
platform::ReadError Unreadable(const char* path) {
  return platform::CheckTextFile(path, platform::kParameterFileLimit);
}

// "Can't Open File" with the path and the reason.
void CannotOpenBox(HWND owner, const char* path, platform::ReadError why) {
  const std::string text = platform::ReadErrorText(path, why, platform::kParameterFileLimit);
  ::MessageBox(owner, text.c_str(), "Can't Open File", MB_OK);
}

// Abort in the existing-robot box cancels the command that asked for the
// robot; its caller learns so here, the slot being as full as before.
bool createAborted = false;

}  // namespace

bool robotMDIClient::CreateRobot() {
  createAborted = false;
  const int slot = CurrentRobot;
  if (!ValidSlot(slot)) return false;
  if (PtRobots[slot].Valid()) {
    std::string text = std::string("ロボットのインスタンスが既に存在します") + "Duror No." + std::to_string(slot) +
                       "\n終了する        [中止/ABORT]" +
                       "\n廃棄し生成する  [再試行/RETRY] 通常はこれを選択して下さい" +
                       "\nそのまま利用する[無視/IGNORE]";
    Hold();
    int answer = MessageBox(text.c_str(), __ProgramName(), MB_ABORTRETRYIGNORE);
    UnHold();
    // Abort leaves everything as it was: robot, views and client.
    if (answer == IDABORT) {
      createAborted = true;
      return false;
    }
    if (answer == IDRETRY) DeleteRobot(slot, "robotMDIClient::CreateRobot()");
  }
  for (int series = 0; series < 2 && !PtRobots[slot].Valid(); ++series)
    for (int tries = 0; tries < 101 && !PtRobots[slot].Valid(); ++tries)
      PtRobots[slot].Set(new (std::nothrow) Bird_Man_Robot(static_cast<ManageRobot*>(this)), 0);

  BipedRobot* robot = RobotOfSlot(slot);
  if (!robot) return false;
  FLAG& body = robot->GetBodyFlag();
  body.Clear(KindBits);
  body.Set(KindOf(Flag));
  // A kept robot gets new leg chains: what shows the old ones closes.
  LegsRebuilt(slot);
  robot->Initialize(RobotFileName.c_str());
  robot->Reset();
  robot->Setup();
  robot->StartCommandFile();
  if (RobotPersWin* view = PersView()) {
    view->LendSurface(*robot);
    if (view->Dsp.Valid() && view->Dsp.GetRaw()->GetFlag()->Test(1))
      robot->SetLinkColor(ColorOf(GetSettings().PenRobotBlkScr));
    if (Option.Test(CLOPT_OGL)) robot->SetLinkColor(ColorOf(GetSettings().PenRobotOgl));
  }
  return true;
}

bool robotMDIClient::GetRobot(const char* fileName) {
  // A file that would not be read makes no robot at all: the user asked for
  // that file, not for a robot of built-in data.
  if (fileName && *fileName) {
    if (platform::ReadError why = Unreadable(fileName); why != platform::ReadError::None) {
      Hold();
      CannotOpenBox(HWindow, fileName, why);
      UnHold();
      return false;
    }
  }
  RobotFileName = fileName ? fileName : "";
  CreateRobot();
  if (createAborted) return false;
  BipedRobot* robot = FocusRobot();
  if (!MDI_CHECK(robot)) return false;
  if (!PersView()) {
    SettingsRecord& s = GetSettings();
    auto* view = new RobotPersWin(*this, reinterpret_cast<const unsigned&>(s.HTimerPers), "");
    PtPersWin.Set(view, 0);
    if (!MDI_CHECK(PtPersWin.Valid())) return false;
    RobotCount = 0;
    std::vector<TColor> own;
    if (Option.Test(CLOPT_OGL)) {
      view->UseOgl(true);
      own = robot->GetLinkColors();
      robot->SetLinkColor(ColorOf(s.PenRobotOgl));
    }
    view->SetIcon(GetModule(), IDI_ROBOT);
    view->SetIconSm(GetModule(), IDI_ROBOT_SMALL);
    view->Create();
    if (!view->IsWindow()) return false;
    if (view->GlFailure != GLFailure::None) {
      // Drawn as without OpenGL, the robot keeps its own colours.
      robot->SetLinkColors(own);
      OpenGLUnavailable(view->GlFailure);
    }
    if (Option.Test(CLOPT_WING)) view->ViewState.Set(4);
  }
  RobotPersWin* view = PersView();
  if (!view || !view->IsWindow()) return false;
  robot->PtRoboChild.Set(static_cast<InterfaceRobotChild*>(view), 0);
  view->LendSurface(*robot);
  return true;
}

int robotMDIClient::SelectRobot(int slot, const char* fileName) {
  if (!ValidSlot(slot)) return CurrentRobot;
  Hold();
  if (PtRobots[slot].Valid()) {
    CurrentRobot = slot;
    UnHold();
    return slot;
  }
  ++RobotCount;
  char buffer[1024] = {};
  if (fileName && *fileName) {
    strncpy(buffer, fileName, sizeof buffer - 1);
  } else {
    RobotPersWin* view = PersView();
    GetSlotRobotFile(slot, buffer, view ? view->HWindow : HWindow);
  }
  const int previous = CurrentRobot;
  CurrentRobot = slot;
  if (GetRobot(buffer)) {
    BipedRobot* robot = FocusRobot();
    LoadSlotWalkFile(slot);
    PPTRW<TDialog>& holder = CtlDlg[slot];
    CtrlBox* box = OpenCtrlBox(PersView(), slot == 0 ? 101 : 102, this, &robot->Direction, &holder);
    if (box) {
      holder.Set(box, 0);
      // It drives this robot: it goes with the robot.
      box->CloseWith(RobotLife(slot));
      // Shown once it stands beside the others, not first over the main box.
      box->Attr.Style &= ~WS_VISIBLE;
      box->Create();
      box->Attr.Style |= WS_VISIBLE;
      ArrangeControlBoxes();
      if (box->IsWindow()) box->ShowWindow(SW_SHOWNORMAL);
      std::string number = std::to_string(slot + 1);
      const char* texts[2] = {"Sub Control", number.c_str()};
      box->SendMessage(RWM_SETUPTEXT, 3, reinterpret_cast<LPARAM>(texts));
    }
  } else {
    CurrentRobot = previous;
  }
  UnHold();
  return slot;
}

bool robotMDIClient::GetSlotRobotFile(int slot, char* buffer, HWND owner) {
  if (!ValidSlot(slot) || !buffer) return false;
  const char* entry = GetFileNameList().RobotFile(slot + 1);
  if (SameKind(entry, "DEFAULT")) return false;
  if (SameKind(entry, "FILE")) {
    robotApp* app = GetRobotApp();
    TOpenSaveDialog::TData local;
    TOpenSaveDialog::TData& data = app ? app->FileData : local;
    PrepareFileData(data, RobotFileKind);
    char path[1024] = {};
    strncpy(path, GetSettings().DefRobotFileName, sizeof path - 1);
    if (!GetFile(owner, GetSettings().DefRobotFileName, path, 0)) return false;
    strncpy(buffer, path, FILE_NAME_LIST_TEXT_SIZE - 1);
    buffer[FILE_NAME_LIST_TEXT_SIZE - 1] = '\0';
    return true;
  }
  if (platform::ReadError why = Unreadable(entry); why != platform::ReadError::None) {
    CannotOpenBox(owner, entry, why);
    return false;
  }
  strncpy(buffer, entry, FILE_NAME_LIST_TEXT_SIZE - 1);
  buffer[FILE_NAME_LIST_TEXT_SIZE - 1] = '\0';
  return true;
}

int robotMDIClient::CheckSlotWalkFile(int slot, HWND owner) {
  if (!ValidSlot(slot)) return 0;
  const char* entry = GetFileNameList().WalkFile(slot + 1);
  if (SameKind(entry, "DEFAULT")) return 0;
  if (SameKind(entry, "FILE")) return 2;
  platform::ReadError why = Unreadable(entry);
  if (why == platform::ReadError::None) return 1;
  CannotOpenBox(owner, entry, why);
  return 0;
}

void robotMDIClient::LoadSlotWalkFile(int slot) {
  BipedRobot* robot = FocusRobot();
  if (!robot) return;
  switch (CheckSlotWalkFile(slot, HWindow)) {
    case 1: {
      const char* path = GetFileNameList().WalkFile(slot + 1);
      if (std::unique_ptr<std::istream> in = platform::OpenTextIn(path, platform::kParameterFileLimit))
        robot->LoadWalkData(*in, path);
      break;
    }
    case 2:
      CmLoadWalkParam();
      break;
    default:
      break;
  }
}

void robotMDIClient::ArrangeControlBoxes() {
  RobotPersWin* view = PersView();
  if (RobotCount == 0 || !view || !view->CtlDlg.Valid()) return;
  TDialog* mainBox = view->CtlDlg.GetRaw();
  if (!mainBox->IsWindow()) return;
  Hold();
  std::vector<TDialog*> boxes{mainBox};
  for (int slot = 1; slot < MaxRobots; ++slot)
    if (TDialog* box = CtlDlg[slot].GetRaw(); box && box->IsWindow()) boxes.push_back(box);
  // The screen without the boxes: they are placed anew, one by one.
  std::vector<HWND> handles;
  std::vector<place::Shape> shapes;
  for (TDialog* box : boxes) {
    handles.push_back(box->HWindow);
    shapes.push_back(owl::ShapeOf(box->HWindow));
  }
  const place::Scene scene = owl::GatherScene(handles);
  const std::vector<TRect> at = place::ControlBoxes(scene, owl::SeenWindow(view->HWindow).frame, shapes,
                                                    GetSettings().SubCtrlBoxRepos);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (owl::SeenWindow(boxes[i]->HWindow).frame != at[i]) owl::MoveToPlace(boxes[i]->HWindow, at[i]);
  UnHold();
}

bool robotMDIClient::CrearPersWin() {
  TRoboClient::CrearPersWin();
  for (int slot = 0; slot < MaxRobots; ++slot)
    if (PtRobots[slot].Valid()) DeleteRobot(slot, "robotMDIClient::CrearPersWin()");
  CurrentRobot = 0;
  return true;
}

bool robotMDIClient::CrearPersWin(int slot) {
  bool other = false;
  for (int i = 0; i < MaxRobots; ++i)
    if (i != slot && PtRobots[i].Valid()) {
      CurrentRobot = i;
      other = true;
    }
  if (!other || !ValidSlot(slot) || !PtRobots[slot].Valid()) {
    AfterMenu();
    return false;
  }
  if (TDialog* box = CtlDlg[slot].GetRaw(); box && box->IsWindow()) box->SendMessage(WM_CLOSE);
  CtlDlg[slot].Cls();
  DeleteRobot(slot, "robotMDIClient::CrearPersWin()");
  ArrangeControlBoxes();
  return true;
}

LRESULT robotMDIClient::EvEndRobot(WPARAM, LPARAM lParam) {
  auto* box = reinterpret_cast<TWindow*>(lParam);
  if (!box) return 0;
  for (int slot = 0; slot < MaxRobots; ++slot)
    if (CtlDlg[slot].Valid() && static_cast<TWindow*>(CtlDlg[slot].GetRaw()) == box) {
      CrearPersWin(slot);
      return 1;
    }
  return 0;
}

void robotMDIClient::CmOpenPersWin() {
  if (RobotPersWin* view = PersView(); view && view->IsWindow()) {
    view->SendMessage(WM_CLOSE);
  } else {
    char buffer[1024] = {};
    GetSlotRobotFile(CurrentRobot, buffer, HWindow);
    // Retry leaves the loop, Ignore tries again, Abort closes the client
    // after one more try. Abort in the existing-robot box ends the command.
    bool made = false;
    for (int tries = 0; !(made = GetRobot(buffer)) && !createAborted && tries < 100; ++tries) {
      int answer = MessageBox("パースウィンドウ", "robotMDIClient::CmOpenPersWin()", MB_ABORTRETRYIGNORE);
      if (answer == IDRETRY) break;
      if (answer == IDABORT) PostMessage(WM_CLOSE);
    }
    // The slot's robot takes its walk file as the robots of the other slots do.
    if (made) LoadSlotWalkFile(CurrentRobot);
    if (RobotPersWin* opened = PersView(); opened && opened->IsWindow()) {
      opened->SendMessage(RWM_CTRLBOX);
      if (CurrentRobot == 0 && opened->CtlDlg.Valid()) CtlDlg[0].Set(opened->CtlDlg.GetRaw(), 0);
    }
  }
  if (RobotPersWin* view = PersView(); view && view->IsWindow()) {
    view->FlashWindow(false);
    view->SetFocus();
  }
  AfterMenu();
}

void robotMDIClient::CeOpenPersWin(TCommandEnabler& ce) {
  ce.Enable(true);
  ce.SetCheck(MainViewOpen() ? 1 : 0);
}

void robotMDIClient::CeRobotSlot(int slot, TCommandEnabler& ce) {
  ce.SetCheck(ValidSlot(slot) && PtRobots[slot].Valid() && slot == CurrentRobot ? 1 : 0);
  ce.Enable(MainViewOpen());
  if (slot != 0 && GetSettings().ProtectRobotsMenu && !PtRobots[slot - 1].Valid()) ce.Enable(false);
}
