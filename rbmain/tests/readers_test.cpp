// Files the simulation core reads that are far too large, unreadable or hold
// a zero byte: one clear box each, the defaults in force, and nothing
// written back over what was never read.
#include <filesystem>
#include <functional>
#include <string>

#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

class ReadersTest : public RobotTest {
 protected:
  RobotClient client_;
};

// Keys first, then far more than any real file of the kind holds.
std::string Oversize(const std::string& keys) { return keys + "\n" + std::string(2u << 20, '#') + "\n"; }

TEST_F(ReadersTest, EachBadFileEndsInOneClearBox) {
  Bird_Man_Robot* robot = CreateRobot(client_, 0, Kind::Bird);
  SettingsRecord defaults{};
  SetDefaultSettings(defaults);
  struct Case {
    const char* what;
    const char* file;
    std::function<void()> make;
    std::function<bool()> load;          // true when the file was taken
    std::function<bool()> defaultsKept;  // what the program holds afterwards
    const char* shown;
    std::function<bool()> save;  // the save that would follow; must leave the file
  } cases[] = {
      {"oversize settings", "Duror.ini", [] { WriteFile("Duror.ini", Oversize("\nStartDlgCount\t7")); },
       [] { return LoadInit(GetSettings(), "Duror.ini") == 0; },
       [&] { return GetSettings().StartDlgCount == defaults.StartDlgCount; }, "大きすぎます",
       [] { return SaveInit(GetSettings(), "Duror.ini") == 0; }},
      {"settings that are a folder", "Duror.ini", [] { std::filesystem::create_directory("Duror.ini"); },
       [] { return LoadInit(GetSettings(), "Duror.ini") == 0; },
       [&] { return GetSettings().StartDlgCount == defaults.StartDlgCount; }, "読み取れません",
       [] { return SaveInit(GetSettings(), "Duror.ini") == 0; }},
      {"oversize file list", "inifiles.ini", [] { WriteFile("inifiles.ini", Oversize("\nFILE_ROBOT01\tmine.rbt")); },
       [] { return LoadFileNameList(GetFileNameList(), "inifiles.ini") == 0; },
       [] { return std::string(GetFileNameList().RobotFile(1)) == "DEFAULT"; }, "大きすぎます",
       [] { return SaveFileNameList(GetFileNameList(), "inifiles.ini") == 0; }},
      {"oversize robot file", "big.rbt", [] { WriteFile("big.rbt", Oversize("\nLegsNumber\t3")); },
       [robot] { return robot->FileLoad("big.rbt") != 0; }, [] { return true; }, "大きすぎます", nullptr},
      {"zero byte in a file name", "inifiles.ini",
       [] {
         static const char kText[] = "\nFILE_ROBOT01\t\0mine.rbt\nFILE_ROBOT02\tb.rbt\n";
         WriteFile("inifiles.ini", std::string(kText, sizeof kText - 1));
       },
       [] { return LoadFileNameList(GetFileNameList(), "inifiles.ini") == 0; },
       [] { return std::string(GetFileNameList().RobotFile(1)) == "DEFAULT"; }, "文字コード 0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(c.file);
    GetSettings() = defaults;
    ResetFileNameList(GetFileNameList());
    c.make();
    const std::string before = std::filesystem::is_regular_file(c.file) ? ReadFile(c.file) : "";
    Boxes().Clear();
    Boxes().Push(IDOK);
    Boxes().AllowUnscripted();  // the missing-key prompts of the zero-byte case
    const bool taken = c.load();
    EXPECT_TRUE(c.defaultsKept());
    ASSERT_GE(Boxes().Boxes().size(), 1u);
    size_t named = 0;
    for (const auto& box : Boxes().Boxes()) named += box.text.find(c.shown) != std::string::npos;
    EXPECT_EQ(named, 1u) << Boxes().Boxes()[0].text;
    if (c.save) {
      EXPECT_FALSE(taken);
      EXPECT_EQ(Boxes().Boxes().size(), 1u);
      EXPECT_NE(Boxes().Boxes()[0].text.find(c.file), std::string::npos) << Boxes().Boxes()[0].text;
      EXPECT_EQ(Boxes().Boxes()[0].text.find("見つかりません"), std::string::npos);
      EXPECT_FALSE(c.save());
      EXPECT_EQ(Boxes().Boxes().size(), 1u);
    }
    if (!before.empty()) {
      EXPECT_EQ(ReadFile(c.file), before);
    }
  }
  // Missing files are read (as missing) again, so later saves may write
  // them, and the process's list is at its defaults again.
  std::filesystem::remove_all("Duror.ini");
  std::filesystem::remove_all("inifiles.ini");
  Boxes().AllowUnscripted();
  LoadInit(GetSettings(), "Duror.ini");
  ResetFileNameList(GetFileNameList());
  LoadFileNameList(GetFileNameList(), "inifiles.ini");
}

}  // namespace
