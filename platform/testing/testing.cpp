#include "platform/testing/testing.h"

#include <QMdiSubWindow>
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
