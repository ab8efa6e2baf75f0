// Views that do not play draw only when something they show changes: as
// they open, after a stop and after a replay's No they keep their picture
// through idle time, what the user changes shows at once, and an open
// joystick is still read.
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/uidriver.h"
#include "platform/wgl/wgl.h"
#include "platform/window/window.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/view/subview.h"
#include "rbmain/view/stereo.h"
// After the window headers: the kernel's joystick header defines names they use.
#include "jostra/tests/joyfake.h"

namespace restingviews {

using apptest::Picture;
using apptest::Pump;
using apptest::ShownFrameTest;

constexpr int IdStop = 102, IdPlay = 104, IdZoomIn = 96;
const std::string Sim = "ｼﾐｭﾚｰｼｮﾝ(&S)";

// A colour no frame draws, put where every frame paints: the corners and the
// middle of the client area.
constexpr COLORREF kMark = RGB(1, 2, 3);

std::vector<POINT> MarkPoints(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return {{0, 0}, {r.right - 1, 0}, {r.right / 2, r.bottom / 2}, {0, r.bottom - 1}, {r.right - 1, r.bottom - 1}};
}

void Mark(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  for (POINT p : MarkPoints(hwnd)) SetPixel(dc, p.x, p.y, kMark);
  ReleaseDC(hwnd, dc);
}

bool Marked(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  bool marked = true;
  for (POINT p : MarkPoints(hwnd)) marked &= (GetPixel(dc, p.x, p.y) & 0xFFFFFF) == kMark;
  ReleaseDC(hwnd, dc);
  return marked;
}


// The main view with OpenGL or with the memory back buffer, the stereo and
// the top view beside it.
class RestingViews : public ShownFrameTest, public ::testing::WithParamInterface<int> {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.ActOpenGL = GetParam();
    s.UseWalkComFile = 1;
  }
  void Choose(const std::vector<std::string>& path) {
    ASSERT_TRUE(robottest::ChooseMenuItem(frame->HWindow, path));
    Pump();
  }
  void Click(int id) {
    robottest::ClickWindow(client->PersView()->CtlDlg.GetRaw()->GetDlgItem(id));
    Pump(1);
  }
  std::vector<PersWin*> Views() {
    return {client->PersView(), client->PtSubPersWin.GetRaw(), client->PtHorizWin.GetRaw()};
  }
  // Idle time: the views' own timers run as their time coming would.
  void Idle(int rounds) {
    for (int i = 0; i < rounds; ++i) {
      for (PersWin* v : Views())
        if (platform::FireTimer(v->HWindow, v->TimerId)) v->UpdateWindow();
      Pump(1);
    }
  }
  // The frames that bring the views to rest come first; then no view draws
  // over the marks.
  void ExpectRest(const std::string& after) {
    Idle(10);
    for (PersWin* v : Views()) Mark(v->HWindow);
    Idle(10);
    for (PersWin* v : Views()) EXPECT_TRUE(Marked(v->HWindow)) << v->GetCaption() << " drew at rest " << after;
  }
};

TEST_P(RestingViews, DrawOnlyWhenSomethingTheyShowChanges) {
  if (GetParam() && (!client->Option.Test(CLOPT_OGLREADY) || !platform::OpenGLAvailable()))
    GTEST_SKIP() << "no OpenGL here";
  Choose({Sim, "パース表示 (開始 &P)"});
  Choose({Sim, "ステレオ表示(&3)"});
  Choose({Sim, "水平面表示(&H)"});
  for (PersWin* v : Views()) ASSERT_TRUE(v && v->IsWindow());
  ASSERT_EQ(client->PersView()->IsOpenGL(), GetParam() != 0);
  ExpectRest("as they open");

  Click(IdPlay);
  Idle(5);
  Click(IdStop);
  ExpectRest("after Play and Stop");

  robottest::WriteFile("walk.wcm", "Bipd command file\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800\n"
                                   "ORD_STOP\t0.3\t100\t0.0625\t0\n");
  fileAnswer = "walk.wcm";
  Choose({"ﾌｧｲﾙ(&F)", "歩行制御コマンド(&C)", "歩行制御コマンド読み込み(&P)"});
  robottest::Boxes().Push(IDNO);  // the end of the file: the walk starts again, stopped
  Click(IdPlay);
  for (int i = 0; i < 500 && robottest::Boxes().Boxes().empty(); ++i) Idle(1);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  ExpectRest("after a replay's No");

  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"the control box's zoom", [this] { Click(IdZoomIn); }},
      {"Control > Color > Black Screen", [this] { Choose({"ｺﾝﾄﾛｰﾙ(&C)", "色(&L)", "背景色黒(&B)"}); }},
  };
  HWND main = client->PersView()->HWindow;
  for (const Change& change : changes) {
    const std::vector<COLORREF> before = Picture(main, 2);
    Mark(main);
    change.make();
    Idle(1);
    EXPECT_FALSE(Marked(main)) << "the main view did not draw after " << change.what;
    EXPECT_FALSE(Picture(main, 2) == before) << "the main view shows nothing of " << change.what;
    ExpectRest(std::string("after ") + change.what);
  }

  // An open joystick is read at rest as in play: the robots turn with it.
  joytest::FakeStick stick;
  Choose({"ｺﾝﾄﾛｰﾙ(&C)", "ジョイスティックを使用"});
  ASSERT_TRUE(client->PersView()->JoyStickOpen());
  Idle(2);
  BipedRobot* robot = client->FocusRobot();
  const double heading = robot->Direction.z;
  stick.MoveTo(65535, 32768);
  Idle(2);
  EXPECT_NE(robot->Direction.z, heading) << "the stick steers nothing at rest";
}

INSTANTIATE_TEST_SUITE_P(Drawing, RestingViews, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "OpenGL" : "MemoryBackBuffer"; });

}  // namespace restingviews
