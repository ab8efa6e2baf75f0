/*
 * Renders the widget that owl::OuterOf gives for the window, not a screen copy; a failed save also
 * answers false.
 */
#include "platform/testing/snapshot.h"

#include <QPixmap>
#include <QWidget>

#include "platform/owl/widgets.h"

namespace robottest {

bool SaveWindowPicture(HWND window, const std::string& path) {
  QWidget* w = owl::OuterOf(window);
  if (!w) return false;
  return w->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace robottest
