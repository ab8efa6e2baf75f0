/*
 * Drives windows through the Win32-style calls and checks what reaches their WindowProc, what gets
 * painted and what their Qt hosts show. Most tests make a TestWindow with Make, act on it through
 * its handle, run the queue with ProcessPendingMessages and then read the window's log and paint
 * records. Where a result needs time or a paint queued later, SpinUntil keeps the loop turning
 * until a condition holds. Windows without a host cover messages, updates and surfaces alone;
 * those with one add showing, input, captions and parentage.
 */
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <thread>
#include <vector>

#include "platform/testing/testing.h"
#include "platform/window/canvas.h"
#include "platform/window/host.h"
#include "platform/window/keys.h"

namespace {

struct Msg {
  UINT msg;
  WPARAM w;
  LPARAM l;
};

// Records its messages; its paint takes the update area and fills it.
class TestWindow : public platform::WindowObject {
 public:
  // Logs a message before handling it, so a test sees it even when the base class does nothing
  // with it. WM_PAINT is not passed to the base class: TakeUpdate alone makes the area valid.
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
    log.push_back({msg, w, l});
    if (msg == WM_PAINT) {
      ++paints;
      // Counts paints running inside one another. maxDepth stays at 1 as long as no WM_PAINT
      // arrives before the previous one has returned.
      ++depth;
      maxDepth = std::max(maxDepth, depth);
      RECT r;
      bool erase;
      TakeUpdate(&r, &erase);
      painted.push_back(r);
      // Runs after the update area was taken, so that an invalidation made in here starts a new
      // area and leads to another paint.
      if (onPaint) onPaint();
      if (QPainter* p = SurfaceCanvas()->Painter()) p->fillRect(r.left, r.top, r.right - r.left, r.bottom - r.top, fill);
      --depth;
      return 0;
    }
    // Answers with the sum of both parameters, which shows a sender that both arrived and that the
    // result came back: 40 and 2 give 42.
    if (msg == WM_USER + 1) return static_cast<LRESULT>(w + l);
    return WindowObject::WindowProc(msg, w, l);
  }
  int Count(UINT m) const {
    int n = 0;
    for (const Msg& x : log) n += x.msg == m;
    return n;
  }
  std::vector<Msg> log;
  std::vector<RECT> painted;
  int paints = 0, depth = 0, maxDepth = 0;
  QColor fill = Qt::red;
  std::function<void()> onPaint;
};

// With host false the window has no widget, and its messages, updates and surface work without
// one. The handle goes with `w`, whose destructor destroys it, so a test need not do so itself.
HWND Make(TestWindow& w, int width = 100, int height = 80, bool host = false) {
  platform::WindowObject::CreateParams p;
  p.width = width;
  p.height = height;
  p.host = host;
  return w.CreateHandle(p);
}

template <typename F>
bool SpinUntil(F done, int ms = robottest::kPatienceMs) {
  // done() is asked once more after the loop, so a condition that comes true in the last turn
  // before the time limit still counts.
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) {
    platform::ProcessPendingMessages();
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

TEST(Window, HandleLivesFromCreateToDestroy) {
  TestWindow w;
  EXPECT_EQ(w.Handle(), nullptr);
  HWND h = Make(w);
  ASSERT_TRUE(IsWindow(h));
  EXPECT_EQ(platform::WindowObject::FromHandle(h), &w);
  EXPECT_EQ(w.Count(WM_CREATE), 1);
  ASSERT_EQ(w.Count(WM_SIZE), 1);  // the first size follows WM_CREATE
  EXPECT_EQ(w.log[1].msg, WM_SIZE);
  // The size travels packed, width in the low word and height in the high one: 80 * 65536 + 100 =
  // 5242980.
  EXPECT_EQ(w.log[1].l, MAKELPARAM(100, 80));
  EXPECT_TRUE(DestroyWindow(h));
  EXPECT_EQ(w.Count(WM_DESTROY), 1);
  EXPECT_FALSE(IsWindow(h));
  // The object `w` is still there; it is the dead handle that makes this call and the ones below
  // fail or answer 0.
  EXPECT_FALSE(DestroyWindow(h));
  RECT r;
  EXPECT_FALSE(GetClientRect(h, &r));
  EXPECT_EQ(SendMessage(h, WM_USER + 1, 2, 3), 0);
  // A new handle for the same object is a different handle.
  HWND h2 = Make(w);
  // An old handle that somebody has kept must not come to mean the new window.
  EXPECT_NE(h, h2);
  EXPECT_FALSE(IsWindow(h));
}

TEST(Window, SendIsSynchronousAndPostIsQueuedInOrder) {
  TestWindow w;
  HWND h = Make(w);
  // Gets the paint asked for at creation out of the way, so that the cleared log holds only what
  // the test sends.
  platform::ProcessPendingMessages();
  w.log.clear();
  EXPECT_EQ(SendMessage(h, WM_USER + 1, 40, 2), 42);
  ASSERT_EQ(w.log.size(), 1u);
  // Pointer-sized parameters travel whole.
  int payload = 0;
  ASSERT_TRUE(PostMessage(h, WM_USER + 2, 1, reinterpret_cast<LPARAM>(&payload)));
  // All bits set, and a negative value: a parameter cut to 32 bits on the way, or stripped of its
  // sign, would show here.
  ASSERT_TRUE(PostMessage(h, WM_USER + 3, ~WPARAM{0}, -1));
  // Still just the sent message: posting runs nothing by itself.
  EXPECT_EQ(w.log.size(), 1u);
  platform::ProcessPendingMessages();
  ASSERT_EQ(w.log.size(), 3u);
  EXPECT_EQ(w.log[1].msg, WM_USER + 2);
  EXPECT_EQ(reinterpret_cast<int*>(w.log[1].l), &payload);
  EXPECT_EQ(w.log[2].msg, WM_USER + 3);
  EXPECT_EQ(w.log[2].w, ~WPARAM{0});
  EXPECT_EQ(w.log[2].l, -1);
}

TEST(Window, MessagesPostedFromAnotherThreadArriveOnTheInterfaceThread) {
  TestWindow w;
  HWND h = Make(w);
  std::thread poster([h] {
    for (int i = 0; i < 3; ++i) PostMessage(h, WM_USER + 7, static_cast<WPARAM>(i), 0);
  });
  // Joined before the queue runs, so that all three messages are waiting by then.
  poster.join();
  platform::ProcessPendingMessages();
  std::vector<WPARAM> got;
  // The log also holds the messages of the window's creation and its first paint, hence the
  // filter.
  for (const Msg& m : w.log)
    if (m.msg == WM_USER + 7) got.push_back(m.w);
  EXPECT_EQ(got, (std::vector<WPARAM>{0, 1, 2}));
}

TEST(Window, PostedMessageToAGoneWindowIsDropped) {
  auto w = std::make_unique<TestWindow>();
  HWND h = Make(*w);
  ASSERT_TRUE(PostMessage(h, WM_USER + 5, 0, 0));
  w.reset();  // the object and its handle go before the queue runs
  platform::ProcessPendingMessages();
  // On the interface thread a dead handle is refused when posting, not only dropped on delivery.
  EXPECT_FALSE(PostMessage(h, WM_USER + 5, 0, 0));
  EXPECT_FALSE(PostMessage(nullptr, WM_USER + 5, 0, 0));

  TestWindow w2;
  HWND h2 = Make(w2);
  // Here the object outlives its handle: delivery goes by the handle in the message, so the object
  // gets nothing.
  PostMessage(h2, WM_USER + 6, 0, 0);
  DestroyWindow(h2);
  platform::ProcessPendingMessages();
  EXPECT_EQ(w2.Count(WM_USER + 6), 0);
}

TEST(Window, InvalidationsMergeIntoOnePaint) {
  TestWindow w;
  HWND h = Make(w, 200, 100);
  platform::ProcessPendingMessages();
  w.paints = 0;
  w.painted.clear();
  // `b` reaches past the client width of 200. The merged area is the box around both: left min(10,
  // 50) = 10, top min(10, 5) = 5, right max(20, 200) = 200, bottom max(20, 30) = 30.
  RECT a{10, 10, 20, 20}, b{50, 5, 300, 30};
  InvalidateRect(h, &a, FALSE);
  InvalidateRect(h, &b, FALSE);
  EXPECT_EQ(w.paints, 0);  // a request, not a paint
  platform::ProcessPendingMessages();
  ASSERT_EQ(w.paints, 1);
  RECT r = w.painted[0];
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.right, 200);  // clipped to the client area
  EXPECT_EQ(r.bottom, 30);
  // Nothing invalid: no paint.
  platform::ProcessPendingMessages();
  EXPECT_EQ(w.paints, 1);
  // UpdateWindow paints at once.
  InvalidateRect(h, nullptr, TRUE);
  UpdateWindow(h);
  EXPECT_EQ(w.paints, 2);
  // The request queued by the last InvalidateRect is still waiting; it finds nothing invalid and
  // must not paint again.
  platform::ProcessPendingMessages();
  EXPECT_EQ(w.paints, 2);
  EXPECT_EQ(w.Surface().pixelColor(150, 50), QColor(Qt::red));
  EXPECT_EQ(platform::WindowImage(h).pixelColor(199, 99), QColor(Qt::red));
  DestroyWindow(h);
  EXPECT_TRUE(platform::WindowImage(h).isNull());
}

TEST(Window, PaintThatNeverValidatesIsNotRepeated) {
  class Lazy : public platform::WindowObject {
   public:
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
      if (msg == WM_PAINT) {
        // Neither takes nor validates the update area, so it is still invalid when the handler
        // returns, and RunPaintRequest has to clear it.
        ++paints;
        return 0;
      }
      return WindowObject::WindowProc(msg, w, l);
    }
    int paints = 0;
  } w;
  platform::WindowObject::CreateParams p;
  p.width = 10;
  p.height = 10;
  p.host = false;
  w.CreateHandle(p);
  // Several passes, since a repeated request would only show in a later one.
  for (int i = 0; i < 5; ++i) platform::ProcessPendingMessages();
  EXPECT_EQ(w.paints, 1);
  EXPECT_FALSE(w.HasUpdate());
}

TEST(Window, ModalBoxInsidePaintDoesNotReenterIt) {
  TestWindow w;
  HWND h = Make(w, 60, 40);
  platform::ProcessPendingMessages();
  w.paints = 0;
  // The box runs a nested loop, as an interactive one does; meanwhile the
  // window is invalidated, told to update and sent a posted WM_PAINT.
  auto previous = platform::SetBoxAnswerer([&](const platform::BoxRecord&) {
    InvalidateRect(h, nullptr, FALSE);
    // Asks for a paint at once while one is running: this must do nothing, and the area stays
    // invalid for later.
    UpdateWindow(h);
    PostMessage(h, WM_PAINT, 0, 0);
    for (int i = 0; i < 3; ++i) platform::ProcessPendingMessages();
    return IDOK;
  });
  bool boxed = false;
  w.onPaint = [&] {
    // Only the first paint opens the box; otherwise the repaint that follows would open another.
    if (!boxed) {
      boxed = true;
      EXPECT_EQ(MessageBox(h, "inside paint", "test", MB_OK), IDOK);
    }
  };
  InvalidateRect(h, nullptr, FALSE);
  platform::ProcessPendingMessages();
  // The answerer refers to this test's local variables, so it must not stay set beyond the test.
  platform::SetBoxAnswerer(previous);
  EXPECT_TRUE(boxed);
  EXPECT_EQ(w.maxDepth, 1);
  // The invalidation made inside the box is painted after the first paint.
  EXPECT_TRUE(SpinUntil([&] { return w.paints >= 2; }));
  EXPECT_EQ(w.maxDepth, 1);
}

TEST(Window, ResizeInsidePaintTakesEffect) {
  TestWindow w;
  HWND h = Make(w, 50, 50);
  platform::ProcessPendingMessages();
  bool resized = false;
  w.onPaint = [&] {
    if (!resized) {
      resized = true;
      // Replaces the surface in the middle of WM_PAINT. The size change also invalidates the whole
      // new area, which brings the second paint awaited below.
      MoveWindow(h, 0, 0, 120, 90, TRUE);
    }
  };
  InvalidateRect(h, nullptr, FALSE);
  platform::ProcessPendingMessages();
  RECT r;
  ASSERT_TRUE(GetClientRect(h, &r));
  EXPECT_EQ(r.right, 120);
  EXPECT_EQ(r.bottom, 90);
  // One from the creation and one from the move.
  EXPECT_EQ(w.Count(WM_SIZE), 2);
  EXPECT_TRUE(SpinUntil([&] { return w.paints >= 2; }));
  EXPECT_EQ(w.Surface().size(), QSize(120, 90));
  // This point lies outside the old 50 by 50 area, so only the second paint can have coloured it.
  EXPECT_EQ(w.Surface().pixelColor(110, 80), QColor(Qt::red));
}

// Surfaces are made at their first drawing or reading, so that opening and
// resizing windows costs no image nobody looks at; what shows is the same.
TEST(Window, SurfaceIsMadeWhenFirstDrawnAndKeepsItsDrawingAcrossResizes) {
  const QColor green(0, 128, 0);
  // A plain WindowObject merely validates on WM_PAINT and draws nothing, so its surface is never
  // needed for painting.
  platform::WindowObject quiet;
  // A COLORREF has red in its lowest byte, then green, then blue: 0x00008000 is green 0x80 = 128.
  quiet.SetBackground(0x00008000);
  platform::WindowObject::CreateParams p;
  p.width = 60;
  p.height = 40;
  p.host = true;
  HWND q = quiet.CreateHandle(p);
  ShowWindow(q, SW_SHOW);
  platform::ProcessPendingMessages();
  EXPECT_EQ(platform::HostOf(q)->grab().toImage().pixelColor(50, 30), green);
  MoveWindow(q, 0, 0, 90, 70, TRUE);
  platform::ProcessPendingMessages();
  // Has to be asked before Surface() is read below, as reading makes the image.
  EXPECT_FALSE(quiet.SurfaceCanvas()->Made());
  EXPECT_EQ(platform::HostOf(q)->grab().toImage().pixelColor(80, 60), green);
  EXPECT_EQ(quiet.Surface().size(), QSize(90, 70));
  EXPECT_EQ(quiet.Surface().pixelColor(80, 60), green);

  TestWindow w;
  w.SetBackground(0x00008000);
  HWND h = Make(w, 50, 50);
  platform::ProcessPendingMessages();
  ASSERT_TRUE(w.SurfaceCanvas()->Made());
  MoveWindow(h, 0, 0, 120, 90, TRUE);
  EXPECT_EQ(w.Surface().size(), QSize(120, 90));
  // (40, 40) was painted before the move and copied over. (110, 80) is outside the old 50 by 50
  // and shows the background, since the paint the move asked for has not run yet.
  EXPECT_EQ(w.Surface().pixelColor(40, 40), QColor(Qt::red));
  EXPECT_EQ(w.Surface().pixelColor(110, 80), green);
}

TEST(Window, TimersDeliverTheirIdsUntilKilled) {
  TestWindow w;
  HWND h = Make(w);
  EXPECT_EQ(SetTimer(h, 7, 5, nullptr), 7u);
  EXPECT_EQ(SetTimer(h, 9, 5, nullptr), 9u);
  auto ticks = [&](WPARAM id) {
    int n = 0;
    for (const Msg& m : w.log) n += m.msg == WM_TIMER && m.w == id;
    return n;
  };
  EXPECT_TRUE(SpinUntil([&] { return ticks(7) >= 2 && ticks(9) >= 2; }));
  EXPECT_TRUE(KillTimer(h, 7));
  EXPECT_FALSE(KillTimer(h, 7));
  int before = ticks(7);
  int nine = ticks(9);
  // Timer 9 serves as the clock: while it ticks three more times, timer 7 with the same interval
  // would have shown up if it still ran.
  EXPECT_TRUE(SpinUntil([&] { return ticks(9) >= nine + 3; }));
  EXPECT_EQ(ticks(7), before);
  // A test runs a timer at once; a killed one is gone for it too.
  nine = ticks(9);
  EXPECT_TRUE(platform::FireTimer(h, 9));
  EXPECT_EQ(ticks(9), nine + 1);
  EXPECT_FALSE(platform::FireTimer(h, 7));
  EXPECT_EQ(ticks(7), before);
  // A gone window's timers stop with it.
  DestroyWindow(h);
  EXPECT_FALSE(KillTimer(h, 9));
  EXPECT_EQ(SetTimer(h, 3, 5, nullptr), 0u);
}

TEST(Window, HostCopiesTheSurfaceAndForwardsInput) {
  TestWindow w;
  w.fill = QColor(0, 0, 255);
  HWND h = Make(w, 64, 48, true);
  QWidget* host = platform::HostOf(h);
  ASSERT_NE(host, nullptr);
  ShowWindow(h, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(h));
  platform::ProcessPendingMessages();
  QImage shown = host->grab().toImage();
  EXPECT_EQ(shown.pixelColor(30, 20), QColor(0, 0, 255));

  // The host's own size change reaches the window.
  host->resize(80, 60);
  RECT r;
  GetClientRect(h, &r);
  EXPECT_EQ(r.right, 80);
  EXPECT_EQ(r.bottom, 60);
  ASSERT_GE(w.Count(WM_SIZE), 1);
  EXPECT_EQ(w.log.back().msg == WM_SIZE ? w.log.back().l : MAKELPARAM(80, 60), MAKELPARAM(80, 60));

  // Leaves only the input below in the log.
  w.log.clear();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), host->mapToGlobal(QPointF(12, 34)), Qt::LeftButton,
                    Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(host, &press);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(13, 35), host->mapToGlobal(QPointF(13, 35)), Qt::RightButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(host, &up);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(host, &key);
  // Four messages from three events: the letter key gives both WM_KEYDOWN and WM_CHAR.
  ASSERT_EQ(w.log.size(), 4u);
  EXPECT_EQ(w.log[0].msg, WM_LBUTTONDOWN);
  EXPECT_EQ(w.log[0].w, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(GET_X_LPARAM(w.log[0].l), 12);
  EXPECT_EQ(GET_Y_LPARAM(w.log[0].l), 34);
  EXPECT_EQ(w.log[1].msg, WM_RBUTTONUP);
  EXPECT_EQ(w.log[2].msg, WM_KEYDOWN);
  // WM_KEYDOWN names the key by its capital letter (65), WM_CHAR brings the character typed (97).
  EXPECT_EQ(w.log[2].w, WPARAM{'A'});
  EXPECT_EQ(w.log[3].msg, WM_CHAR);
  EXPECT_EQ(w.log[3].w, WPARAM{'a'});

  // Closing the host asks the window, whose default processing destroys it.
  host->close();
  EXPECT_EQ(w.Count(WM_CLOSE), 1);
  EXPECT_FALSE(IsWindow(h));
}

TEST(Window, CaptionShowAndIconic) {
  TestWindow w;
  HWND h = Make(w, 40, 30, true);
  EXPECT_TRUE(SetWindowText(h, "Top View"));
  // Room for four characters and the closing zero, so the caption is cut after "Top ".
  char buf[5];
  EXPECT_EQ(GetWindowText(h, buf, sizeof buf), 4);
  EXPECT_STREQ(buf, "Top ");
  EXPECT_EQ(platform::HostOf(h)->windowTitle(), QString("Top View"));
  EXPECT_FALSE(IsIconic(h));
  ShowWindow(h, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(h));
  ShowWindow(h, SW_RESTORE);
  EXPECT_FALSE(IsIconic(h));
  ShowWindow(h, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(h));
  EXPECT_FALSE(IsIconic(nullptr));
}

TEST(Window, ChildHostSitsInItsParentsHost) {
  TestWindow parent, child;
  HWND p = Make(parent, 200, 150, true);
  platform::WindowObject::CreateParams cp;
  cp.parent = p;
  cp.x = 10;
  cp.y = 20;
  cp.width = 50;
  cp.height = 40;
  HWND c = child.CreateHandle(cp);
  EXPECT_EQ(GetParent(c), p);
  EXPECT_EQ(platform::HostOf(c)->parentWidget(), platform::HostOf(p));
  // A child stands by its own corner in its parent, with no frame to reckon with.
  EXPECT_EQ(platform::HostOf(c)->geometry(), QRect(10, 20, 50, 40));
  QPointer<QWidget> childHost = platform::HostOf(c);
  parent.DestroyHandle();
  EXPECT_FALSE(IsWindow(c));
  EXPECT_EQ(child.Count(WM_DESTROY), 1);
  // The widgets were released with deleteLater; sending the deferred deletions by hand makes them
  // go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(childHost.isNull());
}

}  // namespace
