#include <cstdio>
#include <cstring>
#include <filesystem>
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
  EXPECT_EQ(client->OpenTraceFile(), 0);
  EXPECT_EQ(client->TraceFileName(), "Bipd0000.rcd");
  client->TraceFile.flush();
  const std::string text = robottest::ReadFile("Bipd0000.rcd");
  const size_t eol = text.find('\n');
  ASSERT_NE(eol, std::string::npos);
  EXPECT_EQ(text.substr(eol + 1), "X:FRONT Y:UP Z:RIGHT\nTime Mp.x Mp.y Mp.z Mp.t Mv.x Mv.y Mv.z Mv.t");
}

// A reopen starts a new file: what an earlier run recorded stays.
TEST_F(ViewTest, AReopenedCommandHistoryKeepsTheEarlierRecord) {
  client->Flag.Assign(0x100);
  client->OpenCommandRecordFile();
  client->CommandRecord << "\nORD_LIFT\t0.01";
  client->OpenCommandRecordFile();
  client->CommandRecord.flush();
  const std::string header = std::string(__ProgramName()) + "\nDuror Control Command History\n\nWALKSTARTMARK";
  const std::string first = robottest::ReadFile("Bipd0000.wcm");
  EXPECT_EQ(first.substr(first.find('\n') + 1), header + "\nORD_LIFT\t0.01");
  EXPECT_EQ(client->CommandRecordName(), "Bipd0001.wcm");
  const std::string second = robottest::ReadFile("Bipd0001.wcm");
  EXPECT_EQ(second.substr(second.find('\n') + 1), header);
}

// A record that cannot be made (its folder is missing) says so once and
// stops recording.
TEST_F(ViewTest, ARecordFileThatCannotBeOpenedIsReported) {
  auto trace = [](TRoboClient& c) { return c.OpenTraceFile(); };
  auto record = [](TRoboClient& c) { return c.OpenCommandRecordFile(); };
  std::snprintf(GetSettings().DefRecordFileHead, SETTINGS_TEXT_SIZE, "gone/Bipd");
  std::snprintf(GetSettings().DefRecordCmFileHead, SETTINGS_TEXT_SIZE, "gone/Bipd");
  const struct {
    int32_t flag;
    const char* name;
    int (*open)(TRoboClient&);
  } cases[] = {{0x001, "gone/Bipd0000.rcd", +trace}, {0x100, "gone/Bipd0000.wcm", +record}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client->Flag.Assign(c.flag);
    robottest::Boxes().Push(IDOK);
    EXPECT_NE(c.open(*client), 0);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    EXPECT_EQ(robottest::Boxes().Boxes().back().caption, "Can't Open File");
    EXPECT_EQ(robottest::Boxes().Boxes().back().text, c.name);
    EXPECT_FALSE(client->Flag.Test(c.flag)) << "recording stops";
    robottest::Boxes().Clear();
  }
}

// Files of an earlier start of the program (numbered from 0 again) are never
// emptied: a new record is numbered past the highest such file, whatever
// the letter case.
TEST_F(ViewTest, ANewRecordIsNumberedPastTheFilesInItsFolder) {
  const std::string kept = "earlier run\n";
  for (const char* name : {"Bipd0000.rcd", "bipd0004.RCD", "Bipd0002.wcm", "Bipd0009.rbt", "Bipd00x7.rcd"})
    robottest::WriteFile(name, kept);
  client->Flag.Assign(0x101);
  EXPECT_EQ(client->OpenTraceFile(), 0);
  EXPECT_EQ(client->TraceFileName(), "Bipd0005.rcd");
  EXPECT_EQ(client->OpenCommandRecordFile(), 0);
  EXPECT_EQ(client->CommandRecordName(), "Bipd0003.wcm");
  for (const char* name : {"Bipd0000.rcd", "bipd0004.RCD", "Bipd0002.wcm"})
    EXPECT_EQ(robottest::ReadFile(name), kept) << name;
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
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
