// The application object: start-up (splash, settings, client, frame, WinG and
// OpenGL), the settings files at shut-down, the menu language, the About box,
// dropped files, printer changes and the frame refresh.
#include "rbmain/app/robotapp.h"

#include <cstring>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "dorvin/aboutdlg.h"
#include "dorvin/dorvin.h"
#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "ogl/ogldll.h"
#include "platform/base/profile.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/language.h"
#include "platform/owl/printer.h"
#include "rbmain/app/menus.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/settings_io.h"
#include "vector/calcmode.h"
#include "win3d/wingmod.h"

namespace {

// Set by the robotApp constructor and cleared by the destructor, so GetRobotApp returns null
// before the application object exists and after it has gone.
robotApp* theApp = nullptr;

// Reports under this file's source path. The result can also serve as a condition, as the status
// bar check in InitMainWindow does.
#define APP_CHECK(expr) HARLIC_CHECK(expr, ROBOTAPP_SRC)

// Lets queued messages run, as the system's default processing does.
void DefaultProcessing(int times) {
  // Without an application object there is no queue to pump, and the call does nothing.
  if (TApplication* app = GetApplicationObject())
    for (int i = 0; i < times; ++i) app->PumpWaitingMessages();
}

// With SWP_NOMOVE and SWP_NOSIZE the zero position and size given to SetWindowPos are ignored, so
// these calls change only the stacking order and show the window.
constexpr UINT TopNoMove = SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;

// How long start-up waits at most for the window manager to show the
// splash: it takes a moment, longer on a loaded machine; only a splash that
// never comes on the screen waits this long.
constexpr int kSplashShowLimitMs = 10000;

}  // namespace

robotApp* GetRobotApp() { return theApp; }

// The program's own words follow the menus.
int& robotApp::EnglishMenu() { return platform::EnglishTexts(); }

DEFINE_RESPONSE_TABLE1(robotApp, TApplication)
  EV_WM_WININICHANGE,
  EV_COMMAND(CM_HELPABOUT, CmHelpAbout),
  EV_COMMAND(CM_MENULANGUAGE, CmMenuLanguage),
  EV_COMMAND_ENABLE(CM_MENULANGUAGE, CeMenuLanguage),
END_RESPONSE_TABLE;

robotApp::robotApp() : TApplication(__ProgramName()) {
  theApp = this;
  PTControlBar.SetName("robotApp::PTControlBar");
  PTControlBar2.SetName("robotApp::PTControlBar2");
  PTControlBar3.SetName("robotApp::PTControlBar3");
  PTControlBar4.SetName("robotApp::PTControlBar4");
  Frame.SetName("robotApp::Frame");
  mdiClient.SetName("robotApp::mdiClient");
  lw.SetName("robotApp::lw");
  WinGDlg.SetName("robotApp::WinGDlg");
  __init_dlg.SetName("robotApp::__init_dlg");
  RegisterRobotMenus();
  RegisterRobotIcons();
  RegisterRobotStrings();
}

robotApp::~robotApp() {
  // A splash that no timer closed is a top-level window nobody else owns; its
  // gauge goes with it.
  if (TDialog* splash = lw.GetRaw()) {
    // The holders let go of both windows before the delete, because the gauge has the splash as
    // its parent and no holder may still point at either afterwards.
    lw.Cls();
    __init_dlg.Cls();
    pMatorDlg().Cls();
    delete splash;
  }
  if (Printer.Valid()) Printer.Delete();
  {
    // The close check saved them already; a failure it told is not told again.
    settings_io::TellOnce once;
    SaveSettingsFiles();
  }
  pMatorDlg().Cls();
  // Clears the pointer only while it still means this object, so a robotApp constructed later
  // stays registered.
  if (theApp == this) theApp = nullptr;
}

// The path of the file list is itself a setting, so both files are written from the same record.
// Start-up, a successful CanClose and the destructor all call this.
void robotApp::SaveSettingsFiles() {
  SettingsRecord& s = GetSettings();
  SaveInit(s, "Duror.ini");
  SaveFileNameList(GetFileNameList(), s.InitFilesFile);
}

// Start-up runs in a fixed order: splash and gauge, settings, MDI client, frame, bars, custom
// controls, then WinG and OpenGL. Later steps use the settings and the windows made by earlier
// ones, so moving a block needs care.
void robotApp::InitMainWindow() {
  SettingsRecord& s = GetSettings();
  // Both control libraries are switched on before the settings are known, so that the splash and
  // gauge can use them; SetupCustomControls applies the user's choice later.
  EnableBWCC(true);
  EnableCtl3d(true);

  // Splash and the progress gauge under it.
  if (aboutdialog* splash = Open_aboutdialog(nullptr, IDD_SPLASH)) {
    lw.Set(splash, 0);
    splash->Create();
    // The gauge goes under the splash's frame, which the window manager
    // makes once the splash is on the screen.
    WaitUntilOnScreen(splash->HWindow, kSplashShowLimitMs);
    CenterringWindow(splash);
    splash->SetWindowPos(HWND_TOP, 0, 0, 0, 0, TopNoMove);
    DefaultProcessing(10);
  }
  // The gauge's parent is the splash, or null when no splash could be opened.
  __init_dlg.Set(new MatorDialog(lw.GetRaw()), 0);
  if (MatorDialog* gauge = __init_dlg.GetRaw()) {
    gauge->Create();
    // Placed by its own frame, which it has once it is on the screen.
    if (lw.GetRaw()) WaitUntilOnScreen(gauge->HWindow, kSplashShowLimitMs);
    PlaceSplash();
    // The application's message loop does not run yet, so the two windows are painted by hand and
    // the queue is pumped between rounds; otherwise they could stay blank while the settings load.
    for (int i = 0; i < 10; ++i) {
      gauge->SendMessage(WM_PAINT);
      if (TDialog* splash = lw.GetRaw()) splash->SendMessage(WM_PAINT);
      DefaultProcessing(1);
    }
    // Gives the settings reader the window whose gauge it steps. The handle is valid for the
    // loading only and is set back to null afterwards.
    s.ProgressWnd = gauge->HWindow;
    pMatorDlg().Set(gauge, 0);
  }

  // Settings.
  SetDefaultSettings(s);
  // Defaults go in before the file is read. The file list comes after it, because its path is
  // taken from the record.
  LoadInit(s, "Duror.ini");
  ResetFileNameList(GetFileNameList());
  LoadFileNameList(GetFileNameList(), s.InitFilesFile);
  TellMissingCastWin();
  s.ProgressWnd = nullptr;
  SetVDLL_CUTCALC(s.AfinOptimize != 0);

  // The client must exist before the frame, whose constructor takes a reference to it. Without a
  // client no frame is made either.
  mdiClient.Set(new robotMDIClient(this), 0);
  APP_CHECK(mdiClient.Valid());
  if (robotMDIClient* client = mdiClient.GetRaw())
    Frame.Set(new robotDecoratedMDIFrame(GetName(), IDM_ROBOT_JA, *client, true, this), 0);
  APP_CHECK(Frame.Valid());
  robotDecoratedMDIFrame* frame = Frame.GetRaw();
  // Without a frame, start-up ends here: no main window is set, WinG and OpenGL are not set up,
  // and the settings are not written.
  if (!frame) return;

  frame->SetIcon(this, IDI_ROBOT);
  frame->SetIconSm(this, IDI_ROBOT_SMALL);
  frame->AssignMenu(IDM_ROBOT_JA);
  // The toolkit's own boxes (files, printing) speak the menus' language.
  owl::SetToolkitLanguage("ja");
  // This one accelerator table serves both menu languages; CmMenuLanguage exchanges only the menu.
  frame->Attr.AccelTable = IDM_ROBOT_JA;
  frame->LoadAcceleratorTable(IDM_ROBOT_JA);

  SetupControlBars();

  StatusBar.Set(new TStatusBar(frame, TGadget::Recessed,
                               TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::ScrollLock |
                                   TStatusBar::Overtype),
                0);
  // A status bar that failed its check is not inserted, and start-up goes on without it.
  if (!APP_CHECK(StatusBar.Valid())) {
  } else {
    frame->Insert(*StatusBar.GetRaw(), TDecoratedFrame::Bottom);
  }
  // Must come before the WinG part, since OpenWinGDialog takes the main window as its parent.
  SetMainWindow(frame);

  SetupCustomControls();
  // Keeps the splash and gauge above the main window, which would otherwise cover them when it is
  // shown.
  if (TDialog* splash = lw.GetRaw()) splash->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, TopNoMove);
  if (MatorDialog* gauge = __init_dlg.GetRaw()) gauge->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, TopNoMove);

  robotMDIClient* client = mdiClient.GetRaw();
  // When WinGUse is off, CLOPT_WING is neither set nor cleared here and stays as the client's
  // constructor left it.
  if (s.WinGUse) {
    bool wing = SetupWing();
    if (client) {
      if (wing)
        client->Option.Set(CLOPT_WING);
      else
        client->Option.Clear(CLOPT_WING);
    }
    if (wing && s.WinGLockMsg) {
      if (TDialog* dlg = OpenWinGDialog()) {
        dlg->Create();
        CenterringWindow(dlg);
        dlg->SetWindowPos(HWND_TOP, 0, 0, 0, 0, TopNoMove);
        dlg->SendMessage(WM_PAINT);
        DefaultProcessing(1);
      }
    }
  }
  // CLOPT_OGLREADY says that OpenGL can be used, CLOPT_OGL that it is in use, which also needs the
  // ActOpenGL setting. A failure is reported, clears both and does not stop start-up.
  bool ogl = SetupOpengl();
  if (!ogl) defDebagBox(1, ROBOTAPP_SRC, __LINE__, nullptr, "oglbool=SetupOpengl()", HARLIC_TAG, 0x2000, 0);
  if (client) {
    if (ogl) {
      client->Option.Set(CLOPT_OGLREADY);
      if (s.ActOpenGL) client->Option.Set(CLOPT_OGL);
    } else {
      client->Option.Clear(CLOPT_OGLREADY | CLOPT_OGL);
    }
  }
  SaveSettingsFiles();
}

// The dialog is only constructed and stored in WinGDlg; the caller must still call Create and show
// it. On failure WinGDlg keeps its earlier value.
TDialog* robotApp::OpenWinGDialog() {
  StartDialog* dlg = OpenStartDialog(GetMainWindow(), WINGDLG_TIMER, GetSettings().WinGDlgCount, IDD_WINGSTART);
  if (dlg) WinGDlg.Set(dlg, 0);
  return dlg;
}

// Applies the settings, then asks whether each library is really on. With CTL3DMSG set the user
// gets two boxes in turn, one for BWCC and one for CTL3D.
void robotApp::SetupCustomControls() {
  SettingsRecord& s = GetSettings();
  EnableBWCC(s.UseBWCC != 0);
  EnableCtl3d(s.UseCTL3D != 0);
  if (BWCCEnabled()) {
    if (s.BWCCRegistWM) RegisterWindowMessage("BWCC_CtlColor_Shade");
    if (s.CTL3DMSG) ::MessageBox(nullptr, "BWCC.DLL or\nBWCC32.DLL", "Lock On", MB_OK);
  } else if (s.CTL3DMSG) {
    ::MessageBox(nullptr, "Cant' use BWCC.DLL", "ERROR", MB_OK);
  }
  // The failure text is the starting value and is replaced when CTL3D is on, so a single
  // MessageBox call serves both outcomes.
  const char* text = "Cant' Use CTL3DV2.DLL";
  const char* caption = "ERROR";
  if (Ctl3dEnabled()) {
    EnableCtl3dAutosubclass(s.CTL3DAutoClass != 0);
    text = "CTL3D.DLL or\nCTL3DV2.DLL";
    caption = "Lock On";
  }
  if (s.CTL3DMSG) ::MessageBox(nullptr, text, caption, MB_OK);
}

void robotApp::InitInstance() {
  // The base class calls InitMainWindow from here, so the main window can only be used after this
  // line.
  TApplication::InitInstance();
  if (TFrameWindow* main = GetMainWindow()) main->DragAcceptFiles(true);
  // The splash came before the frame's place was known.
  PlaceSplash();
}

// Runs once when the gauge is created and again from InitInstance. It does nothing once the splash
// window is gone, and then the gauge is not moved either.
void robotApp::PlaceSplash() {
  TDialog* splash = lw.GetRaw();
  if (!splash || !splash->IsWindow()) return;
  CenterringWindow(splash->HWindow);
  if (MatorDialog* gauge = __init_dlg.GetRaw(); gauge && gauge->IsWindow())
    PlaceBelow(gauge->HWindow, splash->HWindow, place::Align::Left);
}

// Saving and switching off CTL3D happen only when the base class agrees to close; after a refusal
// the program goes on unchanged. Automatic subclassing is switched off before CTL3D itself.
bool robotApp::CanClose() {
  bool result = TApplication::CanClose();
  if (result) {
    SaveSettingsFiles();
    // Saved while a box can still say that it failed, not when the library
    // is unloaded after the application is gone.
    SaveCastWin();
    SettingsRecord& s = GetSettings();
    if (s.CTL3DAutoClass) EnableCtl3dAutosubclass(false);
    if (s.UseCTL3D) EnableCtl3d(false);
  }
  return result;
}

bool robotApp::IdleAction(long idleCount) { return TApplication::IdleAction(idleCount); }

bool robotApp::PreProcessMenu(HMENU menu) {
  bool result = TApplication::PreProcessMenu(menu);
  // FlashWindow(false) starts no flashing; it returns a window's caption to its original state.
  if (robotMDIClient* client = mdiClient.GetRaw()) client->FlashWindow(false);
  if (robotDecoratedMDIFrame* frame = Frame.GetRaw()) frame->FlashWindow(false);
  if (TFrameWindow* main = GetMainWindow()) main->FlashWindow(false);
  for (PPTRW<TControlBar>* bar : {&PTControlBar2, &PTControlBar3, &PTControlBar4})
    if (TControlBar* b = bar->GetRaw()) b->FlashWindow(false);
  return result;
}

void robotApp::CmHelpAbout() {
  TFrameWindow* main = GetMainWindow();
  aboutdialog* about = Open_aboutdialog(main, IDD_ABOUT);
  APP_CHECK(about);
  if (about) about->SetCaption(MenuLanguageText("バージョン情報", "About"));
  robotMDIClient* client = mdiClient.GetRaw();
  if (client && client->Option.Test(CLOPT_WING)) {
    TDialog* start = OpenWinGDialog();
    APP_CHECK(start);
    if (start) {
      start->Create();
      CenterringWindow(start);
      start->ShowWindow(SW_SHOW);
    }
  }
  // The WinG dialog above is shown even when the About box could not be opened. The About box is
  // created last and put on top, so it lies over that dialog.
  if (!about) return;
  about->Create();
  CenterringWindow(about);
  about->SetWindowPos(HWND_TOP, 0, 0, 0, 0, TopNoMove);
}

void robotApp::CmMenuLanguage() {
  int& english = EnglishMenu();
  // The menu is chosen from the old flag, before the next line flips it. With english at 0,
  // IDM_ROBOT_EN is loaded and the flag becomes 1. As english is a reference, the flip takes
  // effect for the whole program.
  int menu = english ? IDM_ROBOT_JA : IDM_ROBOT_EN;
  english = english ? 0 : 1;
  owl::SetToolkitLanguage(english ? "en" : "ja");
  RegisterRobotStrings();
  if (TFrameWindow* main = GetMainWindow()) {
    main->SetMenuHandle(::LoadMenu(nullptr, MAKEINTRESOURCE(menu)));
    main->DrawMenuBar();
  }
}

void robotApp::CeMenuLanguage(TCommandEnabler& ce) { ce.SetCheck(EnglishMenu() ? 1 : 0); }

void robotApp::EvDropFiles(TDropInfo drop) {
  std::vector<TFileDrop> files;
  unsigned count = drop.DragQueryFileCount();
  for (unsigned i = 0; i < count; ++i) {
    unsigned length = drop.DragQueryFileNameLen(i);
    // The length leaves out the terminating zero, hence the extra byte: a name of 8 characters
    // needs a buffer of 9.
    std::vector<char> name(length + 1, '\0');
    drop.DragQueryFile(i, name.data(), length + 1);
    TPoint point;
    bool inClient = drop.DragQueryPoint(point);
    files.emplace_back(name.data(), point, inClient);
  }
  TFrameWindow* main = GetMainWindow();
  auto* client = main ? dynamic_cast<robotMDIClient*>(main->GetClientWindow()) : nullptr;
  if (client)
    for (TFileDrop& f : files) client->OpenEditChild(f.FileName.c_str());
  // Frees the drop's memory, so it must follow the last query; the names were copied by then. It
  // is reached even when there is no client to open the files.
  drop.DragFinish();
}

void robotApp::EvWinIniChange(const char* section) {
  // Only the "windows" section, in any letter case, holds the default printer. With no printer
  // made yet there is nothing to replace, as GetPrinter makes one on demand.
  if (!section || strcasecmp(section, "windows") != 0 || !Printer.Valid()) return;
  char device[256] = {};
  bool same = GetProfileString("windows", "device", "", device, sizeof device) > 0;
  if (same) {
    TPrinter* printer = Printer.GetRaw();
    std::string entry(device), name, driver, port;
    // The entry reads "name,driver,port". For "Printer A,winspool,LPT1:" a is 9 and b is 18, so
    // the driver is the 8 characters from 10 and the port starts at 19. An entry with fewer than
    // two commas counts as changed.
    size_t a = entry.find(','), b = a == std::string::npos ? a : entry.find(',', a + 1);
    if (a == std::string::npos || b == std::string::npos) {
      same = false;
    } else {
      name = entry.substr(0, a);
      driver = entry.substr(a + 1, b - a - 1);
      port = entry.substr(b + 1);
      same = printer->GetSetup().Error == 0 && name == printer->GetSetup().GetDeviceName() &&
             driver == printer->GetSetup().GetDriverName() && port == printer->GetSetup().GetOutputName();
    }
  }
  if (!same) {
    // The old object is destroyed here, so a pointer got earlier from GetPrinter must not be kept
    // across a profile change.
    Printer.Delete();
    Printer.Set(new TPrinter(this), 0);
    APP_CHECK(Printer.Valid());
  }
}

TPrinter* robotApp::GetPrinter() {
  if (!Printer.Valid()) Printer.Set(new TPrinter(this), 0);
  return Printer.GetRaw();
}

void robotApp::RefreshDecorations() {
  // Each bit asks for one action on one group of windows: 0x1002 invalidates Frame (0x2) and gives
  // the main window the focus (0x1000). Start-up makes Frame the main window, so both groups can
  // act on the same window.
  const int bits = GetSettings().DclFrmIdleAct;
  auto refresh = [bits](TWindow* w, int focus, int invalidate, int idle, int m472, int m470, int paint) {
    if (!w || !w->IsWindow()) return;
    if (bits & focus) w->SetFocus();
    if (bits & invalidate) w->Invalidate(true);
    if (bits & idle) w->IdleAction(1);
    // A zero mask means that this window never gets the message; the control bars pass zero for
    // both. Posted messages are handled later from the queue, while the focus and idle calls act
    // at once.
    if (m472 && (bits & m472)) w->PostMessage(RWM_CLIENT472);
    if (m470 && (bits & m470)) w->PostMessage(RWM_CLIENT470);
    if (bits & paint) w->PostMessage(WM_PAINT);
  };
  refresh(Frame.GetRaw(), 0x1, 0x2, 0x4, 0x10, 0x20, 0x8);
  refresh(GetMainWindow(), 0x1000, 0x2000, 0x4000, 0x10000, 0x20000, 0x8000);
  refresh(PTControlBar.GetRaw(), 0x100, 0x200, 0x400, 0, 0, 0x800);
  // These bars share the bits of PTControlBar. With 0x100 set each takes the focus in turn, so the
  // last one that exists keeps it.
  for (PPTRW<TControlBar>* bar : {&PTControlBar2, &PTControlBar3, &PTControlBar4})
    refresh(bar->GetRaw(), 0x100, 0x200, 0x400, 0, 0, 0x800);
}
