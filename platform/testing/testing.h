// What every test program shares: the scripted message-box answerer of the
// running test, and the test's own temporary working folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/msgbox.h"
#include "platform/base/windef.h"

namespace robottest {

// The answerer of the running test. A box that finds no queued answer fails
// the test unless the test allowed unscripted boxes.
platform::ScriptedAnswerer& Boxes();

// From now to the end of the running test, boxes are answered as a user
// answers them: each box is shown and runs its own event loop, so what is
// posted while it waits is delivered, and its queued answer is clicked once
// that loop is idle. A box still open after kPatienceMs fails the test and
// is closed.
void AnswerBoxesAsUser();

// The running test's temporary working folder (also the current folder).
const std::string& TempDir();

// The boxes shown while the test program's libraries were loading, before
// main (the process starts in an empty folder of its own).
const std::vector<platform::BoxRecord>& LoadTimeBoxes();

// The user clicks the close box of a window's frame (an MDI child's
// sub-window, a dialog, a top-level window): Qt's close request goes to the
// outermost widget that shows it. False when the window has no widget.
bool CloseBox(HWND hwnd);

// A desktop's dark theme, from its making to its end: light text on dark
// grey windows and buttons in the toolkit's palette, as the desktop sets it.
// The palette in force before comes back at its end.
class DarkDesktop {
 public:
  DarkDesktop();
  ~DarkDesktop();
  DarkDesktop(const DarkDesktop&) = delete;
  DarkDesktop& operator=(const DarkDesktop&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// Reads a whole file as bytes ("" when missing).
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// How long any test waits for something that must happen (a modal window
// to end, a window to show) before it calls it a hang. It only turns a hang
// into a failure: it is far above the slowest honest run, the sanitizer build
// on two loaded cores, and below CTest's 300-second limit.
inline constexpr int kPatienceMs = 60000;

// Fails the running test when it is still alive after kPatienceMs and then
// calls `rescue` (which ends the modal loops the test is stuck in), so a
// dialog that takes no input fails instead of hanging. It takes no time of
// its own: a shorter one would time the program on a busy machine.
class Watchdog {
 public:
  explicit Watchdog(std::function<void()> rescue);
  ~Watchdog();
  bool Fired() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Opens the other end of a named pipe when the program is still waiting on
// it after kPatienceMs, and again each time it comes back to it, so a reader
// or writer that blocks on the pipe fails the test instead of hanging it.
class PipeRescue {
 public:
  explicit PipeRescue(std::string path);
  ~PipeRescue();
  PipeRescue(const PipeRescue&) = delete;
  PipeRescue& operator=(const PipeRescue&) = delete;
  bool Fired() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace robottest
