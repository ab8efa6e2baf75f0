/*
 * Registers menus and strings under numbers and reads them back through Windows-style calls, so
 * each test depends on its registration running before the load. The menu tests turn flat tables
 * into nested popups and look items up by position or by command number. The other tests cover
 * text truncation, name lookup and libraries that may not load.
 */
#include "platform/owl/menu.h"

#include <gtest/gtest.h>

#include "platform/owl/resource.h"

TEST(Menu, BuiltFromATableWithPopupPaths) {
  owl::RegisterMenu(500, {
                             {"ﾌｧｲﾙ(&F)", 1, "新規作成(&N)"},
                             {"ﾌｧｲﾙ(&F)/編集(&E)", 2, "元に戻す(&U)\tAlt+BkSp"},
                             {"ﾌｧｲﾙ(&F)", 0, ""},
                             {"ﾌｧｲﾙ(&F)", 3, "終了(&X)", owl::MenuGrayed},
                             {"?(&H)", 4, "ヘルプ(&H)", owl::MenuChecked},
                         });
  HMENU bar = LoadMenu(nullptr, MAKEINTRESOURCE(500));
  ASSERT_TRUE(IsMenu(bar));
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  HMENU file = GetSubMenu(bar, 0);
  // Rows sharing a path share one popup, so these four are the new item, the nested edit popup,
  // the separator and the exit item, in table order.
  ASSERT_EQ(GetMenuItemCount(file), 4);
  char text[64];
  GetMenuString(bar, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "ﾌｧｲﾙ(&F)");
  // A search by command from the bar reaches nested popups: command 2 sits two levels down.
  GetMenuString(bar, 2, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "元に戻す(&U)\tAlt+BkSp");
  EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(bar, 3, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(bar, 4, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(bar, 99, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_EQ(owl::MenuCommands(bar), (std::vector<UINT>{1, 2, 3, 4}));

  // Both calls answer the state before the change, while the next query sees the two new bits
  // together.
  EXPECT_EQ(EnableMenuItem(bar, 1, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(CheckMenuItem(bar, 1, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(bar, 1, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(file));
  EXPECT_EQ(LoadMenu(nullptr, MAKEINTRESOURCE(501)), nullptr);
}

TEST(Resources, StringsAndNamedIds) {
  owl::RegisterString(32550, "無題");
  char buf[8];
  // Lengths count bytes without the terminating null: two characters of three UTF-8 bytes each
  // give 6.
  EXPECT_EQ(LoadString(nullptr, 32550, buf, sizeof buf), 6);
  EXPECT_STREQ(buf, "無題");
  char small[5];
  EXPECT_EQ(LoadString(nullptr, 32550, small, sizeof small), 3);  // whole characters only
  EXPECT_STREQ(small, "無");
  EXPECT_EQ(LoadString(nullptr, 1, buf, sizeof buf), 0);
  owl::RegisterFace("Robot", {"R"});
  EXPECT_NE(owl::FindFace("ROBOT"), nullptr);
  EXPECT_EQ(TResId(MAKEINTRESOURCE(24508)).GetInt(), 24508);
  EXPECT_EQ(TResId(24508).Key(), "#24508");
}

TEST(Resources, ModulesOfLoadedLibraries) {
  TModule gl("OPENGL32.DLL", true, true);
  ASSERT_NE(gl.GetInstance(), nullptr);
  EXPECT_NE(gl.GetProcAddress("glClear"), nullptr);
  EXPECT_EQ(gl.GetProcAddress("noSuchFunction"), nullptr);
  TModule none("no-such-library.dll", true, false);
  EXPECT_EQ(none.GetInstance(), nullptr);
  EXPECT_EQ(none.GetProcAddress("glClear"), nullptr);
}

TEST(Menu, BilingualTableGivesTwoMenus) {
  owl::RegisterMenus(510, 511,
                     {{"ﾌｧｲﾙ(&F)", "&File", 1, "新規作成(&N)", "&New"},
                      {"ﾌｧｲﾙ(&F)", "&File", 0, "-", "-"},
                      {"ﾌｧｲﾙ(&F)", "&File", 55530, "行列演算の最適化", ""},
                      {"?(&H)", "&?", 2012, "&Us Menu", "&Jp Menu"}});
  HMENU ja = LoadMenu(nullptr, MAKEINTRESOURCE(510));
  HMENU en = LoadMenu(nullptr, MAKEINTRESOURCE(511));
  EXPECT_EQ(owl::MenuCommands(ja), (std::vector<UINT>{1, 55530, 2012}));
  // An empty English text leaves the row out of the second menu, so 55530 exists only in the
  // first.
  EXPECT_EQ(owl::MenuCommands(en), (std::vector<UINT>{1, 2012}));
  EXPECT_EQ(GetMenuState(GetSubMenu(en, 0), 1, MF_BYPOSITION), MF_SEPARATOR);
  char text[32];
  GetMenuString(en, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&File");
  DestroyMenu(ja);
  DestroyMenu(en);
}
