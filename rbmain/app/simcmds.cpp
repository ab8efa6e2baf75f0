// New and open text windows, the secondary views, robot kinds, batch mode,
// robot slots, closing children and help.
#include <cstring>
#include <string>

#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "platform/owl/printer.h"
#include "rbmain/app/mdichild.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/robotwin.h"
#include "rbmain/view/stereo.h"
#include "rbmain/view/subview.h"

namespace {

// The secondary views: each toggles with its command.
enum { TopView, SideView, FrontView, StereoView };

// Builds a secondary view and returns it with its window made. The cast passes the settings' own
// timer field as an unsigned reference, not a converted copy. The holder gets the view before
// Create, so code that runs during creation already finds it there. UseOgl(false) also has to come
// first: these views do not follow the client's OpenGL option, as the main view does.
template <class View>
RobotWin* MakeView(robotMDIClient& client, PPTRV<View>& holder, int32_t& timerId) {
  auto* view = new View(client, reinterpret_cast<const unsigned&>(timerId), "");
  holder.Set(view, 0);
  view->UseOgl(false);
  view->Create();
  return view;
}

}  // namespace

// Opens the view if its holder is empty and closes it otherwise. Without an open main view and a
// robot in slot 0 nothing is toggled, though the after-menu step still runs. StereoView has no
// case of its own and falls to the default in both switches, so a new kind of view needs a case in
// each.
void robotMDIClient::ToggleSecondaryView(int which) {
  if (MainViewOpen() && PtRobots[0].Valid()) {
    SettingsRecord& s = GetSettings();
    RobotWin* open = nullptr;
    switch (which) {
      case TopView: open = PtHorizWin.View(); break;
      case SideView: open = PtSideWin.View(); break;
      case FrontView: open = PtFrontWin.View(); break;
      default: open = PtSubPersWin.View(); break;
    }
    if (open) {
      // Sent, not posted: the view has handled the close before AfterMenu runs.
      open->SendMessage(WM_CLOSE);
    } else {
      switch (which) {
        case TopView: MakeView(*this, PtHorizWin, s.HTimerHoriz); break;
        case SideView: MakeView(*this, PtSideWin, s.HTimerSide); break;
        case FrontView: MakeView(*this, PtFrontWin, s.HTimerFront); break;
        default: MakeView(*this, PtSubPersWin, s.HTimerSub); break;
      }
      SyncBlackDisplay();
    }
  }
  AfterMenu();
}

void robotMDIClient::CeSecondaryView(TCommandEnabler& ce, int which) {
  CeDefault(ce);
  RobotWin* open = which == TopView     ? PtHorizWin.View()
                   : which == SideView  ? PtSideWin.View()
                   : which == FrontView ? PtFrontWin.View()
                                        : PtSubPersWin.View();
  SetCheckIf(ce, open != nullptr);
}

void robotMDIClient::CmGroundWin() { ToggleSecondaryView(TopView); }
void robotMDIClient::CeGroundWin(TCommandEnabler& ce) { CeSecondaryView(ce, TopView); }
void robotMDIClient::CmSideWin() { ToggleSecondaryView(SideView); }
void robotMDIClient::CeSideWin(TCommandEnabler& ce) { CeSecondaryView(ce, SideView); }
void robotMDIClient::CmFrontWin() { ToggleSecondaryView(FrontView); }
void robotMDIClient::CeFrontWin(TCommandEnabler& ce) { CeSecondaryView(ce, FrontView); }
void robotMDIClient::CmSubPersWin() { ToggleSecondaryView(StereoView); }
void robotMDIClient::CeSubPersWin(TCommandEnabler& ce) { CeSecondaryView(ce, StereoView); }

// Text children.

HWND robotMDIClient::AddChild(TWindow* child) {
  // Stops before the first use of the pointer; the caller gets a null handle.
  if (!HARLIC_CHECK(child, ROBOTMDI_SRC)) return nullptr;
  // Only frame windows take icons; any other child goes on without them.
  auto* frame = dynamic_cast<TFrameWindow*>(child);
  if (frame) {
    frame->SetIcon(GetModule(), IDI_EDITCHILD);
    frame->SetIconSm(GetModule(), IDI_ROBOT_SMALL);
  }
  TMDIChild* active = GetActiveMDIChild();
  // A new child opens maximized when the active one is. The style and the position below must be
  // set before Create, which makes the window from Attr.
  if (active && active->IsZoomed()) child->Attr.Style |= WS_MAXIMIZE;
  // The four numbers of one vector serve as a rectangle: x and y are the corner, z the width and t
  // the height. The casts cut fractions off, so a width of 640.9 becomes 640.
  const vctr3& at = GetSettings().EditWinAttr;
  child->Attr.X = static_cast<int>(at.x);
  child->Attr.Y = static_cast<int>(at.y);
  child->Attr.W = static_cast<int>(at.z);
  child->Attr.H = static_cast<int>(at.t);
  child->Create();
  FillListChild();
  return child->HWindow;
}

void robotMDIClient::CmFileNew() {
  // The count rises after use: starting from 0, the first window is "0" and the next "1". Closing
  // a window does not give its number back here.
  std::string title = std::to_string(NewWinCount++);
  auto* child = new robotMDIChild(*this, title.c_str(), nullptr, false, nullptr);
  child->SetIcon(GetModule(), IDI_EDITCHILD);
  child->SetIconSm(GetModule(), IDI_ROBOT_SMALL);
  TMDIChild* active = GetActiveMDIChild();
  if (active && active->IsZoomed()) child->Attr.Style |= WS_MAXIMIZE;
  child->Create();
  // An empty text names itself untitled; the window keeps its number.
  child->SetCaption(title.c_str());
}

void robotMDIClient::CmFileOpen() {
  robotApp* app = GetRobotApp();
  if (!app) return;
  strncpy(app->FileData.FileName, "*.*", static_cast<size_t>(app->FileData.MaxPath) - 1);
  char pattern[] = "*.*";
  char path[1024] = "*.*";
  if (GetFile(HWindow, pattern, path, 0)) {
    // The chosen path travels through the application's file data, since OpenEditChild is called
    // with null. strncpy writes no terminator when the path fills the space, hence the next line:
    // with a MaxPath of 260, a path of 300 characters fills bytes 0 to 258 and byte 259 becomes
    // the zero.
    strncpy(app->FileData.FileName, path, static_cast<size_t>(app->FileData.MaxPath) - 1);
    app->FileData.FileName[app->FileData.MaxPath - 1] = '\0';
    OpenEditChild(nullptr);
  }
}

void robotMDIClient::CePrint(TCommandEnabler& ce) {
  robotApp* app = GetRobotApp();
  if (GetActiveMDIChild() && app) {
    TPrinter* printer = app->GetPrinter();
    ce.Enable(printer && printer->GetSetup().Error == 0);
  } else {
    ce.Enable(false);
  }
  // Runs after both branches, so it has the last word on whether printing is enabled.
  CeNotOnView(ce);
}

// Robot kinds, batch mode and slots.

void robotMDIClient::CmRobotKind(int bit) {
  // The three kind bits exclude each other, so all go before one is set. The choice counts when
  // CreateRobot next runs: KindOf turns 0x800 into body bit 0x4000000, 0x1000 into 0x8000000 and
  // anything else into 0x2000000. No robot already built is touched here.
  Flag.Clear(0x400 | 0x800 | 0x1000);
  Flag.Set(bit);
  AfterMenu();
}

void robotMDIClient::CeRobotKind(TCommandEnabler& ce, int bit) {
  ce.Enable(true);
  SetCheckIf(ce, Flag.Test(bit));
}

void robotMDIClient::CeRobotDialog(TCommandEnabler& ce) {
  SetCheckIf(ce, PTRobotDlg.Valid());
  CeDefault(ce);
}

void robotMDIClient::CmMultiOperate() {
  MutiOperate = MutiOperate ? 0 : 1;
  AfterMenu();
}

void robotMDIClient::CeMultiOperate(TCommandEnabler& ce) {
  CeDefault(ce);
  SetCheckIf(ce, MutiOperate);
}

void robotMDIClient::CmSelectRobot(int slot) {
  // With no file name, an empty slot takes its robot file from the start-up list; an occupied slot
  // is simply made current.
  SelectRobot(slot, nullptr);
  AfterMenu();
}

void robotMDIClient::CmDeleteRobot(int slot) {
  // CrearPersWin would accept slot 0 while another robot exists, so this test is what keeps the
  // command from removing that robot.
  if (slot != 0) CrearPersWin(slot);
  AfterMenu();
}

void robotMDIClient::CeDeleteRobot(TCommandEnabler& ce, int slot) {
  ce.Enable(slot != 0 && PtRobots[slot].Valid());
}

// Window and help menus.

void robotMDIClient::CmCloseAll() { CloseChildren(); }

void robotMDIClient::CmHelp() {
  const SettingsRecord& s = GetSettings();
  // WinHelp returns nonzero on success, so the second path is tried only after the first fails,
  // and the message appears only when both have failed.
  if (WinHelp(HWindow, s.RobotHelpPath1, HELP_FINDER, 0)) return;
  if (WinHelp(HWindow, s.RobotHelpPath2, HELP_FINDER, 0)) return;
  MessageBox("Can't Find Help File", __ProgramName(), MB_OK);
}

void robotMDIClient::CmHelpMaster() {
  const SettingsRecord& s = GetSettings();
  if (WinHelp(HWindow, s.TivlanHelpPath1, HELP_CONTENTS, 0)) return;
  if (WinHelp(HWindow, s.TivlanHelpPath2, HELP_SETCONTENTS, 0)) return;
  MessageBox("Can't Find Help File", __ProgramName(), MB_OK);
}

void robotMDIClient::CeHelpMaster(TCommandEnabler& ce) { ce.Enable(GetSettings().UseHelpMaster != 0); }
