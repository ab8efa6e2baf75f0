// The menus and the command table agree: every item of the menus reaches a
// handler (or is one the class library, the application or nobody serves),
// and the two languages differ only where they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/owl/menu.h"
#include "rbmain/app/menus.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"

namespace {

std::set<UINT> Commands(int menuId) {
  RegisterRobotMenus();
  HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(menuId));
  std::vector<UINT> ids = owl::MenuCommands(menu);
  DestroyMenu(menu);
  return {ids.begin(), ids.end()};
}

// Items served by the class library, the application object, or by nobody.
const std::set<UINT> NotInTable = {24339, 24333, 24334, 24321, 24322, 24323, 24324, 24325, 24326, 24351,
                                   24352, 24353, 24310, 24361, 24362, 24364, 2009,  2012,  24402, 118,
                                   120,   24484};

TEST(RobotMenus, EveryItemReachesAHandlerAndEveryHandlerHasAnItem) {
  const std::set<UINT> ja = Commands(IDM_ROBOT_JA);
  for (UINT id : ja)
    EXPECT_TRUE(FindRobotCommand(id) != nullptr || NotInTable.count(id)) << "menu item " << id << " has no handler";
  int rows = 0;
  for (const RobotCommand* row = RobotCommands(); row->Id; ++row, ++rows) {
    EXPECT_TRUE(ja.count(row->Id)) << "command " << row->Id << " is in no menu";
    EXPECT_NE(row->Cm, nullptr) << row->Id;
    EXPECT_EQ(FindRobotCommand(row->Id), row) << "command " << row->Id << " twice in the table";
  }
  EXPECT_EQ(rows, 232);
}

// The English Window menu has the views under the items of the Simulation
// menu; every other item is in both menus.
TEST(RobotMenus, EnglishMenuLacksTheJapaneseOnlyItems) {
  const std::set<UINT> ja = Commands(IDM_ROBOT_JA), en = Commands(IDM_ROBOT_EN);
  for (UINT id : {21001u, 21002u, 24003u, 24004u}) {
    EXPECT_TRUE(ja.count(id)) << id;
    EXPECT_FALSE(en.count(id)) << id;
  }
  std::set<UINT> rest = ja;
  for (UINT id : {21001u, 21002u, 24003u, 24004u}) rest.erase(id);
  EXPECT_EQ(rest, en);
}

TEST(RobotMenus, UnusedCopyHasNoOptimisationItemAndAKatakanaMonitorPopup) {
  const std::set<UINT> copy = Commands(IDM_ROBOT_JA2);
  EXPECT_FALSE(copy.count(55530));
  EXPECT_TRUE(copy.count(168));
  const std::vector<owl::MenuEntry>* entries = owl::FindMenu(IDM_ROBOT_JA2);
  ASSERT_NE(entries, nullptr);
  auto monitor = std::find_if(entries->begin(), entries->end(), [](const owl::MenuEntry& e) { return e.Id == 168; });
  ASSERT_NE(monitor, entries->end());
  EXPECT_NE(monitor->Path.find("ﾓﾆﾀ(&M)"), std::string::npos);
}

TEST(RobotMenus, UnservedRulesAreGreyedAndAcceleratorsGoToTheEditCommands) {
  RegisterRobotMenus();
  HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(IDM_ROBOT_JA));
  for (UINT id : {24402u, 118u, 120u}) EXPECT_TRUE(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) << id;
  EXPECT_FALSE(GetMenuState(menu, 119, MF_BYCOMMAND) & MF_GRAYED);
  DestroyMenu(menu);
  const std::vector<owl::AccelEntry>* keys = owl::FindAccelerators(IDM_ROBOT_JA);
  ASSERT_NE(keys, nullptr);
  std::set<int> commands;
  for (const owl::AccelEntry& k : *keys) commands.insert(k.Cmd);
  EXPECT_EQ(commands, (std::set<int>{24321, 24322, 24323, 24324, 24326, 24353}));
}

}  // namespace
