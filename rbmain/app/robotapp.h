// The application object, its decorated MDI frame, the start-up progress
// gauge and the record of one dropped file.
#pragma once

#include <cstdint>
#include <string>

#include "diagnostics/pptr.h"
#include "platform/owl/owl.h"
#include "rbmain/walkman.h"

class robotMDIClient;
class TControlBar;
class TButtonGadget;
class TStatusBar;
class TPrinter;
class TStatic;

// Menus, accelerators and icons of the program.
constexpr int IDM_ROBOT_JA = 24508;   // Japanese main menu and the accelerator table
constexpr int IDM_ROBOT_EN = 24510;   // English main menu
constexpr int IDM_ROBOT_JA2 = 24509;  // the unused copy of the Japanese menu
constexpr int IDI_ROBOT = 1003;
constexpr int IDI_ROBOT_SMALL = 8;
constexpr int IDI_EDITCHILD = 1002;
// Dialog templates of the splash, the About box, the WinG start dialog and
// the progress gauge.
constexpr int IDD_SPLASH = 22012;
constexpr int IDD_ABOUT = 22011;
constexpr int IDD_WINGSTART = 22013;
constexpr int IDD_INITDATA = 25515;
constexpr int IDC_INITDATA = 25516;
constexpr int CM_HELPABOUT = 2009;
constexpr int CM_MENULANGUAGE = 2012;
constexpr UINT WINGDLG_TIMER = 103;

// The frame keeps its placement in the settings MainWinX ... MainWinMAX.
class robotDecoratedMDIFrame : public TDecoratedMDIFrame {
 public:
  robotDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& client, bool trackMenuSelection = false,
                         TModule* module = nullptr);
  void EvDestroy() override;
  // Dropped files reach the application object.
  void EvDropFiles(TDropInfo drop);
  // Profile changes reach the application object.
  void EvWinIniChange(const char* section);

  DECLARE_RESPONSE_TABLE(robotDecoratedMDIFrame);
};

// The "Init Data" gauge under the splash; the settings reader steps it.
class MatorDialog : public TDialog {
 public:
  static constexpr int Marks = 25;
  MatorDialog(TWindow* parent, TResId resId = IDD_INITDATA, TModule* module = nullptr);
  // One step of the gauge (message 103).
  virtual LRESULT Step(WPARAM = 0, LPARAM = 0);
  // The text the static shows now.
  const std::string& Text() const { return text_; }

  PPTRW<TStatic> inimater;
  int32_t StepCount = 0;
  int32_t Divisor = 8;
  int32_t RefreshCount = 0;

 private:
  void Rebuild();
  std::string text_;

  DECLARE_RESPONSE_TABLE(MatorDialog);
};

// The gauge while it exists.
PPTRW<MatorDialog>& pMatorDlg();

// One dropped file.
struct TFileDrop {
  TFileDrop(const char* fileName, const TPoint& point, bool inClient)
      : FileName(fileName ? fileName : ""), X(point.x), Y(point.y), InClientArea(inClient ? 1 : 0) {}
  std::string FileName;
  int32_t X;
  int32_t Y;
  int32_t InClientArea;
};

class robotApp : public TApplication {
 public:
  robotApp();
  ~robotApp() override;

  bool CanClose() override;
  bool IdleAction(long idleCount) override;
  bool PreProcessMenu(HMENU menu) override;
  void InitInstance() override;
  void InitMainWindow() override;

  // The frame refresh that the client runs after views change.
  void RefreshDecorations();
  // Custom-control settings (BWCC, CTL3D) and their boxes.
  void SetupCustomControls();
  // The WinG start dialog over the main window; null when it is not made.
  TDialog* OpenWinGDialog();
  // Centres the splash on the screen of the frame (its own while the frame
  // is not shown), with the gauge under it.
  void PlaceSplash();
  // Writes "Duror.ini" and the start-up file list.
  void SaveSettingsFiles();

  void EvDropFiles(TDropInfo drop);
  void EvWinIniChange(const char* section);
  void CmHelpAbout();
  void CmMenuLanguage();
  void CeMenuLanguage(TCommandEnabler& ce);
  // Whether the English menu is up.
  static int& EnglishMenu();

  // Control bars (built with the frame).
  void SetupControlBars();
  TButtonGadget* MakeButtonGadget(int id);
  TButtonGadget* MakeButtonGadget(int bitmapId, int commandId);

  // The application's printer, made on first use.
  TPrinter* GetPrinter();

  PPTRW<TControlBar> PTControlBar;
  PPTRW<TControlBar> PTControlBar2;
  PPTRW<TControlBar> PTControlBar3;
  PPTRW<TControlBar> PTControlBar4;
  PPTRW<robotDecoratedMDIFrame> Frame;
  TOpenSaveDialog::TData FileData;
  PPTRW<robotMDIClient> mdiClient;
  PPTRW<TDialog> lw;
  PPTRW<TDialog> WinGDlg;
  PPTRW<MatorDialog> __init_dlg;
  PPTR<TPrinter> Printer{"robotApp::Printer"};
  PPTRW<TStatusBar> StatusBar;
  // Print operations in progress; text children print only while it is set.
  int32_t PrintCount = 0;

  DECLARE_RESPONSE_TABLE(robotApp);
};

// The running application object, or null.
robotApp* GetRobotApp();

// Source path of the application's reports.
constexpr const char* ROBOTAPP_SRC = "rbmain\\robotapp";
