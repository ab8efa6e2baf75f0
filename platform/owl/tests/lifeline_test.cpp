// Owner links: a window's life ends when it closes, however it closes, and
// a window bound to another object's life closes when that ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/owl/framewin.h"
#include "platform/owl/lifeline.h"
#include "platform/owl/window.h"
#include "platform/testing/testing.h"

namespace {

// A party that records when the life it follows ends.
class Heard : public owl::TLifelineLink {
 public:
  Heard(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void()> then;

 private:
  void LifelineEnded() override {
    log_.push_back(name_);
    if (then) then();
  }
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(Lifeline, EveryLinkHearsOnceNewestFirstAndAGoneLinkNever) {
  std::vector<std::string> log;
  auto life = std::make_unique<owl::TLifeline>();
  Heard a(log, "a"), b(log, "b");
  auto c = std::make_unique<Heard>(log, "c");
  a.Follow(life.get());
  b.Follow(life.get());
  c->Follow(life.get());
  c.reset();
  // While b hears, it makes a let go: a hears nothing.
  b.then = [&] { a.Follow(nullptr); };
  life->End();
  EXPECT_EQ(log, std::vector<std::string>({"b"}));
  EXPECT_EQ(a.Following(), nullptr);
  EXPECT_EQ(b.Following(), nullptr);
  life->End();
  EXPECT_EQ(log.size(), 1u) << "an ended life has nobody left to tell";

  // Following again after the end; the life's destructor tells it.
  a.Follow(life.get());
  owl::TLifeline copy(*life);
  EXPECT_FALSE(copy.Followed()) << "a copy is another object's life";
  life.reset();
  EXPECT_EQ(log, std::vector<std::string>({"b", "a"}));
}

TEST(Lifeline, FollowingAnotherLifeLetsGoOfTheFirst) {
  std::vector<std::string> log;
  owl::TLifeline first, second;
  Heard a(log, "a");
  a.Follow(&first);
  a.Follow(&second);
  EXPECT_FALSE(first.Followed());
  first.End();
  EXPECT_TRUE(log.empty());
  second.End();
  EXPECT_EQ(log, std::vector<std::string>({"a"}));
}

class WindowLife : public ::testing::Test {
 protected:
  void SetUp() override {
    top = new TFrameWindow(nullptr, "top");
    top->Attr.W = 300;
    top->Attr.H = 200;
    ASSERT_TRUE(top->Create());
  }
  void TearDown() override {
    delete top;
    owl::DeleteCondemned();
  }
  TWindow* Child(const char* title) {
    auto* w = new TWindow(top, title);
    EXPECT_TRUE(w->Create());
    return w;
  }
  TFrameWindow* top = nullptr;
  std::vector<std::string> log;
};

TEST_F(WindowLife, EndsWhenTheWindowClosesByRequestByItsParentOrByDeletion) {
  TWindow* closed = Child("closed");
  TWindow* deleted = Child("deleted");
  auto* unmade = new TWindow(top, "unmade");
  unmade->DisableAutoCreate();
  Heard onClosed(log, "closed"), onDeleted(log, "deleted"), onUnmade(log, "unmade"), onTop(log, "top");
  onClosed.Follow(&closed->Life);
  onDeleted.Follow(&deleted->Life);
  onUnmade.Follow(&unmade->Life);
  onTop.Follow(&top->Life);

  // The close box: a close request through the window system.
  ::SendMessage(closed->HWindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(log, std::vector<std::string>({"closed"})) << "heard at once, before the object is deleted";
  delete deleted;
  EXPECT_EQ(log.back(), "deleted");
  unmade->ShutDownWindow();
  EXPECT_EQ(log.back(), "unmade") << "a window that never got a handle is gone when it is shut down";

  TWindow* child = Child("child");
  Heard onChild(log, "child");
  onChild.Follow(&child->Life);
  top->Destroy();
  EXPECT_EQ(log, std::vector<std::string>({"closed", "deleted", "unmade", "child", "top"}))
      << "a child's handle goes with its parent's";
}

TEST_F(WindowLife, ABoundWindowClosesWhenWhatItIsBoundToGoes) {
  owl::TLifeline robot;
  TWindow* monitor = Child("monitor");
  TWindow* other = Child("other");
  TWindow* both = Child("both");
  monitor->CloseWith(robot);
  both->CloseWith(robot);
  both->CloseWith(other->Life);
  Heard onMonitor(log, "monitor");
  onMonitor.Follow(&monitor->Life);

  // A window bound to a window: it closes with it, and is then let go by
  // everything else it was bound to.
  ::SendMessage(other->HWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(both->IsWindow());
  EXPECT_TRUE(both->IsCondemned());
  EXPECT_TRUE(monitor->IsWindow());

  robot.End();
  EXPECT_EQ(log, std::vector<std::string>({"monitor"}));
  EXPECT_FALSE(monitor->IsWindow());
  EXPECT_EQ(top->NumChildren(), 0u) << "the closed windows left their parent and are deleted from the loop";
  owl::DeleteCondemned();
  robot.End();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(WindowLife, AWindowDeletedBeforeWhatItIsBoundToLetsGo) {
  auto robot = std::make_unique<owl::TLifeline>();
  TWindow* monitor = Child("monitor");
  monitor->CloseWith(*robot);
  delete monitor;
  EXPECT_FALSE(robot->Followed());
  robot.reset();
  EXPECT_EQ(top->NumChildren(), 0u);
}

}  // namespace
