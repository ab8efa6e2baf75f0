#include "platform/testing/testing.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <sstream>

#include "platform/window/host.h"

namespace robottest {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool CloseBox(HWND hwnd) {
  QWidget* w = platform::HostOf(hwnd);
  if (!w) return false;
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

}  // namespace robottest
