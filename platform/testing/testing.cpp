/*
 * Gives tests a dark palette, whole-file reads and writes, a close request on a window, and two
 * guards against hangs. Watchdog is a Qt timer, so it can act only while some event loop still
 * turns, as a modal window's does. PipeRescue waits on a thread of its own, so it also helps when
 * the program's thread is blocked on the pipe.
 */
#include "platform/testing/testing.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/window/host.h"

namespace robottest {

struct DarkDesktop::Saved {
  QPalette palette;
};

// The palette is copied before setPalette replaces it, so the destructor has the old one to put
// back.
DarkDesktop::DarkDesktop() : saved_(std::make_unique<Saved>(Saved{QApplication::palette()})) {
  QPalette dark;
  const QColor back(49, 54, 59), text(239, 240, 241);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) dark.setColor(role, back);
  dark.setColor(QPalette::Base, QColor(35, 38, 41));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(role, text);
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 113, 116));
  QApplication::setPalette(dark);
}

DarkDesktop::~DarkDesktop() { QApplication::setPalette(saved_->palette); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool CloseBox(HWND hwnd) {
  QWidget* w = platform::HostOf(hwnd);
  if (!w) return false;
  // An MDI child's close box belongs to the sub-window around it, so the request goes there.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = sub;
  w->close();
  return true;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace robottest

namespace robottest {

// Shared with the timer's callback, which still comes after the Watchdog is gone and then finds
// alive false.
struct Watchdog::State {
  bool alive = true;
  bool fired = false;
};

Watchdog::Watchdog(std::function<void()> rescue) : state_(std::make_shared<State>()) {
  QTimer::singleShot(kPatienceMs, [state = state_, rescue = std::move(rescue)] {
    if (!state->alive) return;
    state->fired = true;
    ADD_FAILURE() << "still waiting after " << kPatienceMs << " ms: a modal window took no input";
    if (rescue) rescue();
  });
}

Watchdog::~Watchdog() { state_->alive = false; }

bool Watchdog::Fired() const { return state_->fired; }

void AnswerBoxesAsUser() {
  Boxes().show = [](const platform::BoxRecord& box, int answer) {
    Watchdog dog([] { platform::EndShownBoxes(); });
    return platform::ShowBoxAndClick(box, answer);
  };
}

struct PipeRescue::State {
  std::string path;
  std::mutex mutex;
  std::condition_variable wake;
  bool done = false;
  std::atomic<bool> fired{false};
  std::thread thread;

  void Watch() {
    std::unique_lock<std::mutex> lock(mutex);
    // True means the destructor set done in time, and nothing is rescued.
    if (wake.wait_for(lock, std::chrono::milliseconds(kPatienceMs), [this] { return done; })) return;
    fired = true;
    std::signal(SIGPIPE, SIG_IGN);  // a writer let through finds nobody reading
    do {
      // Opened for both reading and writing, the pipe gains a reader and a writer at once, so a
      // blocked open on either side returns.
      const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    } while (!wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return done; }));
  }
};

PipeRescue::PipeRescue(std::string path) : state_(std::make_unique<State>()) {
  state_->path = std::move(path);
  state_->thread = std::thread([s = state_.get()] { s->Watch(); });
}

PipeRescue::~PipeRescue() {
  {
    // Set under the mutex, so Watch cannot miss it between its test and its sleep; the join then
    // keeps State alive until the thread ends.
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->done = true;
  }
  state_->wake.notify_all();
  state_->thread.join();
}

bool PipeRescue::Fired() const { return state_->fired; }

}  // namespace robottest
