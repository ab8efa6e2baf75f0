/*
 * Turns Qt file drops into WM_DROPFILES messages and answers the drop calls on their handles.
 * DragAcceptFiles marks a window and puts an event filter on its widget; the filter hands dropped
 * files to DropFiles, which stores them in a handle table and posts the handle. The receiver reads
 * the entry through DragQueryFile and DragQueryPoint. The entry lives until DragFinish, so a
 * receiver that skips that call leaks it.
 */
#include "platform/owl/dragdrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <set>

#include "platform/base/handles.h"
#include "platform/owl/widgets.h"
#include "platform/owl/window.h"

namespace owl {

namespace {

struct Drop {
  std::vector<std::string> files;
  POINT point;
  BOOL inClient = FALSE;
};

platform::HandleTable<Drop, HDROP>& Drops() {
  static platform::HandleTable<Drop, HDROP> table(platform::HandleKind::Other);
  return table;
}

std::set<HWND>& Accepting() {
  static std::set<HWND> s;
  return s;
}

class DropFilter : public QObject {
 public:
  // Found again by its name: the class has no meta-object of its own, so a
  // typed search would take any child object for it.
  static constexpr const char* Name = "owl.DropFilter";
  DropFilter(HWND hwnd, QObject* parent) : QObject(parent), hwnd_(hwnd) { setObjectName(Name); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
      // Qt's drag enter and move events derive from QDropEvent, so one cast serves both.
      auto* d = static_cast<QDropEvent*>(e);
      if (d->mimeData()->hasUrls()) {
        d->acceptProposedAction();
        return true;
      }
    }
    if (e->type() == QEvent::Drop) {
      auto* d = static_cast<QDropEvent*>(e);
      std::vector<std::string> files;
      for (const QUrl& u : d->mimeData()->urls())
        if (u.isLocalFile()) files.push_back(u.toLocalFile().toStdString());
      QPoint p = d->position().toPoint();
      DropFiles(hwnd_, files, POINT{p.x(), p.y()});
      d->acceptProposedAction();
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  HWND hwnd_;
};

}  // namespace

bool DropFiles(HWND hwnd, const std::vector<std::string>& files, POINT point) {
  HWND target = hwnd;
  POINT p = point;
  // Climbs to the nearest accepting window and carries the point along through screen coordinates.
  // With a child at 10,20 in its parent's client area, the point 5,5 becomes 15,25.
  while (target && !Accepting().count(target)) {
    ClientToScreen(target, &p);
    target = ::GetParent(target);
    if (target) ScreenToClient(target, &p);
  }
  if (!target || !IsWindow(target)) return false;
  auto* d = new Drop;
  d->files = files;
  d->point = p;
  RECT r{};
  GetClientRect(target, &r);
  // The right and bottom edges are outside: in a client area 100 wide, x 99 counts and x 100 does
  // not.
  d->inClient = p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
  HDROP h = Drops().Add(d);
  // Once posted, the entry is the receiver's to finish. If posting fails nobody will get the
  // handle, so the entry is freed here.
  if (!PostMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(h), 0)) {
    Drops().Remove(h);
    delete d;
    return false;
  }
  return true;
}

size_t OpenDrops() { return Drops().Count(); }

}  // namespace owl

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  if (!IsWindow(hwnd)) return;
  if (accept)
    owl::Accepting().insert(hwnd);
  else
    owl::Accepting().erase(hwnd);
  if (QWidget* w = owl::WidgetOf(hwnd)) {
    w->setAcceptDrops(accept != FALSE);
    // The widget owns the filter. Turning acceptance off leaves it in place, and the search by
    // name keeps a later call from adding a second one.
    if (accept && !w->findChild<QObject*>(owl::DropFilter::Name, Qt::FindDirectChildrenOnly))
      w->installEventFilter(new owl::DropFilter(hwnd, w));
  }
}

UINT DragQueryFile(HDROP drop, UINT index, char* file, UINT size) {
  owl::Drop* d = owl::Drops().Find(drop);
  if (!d) return 0;
  if (index == 0xFFFFFFFF) return static_cast<UINT>(d->files.size());
  if (index >= d->files.size()) return 0;
  const std::string& name = d->files[index];
  if (!file) return static_cast<UINT>(name.size());
  return static_cast<UINT>(owl::CopyText(name, file, static_cast<int>(size)));
}

UINT DragQueryFileA(HDROP drop, UINT index, char* file, UINT size) { return DragQueryFile(drop, index, file, size); }

BOOL DragQueryPoint(HDROP drop, POINT* point) {
  owl::Drop* d = owl::Drops().Find(drop);
  if (!d || !point) return FALSE;
  *point = d->point;
  return d->inClient;
}

void DragFinish(HDROP drop) {
  owl::Drop* d = owl::Drops().Find(drop);
  if (!d) return;
  owl::Drops().Remove(drop);
  delete d;
}

void TWindow::DragAcceptFiles(bool accept) {
  if (accept)
    Attr.ExStyle |= WS_EX_ACCEPTFILES;
  else
    Attr.ExStyle &= ~WS_EX_ACCEPTFILES;
  // Before the window exists only the style bit is recorded.
  if (HWindow) ::DragAcceptFiles(HWindow, accept);
}
