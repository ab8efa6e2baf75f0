/*
 * Turns the shown Qt windows into screen rectangles for the placement, and carries a chosen
 * rectangle back to a window. GatherScene reads the frame through ShownFrameNow, then describes
 * MDI children with Inside and other windows with TopLevel. SeenWindow goes through the same two
 * helpers, so a window is measured alike whether it is an obstacle or the one being placed.
 * MoveToPlace undoes the conversion. No geometry is kept between calls, so a scene is stale once a
 * window moves.
 */
#include "platform/owl/scene.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "platform/owl/framewin.h"
#include "platform/owl/widgets.h"
#include "platform/window/placement.h"

namespace owl {

namespace {

using platform::ToTRect;

TRect OnScreen(const QWidget* w, QPoint shift) {
  return ToTRect(QRect(w->mapToGlobal(QPoint(0, 0)) + shift, w->size()));
}

// Answers a reference into the window object, so it is good only as long as that window lives; a
// widget without a TWindow gets one shared default.
const TWindow::TKeptInSight& KeptOf(QWidget* w) {
  static const TWindow::TKeptInSight plain;
  const TWindow* window = TWindow::FromHWND(WindowOfWidget(w));
  return window ? window->KeptInSight : plain;
}

// The controls of the window that are never to be covered.
void AddVitalControls(place::Window& seen, QWidget* host, QPoint shift) {
  const TWindow* window = TWindow::FromHWND(WindowOfWidget(host));
  if (!window) return;
  // Ids with no control, or with one hidden inside the host, are skipped. isVisibleTo asks about
  // the host's own contents, so a host not yet shown still yields its controls.
  for (int id : window->KeptInSight.vital)
    if (QWidget* control = WidgetOf(::GetDlgItem(window->HWindow, id)); control && control->isVisibleTo(host))
      seen.vital.push_back(OnScreen(control, shift));
}

// The frame the program shows, with its client area: its bars are what
// lies above the client.
struct Frame {
  QWidget* top = nullptr;
  QWidget* client = nullptr;
  QMdiArea* mdi = nullptr;
  QPoint shift;  // from where the toolkit has the frame to where it shows
};

Frame ShownFrameNow() {
  Frame f;
  TFrameWindow* frame = ShownFrame();
  if (!frame) return f;
  f.top = WidgetOf(frame->HWindow) ? WidgetOf(frame->HWindow)->window() : nullptr;
  if (!f.top) return f;
  // Bars added or wrapped since the last layout take their room now.
  if (QLayout* layout = f.top->layout()) layout->activate();
  f.shift = platform::ShownShift(f.top);
  if (TWindow* client = frame->GetClientWindow(); client && client->IsWindow()) {
    f.client = WidgetOf(client->HWindow);
    f.mdi = qobject_cast<QMdiArea*>(f.client);
  }
  return f;
}

place::Window TopLevel(QWidget* w) {
  const TRect outer = ToTRect(platform::FrameGeometry(w));
  const TRect inside = ToTRect(w->geometry());
  // The strip from the outer top to the client top is the title bar: outer top 100 and client top
  // 130 give 30 pixels over the full outer width.
  place::Window seen{outer, {TRect(outer.left, outer.top, outer.right, inside.top)}, {}, place::Layer::TopLevel};
  if (KeptOf(w).inside) seen.needed.push_back(inside);
  AddVitalControls(seen, w, QPoint());
  if (w->windowFlags() & Qt::WindowStaysOnTopHint) seen.layer = place::Layer::OnTop;
  return seen;
}

// A window inside the frame; only what lies in the client area shows.
place::Window Inside(QMdiSubWindow* sub, const Frame& f, const TRect& client) {
  place::Window seen{OnScreen(sub, f.shift), {}, {}, place::Layer::Inside};
  QWidget* content = sub->widget();
  if (sub->isMaximized()) {
    seen.frame = client;
  } else {
    // A minimized child is title from top to bottom. Otherwise the top margin is the title's
    // height, at least 1 so that the strip is not empty before clipping: top 200 and margin 24
    // give 200 to 224.
    const int title = sub->isMinimized() ? seen.frame.Height() : std::max(1, sub->contentsMargins().top());
    seen.vital.push_back(TRect(seen.frame.left, seen.frame.top, seen.frame.right, seen.frame.top + title) & client);
  }
  if (content && !sub->isMinimized() && KeptOf(content).inside)
    seen.needed.push_back(OnScreen(content, f.shift) & client);
  if (content) AddVitalControls(seen, content, f.shift);
  return seen;
}

bool Listed(const QWidget* w) {
  if (!w->isVisible() || w->isMinimized()) return false;
  const Qt::WindowType type = w->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

}  // namespace

place::Scene GatherScene(HWND placing) { return GatherScene(std::vector<HWND>{placing}); }

place::Scene GatherScene(const std::vector<HWND>& placing) {
  place::Scene scene;
  scene.screens = platform::Screens();
  std::vector<const QWidget*> selves;
  // Null handles drop out, so the default argument leaves no window out.
  for (HWND h : placing)
    if (const QWidget* outer = h ? OuterOf(h) : nullptr) selves.push_back(outer);
  auto placed = [&](const QWidget* w) { return std::find(selves.begin(), selves.end(), w) != selves.end(); };
  const Frame f = ShownFrameNow();
  if (f.top) {
    scene.frame = ToTRect(platform::FrameGeometry(f.top)).OffsetBy(f.shift.x(), f.shift.y());
    if (f.client) {
      const TRect client = OnScreen(f.client, f.shift);
      scene.bars = TRect(scene.frame.left, scene.frame.top, scene.frame.right, client.top);
      // The viewport leaves out the MDI area's scroll bars.
      scene.client = f.mdi ? OnScreen(f.mdi->viewport(), f.shift) : client;
    }
    if (f.mdi)
      for (QMdiSubWindow* sub : f.mdi->subWindowList(QMdiArea::StackingOrder))
        if (!placed(sub) && sub->isVisible()) scene.windows.push_back(Inside(sub, f, scene.client));
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != f.top && !placed(w) && Listed(w)) scene.windows.push_back(TopLevel(w));
  return scene;
}

place::Window SeenWindow(HWND hwnd) {
  QWidget* outer = OuterOf(hwnd);
  if (!outer) return {};
  if (auto* sub = qobject_cast<QMdiSubWindow*>(outer)) {
    const Frame f = ShownFrameNow();
    const TRect client = f.mdi ? OnScreen(f.mdi->viewport(), f.shift) : TRect();
    return Inside(sub, f, client);
  }
  return TopLevel(outer->window());
}

place::Shape ShapeOf(HWND hwnd) { return place::ShapeOf(SeenWindow(hwnd)); }

bool MoveToPlace(HWND hwnd, const TRect& place) {
  QWidget* outer = OuterOf(hwnd);
  if (!outer) return false;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(outer)) {
    // Asked before the origin is read, because it also lays out the bars, which can shift the MDI
    // area.
    const Frame f = ShownFrameNow();
    QWidget* room = sub->parentWidget();
    const QPoint origin = room ? room->mapToGlobal(QPoint(0, 0)) + f.shift : QPoint();
    // Child geometry is relative to the parent: place.left 340 with the parent's shown corner at
    // 300 gives x 40.
    sub->setGeometry(QRect(QPoint(place.left, place.top) - origin, QSize(place.Width(), place.Height())));
    return true;
  }
  const TRect now = ToTRect(platform::FrameGeometry(outer));
  if (now.Size() == place.Size())
    return ::SetWindowPos(hwnd, nullptr, place.left, place.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE) != FALSE;
  // The place is an outer size but the size passed on is the client's, so the difference is
  // applied to the client: outer 410 by 330, client 400 by 300 and place 500 by 400 give 490 by
  // 370.
  const QSize client = outer->size() + QSize(place.Width() - now.Width(), place.Height() - now.Height());
  return ::SetWindowPos(hwnd, nullptr, place.left, place.top, client.width(), client.height(), SWP_NOZORDER) != FALSE;
}

}  // namespace owl

TRect FreeArea(HWND hwnd) { return place::FreeArea(owl::GatherScene(hwnd)); }
