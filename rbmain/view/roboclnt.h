// TRoboClient: the MDI client in its generic form. It owns the robot
// registry and the client interface through which robots, walks and
// dialogs reach the application, keeps a checked pointer to each of the
// five views, closes the secondary views and opens the two record files of
// a walk run. The application's client derives from it.
#pragma once

#include <string>

#include "platform/base/language.h"
#include "platform/owl/mdi.h"
#include "rbmain/walkman.h"

class RobotPersWin;
class RobotSubPersWin;
class RobotGroundWin;
class RobotSideWin;
class RobotFrontWin;
class RobotWin;

// Holder of one of the client's views: checked like PPTRW, and it keeps the
// view's robot-view base, so the client can pause and close a view without
// knowing its concrete class (the conversion happens where the view is set).
template <class T>
class PPTRV : public PPTRW<T> {
 public:
  T* set(T* p, unsigned size) {
    view_ = p;
    return PPTRW<T>::set(p, size);
  }
  T* Set(T* p, unsigned size) { return set(p, size); }
  void cls() override {
    view_ = nullptr;
    PPTRW<T>::cls();
  }
  // The view as a robot view; null, without a report, when none is held.
  RobotWin* View() { return this->valid() ? view_ : nullptr; }

 private:
  RobotWin* view_ = nullptr;
};

class TRoboClient : public TMDIClient, public InterfaceRobotClient {
 public:
  explicit TRoboClient(TModule* module = nullptr);
  ~TRoboClient() override;

  // Closes the top, side, front and stereo views (posted or sent); the main
  // view stays. Nonzero: a window that closes with them refused (the user
  // kept a changed text), and the close that asked stops.
  virtual int CloseViews(bool now);
  // Forgets the main view; the view itself is untouched.
  virtual bool CrearPersWin();
  HWND GetClientHandle() override;
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK) override;
  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) override;
  BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) override;
  // After the program's first idle moment, makes the GL context the first
  // OpenGL view will take, so that the view opens without waiting for it.
  bool IdleAction(long idleCount) override;
  // The mass-point record file, when client flag 0x001 asks for it.
  int OpenTraceFile(int a = 0, int b = 0) override;
  // The command-history file, when client flag 0x100 asks for it.
  int OpenCommandRecordFile() override;
  // The main view's pause; 0 without a main view.
  virtual int Hold();
  virtual int UnHold();
  // A text in the menus' language (the program's one language flag).
  const char* MenuText(const char* japanese, const char* english) const {
    return platform::LanguageText(japanese, english);
  }
  // Why a write failed, in the menus' language.
  std::string WriteFailureReason(int error) const;
  // After every tick: a record whose write failed is said and stops.
  void CheckRecords();
  void TickEnded() override { CheckRecords(); }
  // The ended runs' records are closed before the new ones open.
  void OpenRunRecords(Walk* robot) override;

  // The walk count that the record files' numbers start from: the robot
  // whose run starts, or else the current robot's, while the main view
  // exists; otherwise 0.
  int RecordNumber();
  // The names of the record files opened last; empty before the first.
  const std::string& TraceFileName() const { return TraceRecord.name; }
  const std::string& CommandRecordName() const { return CommandRecordFile.name; }
  // A view that goes away is forgotten at once, so no pointer of the
  // client outlives its view while the view's close notice is on its way.
  void ForgetView(RobotWin* view);

  // The main view as a robot view (null without one, no report).
  RobotWin* MainView() { return PtPersWin.View(); }

  PPTRV<RobotPersWin> PtPersWin;
  PPTRV<RobotSubPersWin> PtSubPersWin;
  PPTRV<RobotGroundWin> PtHorizWin;
  PPTRV<RobotSideWin> PtSideWin;
  PPTRV<RobotFrontWin> PtFrontWin;
  PPTRW<TMDIChild> PtPersChild;
  PPTRW<TMDIChild> PtSubPersChild;
  PPTRW<TMDIChild> PtHorizChild;
  PPTRW<TMDIChild> PtSideChild;
  PPTRW<TMDIChild> PtFrontChild;

 protected:
  // One numbered record file: its stream, the flag bit that asks for it, the
  // caption of its boxes, the name open now and the last number used.
  struct RecordFile {
    RecordFile(platform::RecordOut& stream, int32_t bit, const char* boxCaption)
        : out(stream), flagBit(bit), caption(boxCaption) {}
    platform::RecordOut& out;
    int32_t flagBit;
    const char* caption;
    std::string name;
    long long number = -1;
  };
  // The head and extension of a record's names, from the settings.
  struct RecordKind {
    const char* head;
    const char* ext;
  };
  RecordKind RecordKindOf(const RecordFile& file) const;
  // Opens a new file head<number>.ext with its time line, numbered as the
  // other record of its run, or past every record in the folder; a file
  // that cannot be made is reported and its flag bit cleared.
  bool OpenRecord(RecordFile& file);
  // Whether the record is written whole so far (a closed one is); one that
  // is not is said and stopped.
  bool RecordSound(RecordFile& file);
  // Closes the record; false, said and stopped, when the file is not whole.
  bool EndRecord(RecordFile& file);
  // Whether the record's first lines are written; one that cannot take them
  // is said, stopped and removed.
  bool RecordStarted(RecordFile& file);
  // Says once, with the file and the reason, that the record could not be
  // written, and stops that recording; discard removes its file.
  void RecordFailed(RecordFile& file, bool discard = false);

  LRESULT EvCloseChildren(WPARAM, LPARAM);
  void CmNothing() {}

  RecordFile TraceRecord;
  RecordFile CommandRecordFile;
  bool GLPrepared = false;

  DECLARE_RESPONSE_TABLE(TRoboClient);
};
