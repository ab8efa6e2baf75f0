// What a user recorded or listed survives the program: record files of an
// earlier start, start-up list entries with blanks, the settings files when
// a save at exit fails, and a folder that a long walk does not fill with
// logs.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "idlg/rwmsg.h"
#include "platform/testing/savefault.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using namespace apptest::menu;

using apptest::AppTest;
using apptest::Pump;

class Keeping : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
  }
  // A few frames of the main view.
  void Play(int frames) { apptest::PlayFrames(client->PersView(), frames); }
  // Records the mass points and the walk commands of a short run through the
  // File menu; answers the boxes the commands show.
  void RecordARun() {
    ASSERT_NE(OpenMainView(), nullptr);
    robottest::Boxes().Push(IDOK);  // "Record File": the file's name
    ASSERT_TRUE(Choose(kRecordData));
    robottest::Boxes().Push(IDOK);  // the walk starts again
    ASSERT_TRUE(Choose(kRecordWalkCommand));
    Play(50);
    robottest::Boxes().Push(IDOK);  // end of recording
    ASSERT_TRUE(Choose(kRecordWalkCommand));
    robottest::Boxes().Push(IDOK);  // "End Record"
    ASSERT_TRUE(Choose(kRecordData));
  }
  static std::map<std::string, std::string> Records() {
    std::map<std::string, std::string> files;
    for (const std::string& name : robottest::FolderEntries("."))
      if (name.rfind("Bipd", 0) == 0) files[name] = robottest::ReadFile(name);
    return files;
  }
};

// Both starts number their runs from 0: the second start's records go past
// the first's files and leave every byte of them.
TEST_F(Keeping, RecordingNeverEmptiesTheRecordsOfAnEarlierStart) {
  RecordARun();
  const std::map<std::string, std::string> first = Records();
  ASSERT_EQ(first.size(), 3u);  // the record opened first, and the reset run's two
  ASSERT_TRUE(first.count("Bipd0001.wcm"));
  EXPECT_NE(first.at("Bipd0001.rcd").find("Time Mp.x"), std::string::npos);

  Restart();
  RecordARun();
  const std::map<std::string, std::string> both = Records();
  EXPECT_EQ(both.size(), 6u);
  for (const auto& [name, text] : first) EXPECT_EQ(both.at(name), text) << name;
  // The reset run's two records carry one number.
  EXPECT_TRUE(both.count("Bipd0003.rcd"));
  ASSERT_TRUE(both.count("Bipd0003.wcm"));
  EXPECT_NE(both.at("Bipd0003.wcm").find("WALKSTARTMARK"), std::string::npos);
}

// A list entry with blanks and Japanese, written by hand with a blank after
// its key, reaches its slot and stays as written through start-up and exit.
TEST_F(Keeping, AListedPathWithBlanksReachesItsSlotAndStaysListed) {
  std::filesystem::create_directories("My Robots");
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(client->FocusRobot()->FileSave("My Robots/ロボット 1.rbt"));
  const std::string file = GetSettings().InitFilesFile;
  Restart([&] {
    std::string list = robottest::ReadFile(file);
    const std::string entry = "\nFILE_ROBOT02\tDEFAULT";
    ASSERT_NE(list.find(entry), std::string::npos);
    list.replace(list.find(entry), entry.size(), "\nFILE_ROBOT02 My Robots/ロボット 1.rbt");
    robottest::WriteFile(file, list);
  });
  const std::string whole = "\nFILE_ROBOT02 My Robots/ロボット 1.rbt\n";
  EXPECT_NE(robottest::ReadFile(file).find(whole), std::string::npos) << "saved at the end of start-up";

  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(Choose(kRobot2));
  for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) EXPECT_NE(box.caption, "Can't Open File");
  ASSERT_TRUE(client->PtRobots[1].Valid());
  EXPECT_STREQ(client->FocusRobot()->GetRobotName().Get(), "My Robots/ロボット 1.rbt");

  Restart();
  EXPECT_NE(robottest::ReadFile(file).find(whole), std::string::npos) << "saved at exit";
}

// The exit saves each settings file when the close is allowed and again once
// the frame has stored its placement; a full disk is told once per file,
// with its reason, and castwin.ini while a box can still be shown.
TEST_F(Keeping, AFailedSaveAtExitIsToldOncePerFileWithItsReason) {
  const char* files[] = {"Duror.ini", GetSettings().InitFilesFile, "castwin.ini"};
  std::map<std::string, std::string> before;
  for (const char* f : files) before[f] = robottest::ReadFile(f);
  const robottest::SaveFaultCase& full = robottest::kSaveFaults[1];
  {
    robottest::ScopedSaveFault fault(full);
    for (int i = 0; i < 3; ++i) robottest::Boxes().Push(IDOK);
    app->GetMainWindow()->SendMessage(WM_CLOSE);
    Pump();
    app.reset();
  }
  const std::vector<platform::BoxRecord>& boxes = robottest::Boxes().Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(files[i]);
    EXPECT_EQ(boxes[i].text.rfind(std::string(files[i]) + "\n", 0), 0u) << boxes[i].text;
    EXPECT_NE(boxes[i].text.find(full.reason), std::string::npos) << boxes[i].text;
    EXPECT_NE(boxes[i].text.find(robottest::kOldFileKept), std::string::npos) << boxes[i].text;
  }
  for (const char* f : files) EXPECT_EQ(robottest::ReadFile(f), before[f]) << f;
}

// Every walk end sets the numbered logs up again under a new run number; a
// long walk leaves no file per walk end behind.
TEST_F(Keeping, ALongWalkLeavesNoLogFilePerWalkEnd) {
  ASSERT_NE(OpenMainView(), nullptr);
  BipedRobot* robot = client->FocusRobot();
  for (int run = 0; run < 40; ++run) {
    ASSERT_TRUE(Choose(kResetWalk));
    Play(2);
  }
  EXPECT_GE(robot->WalkCount, 40);
  int logs = 0;
  for (const std::string& name : robottest::FolderEntries(".")) logs += name.rfind("log", 0) == 0;
  EXPECT_LE(logs, 1);
}

class KeepingGL : public Keeping {
 protected:
  void Configure(SettingsRecord& s) override {
    Keeping::Configure(s);
    s.ActOpenGL = 1;
  }
};

// The free leg's reach, shown in the OpenGL main view: its line is drawn by
// the renderer, so no frame records a failed GDI line.
TEST_F(KeepingGL, TheReachOfTheFreeLegDrawsInAGLViewWithoutFailures) {
  if (!client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL";
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(client->PersView()->IsOpenGL());
  ASSERT_TRUE(Choose({kOption, "フットエリア"}));  // the free leg's reach
  ASSERT_TRUE(client->FocusRobot()->GetBodyFlag().Test(static_cast<int32_t>(0x80000000u)));
  Play(30);
  GetHarlic().flush();
  for (const std::string& name : robottest::FolderEntries(".")) {
    if (name.rfind("harlic", 0) == 0) {
      EXPECT_EQ(robottest::ReadFile(name).find("Line("), std::string::npos) << name;
    }
  }
}

}  // namespace
