// Menu commands of the client on a running application: enablers with and
// without the main view, batch mode, rule groups, area shapes, robot slots.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "idlg/rwmsg.h"
#include "rbmain/app/tests/apptestkit.h"
#include "platform/owl/commdlg.h"
#include "platform/testing/savefault.h"
#include "rbmain/mparea.h"

namespace {

using apptest::AppTest;
using apptest::Enabler;
using apptest::Pump;

// Enabler starts from enabled = true and changes it only when the client sets ce.Enabled, so a
// true row also passes for a command the client leaves alone; a false row needs an explicit
// refusal.
TEST_F(AppTest, WithoutTheMainViewOnlyTheAlwaysEnabledItemsStayEnabled) {
  struct Case {
    UINT id;
    bool enabled;
  } cases[] = {
      {24335, true},  {24344, true},  {150, true},    {24331, true},  {24332, true},  {24365, true},
      {2010, true},   {24386, true},  {24409, true},  {24389, true},  {112, true},    {121, false},
      {113, false},   {24341, false}, {24411, false}, {24412, false}, {102, false},   {24421, false},
      {24348, false}, {24356, false}, {24359, false}, {2011, false},  {24407, false}, {146, false},
  };
  for (const Case& c : cases) {
    apptest::Item item = Enabler(*client, c.id);
    EXPECT_EQ(item.enabled, c.enabled) << "command " << c.id;
  }
  // 24335 is the main view's own toggle: enabled while the view is closed, unchecked until it
  // opens.
  EXPECT_EQ(Enabler(*client, 24335).check, 0);
}

TEST_F(AppTest, OpeningThePerspectiveViewMakesTheRobotAndChecksTheItem) {
  ASSERT_NE(OpenMainView(), nullptr);
  EXPECT_EQ(Enabler(*client, 24335).check, 1);
  EXPECT_TRUE(Enabler(*client, 121).enabled);
  // Menu slots count from 1 but PtRobots from 0: 24411 stands for PtRobots[0], the robot the main
  // view makes, and 24412 for the still empty PtRobots[1].
  apptest::Item slot1 = Enabler(*client, 24411);
  EXPECT_TRUE(slot1.enabled);
  EXPECT_EQ(slot1.check, 1);
  EXPECT_EQ(Enabler(*client, 24412).check, 0);
  // The slot-1 delete item never enables; occupied slots 2 to 10 do.
  EXPECT_FALSE(Enabler(*client, 24432).enabled);
  // 24423 deletes slot 2, which is empty here, so it is disabled; the next test fills that slot
  // and sees it enabled.
  EXPECT_FALSE(Enabler(*client, 24423).enabled);
}

TEST_F(AppTest, ProtectedSlotMenuAddsRobotsInOrderOnly) {
  ASSERT_NE(OpenMainView(), nullptr);
  // Selecting an empty slot makes its robot and makes it current. Index 1 is slot 2 of the menu.
  client->SelectRobot(1, nullptr);
  Pump();
  ASSERT_TRUE(client->PtRobots[1].Valid());
  EXPECT_EQ(client->CurrentRobot, 1);
  GetSettings().ProtectRobotsMenu = 1;
  EXPECT_TRUE(Enabler(*client, 24411).enabled);
  EXPECT_TRUE(Enabler(*client, 24412).enabled);
  // With slots 1 and 2 occupied, 24413 is the next free slot and may be chosen; 24414 would leave
  // a gap, so the protected menu refuses it.
  EXPECT_TRUE(Enabler(*client, 24413).enabled);
  EXPECT_FALSE(Enabler(*client, 24414).enabled);
  EXPECT_FALSE(Enabler(*client, 24478).enabled);
  EXPECT_EQ(Enabler(*client, 24412).check, 1);
  EXPECT_TRUE(Enabler(*client, 24423).enabled) << "slot 2 can be deleted";
}

TEST_F(AppTest, RemovingARobotMakesTheHighestOtherCurrentAndKeepsTheLast) {
  ASSERT_NE(OpenMainView(), nullptr);
  client->SelectRobot(2, nullptr);
  client->SelectRobot(4, nullptr);
  Pump();
  ASSERT_TRUE(client->PtRobots[4].Valid());
  // Robots stand at 0, 2 and 4. Taking out 2 leaves 0 and 4, and the higher index, 4, is current.
  // Taking out 4 leaves only 0, whose removal is then refused with false.
  EXPECT_TRUE(client->CrearPersWin(2));
  EXPECT_FALSE(client->PtRobots[2].Valid());
  EXPECT_EQ(client->CurrentRobot, 4);
  EXPECT_TRUE(client->CrearPersWin(4));
  EXPECT_FALSE(client->CrearPersWin(0)) << "the last robot stays";
  EXPECT_TRUE(client->PtRobots[0].Valid());
  EXPECT_EQ(client->EvEndRobot(0, 0), 0);
}

TEST_F(AppTest, RuleGroupsKeepTheirBitsExclusive) {
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  // A reference into the robot, so the test sets starting bits directly and sees what a command
  // did without asking again.
  uint32_t& rule = robot->GetRule();
  rule = 0x1;
  client->HandleCommand(119);  // RULE1 off turns RULE7 on
  // The mask 0x41 covers just the pair RULE1 (0x1) and RULE7 (0x40): starting from 0x1, the
  // command has to end at 0x40, not at 0 and not at both.
  EXPECT_EQ(rule & 0x41, 0x40u);
  apptest::Item rule7 = Enabler(*client, 123);
  // RULE7's item is checked and disabled at once: it shows the state but cannot be switched off by
  // itself.
  EXPECT_FALSE(rule7.enabled);
  EXPECT_EQ(rule7.check, 1);

  // Three bits share this group: RULE6 0x20, RULE13 0x40000 and RULE16 0x200000. The 0x40000
  // cleared in the body flag is a different bit in a different word, the one that shows the
  // balance vector.
  rule = 0x20;
  robot->GetBodyFlag().Clear(0x40000);
  client->HandleCommand(155);  // RULE13 on: RULE6 off, balance vector shown
  EXPECT_EQ(rule & (0x20 | 0x40000 | 0x200000), 0x40000u);
  EXPECT_TRUE(robot->GetBodyFlag().Test(0x40000));
  client->HandleCommand(158);  // RULE16 on: RULE13 off
  EXPECT_EQ(rule & (0x20 | 0x40000 | 0x200000), 0x200000u);
  client->HandleCommand(158);  // RULE16 off hides the balance vector
  EXPECT_FALSE(robot->GetBodyFlag().Test(0x40000));

  // Within the mask 0x6000 this value holds only 0x2000. Command 24392 swaps it for 0x4000 and
  // sets body flag 0x1000000; a second call swaps both back.
  rule = 0x5BA231;
  robot->GetBodyFlag().Clear(0x1000000);
  client->HandleCommand(24392);
  EXPECT_EQ(rule & 0x6000, 0x4000u);
  EXPECT_TRUE(robot->GetBodyFlag().Test(0x1000000));
  client->HandleCommand(24392);
  EXPECT_EQ(rule & 0x6000, 0x2000u);
  EXPECT_FALSE(robot->GetBodyFlag().Test(0x1000000));

  // The same kind of pair with bits 0x2000000 and 0x4000000: switching one on has to take the
  // other out.
  rule = 0x2000000;
  client->HandleCommand(24441);
  EXPECT_EQ(rule & 0x6000000, 0x4000000u);
}

TEST_F(AppTest, AreaShapeReplacesTheShapeAndKeepsTheCentreBit) {
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  MPAreaEx* area = robot->PtMpArea.GetRaw();
  ASSERT_NE(area, nullptr);
  // 0x100 is the centre bit and 0x20 a shape. Command 24393 puts shape 0x10 in place of 0x20 and
  // leaves 0x100, giving 0x110.
  area->Mode.Assign(0x120);
  client->HandleCommand(24393);
  EXPECT_EQ(area->Mode.Get(), 0x110);
  EXPECT_EQ(Enabler(*client, 24393).check, 1);
  EXPECT_EQ(Enabler(*client, 24394).check, 0);
  // 24408 flips the centre bit alone: 0x110 becomes 0x010 and the shape stays.
  client->HandleCommand(24408);
  EXPECT_EQ(area->Mode.Get(), 0x010);
}

TEST_F(AppTest, BatchModeTogglesEveryRobotAndKeepsTheCurrentIndex) {
  ASSERT_NE(OpenMainView(), nullptr);
  client->SelectRobot(2, nullptr);
  client->SelectRobot(6, nullptr);
  // Set by hand to a robot that is neither the first nor the last, so a batch run that left the
  // index on the last robot it visited would show up below.
  client->CurrentRobot = 2;
  client->HandleCommand(24421);
  EXPECT_EQ(client->MutiOperate, 1);
  EXPECT_EQ(Enabler(*client, 24421).check, 1);
  // The rules are taken before the command because the check is a flip of 0x80 relative to each
  // robot's own start, whatever that bit was.
  uint32_t before[3] = {client->RobotOfSlot(0)->GetRule(), client->RobotOfSlot(2)->GetRule(),
                        client->RobotOfSlot(6)->GetRule()};
  client->HandleCommand(124);
  EXPECT_EQ(client->RobotOfSlot(0)->GetRule(), before[0] ^ 0x80);
  EXPECT_EQ(client->RobotOfSlot(2)->GetRule(), before[1] ^ 0x80);
  EXPECT_EQ(client->RobotOfSlot(6)->GetRule(), before[2] ^ 0x80);
  client->HandleCommand(119);
  EXPECT_EQ(client->CurrentRobot, 2);
}

TEST_F(AppTest, RobotKindAndResetMessageLiveInTheApplicationFlags) {
  // Chosen before any robot exists: the kind is kept in the client's Flag (0x800 within the mask
  // 0x1C00) and reaches the robot when the main view makes it, as body flag 0x4000000 in place of
  // the default 0x2000000.
  client->HandleCommand(24409);
  EXPECT_EQ(client->Flag.Get() & 0x1C00, 0x800);
  EXPECT_EQ(Enabler(*client, 24409).check, 1);
  EXPECT_EQ(Enabler(*client, 24410).check, 0);
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  EXPECT_TRUE(robot->GetBodyFlag().Test(0x4000000));
  EXPECT_FALSE(robot->GetBodyFlag().Test(0x2000000));

  EXPECT_EQ(Enabler(*client, 112).check, 0) << "no report by default";
  client->HandleCommand(112);
  EXPECT_EQ(Enabler(*client, 112).check, 1);
}

TEST_F(AppTest, CheckModesWorkWithoutTheMainView) {
  const int before = GetChkMode();
  client->HandleCommand(24376);
  // The exclusive or equals 0x40 only if that bit changed and no other did, whichever value the
  // mode started with.
  EXPECT_EQ(GetChkMode() ^ before, 0x40);
  EXPECT_EQ(Enabler(*client, 24376).check, (GetChkMode() & 0x40) ? 1 : 0);
  // The second toggle undoes the first, so the test leaves the check mode as it found it.
  client->HandleCommand(24376);
  EXPECT_EQ(GetChkMode(), before);
}

TEST_F(AppTest, BusyBitDisablesTheCommonEnablerItems) {
  ASSERT_NE(OpenMainView(), nullptr);
  EXPECT_TRUE(Enabler(*client, 114).enabled);
  client->Option.Set(CLOPT_BUSY);
  EXPECT_FALSE(Enabler(*client, 114).enabled);
  // 24389 does not depend on the busy bit, so it stays available while 114 is held back.
  EXPECT_TRUE(Enabler(*client, 24389).enabled);
  client->Option.Clear(CLOPT_BUSY);
}

TEST_F(AppTest, SecondaryViewsToggleAndTheirItemsCheckWhileOpen) {
  ASSERT_NE(OpenMainView(), nullptr);
  client->HandleCommand(24336);
  Pump();
  EXPECT_NE(client->PtHorizWin.View(), nullptr);
  EXPECT_EQ(Enabler(*client, 24336).check, 1);
  // 24336 and 21002 are two items for one view: either shows the check while it is open, and the
  // view opened by one is closed by the other.
  EXPECT_EQ(Enabler(*client, 21002).check, 1);
  client->HandleCommand(21002);
  Pump();
  EXPECT_EQ(client->PtHorizWin.View(), nullptr);
  EXPECT_EQ(Enabler(*client, 24336).check, 0);
}

TEST_F(AppTest, ClosingTheMainViewClosesEverythingAndDeletesTheRobots) {
  ASSERT_NE(OpenMainView(), nullptr);
  client->HandleCommand(24341);
  client->HandleCommand(24343);
  Pump();
  // 24335 is a toggle, so with the main view open it closes it, and the secondary views and robots
  // have to go as well.
  client->HandleCommand(24335);
  Pump(6);
  EXPECT_FALSE(client->MainViewOpen());
  EXPECT_EQ(client->PtSideWin.View(), nullptr);
  EXPECT_EQ(client->PtSubPersWin.View(), nullptr);
  // Goes through the 20 slots rather than slot 0 alone, so a robot left behind in another slot is
  // caught and its index printed.
  for (int slot = 0; slot < 20; ++slot) EXPECT_FALSE(client->PtRobots[slot].Valid()) << slot;
}

TEST_F(AppTest, FileNewTitlesItsWindowsWithARunningNumber) {
  for (int i = 0; i < 3; ++i) client->HandleCommand(24331);
  Pump();
  std::vector<std::string> titles;
  for (TMDIChild* child : client->MDIChildren()) titles.push_back(child->GetWindowTextString());
  // Numbering starts at 0 and MDIChildren lists the windows in the order they were made. Comparing
  // the whole vector also rules out an extra child window.
  EXPECT_EQ(titles, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(AppTest, RecordDataNamesItsFileAfterTheRunCount) {
  // The answer is queued before the command because the box is shown and answered inside
  // HandleCommand. Command 150 is a toggle, so each start and each stop needs its own answer.
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(150);
  ASSERT_FALSE(robottest::Boxes().Boxes().empty());
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "Bipd0000.rcd");
  EXPECT_TRUE(client->Flag.Test(0x1));
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(150);
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "End Record ");
  EXPECT_FALSE(client->Flag.Test(0x1));

  // Recording again keeps the first record and names the file that opened.
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(150);
  // The number moves past files already there: Bipd0000.rcd exists from the first recording, so
  // the second takes 0001, and the first file must still hold its header line.
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "Bipd0001.rcd");
  EXPECT_NE(robottest::ReadFile("Bipd0000.rcd").find("X:FRONT Y:UP Z:RIGHT"), std::string::npos);
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(150);

  // A name that is taken (here by a folder) goes on to the next number.
  std::filesystem::create_directory("Bipd0002.rcd");
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(150);
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "Bipd0003.rcd");
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(150);

  // A file that cannot be made is named in the report and the record stays
  // off; its number is the first of its own folder.
  std::snprintf(GetSettings().DefRecordFileHead, SETTINGS_TEXT_SIZE, "gone/Bipd");
  // The folder "gone" does not exist, so opening fails. Counting boxes from here proves that the
  // failure report is the only one, with no start-of-recording box beside it.
  const size_t shown = robottest::Boxes().Boxes().size();
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(150);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), shown + 1);
  EXPECT_EQ(robottest::Boxes().Boxes().back().caption, "Can't Open File");
  EXPECT_EQ(robottest::Boxes().Boxes().back().text,
            "gone/Bipd0000.rcd\n記録ファイルを作れません: フォルダがありません.");
  EXPECT_FALSE(client->Flag.Test(0x1));
}

TEST_F(AppTest, PrintCommandsAreDisabledWhileAViewIsTheActiveChild) {
  EXPECT_FALSE(Enabler(*client, 24337).enabled) << "no active child";
  client->HandleCommand(24331);
  Pump();
  EXPECT_TRUE(Enabler(*client, 24337).enabled) << "a text window is active";
  ASSERT_NE(OpenMainView(), nullptr);
  client->ActivateChild(client->PersView());
  Pump();
  // Without this the two checks below could pass or fail for the wrong child. The cast gives both
  // sides the same pointer type for the comparison.
  ASSERT_EQ(client->GetActiveMDIChild(), static_cast<TMDIChild*>(client->PersView()));
  EXPECT_FALSE(Enabler(*client, 24337).enabled);
  EXPECT_FALSE(Enabler(*client, 24340).enabled);
}

TEST_F(AppTest, AfterMenuStepHoldsAndReleasesTheMainViewOnlyWhenAsked) {
  ASSERT_NE(OpenMainView(), nullptr);
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(apptest::PressControlButton(view, apptest::kPlayButton));
  // The view has to be playing first; otherwise the later checks that it is still playing would
  // prove nothing.
  ASSERT_NE(view->PlayTimer.GetMode(), 0u);
  EXPECT_TRUE(client->AfterMenu(0));
  EXPECT_EQ(view->HoldNo, 0);
  EXPECT_NE(view->PlayTimer.GetMode(), 0u);
  // With CLOPT_NOHOLD set even a nonzero argument leaves the play timer running. With it cleared,
  // the same argument 7 must end with HoldNo back at 0 and the view playing.
  client->Option.Set(CLOPT_NOHOLD);
  EXPECT_TRUE(client->AfterMenu(7));
  EXPECT_NE(view->PlayTimer.GetMode(), 0u) << "still playing";
  client->Option.Clear(CLOPT_NOHOLD);
  EXPECT_TRUE(client->AfterMenu(7));
  EXPECT_EQ(view->HoldNo, 0) << "every hold is released";
  EXPECT_NE(view->PlayTimer.GetMode(), 0u);
  client->HandleCommand(24335);
  Pump(6);
  EXPECT_FALSE(client->AfterMenu(7)) << "nothing to do without the main view";
}

TEST_F(AppTest, EditDurorTogglesTheRobotEditor) {
  ASSERT_NE(OpenMainView(), nullptr);
  client->HandleCommand(24349);
  Pump();
  ASSERT_TRUE(client->PtEditRobotWin.Valid());
  // Opening the editor first saves the robot to the temporary file it then shows, so that file has
  // content by now.
  EXPECT_NE(robottest::ReadFile(GetSettings().RoboEditTMPFileName), "");
  EXPECT_EQ(Enabler(*client, 24349).check, 1);
  // 24355 and 24356 are opposites: the first is offered while the robot editor is closed, the
  // second while it is open.
  EXPECT_FALSE(Enabler(*client, 24355).enabled);
  EXPECT_TRUE(Enabler(*client, 24356).enabled);
  client->HandleCommand(24349);
  Pump();
  EXPECT_FALSE(client->PtEditRobotWin.Valid());
  EXPECT_EQ(Enabler(*client, 24349).check, 0);
  EXPECT_TRUE(Enabler(*client, 24355).enabled);
  EXPECT_FALSE(Enabler(*client, 24356).enabled);
}

TEST_F(AppTest, WalkEditorSavesAndSetsTheWalkParameters) {
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  EXPECT_FALSE(Enabler(*client, 24371).enabled);
  client->HandleCommand(24368);
  Pump();
  ASSERT_TRUE(client->PtEditWalkWin.Valid());
  EXPECT_TRUE(Enabler(*client, 24371).enabled);
  // A marker name, so that finding the temporary file's name afterwards can only be the work of
  // command 24371.
  robot->WalkDataName.SetName("before");
  client->HandleCommand(24371);
  Pump();
  // A busy bit left set would keep the common menu items disabled after the command had finished.
  EXPECT_FALSE(client->Option.Test(CLOPT_BUSY));
  EXPECT_NE(std::string(robot->WalkDataName.Get()).find(GetSettings().DefWalkFileNameTmp), std::string::npos)
      << robot->WalkDataName.Get();
}

TEST_F(AppTest, RecordingWalkCommandsAsksFirst) {
  GetSettings().UseWalkComFile = 1;
  ASSERT_NE(OpenMainView(), nullptr);
  // Recording starts with a walk reset, so the user is asked first; Cancel must leave both the
  // flag and the menu check off.
  robottest::Boxes().Push(IDCANCEL);
  client->HandleCommand(24359);
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "歩行をリセットします");
  EXPECT_FALSE(client->Flag.Test(0x100));
  EXPECT_EQ(Enabler(*client, 24359).check, 0);

  robottest::Boxes().AllowUnscripted();  // the walk-end report of the reset
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(24359);
  EXPECT_TRUE(client->Flag.Test(0x100));
  EXPECT_EQ(Enabler(*client, 24359).check, 1);
  EXPECT_TRUE(client->CommandRecord.is_open());
  // The reset starts run 1, whose record is the one open; nothing else is left.
  EXPECT_EQ(client->CommandRecordName(), "Bipd0001.wcm");
  EXPECT_FALSE(std::filesystem::exists("Bipd0000.wcm"));
  EXPECT_FALSE(std::filesystem::exists("Bipd0002.wcm"));
  // The walk goes into it.
  RobotPersWin* view = client->PersView();
  // The view opens stopped, so play is pressed first; the loop then sends the timer messages
  // itself, and 50 ticks give the walk time to issue commands.
  ASSERT_TRUE(apptest::PressControlButton(view, apptest::kPlayButton));
  for (int frame = 0; frame < 50; ++frame) {
    view->SendMessage(WM_TIMER, view->TimerId);
    view->UpdateWindow();
  }
  // The stream is still open, so text may sit in its buffer; without the flush the file read next
  // could lack the newest lines.
  client->CommandRecord.flush();
  const std::string record = robottest::ReadFile("Bipd0001.wcm");
  EXPECT_NE(record.find(GetSettings().RoboWalkFileStart), std::string::npos);
  // The leading line break and trailing tab match ORD_LIFT only as the first field of a line, not
  // as part of other text.
  EXPECT_NE(record.find("\nORD_LIFT\t"), std::string::npos) << record;

  // While recording, the same command asks about ending instead of starting, and Cancel then means
  // to go on.
  robottest::Boxes().Push(IDCANCEL);
  client->HandleCommand(24359);
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "記録終了");
  EXPECT_TRUE(client->Flag.Test(0x100)) << "Cancel keeps recording";
}

// The program's own words follow the menus' language: the box of a robot
// file with every slot taken, and the hints of the print commands in the
// status bar.
TEST_F(AppTest, TheProgramsWordsFollowTheMenusLanguage) {
  ASSERT_NE(OpenMainView(), nullptr);
  // Starts at 1 because opening the main view already made the robot at 0; after the loop no slot
  // is free.
  for (int slot = 1; slot < ManageRobot::MaxRobots; ++slot) client->SelectRobot(slot, nullptr);
  Pump();
  // The earlier answerer is kept and put back at the end. The name given is of no file the test
  // makes, as the message about full slots has to come instead.
  platform::FileAnswerer previous =
      platform::SetFileAnswerer([](const platform::FileRequest&) -> std::optional<std::string> { return "r.rbt"; });
  TFrameWindow* frame = app->GetMainWindow();
  TStatusBar* status = app->StatusBar.GetRaw();
  ASSERT_NE(status, nullptr);
  struct Case {
    const char* full;
    UINT hint;
    const char* hinted;
  } cases[] = {
      {"20 台分のロボットの枠はすべて使われています", 24337, "この文書を印刷します"},
      {"All 20 robot slots are in use", 24340, "Shows whole pages, read-only"},
      {"20 台分のロボットの枠はすべて使われています", 24338, "この文書に対する印刷属性を指定します"},
  };
  // Each pass ends by switching the language, so the cases run Japanese, English, Japanese, and
  // their order in the table matters.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    // Emptied on each pass so that the size check counts this pass's box alone.
    robottest::Boxes().Clear();
    robottest::Boxes().Push(IDOK);
    client->HandleCommand(24344);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    EXPECT_EQ(robottest::Boxes().Boxes()[0].text, c.full);
    frame->ShowMenuHint(c.hint);
    EXPECT_EQ(status->GetHintText(), c.hinted);
    frame->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
  }
  // Three passes switched three times and left the menus English; this fourth switch brings back
  // Japanese, which the check of EnglishMenu confirms.
  frame->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
  EXPECT_EQ(robotApp::EnglishMenu(), 0);
  platform::SetFileAnswerer(previous);
}

TEST_F(AppTest, HelpWithoutHelpFilesSaysSo) {
  robottest::Boxes().Push(IDOK);
  client->HandleCommand(2010);
  ASSERT_FALSE(robottest::Boxes().Boxes().empty());
  EXPECT_EQ(robottest::Boxes().Boxes().back().text, "Can't Find Help File");
}

}  // namespace

namespace {

TEST_F(AppTest, AFailedWalkFileSaveSaysSoAndLeavesTheOldFile) {
  ASSERT_NE(OpenMainView(), nullptr);
  const std::string old = "walk file\r\nof the user\r\n";
  robottest::ExpectFailedSavesKeep("walk.wpr", old, [this] { return client->WriteWalkParameter("walk.wpr"); }, 1,
                                   "walk.wpr", true);
  // With no fault in force the same call succeeds and replaces the old text, which shows that it
  // was the fault that kept the file before.
  EXPECT_TRUE(client->WriteWalkParameter("walk.wpr"));
  EXPECT_NE(robottest::ReadFile("walk.wpr"), old);
}

// The editors show the robot and its walk as saved to their temporary files:
// a save that failed says so once and no editor opens on an old or missing file.
TEST_F(AppTest, AnEditorWhoseTemporaryFileCannotBeSavedDoesNotOpen) {
  ASSERT_NE(OpenMainView(), nullptr);
  // A pointer to member names each editor's holder, so one loop can check both editors on the same
  // client.
  struct Case {
    UINT command;
    PPTRW<dbgEditFile> robotMDIClient::*holder;
    const char* file;
  } cases[] = {
      {24349, &robotMDIClient::PtEditRobotWin, GetSettings().RoboEditTMPFileName},
      {24368, &robotMDIClient::PtEditWalkWin, GetSettings().DefWalkFileNameTmp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    robottest::Boxes().Clear();
    robottest::Boxes().Push(IDOK);
    {
      // The fault lasts only for this block: it covers the command and the messages it posted, and
      // is gone before the checks and the next case.
      robottest::ScopedSaveFault fault(robottest::kSaveFaults[0]);
      client->HandleCommand(c.command);
      Pump();
    }
    EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
    EXPECT_FALSE((client->*c.holder).Valid());
    // The failed save must not leave a partial temporary file that a later editor could show.
    EXPECT_FALSE(std::filesystem::exists(c.file));
  }
}

TEST_F(AppTest, AWalkFileFarTooLargeIsNamedAndNotRead) {
  ASSERT_NE(OpenMainView(), nullptr);
  // The text opens with a StepTime line and is then padded with 2 x 1048576 = 2097152 '#'
  // characters, so what gets it refused is its size.
  robottest::WriteFile("huge.wpr", "\nStepTime\t0.5\n" + std::string(2u << 20, '#'));
  // Puts the name where LoadWalkParameter looks for the chosen file, so no file box is needed;
  // MaxPath bounds the copy.
  std::snprintf(app->FileData.FileName, app->FileData.MaxPath, "%s", "huge.wpr");
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(client->LoadWalkParameter());
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  // A find result of 0 means that the message begins with the file's name, not merely that it
  // contains it.
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text.find("huge.wpr"), 0u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("大きすぎます"), std::string::npos);
}

}  // namespace
