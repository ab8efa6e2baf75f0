// The frame keeps its placement in the settings; printer changes.
#include "platform/owl/printer.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::AppTest;
using apptest::Pump;

class MaximisedAppTest : public AppTest {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.MainWinMAX = 1;
  }
};

TEST_F(MaximisedAppTest, FrameOpensMaximisedAndStoresItsStateWhenItCloses) {
  TFrameWindow* frame = app->GetMainWindow();
  EXPECT_EQ(app->nCmdShow, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(frame->IsZoomed());
  frame->ShowWindow(SW_SHOWNORMAL);
  Pump();
  frame->SendMessage(WM_CLOSE);
  Pump();
  EXPECT_EQ(GetSettings().MainWinMAX, 0);
}

TEST_F(AppTest, FrameStoresWhereItWasShown) {
  TFrameWindow* frame = app->GetMainWindow();
  frame->ShowWindow(SW_SHOWNORMAL);
  frame->MoveWindow(30, 40, 500, 400);
  Pump();
  const TRect shown = frame->GetWindowRect();
  frame->SendMessage(WM_CLOSE);
  Pump();
  const SettingsRecord& s = GetSettings();
  EXPECT_EQ(s.MainWinMAX, 0);
  EXPECT_EQ(s.MainWinX, shown.left);
  EXPECT_EQ(s.MainWinY, shown.top);
  // The size it was given, without the frame around it: the next start
  // makes it as large again.
  EXPECT_EQ(s.MainWinW, 500);
  EXPECT_EQ(s.MainWinH, 400);
}

TEST_F(AppTest, OnlyAChangeOfTheWindowsSectionTouchesTheHeldPrinter) {
  app->EvWinIniChange("windows");
  EXPECT_FALSE(app->Printer.Valid()) << "no printer is made for the change";
  TPrinter* printer = app->GetPrinter();
  ASSERT_NE(printer, nullptr);
  app->EvWinIniChange("intl");
  EXPECT_EQ(app->Printer.GetRaw(), printer);
  app->EvWinIniChange(nullptr);
  EXPECT_EQ(app->Printer.GetRaw(), printer);
}

}  // namespace
