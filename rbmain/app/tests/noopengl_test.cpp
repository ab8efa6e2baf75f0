// A main view that can get no OpenGL context: one message, in the menus'
// language, and the picture of a view set up without OpenGL.
#include <string>
#include <vector>

#include "platform/wgl/wgl.h"
#include "rbmain/app/tests/apptestkit.h"

namespace noopengl {

using apptest::AppTest;
using apptest::Picture;
using apptest::Pump;


struct LanguageCase {
  const char* name;
  bool english;
  const char* words;  // what the message says, in that language
};

class NoOpenGL : public AppTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The main view from its menu item, drawn.
  RobotPersWin* OpenView() {
    app->GetMainWindow()->SendMessage(WM_COMMAND, 24335, 0);
    Pump();
    RobotPersWin* view = client->PersView();
    if (view) view->UpdateWindow();
    return view;
  }
  // The English case leaves the menus as it found them.
  void TearDown() override {
    if (robotApp::EnglishMenu() && app) app->GetMainWindow()->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
    AppTest::TearDown();
  }
};

TEST_P(NoOpenGL, TheViewSaysSoOnceAndDrawsThroughTheMemoryBackBuffer) {
  if (!client->Option.Test(CLOPT_OGLREADY) || !platform::OpenGLAvailable()) GTEST_SKIP() << "no OpenGL here";
  RobotPersWin* view = OpenView();
  ASSERT_TRUE(view);
  ASSERT_FALSE(view->IsOpenGL());
  const std::vector<COLORREF> memoryBackBuffer = Picture(view->HWindow);

  // The user turns OpenGL on, and the pixel format off in STRM3D.INI.
  Restart([] {
    GetSettings().ActOpenGL = 1;
    ASSERT_EQ(SaveInit(GetSettings(), "Duror.ini"), 0);
    robottest::WriteFile("STRM3D.INI", "[COLOR]\r\n_bSetupPixelFormat=0\r\n");
  });
  ASSERT_TRUE(client->Option.Test(CLOPT_OGL));
  if (GetParam().english) app->GetMainWindow()->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
  robottest::Boxes().Push(IDOK);
  view = OpenView();
  ASSERT_TRUE(view);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  const std::string text = robottest::Boxes().Boxes()[0].text;
  EXPECT_NE(text.find(GetParam().words), std::string::npos) << text;
  EXPECT_NE(text.find("_bSetupPixelFormat"), std::string::npos) << "the reason: " << text;
  EXPECT_FALSE(view->IsOpenGL());
  EXPECT_TRUE(view->GetDisplay()->GetFlag()->Test(DF_MEMDSP));
  EXPECT_TRUE(Picture(view->HWindow) == memoryBackBuffer) << "not the picture of the memory back buffer";

  // Once: the next view opens without OpenGL and without a word.
  view->SendMessage(WM_CLOSE);
  Pump();
  ASSERT_EQ(client->PersView(), nullptr);
  view = OpenView();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->IsOpenGL());
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Menus, NoOpenGL,
                         ::testing::Values(LanguageCase{"Japanese", false, "OpenGL を使えません"},
                                           LanguageCase{"English", true, "OpenGL is not available"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace noopengl
