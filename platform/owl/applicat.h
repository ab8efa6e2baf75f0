// TApplication: the application object. Run makes the main window
// (InitInstance calls InitMainWindow, then creates and shows it) and runs
// the message loop until the main window is destroyed or PostQuitMessage is
// called; idle time goes to IdleAction.
//
// The program supplies OwlMain(argc, argv); the class library's main (the
// owlmain library) sets up Qt and calls it.
//
// Modal loops (TDialog::Execute, BeginModal) can be scripted by tests: each
// loop that starts takes the next queued script and runs it inside the loop
// (owl::PushModalScript). A loop that finds no script on a headless run ends
// at once with IDCANCEL and calls the unscripted handler.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/owl/resource.h"
#include "platform/owl/resptbl.h"
#include "platform/owl/winapi.h"

class TWindow;
class TFrameWindow;

class TApplication : public TModule, public virtual owl::TEventHandler {
 public:
  explicit TApplication(const char* name = nullptr);
  ~TApplication() override;

  virtual void InitApplication();
  virtual void InitInstance();
  virtual void InitMainWindow();
  virtual int TermInstance(int status);
  virtual int Run();
  virtual bool CanClose();
  virtual bool IdleAction(long idleCount);
  virtual bool PreProcessMenu(HMENU menu);
  virtual int MessageLoop();
  // Runs what is queued (messages, paints, deferred deletions) and returns.
  void PumpWaitingMessages();

  TFrameWindow* GetMainWindow() const { return mainWindow_; }
  // The application owns its main window and deletes it with itself.
  TFrameWindow* SetMainWindow(TFrameWindow* window);
  TFrameWindow* SetMainWindow(std::unique_ptr<TFrameWindow> window) { return SetMainWindow(window.release()); }

  // Runs a nested loop until EndModal for the same window; answers
  // EndModal's result. The window stays above every other window of the
  // program, which take no input meanwhile (the frame it sits in stays
  // enabled).
  int BeginModal(TWindow* window, int flags = 0);
  void EndModal(TWindow* window, int result);
  int ModalDepth() const;

  // Custom-control libraries: enabling succeeds and changes nothing.
  void EnableBWCC(bool enable = true, unsigned language = 0);
  bool BWCCEnabled() const { return bwcc_; }
  void EnableCtl3d(bool enable = true);
  void EnableCtl3dAutosubclass(bool enable);
  bool Ctl3dEnabled() const { return ctl3d_; }

  int nCmdShow = SW_SHOWNORMAL;
  int Status = 0;

  // Ends the message loop (PostQuitMessage).
  void Quit(int exitCode);
  bool QuitRequested() const { return quit_; }

 private:
  void StartIdle();
  TFrameWindow* mainWindow_ = nullptr;
  class QEventLoop* quitLoop_ = nullptr;
  bool quit_ = false;
  int quitCode_ = 0;
  bool bwcc_ = false;
  bool ctl3d_ = false;
  bool inIdle_ = false;
  long idleCount_ = 0;
};

TApplication* GetApplicationObject();

// Written by the program: the class library's main calls it.
int OwlMain(int argc, char* argv[]);

namespace owl {

using ModalScript = std::function<void(TWindow& window)>;
// Queues a script for the next modal loop; the script gets the window the
// loop runs for (for a dialog: the dialog, its controls created).
void PushModalScript(ModalScript script);
size_t PendingModalScripts();
void ClearModalScripts();
// Called for a modal loop that finds no script on a headless run.
void SetUnscriptedModalHandler(std::function<void(TWindow*)> handler);

// The modal loop behind BeginModal and TDialog::Execute (usable without an
// application object). EndModalLoop ends the loop run for the window, in
// whatever order nested loops end: each answers its own result.
int RunModalLoop(TWindow* window);
void EndModalLoop(TWindow* window, int result);
int ModalLoopDepth();
// Ends every modal loop (the quit message does).
void EndAllModalLoops(int result);

}  // namespace owl
