// The application's run: main window made and shown, idle actions, the loop
// ends when the main window closes (after the application allows it).
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/owl/owl.h"
#include "platform/testing/testing.h"

namespace {

class Frame : public TFrameWindow {
 public:
  Frame() : TFrameWindow(nullptr, "main") {}
  long idles = 0;
  bool IdleAction(long count) override {
    ++idles;
    TFrameWindow::IdleAction(count);
    return count < 2;  // asks for two more idle calls
  }
};

class App : public TApplication {
 public:
  App() : TApplication("run") {}
  int canClose = 0;
  bool allow = false;
  void InitMainWindow() override { SetMainWindow(new Frame); }
  bool CanClose() override {
    ++canClose;
    // While allow is false the base class is not asked, yet the call is still counted.
    return allow && TApplication::CanClose();
  }
};

TEST(Application, RunsUntilTheMainWindowCloses) {
  App app;
  app.nCmdShow = SW_SHOWNORMAL;
  // Set before Run, which blocks; the inner timer lets the loop handle the refused close before
  // allow changes.
  QTimer::singleShot(30, [&] {
    EXPECT_TRUE(app.GetMainWindow()->IsWindowVisible());
    app.GetMainWindow()->PostMessage(WM_CLOSE);  // refused
    QTimer::singleShot(30, [&] {
      EXPECT_TRUE(app.GetMainWindow()->IsWindow());
      app.allow = true;
      app.GetMainWindow()->PostMessage(WM_CLOSE);
    });
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.canClose, 2);
  auto* frame = static_cast<Frame*>(app.GetMainWindow());
  // The frame object outlives its window, so it can still be asked.
  EXPECT_FALSE(frame->IsWindow());
  // Counts 0 and 1 ask for another idle call and 2 does not, so one full idle run makes three.
  EXPECT_GE(frame->idles, 3);
}

TEST(Application, QuitEndsNestedModalLoops) {
  App app;
  app.InitInstance();
  int result = 0;
  QTimer::singleShot(10, [] { PostQuitMessage(3); });
  // The script does nothing, so it is the posted quit that ends the modal loop, with IDCANCEL;
  // code 3 is kept for MessageLoop.
  owl::PushModalScript([](TWindow&) {});
  result = app.BeginModal(app.GetMainWindow());
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(app.MessageLoop(), 3);
}

}  // namespace
