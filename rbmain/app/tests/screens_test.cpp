// The program in long sessions: a view or dialog opened and closed again and
// again leaves no memory behind.
#include <malloc.h>

#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::Pump;

// The frame shown, its views drawn with OpenGL or through the memory back
// buffer as the case (a struct with a flag openGL) asks.
template <class Case>
class OnRoad : public apptest::ShownFrameTest, public ::testing::WithParamInterface<Case> {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.ActOpenGL = this->GetParam().openGL ? 1 : 0;
  }
};

// Bytes in use on the heap. The allocator keeps some freed blocks of each
// small size for reuse, counted as in use, as many as last time happened to
// leave: filled to the brim first, they count the same at every call.
size_t HeapInUse() {
  std::vector<void*> blocks;
  blocks.reserve(14 * 65);
  for (size_t size = 8; size <= 1032; size += 16)
    for (int i = 0; i < 14; ++i) blocks.push_back(std::malloc(size));
  for (void* block : blocks) std::free(block);
  return mallinfo2().uordblks;
}

// One turn of a message loop, as the program's own loop turns between the
// user's clicks: what a closing gave up for deletion goes then.
void LoopTurn() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Opening {
  const char* name;
  bool openGL;
  bool colours;  // the colour dialog beside the main view, else the main view
  int times;
};

class Openings : public OnRoad<Opening> {
 protected:
  // The user opens it by its toolbar button and closes it by its close box.
  void OpenAndClose() {
    const bool colours = GetParam().colours;
    app->IdleAction(0);  // the program waits for the user: the bars' buttons are up to date
    ASSERT_TRUE(robottest::ClickBarButton((colours ? app->PTControlBar4 : app->PTControlBar).GetRaw()->HWindow, 0));
    Pump();
    TWindow* opened = colours ? static_cast<TWindow*>(client->PtDlgColors.GetRaw()) : client->PersView();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(robottest::CloseBox(opened->HWindow));
    Pump();
    LoopTurn();
    ASSERT_FALSE(colours ? client->PtDlgColors.Valid() : client->PersView() != nullptr);
  }
};

// Each opening draws the same faces, windows and pictures as the one before
// and gives all of them back at its closing: after a few openings that fill
// the toolkit's caches, the heap stays as it is, within a few bytes of an
// opening (a view or dialog kept, or its faces drawn anew, is kilobytes).
TEST_P(Openings, LeaveNoMemoryBehind) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back on purpose";
#endif
  if (GetParam().openGL && !client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL on this machine";
  if (GetParam().colours) {
    ASSERT_TRUE(OpenMainView());
  }
  for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(OpenAndClose());
  const size_t before = HeapInUse();
  for (int i = 0; i < GetParam().times; ++i) ASSERT_NO_FATAL_FAILURE(OpenAndClose());
  const size_t after = HeapInUse();
  EXPECT_LE(static_cast<double>(after) - static_cast<double>(before), 8192.0)
      << GetParam().times << " openings, " << before << " bytes in use before, " << after << " after";
}

INSTANTIATE_TEST_SUITE_P(ByToolbar, Openings,
                         ::testing::Values(Opening{"MainView", false, false, 60},
                                           Opening{"MainViewWithOpenGL", true, false, 30},
                                           Opening{"Colors", false, true, 40}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
