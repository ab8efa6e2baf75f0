// The start-up file list "inifiles.ini".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/testing/testing.h"
#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"

namespace {

using robottest::Boxes;

std::string ListHead() {
  std::string rule(50, '=');
  return "\n" + rule + "\n" + __ProgramName() + "\nInitialFile for FileNameDuror.ini\n" + rule + "\n";
}

// The body a saved list holds with entries robot[i] / walk[i] (others DEFAULT).
std::string ListBody(const std::string& robot01, const std::string& walk03) {
  std::string body;
  for (int i = 1; i <= 20; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "\nFILE_ROBOT%02d\t", i);
    body += key + (i == 1 ? robot01 : std::string("DEFAULT"));
  }
  for (int i = 1; i <= 20; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "\nFILE_WALK%02d\t", i);
    body += key + (i == 3 ? walk03 : std::string("DEFAULT"));
  }
  return body;
}

TEST(FileNameList, MissingFileShowsOneBoxAndTheSaveWritesFortyDefaults) {
  FileNameList list;
  ResetFileNameList(list);
  std::strcpy(list[5], "kept.rbt");
  Boxes().Push(IDOK);
  EXPECT_NE(_LoadInitFile(list, "inifiles.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].text,
            "_LoadInitFile()\nロボットデータファイル名初期化ファイルが見つかりません.\n内部デフォルトデータを使用します.");
  EXPECT_EQ(Boxes().Boxes()[0].caption, __ProgramName());
  EXPECT_EQ(Boxes().Boxes()[0].style, static_cast<UINT>(MB_OK));
  EXPECT_STREQ(list[5], "kept.rbt");

  ResetFileNameList(list);
  EXPECT_EQ(SaveFileNameList(list, "inifiles.ini"), 0);
  EXPECT_EQ(robottest::ReadFile("inifiles.ini"), ListHead() + ListBody("DEFAULT", "DEFAULT"));
}

TEST(FileNameList, TheProcessListStartsAtDefault) {
  const FileNameList& list = GetFileNameList();
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) EXPECT_STREQ(list[i], "DEFAULT") << i;
}

TEST(FileNameList, FileOfTheOriginalProgramLoadsAndIsWrittenBackAsRead) {
  // CR LF line ends, Shift-JIS paths with backslashes, kinds in mixed case.
  std::string bytes = robottest::ReadFile(std::string(TEST_DATA_DIR) + "/settings_inifiles_original.ini");
  ASSERT_NE(bytes.find("\r\n"), std::string::npos);
  robottest::WriteFile("inifiles.ini", bytes);
  FileNameList list;
  ResetFileNameList(list);
  EXPECT_EQ(LoadFileNameList(list, "inifiles.ini"), 0);
  EXPECT_TRUE(Boxes().Boxes().empty());
  EXPECT_STREQ(list.RobotFile(1), "C:\\ロボット\\鳥型\\bird01.rbt");
  EXPECT_STREQ(list.RobotFile(2), "File");
  EXPECT_STREQ(list.RobotFile(3), "default");
  EXPECT_STREQ(list.WalkFile(1), "..\\ソフト\\歩行\\walk01.wpr");
  EXPECT_STREQ(list.WalkFile(20), "FILE");

  EXPECT_EQ(SaveFileNameList(list, "copy.ini"), 0);
  FileNameList back;
  ResetFileNameList(back);
  EXPECT_EQ(LoadFileNameList(back, "copy.ini"), 0);
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) EXPECT_STREQ(back[i], list[i]) << i;
}

TEST(FileNameList, CancelInTheSettingsLoadDoesNotEmptyTheList) {
  robottest::WriteFile("Duror.ini", "\nExact\t0");  // out of range; everything else missing
  Boxes().Push(IDCANCEL);
  SettingsRecord r{};
  SetDefaultSettings(r);
  LoadInit(r, "Duror.ini");

  robottest::WriteFile("inifiles.ini", ListHead() + ListBody("robo.rbt", "walk.wpr"));
  Boxes().Clear();
  FileNameList list;
  ResetFileNameList(list);
  EXPECT_EQ(_LoadInitFile(list, "inifiles.ini"), 0);
  EXPECT_TRUE(Boxes().Boxes().empty());
  EXPECT_STREQ(list.RobotFile(1), "robo.rbt");
  EXPECT_STREQ(list.WalkFile(3), "walk.wpr");
}

TEST(FileNameList, MissingKeyIsPromptedAndTakesDefault) {
  std::string text = ListHead() + ListBody("robo.rbt", "walk.wpr");
  text.replace(text.find("\nFILE_WALK03"), std::strlen("\nFILE_WALK03\twalk.wpr"), "");
  robottest::WriteFile("inifiles.ini", text);
  Boxes().Push(IDOK);
  FileNameList list;
  ResetFileNameList(list);
  std::strcpy(list[22], "old.wpr");
  EXPECT_EQ(_LoadInitFile(list, "inifiles.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].caption, "FILE_WALK03");
  EXPECT_STREQ(list.WalkFile(3), "DEFAULT");
  EXPECT_STREQ(list.RobotFile(1), "robo.rbt");
}

TEST(FileNameList, PathWithABlankKeepsItsFirstWord) {
  robottest::WriteFile("inifiles.ini", ListHead() + ListBody("C:\\Robot Files\\bird.rbt", "walk 3.wpr"));
  FileNameList list;
  ResetFileNameList(list);
  EXPECT_EQ(_LoadInitFile(list, "inifiles.ini"), 0);
  EXPECT_TRUE(Boxes().Boxes().empty());
  EXPECT_STREQ(list.RobotFile(1), "C:\\Robot");
  EXPECT_STREQ(list.WalkFile(3), "walk");
}

TEST(FileNameList, PathLongerThanAnEntryIsCutAndReported) {
  std::string longPath = "C:\\" + std::string(400, 'p') + ".rbt";
  robottest::WriteFile("inifiles.ini", ListHead() + ListBody(longPath, "DEFAULT"));
  Boxes().Push(IDOK);
  FileNameList list;
  ResetFileNameList(list);
  EXPECT_EQ(_LoadInitFile(list, "inifiles.ini"), 0);
  EXPECT_EQ(std::string(list.RobotFile(1)), longPath.substr(0, FILE_NAME_LIST_TEXT_SIZE - 1));
  EXPECT_STREQ(list.RobotFile(2), "DEFAULT");
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("FILE_ROBOT01"), std::string::npos);
}

TEST(FileNameList, SaveThatCannotWriteSaysSoAndFails) {
  FileNameList list;
  ResetFileNameList(list);
  Boxes().Push(IDOK);
  EXPECT_NE(SaveFileNameList(list, "no-such-folder/inifiles.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("no-such-folder/inifiles.ini"), std::string::npos);
}

}  // namespace
