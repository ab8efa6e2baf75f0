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

TEST(NumberedFileName, PadsToFourDigitsAndIsWholeOrNothing) {
  const std::string longHead = "/" + std::string(300, 'h') + "/Bipd";
  struct Case {
    const char* head;
    int number;
    const char* tail;
    size_t size;
    std::string expect;  // empty: the name does not fit and nothing is made
  } cases[] = {
      {"Bipd", 7, "rcd", 64, "Bipd0007.rcd"},
      {"Bipd", 0, "wcm", 64, "Bipd0000.wcm"},
      {"Bipd", 12345, "rcd", 64, "Bipd12345.rcd"},
      {"", 42, "", 64, "0042."},
      {longHead.c_str(), 1, "rcd", 1024, longHead + "0001.rcd"},
      {"Bipd", 1, "rcd", 13, "Bipd0001.rcd"},
      {"Bipd", 1, "rcd", 12, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expect);
    std::string buffer(c.size + 8, 'x');
    int n = c.number;
    char* made = MakeNumberedFileName(buffer.data(), c.head, c.tail, &n, c.size);
    EXPECT_EQ(made, c.expect.empty() ? nullptr : buffer.data());
    EXPECT_STREQ(buffer.c_str(), c.expect.c_str());
    EXPECT_EQ(buffer[c.size], 'x') << "written past its buffer";
  }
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
    EXPECT_EQ(robottest::Boxes().Boxes().back().text,
              std::string(c.name) + "\n記録ファイルを作れません: フォルダがありません.");
    EXPECT_FALSE(client->Flag.Test(c.flag)) << "recording stops";
    robottest::Boxes().Clear();
  }
}

// Files of an earlier start of the program (numbered from 0 again) are never
// emptied: a new record is numbered past the highest record of either kind,
// whatever the letter case, and the two records of a run share a number
// while the second one's is free.
TEST_F(ViewTest, ANewRecordIsNumberedPastTheFilesInItsFolder) {
  const std::string kept = "earlier run\n";
  for (const char* name : {"Bipd0000.rcd", "bipd0004.RCD", "Bipd0002.wcm", "Bipd0009.rbt", "Bipd00x7.rcd"})
    robottest::WriteFile(name, kept);
  client->Flag.Assign(0x101);
  EXPECT_EQ(client->OpenTraceFile(), 0);
  EXPECT_EQ(client->TraceFileName(), "Bipd0005.rcd");
  EXPECT_EQ(client->OpenCommandRecordFile(), 0);
  EXPECT_EQ(client->CommandRecordName(), "Bipd0005.wcm");
  // A second command record beside the same mass-point record.
  EXPECT_EQ(client->OpenCommandRecordFile(), 0);
  EXPECT_EQ(client->CommandRecordName(), "Bipd0006.wcm");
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
