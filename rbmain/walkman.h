// The robot registry and the two interfaces through which robots reach the
// windows that show them: the MDI client (InterfaceRobotClient) and the
// robot's view (InterfaceRobotChild).
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <type_traits>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "platform/base/recordout.h"
#include "platform/base/windef.h"
#include "platform/owl/window.h"

class Walk;
class TDialog;
class TimerEx;

// Checked holder of a window object (a dialog owns itself as a window): the
// access is checked as for PPTR, but the holder never frees what it holds.
// It follows the held window's life and forgets the window the moment it
// closes; a holder of something inside another object can be told to follow
// that object's life (FollowLife).
template <class T>
class PPTRW : public ProtectPtr {
 public:
  PPTRW() : ProtectPtr(nullptr, nullptr, 0) {}
  PPTRW(const PPTRW& other) : ProtectPtr(other) { watch_.Follow(other.watch_.Following()); }
  PPTRW& operator=(const PPTRW& other) {
    ProtectPtr::operator=(other);
    watch_.Follow(other.watch_.Following());
    return *this;
  }
  T* get() { return static_cast<T*>(GetPtr()); }
  T* Get() { return get(); }
  T* GetRaw() { return valid() ? static_cast<T*>(GetPtr()) : nullptr; }
  T* set(T* p, unsigned size) {
    watch_.Follow(LifeOf(p));
    return static_cast<T*>(ProtectPtr::set(p, size));
  }
  T* Set(T* p, unsigned size) { return set(p, size); }
  void cls() override {
    watch_.Follow(nullptr);
    ProtectPtr::cls();
  }
  void Delete() override { Cls(); }
  // While it holds what it holds now, the holder forgets it when life ends.
  void FollowLife(owl::TLifeline& life) {
    if (valid()) watch_.Follow(&life);
  }

 private:
  static owl::TLifeline* LifeOf(T* p) {
    if constexpr (std::is_base_of_v<TWindow, T>) {
      return p ? &static_cast<TWindow*>(p)->Life : nullptr;
    } else if constexpr (std::is_polymorphic_v<T>) {
      auto* window = dynamic_cast<TWindow*>(p);
      return window ? &window->Life : nullptr;
    } else {
      return nullptr;
    }
  }

  class Watch : public owl::TLifelineLink {
   public:
    explicit Watch(ProtectPtr& holder) : holder_(holder) {}

   private:
    void LifelineEnded() override { holder_.Cls(); }
    ProtectPtr& holder_;
  };
  Watch watch_{*this};
};

// Robots are held as their walk: every robot object is a Walk.
class ManageRobot {
 public:
  static constexpr int MaxRobots = 20;

  ManageRobot();
  ManageRobot(const ManageRobot&) = delete;
  ManageRobot& operator=(const ManageRobot&) = delete;

  // Slot indices run from 0 to 19; any other index is reported and refused.
  static bool ValidSlot(int i);
  bool DeleteRobotSlot(int i);
  bool DeleteAllRobots();
  // The lowest slot holding the robot; 0 after a box when none does.
  int GetRobotNumber(Walk* robot);
  // exact: slot i's holder even when empty; otherwise slot 0's when slot i
  // holds no dialog. Null for an index outside the slots.
  PPTRW<TDialog>* GetCtlDlg(int i, bool exact);
  bool DeleteRobot(int i, const char* caller);
  // The control dialog for a robot's order texts: its slot's, else slot 0's;
  // null, without a box, when neither holds one. Asked every tick, so a
  // robot outside the registry counts as slot 0 without a box either.
  TDialog* ControlDialogOf(Walk* robot);
  // The robot of a slot, or null (no box) for an empty slot or a bad index.
  Walk* RobotAt(int i);
  // The life of the robot in slot i as windows see it: it ends when the
  // registry deletes the robot, so dialogs bound to it (TWindow::CloseWith)
  // close first. The life of its leg chains ends with it, and also when the
  // robot is built anew in place (LegsRebuilt), which reallocates them.
  owl::TLifeline& RobotLife(int i) { return robotLife_[ValidSlot(i) ? i : 0]; }
  owl::TLifeline& LegsLife(int i) { return legsLife_[ValidSlot(i) ? i : 0]; }
  void LegsRebuilt(int i) {
    if (ValidSlot(i)) legsLife_[i].End();
  }

  PPTRF<Walk> PtRobots[MaxRobots];
  int32_t CurrentRobot = 0;
  uint8_t MutiOperate = 0;
  PPTRW<TDialog> CtlDlg[MaxRobots];
  int32_t RobotCount = 0;

  // The registry owns its robots: what is left is deleted with it.
  ~ManageRobot();

 private:
  // Ends the robot's life, releases it and frees it.
  void DropRobot(int i);

  owl::TLifeline robotLife_[MaxRobots];
  owl::TLifeline legsLife_[MaxRobots];
};

class InterfaceRobotClient : public ManageRobot {
 public:
  InterfaceRobotClient();
  virtual ~InterfaceRobotClient();

  // The end of a walk: remembers the robot. Overrides call it first.
  virtual int RobotReset(Walk* robot);
  virtual int OpenTraceFile(int a, int b) = 0;
  virtual int OpenCommandRecordFile() = 0;
  virtual HWND GetClientHandle() = 0;
  virtual int MessageBox(const char* text, const char* caption, UINT type) = 0;
  virtual LRESULT SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual BOOL PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;

  // One tick of every robot in use, in slot order, while the play timer
  // runs with a non-zero interval and magnification. Answers the robots
  // stepped.
  int StepRobots(TimerEx& timer);
  // A robot's walk starts again (its run ended, or a reset started it anew):
  // the view's clock starts again at 0, every robot that does not replay
  // leaves its own time line for it, and the records go on in new files,
  // one set for all the walks that start again in one tick.
  void WalkStartsAgain(Walk& robot);
  // Opens the trace and command record files that the option word asks for,
  // so the new runs get files of their own and the ended ones keep theirs.
  virtual void OpenRunRecords(Walk* robot);

  // Closes the three files and deletes every robot when the current slot
  // holds one; false (nothing done) otherwise.
  bool CloseAll();

  // Walk command file. The registry form resets the registry's current robot.
  std::istream* OpenWalkCommandFile(const char* name);
  std::istream* OpenWalkCommandFile(ManageRobot& registry, const char* name);
  int OpenCommandFile();
  void CloseCommandFile();
  // Leaves the command file after its start-mark line.
  std::istream* SeekStartMark();
  // The open command file, or null.
  std::istream* GetCommandFile() { return CommandFile.get(); }
  bool CommandFileOpen() const { return CommandFile != nullptr; }

  FLAG Flag;
  platform::RecordOut TraceFile;
  platform::RecordOut CommandRecord;
  std::unique_ptr<std::istream> CommandFile;
  std::string CommandFileName;
  PPTR<Walk> ResetRobot;

 protected:
  // After a tick in which robots stepped.
  virtual void TickEnded() {}

  // The robot whose run the record files being opened belong to; set only
  // inside OpenRunRecords.
  Walk* RunRobot = nullptr;

 private:
  // The named command file's text; null, and said with the reason, when the
  // file is refused.
  std::unique_ptr<std::istream> ReadCommandFile(const std::string& name);

  // The tick being stepped (0 outside StepRobots) and the tick whose walks
  // started the records open now.
  unsigned long tick_ = 0, ticks_ = 0, recordsTick_ = 0;
};

class InterfaceRobotChild {
 public:
  // Opens the numbered logs and the error file afresh.
  InterfaceRobotChild();
  virtual ~InterfaceRobotChild() = default;

  virtual double GetTime() = 0;
  virtual TimerEx& GetTimer() = 0;
  virtual int CreateTimer() = 0;
  virtual int KillTimer() = 0;
  virtual int MessageBox(const char* text, const char* caption, UINT type) = 0;
  virtual LRESULT SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual BOOL PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual int Hold() = 0;
  virtual int UnHold() = 0;
  virtual HWND GetChildHandle() = 0;

  // The end of a walk in this view: its logs opened again.
  int ResetChild(Walk* robot);

  PPTR<Walk> ResetRobot;
};
