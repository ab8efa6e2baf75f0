/*
 * Grabs a window or the primary screen into a pixmap and writes it as a PNG through the shared
 * Save, answering false when a step fails.
 */
#include "platform/owl/snapshot.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "platform/base/files.h"
#include "platform/owl/widgets.h"

namespace owl {

namespace {

bool Save(const QPixmap& picture, const std::string& path) {
  if (picture.isNull()) return false;
  // A new file renamed over the old one: a failed save leaves the old picture.
  const std::string name = platform::MapPath(path);
  const std::string fresh = name + ".new";
  if (!picture.save(QString::fromStdString(fresh), "PNG")) return false;
  if (std::rename(fresh.c_str(), name.c_str()) == 0) return true;
  // The rename failed, so the finished copy is taken away rather than left beside the old picture.
  std::remove(fresh.c_str());
  return false;
}

}  // namespace

bool SaveWindowPicture(HWND hwnd, const std::string& path) {
  QWidget* outer = OuterOf(hwnd);
  return outer && Save(outer->window()->grab(), path);
}

bool SaveScreenPicture(const std::string& path) {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Window id 0 stands for the whole screen.
  return screen && Save(screen->grabWindow(0), path);
}

}  // namespace owl
