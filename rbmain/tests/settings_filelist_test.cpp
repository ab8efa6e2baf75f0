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

// Runs the list of robot and walk file names through loading and saving, against file texts that
// ListHead and ListBody build to the byte. A typical test resets a list, writes inifiles.ini,
// loads it and then checks the entries and the message boxes shown. The answer to an expected box
// is pushed before the call that raises it. The list has 20 robot entries followed by 20 walk
// entries, so WalkFile(3) is list[22].
std::string ListHead() {
  std::string rule(50, '=');
  return "\n" + rule + "\n" + __ProgramName() + "\nInitialFile for FileNameDuror.ini\n" + rule + "\n";
}

// The body a saved list holds with entries robot[i] / walk[i] (others DEFAULT).
std::string ListBody(const std::string& robot01, const std::string& walk03) {
  // Each entry begins with its line break, so the text ends without one. The tests that cut out an
  // entry remove that leading break with it.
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
  // A marker that shows a failed load leaves the list as it was.
  std::strcpy(list[5], "kept.rbt");
  Boxes().Push(IDOK);
  EXPECT_NE(_LoadInitFile(list, "inifiles.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].text,
            "_LoadInitFile()\nロボットデータファイル名初期化ファイルが見つかりません.\n内部デフォルトデータを使用します.");
  EXPECT_EQ(Boxes().Boxes()[0].caption, __ProgramName());
  EXPECT_EQ(Boxes().Boxes()[0].style, static_cast<UINT>(MB_OK));
  EXPECT_STREQ(list[5], "kept.rbt");

  // Drops the marker, so that the save writes nothing but defaults.
  ResetFileNameList(list);
  EXPECT_EQ(SaveFileNameList(list, "inifiles.ini"), 0);
  EXPECT_EQ(robottest::ReadFile("inifiles.ini"), ListHead() + ListBody("DEFAULT", "DEFAULT"));
}

TEST(FileNameList, TheProcessListStartsAtDefault) {
  // One list serves the whole process, so a test that changed it without restoring it could break
  // this check.
  const FileNameList& list = GetFileNameList();
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) EXPECT_STREQ(list[i], "DEFAULT") << i;
}

TEST(FileNameList, FileOfTheOriginalProgramLoadsAndIsWrittenBackAsRead) {
  // CR LF line ends, Shift-JIS paths with backslashes, kinds in mixed case.
  std::string bytes = robottest::ReadFile(std::string(TEST_DATA_DIR) + "/settings_inifiles_original.ini");
  // Guards the test data: if its line ends had been converted, the CR LF case would pass untested.
  ASSERT_NE(bytes.find("\r\n"), std::string::npos);
  robottest::WriteFile("inifiles.ini", bytes);
  FileNameList list;
  ResetFileNameList(list);
  EXPECT_EQ(LoadFileNameList(list, "inifiles.ini"), 0);
  EXPECT_TRUE(Boxes().Boxes().empty());
  EXPECT_STREQ(list.RobotFile(1), "C:\\ロボット\\鳥型\\bird01.rbt");
  EXPECT_STREQ(list.RobotFile(2), "File");
  // The words for the kinds keep the case the user typed; loading does not unify them.
  EXPECT_STREQ(list.RobotFile(3), "default");
  // In Shift-JIS the second byte of ソ is 0x5C, the code of a backslash, so code that handled this
  // path byte by byte would damage it.
  EXPECT_STREQ(list.WalkFile(1), "..\\ソフト\\歩行\\walk01.wpr");
  EXPECT_STREQ(list.WalkFile(20), "FILE");

  // Goes through a second file and a fresh list, and compares entries, not bytes.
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
  // Forgets the settings load's boxes, so the check below sees only those of the list load.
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
  // Unlike a missing file, a missing key does overwrite its entry: this old name must give way to
  // DEFAULT.
  std::strcpy(list[22], "old.wpr");
  EXPECT_EQ(_LoadInitFile(list, "inifiles.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].caption, "FILE_WALK03");
  EXPECT_STREQ(list.WalkFile(3), "DEFAULT");
  EXPECT_STREQ(list.RobotFile(1), "robo.rbt");
}

// An entry is the rest of its line, as the list is written: paths with
// blanks (trailing ones too) and Japanese names come back whole, after a
// blank or a tab, and their lines are saved as the user wrote them.
TEST(FileNameList, AnEntryIsTheRestOfItsLine) {
  std::string text = ListHead() + ListBody("C:\\Robot Files\\bird.rbt", "walk 3.wpr  ");
  text += "\r\nFILE_ROBOT06 My Robots/ロボット 1.rbt\r\nFILE_WALK06\t \tロボット の 歩行.wpr";
  // The default lines for these two keys are taken out, so each key occurs once, in the form under
  // test.
  text.replace(text.find("\nFILE_ROBOT06\tDEFAULT"), std::strlen("\nFILE_ROBOT06\tDEFAULT"), "");
  text.replace(text.find("\nFILE_WALK06\tDEFAULT"), std::strlen("\nFILE_WALK06\tDEFAULT"), "");
  robottest::WriteFile("inifiles.ini", text);
  FileNameList list;
  ResetFileNameList(list);
  EXPECT_EQ(_LoadInitFile(list, "inifiles.ini"), 0);
  EXPECT_TRUE(Boxes().Boxes().empty());
  EXPECT_STREQ(list.RobotFile(1), "C:\\Robot Files\\bird.rbt");
  EXPECT_STREQ(list.WalkFile(3), "walk 3.wpr  ");
  EXPECT_STREQ(list.RobotFile(6), "My Robots/ロボット 1.rbt");
  // The whole run of tab, blank and tab counts as the separator; blanks inside the name stay.
  EXPECT_STREQ(list.WalkFile(6), "ロボット の 歩行.wpr");

  ASSERT_EQ(SaveFileNameList(list, "inifiles.ini"), 0);
  const std::string saved = robottest::ReadFile("inifiles.ini");
  // The blank after the key is kept where a fresh list would have a tab, but the line now ends in
  // a bare line feed.
  EXPECT_NE(saved.find("\nFILE_ROBOT06 My Robots/ロボット 1.rbt\n"), std::string::npos) << saved;
  FileNameList back;
  ResetFileNameList(back);
  EXPECT_EQ(_LoadInitFile(back, "inifiles.ini"), 0);
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) EXPECT_STREQ(back[i], list[i]) << i;
}

// An entry the list cannot hold whole (longer than a field, or with a zero
// byte past its first word) is named once and takes DEFAULT, and its line
// stays in the file as the user wrote it.
TEST(FileNameList, AnEntryThatCannotBeHeldWholeStaysInTheFile) {
  const std::string longPath = "C:\\" + std::string(400, 'p') + ".rbt";
  std::string text = ListHead() + ListBody(longPath, "walk.wpr");
  // The length is given because the literal contains a zero byte, at which the string would
  // otherwise end: 14 characters up to the tab, 7 for the name, the zero and 4 more make 26.
  const std::string zero("\nFILE_ROBOT02\tmy file\0.rbt", 26);
  text.replace(text.find("\nFILE_ROBOT02\tDEFAULT"), std::strlen("\nFILE_ROBOT02\tDEFAULT"), zero);
  robottest::WriteFile("inifiles.ini", text);
  Boxes().Push(IDOK);
  FileNameList list;
  ResetFileNameList(list);
  EXPECT_EQ(_LoadInitFile(list, "inifiles.ini"), 0);
  EXPECT_STREQ(list.RobotFile(1), "DEFAULT");
  EXPECT_STREQ(list.RobotFile(2), "DEFAULT");
  EXPECT_STREQ(list.WalkFile(3), "walk.wpr");
  // Both entries are reported in a single box.
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  const std::string& said = Boxes().Boxes()[0].text;
  EXPECT_NE(said.find("inifiles.ini"), std::string::npos) << said;
  EXPECT_NE(said.find("FILE_ROBOT01"), std::string::npos) << said;
  EXPECT_NE(said.find("FILE_ROBOT02"), std::string::npos) << said;
  EXPECT_EQ(SaveFileNameList(list, "inifiles.ini"), 0);
  EXPECT_EQ(Boxes().Boxes().size(), 1u);
  // The list holds DEFAULT for both entries, yet the file is unchanged, so the save keeps the
  // user's lines instead of writing the list's values over them. The box count above shows it does
  // so without asking again.
  EXPECT_EQ(robottest::ReadFile("inifiles.ini"), text);
}

TEST(FileNameList, SaveThatCannotWriteSaysSoAndFails) {
  FileNameList list;
  ResetFileNameList(list);
  Boxes().Push(IDOK);
  // The folder does not exist, so the save must return nonzero and name the path as it was given.
  EXPECT_NE(SaveFileNameList(list, "no-such-folder/inifiles.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("no-such-folder/inifiles.ini"), std::string::npos);
}

}  // namespace
