#include "platform/testing/wm.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/owl/applicat.h"
#include "platform/testing/testing.h"
#include "platform/testing/uidriver.h"

extern char** environ;

namespace robottest {

namespace {

pid_t wm = 0;

// A connection of the tests' own: what the X server says, not what the
// program's connection has heard so far.
xcb_connection_t* X() {
  static xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  return c;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(X())).data->root; }

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(X(), xcb_intern_atom(X(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

std::vector<uint32_t> Property(xcb_window_t window, const char* name, xcb_atom_t type) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(X(), xcb_get_property(X(), 0, window, Atom(name), type, 0, 1024), nullptr);
  std::vector<uint32_t> values;
  if (r && r->format == 32) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
    values.assign(v, v + xcb_get_property_value_length(r) / 4);
  }
  std::free(r);
  return values;
}

// The widget's own id goes stale when a change of its flags makes its
// window anew.
xcb_window_t Id(QWidget* window) {
  const QWindow* handle = window->window()->windowHandle();
  return handle ? static_cast<xcb_window_t>(handle->winId()) : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

bool Viewable(xcb_window_t window) {
  xcb_get_window_attributes_reply_t* r =
      xcb_get_window_attributes_reply(X(), xcb_get_window_attributes(X(), window), nullptr);
  const bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(r);
  return viewable;
}

// The client area's rectangle on the screen.
QRect ClientOnScreen(xcb_window_t window) {
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(X(), xcb_get_geometry(X(), window), nullptr);
  xcb_translate_coordinates_reply_t* t =
      xcb_translate_coordinates_reply(X(), xcb_translate_coordinates(X(), window, Root(), 0, 0), nullptr);
  QRect r;
  if (g && t) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
  std::free(g);
  std::free(t);
  return r;
}

// Lets the program run until the condition holds; false after kPatienceMs.
bool Until(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > kPatienceMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

}  // namespace

std::string StartWindowManager() {
  if (wm) return "";
  if (!std::getenv("DISPLAY") || xcb_connection_has_error(X())) return "no X display to manage";
  // Its own settings, with the panel's strip; the process folder is the
  // test program's own.
  const std::string config = (std::filesystem::current_path() / "openbox-rc.xml").string();
  std::ofstream rc(config);
  rc << "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
     << "<margins><top>0</top><bottom>" << kPanelHeight << "</bottom><left>0</left><right>0</right></margins>\n<theme>";
  for (const char* place : {"ActiveWindow", "InactiveWindow"})
    rc << "<font place=\"" << place << "\"><name>" << kTitleFont << "</name><size>" << kTitlePoints
       << "</size><weight>Bold</weight><slant>Normal</slant></font>";
  rc << "</theme>\n</openbox_config>\n";
  rc.close();
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"),
                  const_cast<char*>("--config-file"), const_cast<char*>(config.c_str()), nullptr};
  const int spawned = posix_spawnp(&wm, "openbox", &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    wm = 0;
    return "openbox did not start (scripts/setup.sh installs it)";
  }
  // Running once it has announced itself and keeps the panel's strip free.
  const int screenHeight = xcb_setup_roots_iterator(xcb_get_setup(X())).data->height_in_pixels;
  QElapsedTimer waited;
  waited.start();
  while (Property(Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty() ||
         FreeArea().height() != screenHeight - kPanelHeight) {
    if (waited.elapsed() > kPatienceMs) return "openbox does not manage the display";
    QThread::msleep(5);
  }
  return "";
}

void StopWindowManager() {
  if (!wm) return;
  ::kill(wm, SIGTERM);
  int status = 0;
  ::waitpid(wm, &status, 0);
  wm = 0;
}

bool WaitShown(QWidget* window) {
  const xcb_window_t id = Id(window);
  const bool shown = Until([&] {
    QWindow* handle = window->window()->windowHandle();
    return handle && handle->isExposed() && Viewable(id) &&
           Property(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).size() == 4 &&
           window->window()->geometry() == ClientOnScreen(id);
  });
  EXPECT_TRUE(shown) << "the window manager did not show \"" << window->windowTitle().toStdString() << "\"";
  return shown;
}

QRect FrameOnScreen(QWidget* window) {
  const xcb_window_t id = Id(window);
  const std::vector<uint32_t> e = Property(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);  // left, right, top, bottom
  QRect r = ClientOnScreen(id);
  if (e.size() == 4) r = r.marginsAdded(QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                                                 static_cast<int>(e[3])));
  return r;
}

void SettleShownWindows() {
  std::vector<QRect> last;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() <= kPatienceMs) {
    std::vector<QRect> now;
    for (QWidget* w : ShownWindows()) {
      if (!WaitShown(w)) return;
      now.push_back(FrameOnScreen(w));
    }
    if (now == last) return;
    last = now;
    std::free(xcb_get_input_focus_reply(X(), xcb_get_input_focus(X()), nullptr));
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ADD_FAILURE() << "the program's windows did not stand still";
}

namespace {

// A request to the window manager about a client window, as a pager or a
// title bar's button sends it (source 2: the user).
void AskWindowManager(QWidget* window, const char* type, const std::vector<uint32_t>& data) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = Id(window);
  e.type = Atom(type);
  for (size_t i = 0; i < data.size() && i < 5; ++i) e.data.data32[i] = data[i];
  xcb_send_event(X(), 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
  xcb_flush(X());
}

// Asks the window manager, as the user's drag does, to move and size the
// window's frame to `frame`; answers where the frame stood. North-west
// gravity: the position is the frame's outer corner; the size is the
// client's.
QRect AskFrameAt(QWidget* window, QRect frame) {
  const QRect now = FrameOnScreen(window), client = ClientOnScreen(Id(window));
  const QSize size = frame.size() - (now.size() - client.size());
  AskWindowManager(window, "_NET_MOVERESIZE_WINDOW",
                   {1u | (0xFu << 8) | (2u << 12), static_cast<uint32_t>(frame.x()), static_cast<uint32_t>(frame.y()),
                    static_cast<uint32_t>(size.width()), static_cast<uint32_t>(size.height())});
  return now;
}

// The program's idea of the window is the X server's.
bool Settled(QWidget* window) {
  QWidget* top = window->window();
  return top->windowHandle() && top->windowHandle()->isExposed() && top->geometry() == ClientOnScreen(Id(top));
}

}  // namespace

bool MaximizeByTitleBar(QWidget* window, bool maximize) {
  AskWindowManager(window, "_NET_WM_STATE",
                   {maximize ? 1u : 0u, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
  const bool done = Until([&] { return window->window()->isMaximized() == maximize && Settled(window); });
  EXPECT_TRUE(done) << "the window manager did not " << (maximize ? "maximize" : "restore") << " \""
                    << window->windowTitle().toStdString() << "\"";
  return done;
}

bool DragFrameTo(QWidget* window, QRect frame) {
  auto drag = [&] { return AskFrameAt(window, frame); };
  QRect seen = drag();
  // A change the window manager had still to make (a restore it finishes)
  // may come after the drag: the user drags again.
  const bool done = Until([&] {
    const QRect now = FrameOnScreen(window);
    if (now == frame) return Settled(window);
    if (now != seen) seen = drag();
    return false;
  });
  EXPECT_TRUE(done) << "the window manager did not move \"" << window->windowTitle().toStdString() << "\" to "
                    << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  return done;
}

bool DragFrameUnheard(QWidget* window, QRect frame) {
  AskFrameAt(window, frame);
  QElapsedTimer waited;
  waited.start();
  while (FrameOnScreen(window) != frame) {
    if (waited.elapsed() > kPatienceMs) {
      ADD_FAILURE() << "the window manager did not move \"" << window->windowTitle().toStdString() << "\"";
      return false;
    }
    QThread::msleep(2);
  }
  return true;
}

QRect FreeArea() {
  const std::vector<uint32_t> a = Property(Root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
  if (a.size() < 4) return {};
  return QRect(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]), static_cast<int>(a[3]));
}

bool StackedAbove(QWidget* upper, QWidget* lower) {
  const std::vector<uint32_t> order = Property(Root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);  // bottom first
  auto at = [&](QWidget* w) {
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i] == Id(w)) return static_cast<long>(i);
    return -1L;
  };
  const long u = at(upper), l = at(lower);
  return u >= 0 && l >= 0 && u > l;
}

bool Eventually(const std::function<bool()>& condition) { return Until(condition); }

bool TitleShownWhole(QWidget* window) {
  QFont font(kTitleFont);
  font.setPointSize(kTitlePoints);
  font.setBold(true);
  const int text = QFontMetrics(font).horizontalAdvance(window->windowTitle());
  const xcb_window_t id = Id(window);
  // The frame's extents, not the difference of two reads of the window's
  // place, which a move between them would add to the title bar's height.
  // The window manager frames a window in its own time: the title shows
  // whole once it has.
  return Until([&] {
    const std::vector<uint32_t> e = Property(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);  // left, right, top, bottom
    if (e.size() != 4) return false;
    const int width = ClientOnScreen(id).width() + static_cast<int>(e[0] + e[1]);
    const int titleBar = static_cast<int>(e[2]);
    // Measured on openbox: a title shows whole from about seven title bars'
    // height more than its text.
    return width >= text + 7 * titleBar;
  });
}

std::vector<std::pair<QWidget*, QRect>> Stacking() {
  const std::vector<uint32_t> order = Property(Root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);  // bottom first
  const std::vector<QWidget*> shown = ShownWindows();
  std::vector<std::pair<QWidget*, QRect>> stacked;
  for (auto id = order.rbegin(); id != order.rend(); ++id) {
    if (!Viewable(*id)) continue;
    auto own = std::find_if(shown.begin(), shown.end(), [&](QWidget* w) { return Id(w) == *id; });
    if (own != shown.end())
      stacked.emplace_back(*own, FrameOnScreen(*own));
    else
      stacked.emplace_back(nullptr, ClientOnScreen(*id));
  }
  return stacked;
}

void WhenShown(const char* kind, std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, kind, act = std::move(act)] {
    for (QWidget* w : ShownWindows()) {
      if (!w->inherits(kind)) continue;
      poll->stop();
      poll->deleteLater();
      if (WaitShown(w)) act(w);
      return;
    }
  });
  poll->start();
}

bool MovePointerTo(QPoint screen, const std::function<bool()>& arrived) {
  xcb_warp_pointer(X(), XCB_NONE, Root(), 0, 0, 0, 0, static_cast<int16_t>(screen.x()), static_cast<int16_t>(screen.y()));
  xcb_flush(X());
  const bool there = Until(arrived);
  EXPECT_TRUE(there) << "the pointer's move to " << screen.x() << "," << screen.y() << " did not arrive";
  return there;
}

void EndModalWindows() {
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  owl::EndAllModalLoops(IDCANCEL);
}

}  // namespace robottest
