// Robots per slot: the existing-robot question, the start-up file entries of
// a slot, the control boxes beside the main view, dropped files.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/owl/commdlg.h"
#include "platform/owl/dragdrop.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::AppTest;
using apptest::Pump;

// Each answer is queued before the call that shows the box, because CreateRobot returns only once
// its question is answered. Both answers let it return true, so the test tells them apart by what
// the slot holds afterwards.
TEST_F(AppTest, AnExistingRobotIsKeptOnIgnoreAndReplacedOnRetry) {
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  robot->GetRule() = 0x1;
  // The mask 0x1C00 covers the bits 0x400, 0x800 and 0x1000. All three are cleared first, so that
  // 0x1000 is the one left standing whatever kind was chosen before.
  client->Flag.Clear(0x1C00);
  client->Flag.Set(0x1000);  // the next robot is a dinosaur

  robottest::Boxes().Push(IDIGNORE);
  EXPECT_TRUE(client->CreateRobot());
  ASSERT_FALSE(robottest::Boxes().Boxes().empty());
  const platform::BoxRecord box = robottest::Boxes().Boxes().back();
  EXPECT_NE(box.text.find("ロボットのインスタンスが既に存在します"), std::string::npos);
  EXPECT_NE(box.text.find("Duror No.0"), std::string::npos);
  // The low four bits of a message box style hold its button set. Masking with 0xF drops the icon
  // and default button bits, which would otherwise spoil the comparison.
  EXPECT_EQ(box.style & 0xF, static_cast<UINT>(MB_ABORTRETRYIGNORE));
  EXPECT_EQ(client->FocusRobot(), robot) << "Ignore keeps the robot";
  EXPECT_TRUE(robot->GetBodyFlag().Test(0x8000000)) << "and sets it up again with the chosen kind";
  EXPECT_FALSE(robot->GetBodyFlag().Test(0x2000000));

  robottest::Boxes().Push(IDRETRY);
  EXPECT_TRUE(client->CreateRobot());
  // From here the robot is looked up again through the client: Retry replaces it, so the pointer
  // taken at the start must not be used any more.
  EXPECT_TRUE(client->PtRobots[0].Valid());
  EXPECT_TRUE(client->FocusRobot()->GetBodyFlag().Test(0x8000000));
}

// A slot has two entries in the list: its robot file at the slot's own index and its walk file 20
// further on, so slot 1 reads list[1] and list[21]. The buffer is written only when a robot file
// is accepted, which its first text shows.
TEST_F(AppTest, StartUpEntriesOfASlot) {
  FileNameList& list = GetFileNameList();
  char buffer[1024] = "untouched";
  snprintf(list[0], FILE_NAME_LIST_TEXT_SIZE, "default");
  EXPECT_FALSE(client->GetSlotRobotFile(0, buffer, nullptr)) << "the kinds compare without case";
  EXPECT_STREQ(buffer, "untouched");
  snprintf(list[20], FILE_NAME_LIST_TEXT_SIZE, "File");
  // The walk check answers with a number: 2 for this keyword, 1 for a file that can be read, and 0
  // for one that is refused, as the next test shows.
  EXPECT_EQ(client->CheckSlotWalkFile(0, nullptr), 2);


  // The unnamed stream is destroyed at the end of the statement, so the file is closed and on disk
  // before the check looks for it.
  std::ofstream("walk.wpr") << "\n";
  snprintf(list[21], FILE_NAME_LIST_TEXT_SIZE, "walk.wpr");
  EXPECT_EQ(client->CheckSlotWalkFile(1, nullptr), 1);
  std::ofstream("robot.rbt") << "\n";
  snprintf(list[1], FILE_NAME_LIST_TEXT_SIZE, "robot.rbt");
  EXPECT_TRUE(client->GetSlotRobotFile(1, buffer, nullptr));
  EXPECT_STREQ(buffer, "robot.rbt");
}

// A file that will not be read says why: the entry's path, then the reason.
TEST_F(AppTest, StartUpEntriesThatCannotBeReadSayWhy) {
  std::filesystem::create_directory("folder.rbt");
  // The size is 1,048,576 + 1 bytes, a single byte over 1 MiB, and is refused as too large.
  robottest::WriteFile("huge.wpr", std::string((1u << 20) + 1, '#'));
  const struct {
    const char* entry;
    const char* why;
  } cases[] = {{"missing.rbt", "見つかりません"}, {"folder.rbt", "読み取れません"}, {"huge.wpr", "大きすぎます"}};
  FileNameList& list = GetFileNameList();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // The same name goes into the robot entry and the walk entry of slot 1, so that both checks
    // must give the same reason for it.
    snprintf(list[1], FILE_NAME_LIST_TEXT_SIZE, "%s", c.entry);
    snprintf(list[21], FILE_NAME_LIST_TEXT_SIZE, "%s", c.entry);
    char buffer[1024] = "untouched";
    // Two answers are queued because two boxes come: one from the robot file check and one from
    // the walk file check.
    robottest::Boxes().Push(IDOK);
    robottest::Boxes().Push(IDOK);
    EXPECT_FALSE(client->GetSlotRobotFile(1, buffer, nullptr));
    EXPECT_EQ(client->CheckSlotWalkFile(1, nullptr), 0);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
    for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) {
      EXPECT_EQ(box.caption, "Can't Open File");
      // Searching backwards from position 0 can match at the very start only, so this asks whether
      // the text begins with the entry and a line break.
      EXPECT_EQ(box.text.rfind(std::string(c.entry) + "\n", 0), 0u) << box.text;
      EXPECT_NE(box.text.find(c.why), std::string::npos) << box.text;
    }
    EXPECT_STREQ(buffer, "untouched");
    // The boxes are forgotten after each case; otherwise the second case would count four of them
    // instead of two.
    robottest::Boxes().Clear();
  }
}

// Load Robot with a file that is refused adds no robot of built-in data in
// the next slot: the user asked for that file.
TEST_F(AppTest, ARefusedRobotFileAddsNoRobot) {
  ASSERT_NE(OpenMainView(), nullptr);
  std::filesystem::create_directory("folder.rbt");
  robottest::WriteFile("huge.rbt", std::string((1u << 20) + 1, '#'));
  std::string answer;
  // The file dialog is answered by this function. It holds the answer by reference, so assigning a
  // new name changes what the next command loads.
  platform::FileAnswerer previous =
      platform::SetFileAnswerer([&](const platform::FileRequest&) -> std::optional<std::string> { return answer; });
  for (const char* file : {"folder.rbt", "huge.rbt"}) {
    SCOPED_TRACE(file);
    answer = file;
    robottest::Boxes().Push(IDOK);
    client->HandleCommand(24344);
    Pump();
    EXPECT_FALSE(client->PtRobots[1].Valid());
    EXPECT_EQ(client->CurrentRobot, 0);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "Can't Open File");
    const std::string& said = robottest::Boxes().Boxes()[0].text;
    EXPECT_NE(said.find(std::string(file) + "\n"), std::string::npos) << said;
    robottest::Boxes().Clear();
  }
  // A file that is read makes the robot.
  client->FocusRobot()->FileSave("good.rbt");
  // A file the program has just saved goes through the same command, which shows that the refusals
  // above came from the files and not from the command.
  answer = "good.rbt";
  client->HandleCommand(24344);
  Pump();
  EXPECT_TRUE(client->PtRobots[1].Valid());
  // The answerer refers to a local string, so the previous one is put back before that string goes
  // out of scope.
  platform::SetFileAnswerer(previous);
}

// Entries written as on the original system, with backslashes, name files
// in folders here: the robot file and the walk file reach the slot's robot.
TEST_F(AppTest, StartUpEntriesWithBackslashPathsReachTheRobot) {
  BipedRobot* first = OpenMainView();
  ASSERT_NE(first, nullptr);
  std::filesystem::create_directories("robots");
  std::filesystem::create_directories("walks");
  // The value is set before saving so that the walk file carries it. 0.75 is exact in binary,
  // which lets the test compare it with plain equality after the trip through the file.
  first->SetCycleTime(0.75);
  first->FileSave("robots/r.rbt");
  {
    // The inner block closes the stream, so the walk data is fully written before SelectRobot
    // reads it.
    std::ofstream out("walks/w.wpr");
    first->SaveWalkData(out);
  }
  FileNameList& list = GetFileNameList();
  snprintf(list[2], FILE_NAME_LIST_TEXT_SIZE, "robots\\r.rbt");
  snprintf(list[22], FILE_NAME_LIST_TEXT_SIZE, "walks\\w.wpr");
  // Boxes may have come up earlier, so the count is noted and only those shown while slot 2 is
  // filled are examined.
  const size_t boxes = robottest::Boxes().Boxes().size();
  ASSERT_EQ(client->SelectRobot(2, nullptr), 2);
  for (size_t i = boxes; i < robottest::Boxes().Boxes().size(); ++i)
    EXPECT_NE(robottest::Boxes().Boxes()[i].caption, "Can't Open File") << robottest::Boxes().Boxes()[i].text;
  BipedRobot* robot = client->FocusRobot();
  ASSERT_NE(robot, nullptr);
  // Were this still the first robot, the cycle time below would match without the walk file having
  // been read.
  ASSERT_NE(robot, first);
  // The name is kept as the entry spells it; the backslash is not rewritten in the stored text.
  EXPECT_STREQ(robot->WalkDataName.Get(), "walks\\w.wpr");
  EXPECT_EQ(robot->CycleTime, 0.75) << "the walk file's cycle time";
}

TEST_F(AppTest, SelectingAnOccupiedSlotOnlyMakesItCurrent) {
  ASSERT_NE(OpenMainView(), nullptr);
  client->SelectRobot(3, nullptr);
  ASSERT_TRUE(client->PtRobots[3].Valid());
  Walk* third = client->RobotAt(3);
  const size_t boxes = robottest::Boxes().Boxes().size();
  // The current slot is moved away from 3 first, or the check that selecting makes it current
  // would pass without any effect.
  client->CurrentRobot = 0;
  EXPECT_EQ(client->SelectRobot(3, nullptr), 3);
  EXPECT_EQ(client->CurrentRobot, 3);
  EXPECT_EQ(client->RobotAt(3), third);
  // An unchanged count shows that no existing-robot question was asked, as CreateRobot would ask
  // for an occupied slot.
  EXPECT_EQ(robottest::Boxes().Boxes().size(), boxes);
}

TEST_F(AppTest, ControlBoxesOfFurtherRobotsFormRowsUnderTheMainBox) {
  GetSettings().PersWinAttr.t = 80;  // a low view: both rows fit on the screen
  // The splash (which stays while StartDlgCount is 0) closed by the user:
  // it would take the middle of the screen.
  ASSERT_TRUE(app->lw.Valid());
  robottest::CloseByTitleBar(app->lw.GetRaw()->HWindow);
  Pump();
  ASSERT_NE(OpenMainView(), nullptr);
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(view->CtlDlg.Valid()) << "the main view opens with its control box";
  GetSettings().SubCtrlBoxRepos = 2;
  for (int slot = 1; slot <= 4; ++slot) client->SelectRobot(slot, nullptr);
  Pump();
  // The main box belongs to the view and the others to the client, so they are gathered here by
  // slot, with the main box at 0.
  TDialog* boxes[5] = {view->CtlDlg.GetRaw()};
  for (int slot = 1; slot <= 4; ++slot) {
    boxes[slot] = client->CtlDlg[slot].GetRaw();
    ASSERT_NE(boxes[slot], nullptr) << slot;
  }
  client->ArrangeControlBoxes();
  // The rectangle is read from the window at each call, so it gives the place after the
  // arrangement.
  auto rect = [&](int i) { return boxes[i]->GetWindowRect(); };
  // Boxes 1 and 2 form the first row and 3 and 4 the second, with edges touching. Box 3, for
  // example, starts at the left edge and the bottom of box 1.
  EXPECT_EQ(rect(1).left, rect(0).left);
  EXPECT_EQ(rect(1).top, rect(0).bottom);
  EXPECT_EQ(rect(2).left, rect(1).right);
  EXPECT_EQ(rect(2).top, rect(1).top);
  EXPECT_EQ(rect(3).left, rect(1).left);
  EXPECT_EQ(rect(3).top, rect(1).bottom);
  EXPECT_EQ(rect(4).left, rect(3).right);
  EXPECT_EQ(rect(4).top, rect(3).top);
}

TEST_F(AppTest, DroppedFilesOpenInTextChildrenInDropOrder) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) std::ofstream(name) << name << "\n";
  ASSERT_TRUE(owl::DropFiles(client->HWindow, {"a.txt", "b.txt", "c.txt"}, POINT{10, 10}));
  Pump();
  std::vector<std::string> titles;
  for (TMDIChild* child : client->MDIChildren()) titles.push_back(child->GetWindowTextString());
  ASSERT_EQ(titles.size(), 3u);
  // Title 0 must contain "a", title 1 "b" and title 2 "c", so a changed order fails even when all
  // three files opened.
  for (size_t i = 0; i < titles.size(); ++i)
    EXPECT_NE(titles[i].find(std::string(1, static_cast<char>('a' + i))), std::string::npos) << titles[i];
  EXPECT_EQ(owl::OpenDrops(), 0u);
}

}  // namespace

namespace {

using namespace apptest::menu;

// The walk parameter file each slot's start-up entry names: robot 1, made
// when the main view opens, reads it as robot 2, made from the Simulation
// menu, does; a file that is not there is told alike for both.
using SlotFiles = apptest::ShownFrameTest;

TEST_F(SlotFiles, EverySlotTakesItsWalkFileAsTheOthersDo) {
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(client->WriteWalkParameter("slow.wpr"));
  std::string slow = robottest::ReadFile("slow.wpr");
  // The leading line break ties each key to the start of a line. Both values are changed from
  // those the program wrote, so a robot with the built-in walk cannot pass.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\nCycleTime\t0.3", "\nCycleTime\t0.5"},
                                 {"\nReachMargin\t0.985", "\nReachMargin\t0.9"}}) {
    ASSERT_NE(slow.find(from), std::string::npos) << from;
    slow.replace(slow.find(from), from.size(), to);
  }
  robottest::WriteFile("slow.wpr", slow);
  // This returns the step that Restart is given: it saves the entries to the start-up file, from
  // which the restarted program takes them.
  auto listing = [](const char* walk) {
    return [walk] {
      FileNameList& list = GetFileNameList();
      // Robots are counted from 1 in the menu and from 0 in the slots, so robots 1 and 2 use the
      // first two walk entries.
      for (int slot = 1; slot <= 2; ++slot)
        snprintf(list[FILE_NAME_LIST_SLOTS + slot - 1], FILE_NAME_LIST_TEXT_SIZE, "%s", walk);
      ASSERT_EQ(SaveFileNameList(list, "inifiles.ini"), 0);
    };
  };
  Restart(listing("slow.wpr"));
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(Choose(kRobot2));
  for (int slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE(slot + 1);
    auto* robot = static_cast<BipedRobot*>(client->RobotAt(slot));
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->CycleTime, 0.5);
    EXPECT_EQ(robot->ReachMargin, 0.9);
  }
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());

  Restart(listing("gone.wpr"));
  // One answer is queued ahead of each robot, since each one reports the missing file when it is
  // made.
  robottest::Boxes().Push(IDOK);
  ASSERT_NE(OpenMainView(), nullptr);
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRobot2));
  const std::vector<platform::BoxRecord>& boxes = robottest::Boxes().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const platform::BoxRecord& box : boxes) {
    EXPECT_EQ(box.caption, "Can't Open File");
    EXPECT_EQ(box.text, boxes[0].text);
    EXPECT_EQ(box.text.rfind("gone.wpr\n", 0), 0u) << box.text;
  }
  // The robots walk with the built-in walk.
  EXPECT_EQ(static_cast<BipedRobot*>(client->RobotAt(1))->CycleTime, GetSettings().StepTime);
}

}  // namespace
