// A closing view's GL context is kept and the next view takes it, and one is
// readied while the program is idle after start-up: such a view must draw
// what a view with a new context draws.
#include <string>
#include <vector>

#include "platform/wgl/wgl.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::AppTest;
using apptest::Pump;

class ReopenedView : public AppTest {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.ActOpenGL = 1;
  }

  // The main view's picture after its first paints, 0x00BBGGRR per pixel.
  std::vector<COLORREF> OpenAndLook() {
    client->CmOpenPersWin();
    Pump();
    RobotPersWin* view = client->PersView();
    EXPECT_NE(view, nullptr);
    std::vector<COLORREF> px;
    if (!view) return px;
    EXPECT_TRUE(view->Dsp.Valid() && view->Dsp.GetRaw()->IsOpenGL());
    view->UpdateWindow();
    RECT r{};
    GetClientRect(view->HWindow, &r);
    HDC dc = GetDC(view->HWindow);
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) px.push_back(GetPixel(dc, x, y) & 0xFFFFFF);
    ReleaseDC(view->HWindow, dc);
    return px;
  }

  // The program's idle moments after start-up, as its message loop gives them.
  void Idle() {
    for (long count = 0; count < 8 && app->IdleAction(count); ++count) Pump(1);
  }

  void Close() {
    client->CmOpenPersWin();
    Pump();
    EXPECT_EQ(client->PersView(), nullptr);
  }
};

TEST_F(ReopenedView, DrawsTheSamePictureAsWithANewContext) {
  if (!client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL on this machine";
  platform::DropKeptGL();
  const std::vector<COLORREF> fresh = OpenAndLook();
  Close();
  for (int reopen = 0; reopen < 2; ++reopen) {
    const std::vector<COLORREF> again = OpenAndLook();
    ASSERT_EQ(again.size(), fresh.size());
    size_t differ = 0;
    for (size_t i = 0; i < fresh.size(); ++i) differ += again[i] != fresh[i];
    EXPECT_EQ(differ, 0u) << "reopen " << reopen;
    Close();
  }
  // The picture is a drawn one: the grid and the robot, not one colour.
  size_t other = 0;
  for (COLORREF c : fresh) other += c != fresh.front();
  EXPECT_GT(other, 500u);
}

TEST_F(ReopenedView, TheFirstViewTakesTheContextReadiedAtIdle) {
  if (!client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL on this machine";
  platform::DropKeptGL();
  const std::vector<COLORREF> fresh = OpenAndLook();
  RECT r{};
  GetClientRect(client->PersView()->HWindow, &r);
  Close();
  platform::DropKeptGL();
  Idle();
  ASSERT_EQ(platform::KeptGLContexts(), 1u);
  // Its window buffers too: of the view's size and one pixel wider, as its
  // refresh makes it.
  EXPECT_TRUE(platform::KeptGLBuffer(r.right, r.bottom));
  EXPECT_TRUE(platform::KeptGLBuffer(r.right + 1, r.bottom));
  EXPECT_EQ(OpenAndLook(), fresh);
  EXPECT_EQ(platform::KeptGLContexts(), 0u);
  Close();
  // Once is enough: later idle moments make no more.
  platform::DropKeptGL();
  Idle();
  EXPECT_EQ(platform::KeptGLContexts(), 0u);
}

// The renderer's settings as the user left them, met at the view's opening:
// a near plane at the far one (which leaves an OpenGL view blank) is refused
// with one box and both texts kept in the file; a far plane of 1e300 is
// taken and stays as the user wrote it. The view draws either way.
TEST_F(ReopenedView, TheViewDrawsWhateverThePlanesTheFileGives) {
  if (!client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL on this machine";
  struct Case {
    const char* ini;
    std::vector<const char*> said;  // in the one box, when there is one
    std::vector<const char*> kept;  // lines of the file after the opening
  } cases[] = {
      {"[PERS]\nNearPlane=500\nFarPlane=500\n",
       {"STRM3D.INI", "NearPlane=500", "FarPlane=500", "NearPlane は FarPlane より小さく"},
       {"NearPlane=500", "FarPlane=500"}},
      {"[PERS]\nNearPlane=2e6\n", {"NearPlane=2e6"}, {"NearPlane=2e6", "FarPlane=1000000.00"}},
      {"[PERS]\nFarPlane=1e300\n", {}, {"FarPlane=1e300", "NearPlane=100.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    robottest::WriteFile("STRM3D.INI", c.ini);
    robottest::Boxes().Clear();
    if (!c.said.empty()) robottest::Boxes().Push(IDOK);
    const std::vector<COLORREF> px = OpenAndLook();
    ASSERT_EQ(robottest::Boxes().Boxes().size(), c.said.empty() ? 0u : 1u);
    for (const char* said : c.said) EXPECT_NE(robottest::Boxes().Boxes()[0].text.find(said), std::string::npos) << said;
    const std::string ini = "\n" + robottest::ReadFile("STRM3D.INI") + "\n";
    for (const char* line : c.kept) EXPECT_NE(ini.find("\n" + std::string(line) + "\n"), std::string::npos) << ini;
    size_t other = 0;
    for (COLORREF p : px) other += p != px.front();
    EXPECT_GT(other, 500u) << "a drawn picture, not one colour";
    Close();
  }
}

// Views that draw with the memory back buffer need no context.
TEST_F(AppTest, NoContextIsReadiedWithoutOpenGLViews) {
  platform::DropKeptGL();
  for (long count = 0; count < 8 && app->IdleAction(count); ++count) Pump(1);
  EXPECT_EQ(platform::KeptGLContexts(), 0u);
}

}  // namespace

namespace {

// Readying the first view's context while idle is the program's own doing:
// what it meets is not said then, but once the user opens the view, as the
// view's opening says it.
struct Fault {
  const char* ini;   // "STRM3D.INI" as the user left it
  const char* said;  // in the boxes of the view's opening
};

class ReadyingMeetsAFault : public AppTest, public ::testing::WithParamInterface<Fault> {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.ActOpenGL = 1;
  }
};

TEST_P(ReadyingMeetsAFault, SaysNothingUntilTheViewOpens) {
  if (!client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL on this machine";
  robottest::WriteFile("STRM3D.INI", GetParam().ini);
  for (long count = 0; count < 8 && app->IdleAction(count); ++count) Pump(1);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  robottest::Boxes().AllowUnscripted();
  client->CmOpenPersWin();
  Pump();
  EXPECT_NE(client->PersView(), nullptr);
  int said = 0;
  for (const platform::BoxRecord& b : robottest::Boxes().Boxes()) said += b.text.find(GetParam().said) != std::string::npos;
  EXPECT_EQ(said, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadyingMeetsAFault,
                         ::testing::Values(Fault{"[COLOR]\n_bSetupPixelFormat=0\n", "_bSetupPixelFormat=0"},
                                           Fault{"[LIGHT]\ndef_mat_shininess[0]=200\n", "def_mat_shininess[0]=200"},
                                           // Beyond 32 bits: no value, where it once read as 0 (off).
                                           Fault{"[COLOR]\n_bSetupPixelFormat=4294967296\n",
                                                 "_bSetupPixelFormat=4294967296"}));

}  // namespace
