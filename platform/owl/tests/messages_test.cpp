// Messages between class-library windows, deferred deletion, dropped files.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdiobjects.h"
#include "platform/owl/applicat.h"
#include "platform/owl/dragdrop.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/framewin.h"
#include "platform/owl/widgets.h"
#include "platform/testing/testing.h"

namespace {

constexpr UINT RWM_TEXT = 470;  // a private message below WM_USER

// Travels by address in the LPARAM of a message. The handler writes to count, so the record has to
// stay alive until the message has been handled, also when it was posted.
struct Record {
  std::string text;
  int count = 0;
};

class Receiver : public TWindow {
 public:
  explicit Receiver(TWindow* parent) : TWindow(parent, "receiver") {}
  std::vector<std::string> log;
  // Adds the WPARAM to the sender's own record and answers the new total, which becomes the result
  // of SendMessage: a count of 0 and a WPARAM of 2 give 2.
  LRESULT EvText(WPARAM w, LPARAM l) {
    auto* r = reinterpret_cast<Record*>(l);
    r->count += static_cast<int>(w);
    log.push_back(r->text);
    return r->count;
  }
  void EvTimer(UINT id) override { log.push_back("timer " + std::to_string(id)); }
  void EvDropFiles(TDropInfo drop) {
    for (unsigned i = 0; i < drop.DragQueryFileCount(); ++i) {
      // The reported length leaves out the terminating null, so the buffer gets one byte more and
      // loses it again after the copy. For "two.wpr" that is 8 bytes, then 7.
      std::string name(drop.DragQueryFileNameLen(i) + 1, '\0');
      drop.DragQueryFile(i, name.data(), static_cast<unsigned>(name.size()));
      name.pop_back();
      log.push_back(name);
    }
    TPoint p;
    log.push_back(drop.DragQueryPoint(p) ? "in " + std::to_string(p.x) : "out");
    // Releases the drop once the names and the point have been read; the drop test counts open
    // drops afterwards and expects none.
    drop.DragFinish();
  }
  DECLARE_RESPONSE_TABLE(Receiver);
};

DEFINE_RESPONSE_TABLE1(Receiver, TWindow)
  EV_MESSAGE(RWM_TEXT, EvText),
  EV_WM_TIMER,
  EV_WM_DROPFILES,
END_RESPONSE_TABLE;

// Gives each test a frame with two receivers as its children, so messages to one can be told apart
// from messages to the other.
class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new TFrameWindow(nullptr, "frame");
    // The size has to be set before Create. The placement test subtracts this 300 and 200 from the
    // window's rectangle to find the width of the frame's edges.
    frame->Attr.W = 300;
    frame->Attr.H = 200;
    ASSERT_TRUE(frame->Create());
    a = new Receiver(frame);
    b = new Receiver(frame);
    ASSERT_TRUE(a->Create());
    ASSERT_TRUE(b->Create());
  }
  void TearDown() override {
    // The receivers are children of the frame and are not deleted here. The second step frees
    // windows whose deletion was put off, such as one closed by its test.
    delete frame;
    owl::DeleteCondemned();
  }
  TFrameWindow* frame = nullptr;
  Receiver* a = nullptr;
  Receiver* b = nullptr;
};

TEST_F(Messages, SendRunsAtOncePostRunsLaterWithPointerParameters) {
  Record r{"sent"};
  EXPECT_EQ(a->SendMessage(RWM_TEXT, 2, reinterpret_cast<LPARAM>(&r)), 2);
  EXPECT_EQ(a->log, (std::vector<std::string>{"sent"}));

  Record later{"posted"};
  EXPECT_TRUE(b->PostMessage(RWM_TEXT, 3, reinterpret_cast<LPARAM>(&later)));
  // Posting only queues the message, so the log stays empty until the pump runs; the record is a
  // local that outlives that pump.
  EXPECT_TRUE(b->log.empty());
  platform::ProcessPendingMessages();
  EXPECT_EQ(b->log, (std::vector<std::string>{"posted"}));
  EXPECT_EQ(later.count, 3);
}

TEST_F(Messages, PostsToAClosedWindowAreDropped) {
  Record r{"late"};
  // The handle is copied before the close so that the calls below can still name the window that
  // is gone.
  HWND h = b->HWindow;
  EXPECT_TRUE(b->PostMessage(RWM_TEXT, 1, reinterpret_cast<LPARAM>(&r)));
  b->CloseWindow();  // destroyed now, deleted later
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(::PostMessage(h, RWM_TEXT, 1, reinterpret_cast<LPARAM>(&r)));
  EXPECT_EQ(::SendMessage(h, RWM_TEXT, 1, reinterpret_cast<LPARAM>(&r)), 0);
  platform::ProcessPendingMessages();
  // The message queued before the close was accepted, yet the pump must not deliver it: a delivery
  // would have raised the count to 1.
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(frame->NumChildren(), 1u);  // it left its parent when it closed
}

TEST_F(Messages, TimersReachTheTable) {
  a->SetTimer(7, 5);
  const bool ticked = QTest::qWaitFor([&] { return !a->log.empty(); }, robottest::kPatienceMs);
  // The timer is stopped before the assertion, which would otherwise leave the test with it
  // running. More than one tick may have arrived by then, so only the first log entry is compared.
  a->KillTimer(7);
  ASSERT_TRUE(ticked);
  EXPECT_EQ(a->log.front(), "timer 7");
}

TEST_F(Messages, DroppedFilesReachTheWindowThatAcceptsThem) {
  a->DragAcceptFiles(true);
  EXPECT_TRUE(owl::DropFiles(a->HWindow, {"/tmp/one.rbt", "two.wpr"}, POINT{5, 6}));
  EXPECT_FALSE(owl::DropFiles(b->HWindow, {"x"}, POINT{0, 0}));  // neither b nor the frame accepts files
  platform::ProcessPendingMessages();
  EXPECT_EQ(a->log, (std::vector<std::string>{"/tmp/one.rbt", "two.wpr", "in 5"}));
  EXPECT_EQ(owl::OpenDrops(), 0u);
}

TEST_F(Messages, AWindowWithOtherChildObjectsGetsOneDropFilter) {
  QWidget* widget = owl::WidgetOf(a->HWindow);
  ASSERT_NE(widget, nullptr);
  new QObject(widget);  // as a scroll area's own parts are
  a->DragAcceptFiles(true);
  a->DragAcceptFiles(true);
  // The filter is looked up by its object name among direct children, so the unrelated child does
  // not count and the second accept call must find the existing filter instead of adding another.
  EXPECT_EQ(widget->findChildren<QObject*>("owl.DropFilter", Qt::FindDirectChildrenOnly).size(), 1);
  EXPECT_TRUE(widget->acceptDrops());
}

}  // namespace

namespace {

class Painted : public TWindow {
 public:
  explicit Painted(TWindow* parent) : TWindow(parent) {
    Attr.W = 40;
    Attr.H = 30;
  }
  void Paint(TDC& dc, bool, TRect& rect) override {
    painted = rect;
    dc.FillRect(TRect(0, 0, 10, 10), TBrush(TColor(255, 0, 0)));
  }
  TRect painted;
};

TEST_F(Messages, PaintRequestsCallPaintOnTheSurface) {
  auto* p = new Painted(frame);
  ASSERT_TRUE(p->Create());
  p->Invalidate(false);
  // Paints before it returns, so the results can be read without pumping messages. The whole 40 by
  // 30 area is requested, while only the red square differs from the white surface.
  p->UpdateWindow();
  EXPECT_EQ(p->painted, TRect(0, 0, 40, 30));
  EXPECT_EQ(p->Surface().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(p->Surface().pixelColor(20, 20), QColor(255, 255, 255));
}

}  // namespace

namespace {

TEST_F(Messages, PlacementOnTheDesktop) {
  RECT desk;
  ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &desk));
  EXPECT_EQ(desk.left, 0);
  EXPECT_GT(desk.right, 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), desk.right);
  // Dialogs that tuck themselves inside a frame's edge need its width.
  EXPECT_GT(GetSystemMetrics(SM_CXFRAME), 0);
  EXPECT_GT(GetSystemMetrics(SM_CYFRAME), 0);

  TRect before = frame->GetWindowRect();
  // The zero sizes are ignored because of SWP_NOSIZE; in the later call SWP_NOMOVE does the same
  // for the zero position, which keeps the window at 400, 40.
  ASSERT_TRUE(frame->SetWindowPos(nullptr, 400, 40, 0, 0, SWP_NOZORDER | SWP_NOSIZE));
  TRect r = frame->GetWindowRect();
  EXPECT_EQ(r.TopLeft(), TPoint(400, 40));
  EXPECT_EQ(r.Size(), before.Size());
  ASSERT_TRUE(frame->SetWindowPos(HWND_TOPMOST, 0, 0, 250, 150, SWP_NOMOVE));
  r = frame->GetWindowRect();
  // The size given is the client's: the frame's edges, as the window
  // manager last showed a frame, come around it.
  const int edgesX = before.Width() - 300, edgesY = before.Height() - 200;
  // The right side is 400 + 250 and the bottom 40 + 150, each with the edges added.
  EXPECT_EQ(r, TRect(400, 40, 650 + edgesX, 190 + edgesY));
  EXPECT_TRUE(owl::WidgetOf(frame->HWindow)->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(::SetWindowPos(nullptr, nullptr, 0, 0, 1, 1, 0));  // a null handle is refused

  // The answer tells whether the window was disabled before the call, so disabling an enabled
  // window gives false and enabling it again gives true. FlashWindow likewise answers the earlier
  // state.
  EXPECT_FALSE(a->EnableWindow(false));  // it was enabled
  EXPECT_FALSE(a->IsWindowEnabled());
  EXPECT_TRUE(a->EnableWindow(true));
  EXPECT_FALSE(a->FlashWindow(true));
  EXPECT_TRUE(IsWindowFlashed(a->HWindow));
  EXPECT_TRUE(a->FlashWindow(false));
  EXPECT_FALSE(IsWindowFlashed(a->HWindow));
}

}  // namespace
