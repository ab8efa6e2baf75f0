// Every file the simulation core saves: a save that fails (a read-only folder,
// a full disk, a rename that fails) says so in a box naming the file and
// leaves the old file byte for byte as it was.
#include <functional>
#include <string>

#include "platform/testing/savefault.h"
#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

class SavesTest : public RobotTest {
 protected:
  RobotClient client_;
};

TEST_F(SavesTest, AFailedSaveReportsAndLeavesTheOldFile) {
  Bird_Man_Robot* robot = CreateRobot(client_, 0, Kind::Bird);
  struct Saver {
    const char* file;
    std::function<bool()> save;
    bool saysWhy;  // the box gives the reason and that the old file is kept
  } const savers[] = {
      {"Duror.ini", [] { return SaveInit(GetSettings(), "Duror.ini") == 0; }, true},
      {"inifiles.ini", [] { return SaveFileNameList(GetFileNameList(), "inifiles.ini") == 0; }, true},
      {"bird.rbt", [robot] { return robot->FileSave("bird.rbt") != nullptr; }, true},
  };
  // A user's file in its own layout: a failed save must not touch a byte.
  const std::string old = "\r\n  user's own file\r\nStartDlgCount\t7\r\n\xE6\x97\xA5 tail";
  for (const Saver& s : savers) {
    ExpectFailedSavesKeep(s.file, old, s.save, 1, s.file, s.saysWhy);
    // Without a fault the same save replaces the file.
    EXPECT_TRUE(s.save()) << s.file;
    EXPECT_NE(ReadFile(s.file), old) << s.file;
    EXPECT_TRUE(Boxes().Boxes().empty()) << s.file;
  }
}

TEST_F(SavesTest, AReallyFullDiskLeavesDurorIniWhole) {
  SmallTmpfs disk("disk", "48k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  ASSERT_EQ(SaveInit(GetSettings(), "disk/Duror.ini"), 0);
  const std::string old = ReadFile("disk/Duror.ini");
  ASSERT_GT(old.size(), 1000u);
  disk.Fill("filler", 512);
  Boxes().Push(IDOK);
  EXPECT_NE(SaveInit(GetSettings(), "disk/Duror.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("Duror.ini"), std::string::npos);
  EXPECT_EQ(ReadFile("disk/Duror.ini"), old);
  EXPECT_EQ(FolderEntries("disk"), (std::vector<std::string>{"Duror.ini", "filler"}));
}

}  // namespace
