// Order texts sent to the control box and the state and act dumps.
#include <filesystem>
#include <sstream>

#include "platform/base/console.h"
#include "platform/window/window.h"
#include "rbmain/tests/walktestkit.h"

using namespace walktest;

namespace {

// Stands in for the control box: keeps the texts of every order message.
class TextWindow : public platform::WindowObject {
 public:
  TextWindow() {
    CreateParams p;
    p.host = false;
    CreateHandle(p);
  }
  // Destroyed here rather than left to the base class: a message sent meanwhile still finds this
  // WindowProc and a live list.
  ~TextWindow() override { DestroyHandle(); }
  // The message carries the text mode in wParam and, in lParam, an array of two C strings: the
  // order's text and its vector. Both are copied, so the record does not depend on the sender's
  // buffers, and a null entry is kept as an empty string.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg != RWM_SETUPTEXT) return DefaultProc(msg, wParam, lParam);
    const char* const* texts = reinterpret_cast<const char* const*>(lParam);
    received.push_back({static_cast<int>(wParam), texts[0] ? texts[0] : "", texts[1] ? texts[1] : ""});
    // A value of its own, so a test can tell from ShowOrderText's result that the message arrived:
    // 77 comes from here, 1 means nothing new to send, and 0 means there is no control box.
    return 77;
  }
  struct Text {
    int mode;
    std::string order, vect;
  };
  std::vector<Text> received;
};

// The robot is declared last and so destroyed first, while the client and the window it refers to
// still exist.
class OrderTextTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    GetSettings().DebagMoniter = 0;
    robot = std::make_unique<TestRobot>(&client);
    robot->Mode &= ~RULE_RANDOMFIRST;
    robot->dialog = window.Handle();
  }
  TestClient client;
  TextWindow window;
  std::unique_ptr<TestRobot> robot;
};

TEST_F(OrderTextTest, TextsByOrder) {
  GetSettings().CtrlBoxTxtMode = 3;
  robot->Lift = vctr3(0, 50, 0);
  robot->Aproach = vctr3(1, 2, 3);
  robot->Direction = vctr3(0, 0, 0);
  robot->State = STT_TOUCHING_PIVOT;
  robot->massPoint = vctr3(0, 800, 0);
  // Taken before the loop from the same state the texts are made from; the three foothold orders
  // must all show this point.
  const vctr3 touch = robot->PeekTouchPointW(1.0);
  struct Case {
    uint32_t order;
    std::string text, vect;
  };
  const Case cases[] = {
      {ORD_RESET, "RESET", ""},
      {ORD_LIFT, "LIFT UP", Vec(vctr3(0, 50, 0))},
      {ORD_APPROACH, "APPROACH", Vec(vctr3(1, 2, 3))},
      {ORD_TOUCHDOWN, "TOUCH DOWN", Vec(touch)},
      {ORD_TOUCHUP, "TOUCH UP", Vec(vctr3(1, 2, 3))},
      {ORD_CHANGEPIVOT, "CHANGE PIVOT", Vec(touch)},
      {ORD_JUMPDOWN, "LANDING", Vec(touch)},
      {ORD_NOORD, "", ""},
      {ORD_RETOUCHDOWN, "", ""},
      {ORD_STOP, "", ""},
  };
  // The last three orders share the empty text, yet each must still return 77: a change of order
  // is enough to send, even when the text stays the same.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    robot->Order = c.order;
    EXPECT_EQ(robot->ShowOrderText(), 77);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().mode, 3);
    EXPECT_EQ(window.received.back().order, c.text);
    EXPECT_EQ(window.received.back().vect, c.vect);
  }
  // The same order again sends nothing.
  const size_t n = window.received.size();
  EXPECT_EQ(robot->ShowOrderText(), 1);
  EXPECT_EQ(window.received.size(), n);
}

TEST_F(OrderTextTest, FootholdTextsTakeTheFullReach) {
  // Out of reach for both margins, so each gives its own corrected foothold.
  robot->reach = 705;
  robot->ReachMargin = 0.5;
  robot->Direction = vctr3(0, 0, 0);
  robot->State = STT_TOUCHING_PIVOT;
  const vctr3 full = robot->PeekTouchPointW(1.0);
  // Guards the test itself: if margins 1.0 and 0.5 gave the same text, the checks below could not
  // tell which one ShowOrderText used.
  ASSERT_NE(Vec(full), Vec(robot->PeekTouchPointW(0.5)));
  struct Case {
    uint32_t order;
    const char* text;
  } cases[] = {{ORD_TOUCHDOWN, "TOUCH DOWN"}, {ORD_CHANGEPIVOT, "CHANGE PIVOT"}, {ORD_JUMPDOWN, "LANDING"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Touch point and mark are spoiled before every case, so the values checked below must come
    // from this call and not from the case before.
    robot->TouchPoint = vctr3(9, 9, 9);
    robot->OverLegArea = false;
    robot->Order = c.order;
    robot->ShowOrderText();
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().order, c.text);
    EXPECT_EQ(window.received.back().vect, Vec(full));
    // The foothold is computed as the walk's own: touch point and mark.
    EXPECT_EQ(Vec(robot->TouchPoint), Vec(full));
    EXPECT_TRUE(robot->OverLegArea);
  }
}

TEST_F(OrderTextTest, InFlightEveryTickSaysJump) {
  robot->State = STT_JUMPING;
  robot->Order = ORD_LIFT;
  robot->ShowOrderText();
  EXPECT_EQ(window.received.back().order, "LIFT UP");
  robot->Order = ORD_NOORD;
  // Order and state stay the same over the three calls, yet each sends: one text for the lift and
  // three for the jump make four.
  for (int i = 0; i < 3; ++i) robot->ShowOrderText();
  ASSERT_EQ(window.received.size(), 4u);
  EXPECT_EQ(window.received[3].order, "JUMP!");
  // Back on the ground: one empty text, then nothing.
  robot->State = STT_TOUCHING_PIVOT;
  robot->ShowOrderText();
  robot->ShowOrderText();
  ASSERT_EQ(window.received.size(), 5u);
  EXPECT_EQ(window.received[4].order, "");
}

TEST_F(OrderTextTest, LastTextIsSharedByAllWalks) {
  TestRobot other(&client);
  other.dialog = window.Handle();
  // Neither walk may be in flight, because there a text goes out on every call and the second
  // robot would not be silent.
  robot->State = other.State = STT_TOUCHING_PIVOT;
  robot->Order = other.Order = ORD_LIFT;
  robot->ShowOrderText();
  other.ShowOrderText();
  // The second robot has never sent anything itself, but its order equals the last one sent by the
  // first. The memory is therefore not kept per robot, and two walks with equal orders show one
  // text.
  EXPECT_EQ(window.received.size(), 1u);
}

TEST_F(OrderTextTest, NoControlBoxNoText) {
  robot->dialog = nullptr;
  robot->Order = ORD_RESET;
  // A missing control box is a normal case: the call returns 0 and raises no message box.
  EXPECT_EQ(robot->ShowOrderText(), 0);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(OrderTextTest, StepsSendTheirOrder) {
  TestChild child;
  robot->PtRoboChild.Set(&child, 0);
  // The test does not call ShowOrderText; the tick itself must send. Two frames give two texts
  // because the order changes between them.
  child.Frame(*robot);
  child.Frame(*robot);
  ASSERT_EQ(window.received.size(), 2u);
  EXPECT_EQ(window.received[0].order, "LIFT UP");
  EXPECT_EQ(window.received[1].order, "");  // no order, the pivot foot down
}

TEST(WalkDumpTest, StateDump) {
  std::ostringstream log;
  // 0x4801 is 0x4000 + 0x800 + 0x1, so three lines follow the rule, lowest bit first.
  DumpState(0x00004801, log);
  EXPECT_EQ(log.str(),
            "\n===========================================================================\n"
            "STT_START\t\t\t0x00000001L 不明状態\n"
            "STT_CYCLETIME\t\t0x00000800L\t軸足交換の時間になっている\n"
            "STT_TOUCHING_PIVOT\t0x00004000L\t軸脚接地");
  // Bits without a line write nothing.
  std::ostringstream none;
  // 0x80000044 is 0x80000000 + 0x40 + 0x4, none of which has a line. Every line brings its own
  // leading newline, so the rule stands alone with nothing after it.
  DumpState(0x80000044, none);
  EXPECT_EQ(none.str(), "\n===========================================================================");
}

// The same bits go through both dumps, which differ in the tabs between name and value. Each
// search runs from the newline to the value, so one tab too many or too few makes it fail.
TEST(WalkDumpTest, ConsoleLayout) {
  std::ostringstream log, text;
  DumpState(STT_DOUBLETOUCH | STT_JUMPING | STT_OVERLEGAREA | STT_LIFTUPTIME, log);
  DumpStateText(STT_DOUBLETOUCH | STT_JUMPING | STT_OVERLEGAREA | STT_LIFTUPTIME, text);
  EXPECT_NE(log.str().find("\nSTT_DOUBLETOUCH\t\t0x00000080L"), std::string::npos);
  EXPECT_NE(text.str().find("\nSTT_DOUBLETOUCH\t0x00000080L"), std::string::npos);
  EXPECT_NE(log.str().find("\nSTT_JUMPING\t\t\t0x00040000L"), std::string::npos);
  EXPECT_NE(text.str().find("\nSTT_JUMPING\t\t0x00040000L"), std::string::npos);
  EXPECT_NE(text.str().find("\nSTT_OVERLEGAREA\t0x40000000L"), std::string::npos);
  EXPECT_NE(text.str().find("\nSTT_LIFTUPTIME\t\t0x00000400L"), std::string::npos);
}

TEST(WalkDumpTest, ActDump) {
  std::ostringstream log;
  // 0x84 is 0x80 + 0x04. ACT_MOVING is a mask, 0x3C, and its line appears as soon as one of its
  // bits is set: 0x84 & 0x3C leaves 0x04. One moving act therefore writes two lines, the mask's
  // and its own.
  DumpAct(0x84, log);
  EXPECT_EQ(log.str(),
            "\nACT_MOVING\t\t\t0x0000003CL 動作中"
            "\nACT_LIFT\t\t\t0x00000004L 遊脚上昇動作"
            "\nACT_LOADFILE\t\t0x00000080L\tファイルから歩行制御");
}

class DumpSwitchTest : public WalkTest {};

TEST_F(DumpSwitchTest, StateAndActGoToTheirLogs) {
  SettingsRecord& s = GetSettings();
  s.DebagMoniter = 0;
  // Must be set before the child is built, since its construction opens the logs.
  s.LogFiles = 2;
  TestClient client;
  TestChild child;  // opens the logs
  TestRobot robot(&client);
  s.PutState = 1;
  s.PutAct = 0;
  robot.UpdateState(true);
  // The logs are still open when the files are read back below, so buffered text has to be written
  // out first.
  robot.DecideOrder();
  GetWinLog(0).flush();
  GetWinLog(1).flush();
  s.PutState = -1;
  s.PutAct = -1;
  robot.UpdateState(true);
  robot.DecideOrder();
  bool sawState = false;
  // Every file in the temporary folder is searched, so the test does not depend on the log's file
  // name.
  for (const auto& entry : std::filesystem::directory_iterator(robottest::TempDir())) {
    const std::string text = robottest::ReadFile(entry.path().string());
    if (text.find("STT_TOUCHING_PIVOT\t0x00004000L") != std::string::npos) sawState = true;
  }
  EXPECT_TRUE(sawState);
}

// The state text needs both the setting and an open console; the second and third cases each take
// one of them away.
TEST_F(DumpSwitchTest, StateTextGoesToTheOpenConsole) {
  struct Case {
    int moniter;
    bool open;
    bool shown;
  } cases[] = {{1, true, true}, {0, true, false}, {1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.moniter << " " << c.open);
    GetSettings().DebagMoniter = c.moniter;
    std::FILE* console = std::tmpfile();
    // The temporary file takes the console's place before the console is opened, so everything
    // printed can be read back.
    platform::SetConsoleStream(console);
    if (c.open) _StartDbgMoniter();
    TestClient client;
    TestRobot robot(&client);
    robot.UpdateState(true);
    if (*IsDbgMoniter()) EndDbgMoniter();
    // The stream is detached before the file is read and closed, so no later output can reach a
    // closed file.
    platform::SetConsoleStream(nullptr);
    // Writing left the position at the end, and C requires a repositioning or flush between
    // writing and reading the same stream.
    std::rewind(console);
    std::string out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, console)) > 0;) out.append(buf, n);
    std::fclose(console);
    // The console layout: one tab fewer before the double touch's value.
    EXPECT_EQ(out.find("\nSTT_DOUBLETOUCH\t0x00000080L\tダブルタッチ") != std::string::npos, c.shown) << out;
  }
}

}  // namespace
