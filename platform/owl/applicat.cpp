/*
 * Runs the program's event loop and the nested loops of modal windows. Run creates a main window
 * if none is set and then waits in MessageLoop, which does idle work when the event dispatcher is
 * about to block. A modal window adds an entry to a shared stack of loops, disables other
 * top-level windows and waits in its own loop until that window's loop is ended or the program
 * quits. Queued scripts can stand in for the user; with no script and no display the modal call
 * ends at once.
 */
#include "platform/owl/applicat.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <memory>

#include "platform/owl/framewin.h"
#include "platform/owl/widgets.h"
#include "platform/owl/window.h"

namespace owl {

namespace {

TApplication* theApp = nullptr;

// Lives on the stack of RunModalLoop, and Loops() holds a bare pointer to it, so the entry must go
// before that call returns. The ended flag protects the first result and tells that exec must not
// start.
struct ModalLoop {
  TWindow* window = nullptr;
  QEventLoop loop;
  int result = IDCANCEL;
  bool ended = false;
};

std::vector<ModalLoop*>& Loops() {
  static std::vector<ModalLoop*> loops;
  return loops;
}

std::deque<ModalScript>& Scripts() {
  static std::deque<ModalScript> scripts;
  return scripts;
}

std::function<void(TWindow*)>& Unscripted() {
  static std::function<void(TWindow*)> handler;
  return handler;
}

bool Headless() {
  QString p = QGuiApplication::platformName();
  return p == "offscreen" || p == "minimal";
}

// The windows the modal one sits in (its parent frame and theirs). Disabling
// one of them would disable the modal window with it.
bool HoldsModal(QWidget* w, QWidget* modalTop) {
  for (QWidget* p = modalTop; p; p = p->parentWidget())
    if (p == w) return true;
  return false;
}

// Other top-level windows are disabled while a modal one runs, as the
// system does with a dialog's owner. Qt's application modality blocks the
// windows the modal one sits in.
std::vector<HWND> DisableOthers(TWindow* modal) {
  std::vector<HWND> off;
  HWND keep = modal ? modal->HWindow : nullptr;
  QWidget* modalWidget = keep ? WidgetOf(keep) : nullptr;
  QWidget* modalTop = modalWidget ? modalWidget->window() : nullptr;
  platform::Windows().ForEach([&](platform::WindowObject* o) {
    HWND h = o->Handle();
    // Windows already disabled are left out, so the restore at the end doesn't enable them; with
    // nested modal windows each loop gives back only what it disabled itself.
    if (h == keep || GetParent(h) || h == GetDesktopWindow() || !IsWindowEnabled(h)) return;
    if (!TWindow::FromHWND(h)) return;
    if (QWidget* w = WidgetOf(h); w && HoldsModal(w, modalTop)) return;
    off.push_back(h);
  });
  for (HWND h : off) EnableWindow(h, FALSE);
  return off;
}

// How a window stands among the others: its modality and whether it stays
// above them. A modal window is above every window of the program (the
// always-on-top splash and the modeless tool dialogs too).
struct Standing {
  Qt::WindowModality modality = Qt::NonModal;
  bool onTop = false;
};

Standing StandingOf(QWidget* top) {
  if (!top) return {};
  return {top->windowModality(), top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
}

// Qt applies both only when the window is shown.
void SetStanding(QWidget* top, Standing s) {
  Standing now = StandingOf(top);
  if (!top || (now.modality == s.modality && now.onTop == s.onTop)) return;
  bool shown = top->isVisible();
  if (shown) top->hide();
  top->setWindowModality(s.modality);
  top->setWindowFlag(Qt::WindowStaysOnTopHint, s.onTop);
  if (shown) top->show();
}

}  // namespace

void PushModalScript(ModalScript script) { Scripts().push_back(std::move(script)); }
size_t PendingModalScripts() { return Scripts().size(); }
void ClearModalScripts() { Scripts().clear(); }
void SetUnscriptedModalHandler(std::function<void(TWindow*)> handler) { Unscripted() = std::move(handler); }

int RunModalLoop(TWindow* window) {
  ModalLoop m;
  m.window = window;
  Loops().push_back(&m);
  std::vector<HWND> off = DisableOthers(window);
  HWND self = window ? window->HWindow : nullptr;
  QWidget* selfWidget = self ? WidgetOf(self) : nullptr;
  // The widget may be deleted while the loop runs; the QPointer then turns null and restoring does
  // nothing.
  QPointer<QWidget> top = selfWidget ? selfWidget->window() : nullptr;
  Standing before = StandingOf(top);
  SetStanding(top, {Qt::ApplicationModal, true});
  // The script may come due after this loop ended (the window closed by
  // itself first): it then runs nothing.
  auto running = std::make_shared<bool>(true);
  if (!Scripts().empty()) {
    ModalScript script = std::move(Scripts().front());
    Scripts().pop_front();
    // The zero timer fires once exec is running. The script was taken off the queue first, so a
    // modal window it opens gets the next one. The handle is looked up again, as the window may be
    // gone by then.
    QTimer::singleShot(0, [script, self, running] {
      if (!*running) return;
      if (TWindow* w = TWindow::FromHWND(self)) script(*w);
    });
  } else if (Headless()) {
    std::fprintf(stderr, "modal window \"%s\" ended with Cancel (no script, no display)\n",
                 window ? window->GetCaption() : "");
    // The handler may end the loop with a result of its own; otherwise IDCANCEL stands.
    if (Unscripted()) Unscripted()(window);
    m.ended = true;
  }
  // An exit asked for before exec would be lost, so the flag is checked instead.
  if (!m.ended) m.loop.exec();
  *running = false;
  Loops().erase(std::find(Loops().begin(), Loops().end(), &m));
  for (HWND h : off)
    if (IsWindow(h)) EnableWindow(h, TRUE);
  SetStanding(top, before);
  return m.result;
}

// Searches from the innermost loop outwards. A second call for the same window keeps the first
// result, and a window without a loop is ignored.
void EndModalLoop(TWindow* window, int result) {
  // An outer loop that ends returns once the loops inside it have ended.
  for (auto m = Loops().rbegin(); m != Loops().rend(); ++m) {
    if ((*m)->window != window) continue;
    if ((*m)->ended) return;
    (*m)->result = result;
    (*m)->ended = true;
    (*m)->loop.exit(0);
    return;
  }
}

int ModalLoopDepth() { return static_cast<int>(Loops().size()); }

// Entries stay in the list; each RunModalLoop removes its own as the calls unwind.
void EndAllModalLoops(int result) {
  for (ModalLoop* m : Loops()) {
    if (m->ended) continue;
    m->result = result;
    m->ended = true;
    m->loop.exit(0);
  }
}

}  // namespace owl

TApplication* GetApplicationObject() { return owl::theApp; }

TApplication::TApplication(const char* name) : TModule(name ? name : "robot") { owl::theApp = this; }

TApplication::~TApplication() {
  // The window goes while the application is still registered, so its destructor can still find it
  // through GetApplicationObject.
  delete mainWindow_;
  mainWindow_ = nullptr;
  owl::DeleteCondemned();
  if (owl::theApp == this) owl::theApp = nullptr;
}

void TApplication::InitApplication() {}

void TApplication::InitInstance() {
  InitMainWindow();
  if (mainWindow_) {
    mainWindow_->Create();
    mainWindow_->ShowWindow(nCmdShow);
  }
}

void TApplication::InitMainWindow() { SetMainWindow(new TFrameWindow(nullptr, GetName())); }

int TApplication::TermInstance(int status) { return status; }

int TApplication::Run() {
  if (!mainWindow_) {
    InitApplication();
    InitInstance();
  }
  Status = MessageLoop();
  return TermInstance(Status);
}

bool TApplication::CanClose() { return !mainWindow_ || mainWindow_->CanClose(); }

bool TApplication::IdleAction(long idleCount) {
  owl::DeleteCondemned();
  return mainWindow_ && mainWindow_->HWindow && mainWindow_->IdleAction(idleCount);
}

bool TApplication::PreProcessMenu(HMENU) { return false; }

// Hands the previous window back undeleted; the destructor deletes only the one set last.
TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  TFrameWindow* old = mainWindow_;
  mainWindow_ = window;
  return old;
}

void TApplication::StartIdle() {
  // IdleAction may run a nested event loop, which would come back here through the dispatcher's
  // signal.
  if (inIdle_) return;
  inIdle_ = true;
  // If IdleAction answers true, true, false, it sees counts 0, 1 and 2, and the next idle period
  // starts at 0 again.
  bool more = IdleAction(idleCount_++);
  inIdle_ = false;
  if (more)
    QTimer::singleShot(0, [this] {
      // The application may be deleted before the timer fires.
      if (GetApplicationObject() == this) StartIdle();
    });
  else
    idleCount_ = 0;
}

int TApplication::MessageLoop() {
  // Catches a quit asked for during start-up, before there was a loop to exit.
  if (quit_) return quitCode_;
  QEventLoop loop;
  QMetaObject::Connection idle;
  if (auto* d = QAbstractEventDispatcher::instance())
    idle = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, &loop, [this] { StartIdle(); });
  // The quit request may come from inside any nested loop.
  quitLoop_ = &loop;
  int r = loop.exec();
  quitLoop_ = nullptr;
  QObject::disconnect(idle);
  owl::DeleteCondemned();
  return quit_ ? quitCode_ : r;
}

void TApplication::PumpWaitingMessages() {
  platform::ProcessPendingMessages();
  owl::DeleteCondemned();
}

int TApplication::BeginModal(TWindow* window, int) { return owl::RunModalLoop(window); }
void TApplication::EndModal(TWindow* window, int result) { owl::EndModalLoop(window, result); }
int TApplication::ModalDepth() const { return owl::ModalLoopDepth(); }

void TApplication::EnableBWCC(bool enable, unsigned) { bwcc_ = enable; }
void TApplication::EnableCtl3d(bool enable) { ctl3d_ = enable; }
void TApplication::EnableCtl3dAutosubclass(bool) {}

void TApplication::Quit(int exitCode) {
  // The flag makes a MessageLoop that starts later return at once. The modal loops must end too,
  // since the main loop's exec can't return while one runs inside it.
  quit_ = true;
  quitCode_ = exitCode;
  owl::EndAllModalLoops(IDCANCEL);
  if (quitLoop_) quitLoop_->exit(exitCode);
}

void PostQuitMessage(int exitCode) {
  if (TApplication* app = GetApplicationObject())
    app->Quit(exitCode);
  else
    owl::EndAllModalLoops(IDCANCEL);
}
