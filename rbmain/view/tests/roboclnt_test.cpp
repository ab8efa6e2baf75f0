#include <cstring>
#include <string>

#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/view/tests/viewtestkit.h"

namespace viewtest {

DEFINE_RESPONSE_TABLE1(Client, TRoboClient)
  EV_MESSAGE(RWM_VIEWNOTIFY, EvViewNotify),
END_RESPONSE_TABLE;

namespace {

TEST(NumberedFileName, PadsToFourDigitsNeverCutsAndStaysInItsBuffer) {
  struct Case {
    const char* head;
    int number;
    const char* tail;
    const char* expect;
  } cases[] = {
      {"Bipd", 7, "rcd", "Bipd0007.rcd"},
      {"Bipd", 0, "wcm", "Bipd0000.wcm"},
      {"Bipd", 12345, "rcd", "Bipd12345.rcd"},
      {"", 42, "", "0042."},
  };
  for (const Case& c : cases) {
    char buffer[64];
    int n = c.number;
    EXPECT_EQ(MakeNumberedFileName(buffer, c.head, c.tail, &n), buffer);
    EXPECT_STREQ(buffer, c.expect);
  }
  char buffer[64 + 8];
  std::memset(buffer, 'x', sizeof buffer);
  int n = 1;
  const std::string head(100, 'h');
  MakeNumberedFileName(buffer, head.c_str(), "rcd", &n);
  EXPECT_EQ(std::strlen(buffer), 63u);
  EXPECT_EQ(buffer[64], 'x');
}

TEST_F(ViewTest, TheMassPointRecordIsNumberedZeroWithoutAMainViewAndHeaded) {
  client->Flag.Assign(0);
  client->OpenTraceFile();
  EXPECT_EQ(robottest::ReadFile("Bipd0000.rcd"), "");
  client->Flag.Assign(0x001);
  AddRobot(0)->WalkCount = 12;  // not read while there is no main view
  client->OpenTraceFile();
  client->TraceFile.flush();
  const std::string text = robottest::ReadFile("Bipd0000.rcd");
  const size_t eol = text.find('\n');
  ASSERT_NE(eol, std::string::npos);
  EXPECT_EQ(text.substr(eol + 1), "X:FRONT Y:UP Z:RIGHT\nTime Mp.x Mp.y Mp.z Mp.t Mv.x Mv.y Mv.z Mv.t");
  EXPECT_EQ(client->TraceFile.precision(), 5);
}

TEST_F(ViewTest, TheCommandHistoryStartsAfreshWithItsHeaderEveryTime) {
  client->Flag.Assign(0x100);
  client->OpenCommandRecordFile();
  client->CommandRecord << "1.0 LIFT";
  client->OpenCommandRecordFile();
  client->CommandRecord.flush();
  const std::string text = robottest::ReadFile("Bipd0000.wcm");
  const size_t eol = text.find('\n');
  ASSERT_NE(eol, std::string::npos);
  EXPECT_EQ(text.substr(eol + 1), std::string(__ProgramName()) + "\nDuror Control Command History\n\nWALKSTARTMARK");
}

TEST_F(ViewTest, WithoutAMainViewTheClientsHoldsDoNothing) {
  EXPECT_EQ(client->Hold(), 0);
  EXPECT_EQ(client->UnHold(), 0);
  EXPECT_EQ(client->MainView(), nullptr);
  EXPECT_TRUE(client->CrearPersWin());
  EXPECT_EQ(client->GetClientHandle(), client->HWindow);
}

TEST_F(ViewTest, TheCloseChildrenMessageClosesTheViews) {
  CountingView* a = MakeView();
  CountingView* b = MakeView();
  client->SendMessage(RWM_CLOSECHILDREN);
  EXPECT_FALSE(a->IsWindow());
  EXPECT_FALSE(b->IsWindow());
}

}  // namespace
}  // namespace viewtest
