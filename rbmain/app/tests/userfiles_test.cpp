// What the user wrote into the program's own files is what the program
// reads and writes back: lines ended by CR alone, texts with blanks, every
// line the user wrote whatever the boxes were answered, and the user's
// hidden files beside the files it saves.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "idlg/dlgpos.h"
#include "jostra/joystick.h"
#include "platform/joystick/joystick.h"
#include "platform/testing/savefault.h"
#include "rbmain/app/tests/apptestkit.h"

// The kernel's joystick header comes last: it defines names the window
// headers above would use.
#include "jostra/tests/joyfake.h"

// Named, since the test sources are compiled in batches.
namespace userfiles {

using namespace apptest::menu;

using apptest::AppTest;
using apptest::Pump;

// The text with the line that starts with `key` and a blank replaced by
// `line`; ASSERT-style failure (an empty answer) when there is none.
std::string WithLine(std::string text, const std::string& key, const std::string& line) {
  const size_t at = text.find("\n" + key);
  EXPECT_NE(at, std::string::npos) << key;
  if (at == std::string::npos) return {};
  size_t end = text.find('\n', at + 1);
  if (end == std::string::npos) end = text.size();
  text.replace(at + 1, end - at - 1, line);
  return text;
}

std::string CrOnly(std::string text) {
  for (char& c : text)
    if (c == '\n') c = '\r';
  return text;
}

bool Holds(const std::string& text, const std::string& line) {
  return ("\n" + text + "\n").find("\n" + line + "\n") != std::string::npos;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0;;) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return lines;
    at = end + 1;
  }
}

// The key a line of a keyword or profile file is about: its first word, up
// to a blank, a tab or "=".
std::string KeyOf(const std::string& line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  return line.substr(start, line.find_first_of(" \t=", start) - start);
}

// Whether every line of `user` but those of the keys `changed` stands in
// `saved` byte for byte, in the same order.
::testing::AssertionResult KeepsLines(const std::string& user, const std::string& saved,
                                      const std::vector<std::string>& changed) {
  const std::vector<std::string> have = Lines(saved);
  size_t at = 0;
  for (const std::string& line : Lines(user)) {
    if (line.empty() || std::find(changed.begin(), changed.end(), KeyOf(line)) != changed.end()) continue;
    while (at < have.size() && have[at] != line) ++at;
    if (at == have.size()) return ::testing::AssertionFailure() << "lost: \"" << line << "\" in\n" << saved;
    ++at;
  }
  return ::testing::AssertionSuccess();
}


enum class Road { Start, JoystickSetUp, ViewOpening };

class UserFiles : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.JoyStickDIO = 0;
  }
  // Joystick set-up from the menu: it reads the calibration file and writes
  // it back. With no stick there it says so; a stick stays where it rests
  // for the whole calibration, whose boxes the caller answers.
  void JoystickSetUp(bool withStick = false) {
    if (withStick) {
      joytest::FakeStick stick;
      stick.MoveTo(33000, 32000);
      ASSERT_TRUE(Choose({"ｺﾝﾄﾛｰﾙ(&C)", "ジョイスティックの調整"}));
      return;
    }
    platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/no-stick");
    robottest::Boxes().Push(IDOK);  // no stick is there
    ASSERT_TRUE(Choose({"ｺﾝﾄﾛｰﾙ(&C)", "ジョイスティックの調整"}));
    platform::SetJoystickDevice(JOYSTICKID1, "");
  }
};

// Every settings file with lines ended by CR alone reads line by line: no
// prompt, the user's values in force, and the file written back with them.
TEST_F(UserFiles, SettingsFilesWithCrLineEndsKeepTheirValues) {
  struct Case {
    const char* file;
    std::function<std::string()> written;  // CR-only, as the user left it
    Road road;                             // where the program reads it
    std::function<bool()> inForce;
    std::vector<const char*> kept;  // lines of the file after the program wrote it
  } cases[] = {
      {"Duror.ini",
       [] {
         std::string text = robottest::ReadFile("Duror.ini");
         text = WithLine(text, "GSX0\t", "GSX0\t-3150.5");
         return CrOnly(WithLine(text, "StepTime\t", "StepTime\t0.77"));
       },
       Road::Start,
       [] { return GetSettings().GSX0 == -3150.5 && GetSettings().StepTime == 0.77; },
       {"GSX0\t-3150.5", "StepTime\t0.77"}},
      {"inifiles.ini",
       [] {
         return CrOnly(WithLine(robottest::ReadFile("inifiles.ini"), "FILE_WALK05\t", "FILE_WALK05\tmy walk.wpr"));
       },
       Road::Start,
       [] { return std::string(GetFileNameList().WalkFile(5)) == "my walk.wpr"; },
       {"FILE_WALK05\tmy walk.wpr", "FILE_ROBOT01\tDEFAULT"}},
      {"STRM3D.INI",
       [] { return std::string("[PERS]\rFovy=33\r[LIGHT]\rLightNum=2\r"); },
       Road::Start,
       [] { return true; },
       {"Fovy=33", "LightNum=2", "FrontFace=2305"}},
      {kJoyIniFile,
       [] { return std::string("[DATA32]\rSTICK_PROP=777\rAPI_CENTER_X=1234\r"); },
       Road::JoystickSetUp,
       [] { return true; },
       {"STICK_PROP=777", "API_CENTER_X=1234"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    robottest::Boxes().Clear();
    auto put = [&] {
      const std::string text = c.written();
      ASSERT_EQ(text.find('\n'), std::string::npos);
      robottest::WriteFile(c.file, text);
    };
    if (c.road == Road::Start) {
      Restart(put);
    } else {
      put();
      JoystickSetUp();
    }
    for (const platform::BoxRecord& box : robottest::Boxes().Boxes())
      EXPECT_EQ(box.caption, "JoyStick Setup") << box.text;
    EXPECT_TRUE(c.inForce());
    const std::string after = robottest::ReadFile(c.file);
    for (const char* line : c.kept) EXPECT_TRUE(Holds(after, line)) << line << " in\n" << after;
  }
}

// Texts of the settings and entries of the start-up list are the rest of
// their lines: with blanks inside, before or after, they come back whole
// through starts, and the program uses them whole.
TEST_F(UserFiles, TextsWithBlanksComeBackWholeThroughStarts) {
  struct Text {
    const char* file;
    const char* key;
    const char* value;
    std::function<std::string()> inForce;
  } const texts[] = {
      {"Duror.ini", "DefRecordFileHead", "My Records/Bipd",
       [] { return std::string(GetSettings().DefRecordFileHead); }},
      {"Duror.ini", "LogFile", "my walk.log", [] { return std::string(GetSettings().LogFile); }},
      {"Duror.ini", "RobotHelpPath1", "  C:\\Help Files\\robot.hlp  ",
       [] { return std::string(GetSettings().RobotHelpPath1); }},
      {"inifiles.ini", "FILE_ROBOT03", "trail.rbt ", [] { return std::string(GetFileNameList().RobotFile(3)); }},
      {"inifiles.ini", "FILE_WALK04", " lead walk.wpr", [] { return std::string(GetFileNameList().WalkFile(4)); }},
  };
  Restart([&] {
    for (const Text& t : texts) {
      robottest::WriteFile(t.file, WithLine(robottest::ReadFile(t.file), std::string(t.key) + "\t",
                                            std::string(t.key) + "\t" + t.value));
    }
  });
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    for (const Text& t : texts) {
      EXPECT_EQ(t.inForce(), t.value) << t.key;
      EXPECT_TRUE(Holds(robottest::ReadFile(t.file), std::string(t.key) + "\t" + t.value)) << t.key;
    }
    Restart();
  }
  // The record file goes where the text says.
  std::filesystem::create_directory("My Records");
  ASSERT_NE(OpenMainView(), nullptr);
  robottest::Boxes().Push(IDOK);  // "Record File": the file's name
  ASSERT_TRUE(Choose(kRecordData));
  robottest::Boxes().Push(IDOK);  // "End Record"
  ASSERT_TRUE(Choose(kRecordData));
  ASSERT_GE(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text.rfind("My Records/Bipd", 0), 0u) << robottest::Boxes().Boxes()[0].text;
  EXPECT_EQ(robottest::FolderEntries("My Records").size(), 1u);
}

// The user's own hidden files beside the files the program saves survive
// its starts, its saves and its exit, whatever they are called; what a save
// killed halfway left is removed.
TEST_F(UserFiles, HiddenFilesBesideTheSavedFilesSurvive) {
  const char* saved[] = {"Duror.ini", "inifiles.ini", "STRM3D.INI", "castwin.ini", kJoyIniFile};
  std::vector<std::string> mine;
  for (const char* file : saved) {
    for (const char* tail : {".backup", ".old123", ".a1B2c3"}) {
      mine.push_back(std::string(".") + file + tail);
      robottest::WriteFile(mine.back(), "the user's own");
    }
    robottest::KilledSave(file);
  }
  Restart();
  ASSERT_NE(OpenMainView(), nullptr);  // its renderer writes STRM3D.INI whole
  JoystickSetUp();
  Restart();
  for (const std::string& name : robottest::FolderEntries(".")) {
    if (name[0] != '.') continue;
    EXPECT_NE(std::find(mine.begin(), mine.end(), name), mine.end()) << name << " left behind";
  }
  for (const std::string& name : mine) EXPECT_EQ(robottest::ReadFile(name), "the user's own") << name;
}

// A calibration or renderer settings file that is no file to read (a
// folder, a pipe, a link loop, one the user may not read) is named once, with
// why, in one box where the program meets it, and left as it is.
TEST_F(UserFiles, AnUnreadableSettingsFileIsOneBoxNamingItAndWhy) {
  struct Form {
    const char* what;
    std::function<void(const char*)> make;
    const char* why;
  } const forms[] = {
      {"a folder", [](const char* f) { std::filesystem::create_directory(f); }, "フォルダです"},
      {"a pipe", [](const char* f) { ASSERT_EQ(::mkfifo(f, 0644), 0); }, "普通のファイルではありません"},
      {"a link loop", [](const char* f) { std::filesystem::create_symlink(f, f); }, "リンクが循環しています"},
      {"not to be read",
       [](const char* f) {
         robottest::WriteFile(f, "[DATA32]\nSTICK_PROP=777\n");
         ::chmod(f, 0200);
       },
       "読む権限がありません"},
  };
  struct File {
    const char* name;
    Road road;
  } const files[] = {{kJoyIniFile, Road::JoystickSetUp}, {"STRM3D.INI", Road::ViewOpening}};
  for (const File& file : files) {
    for (const Form& form : forms) {
      SCOPED_TRACE(std::string(file.name) + ", " + form.what);
      // The owner of the files reads them whatever their permissions.
      if (::geteuid() == 0 && std::string(form.why) == "読む権限がありません") continue;
      std::filesystem::remove_all(file.name);
      form.make(file.name);
      const auto before = std::filesystem::symlink_status(file.name).type();
      robottest::Boxes().Clear();
      if (file.road == Road::JoystickSetUp) {
        robottest::Boxes().Push(IDOK);
        JoystickSetUp();  // says that no stick is there, first
      } else {
        robottest::Boxes().Push(IDOK);
        ASSERT_TRUE(Choose(kMainView));  // the main view: its display reads the file
        EXPECT_NE(client->PersView(), nullptr);
        ASSERT_TRUE(Choose(kMainView));  // and closes
      }
      size_t named = 0;
      for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) {
        if (box.text.find(file.name) == std::string::npos) continue;
        ++named;
        EXPECT_NE(box.text.find(form.why), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find(file.name, box.text.find(file.name) + 1), std::string::npos) << box.text;
      }
      EXPECT_EQ(named, 1u);
      EXPECT_EQ(std::filesystem::symlink_status(file.name).type(), before);
      std::filesystem::remove_all(file.name);
    }
  }
}

}  // namespace userfiles

namespace userfiles {

class RendererFile : public UserFiles {
 protected:
  void Configure(SettingsRecord& s) override {
    UserFiles::Configure(s);
    s.ActOpenGL = 1;
  }
  // The main view opened from the menu and its first picture; then it closes.
  std::vector<COLORREF> MainViewPicture() {
    EXPECT_TRUE(Choose(kMainView));
    RobotPersWin* view = client->PersView();
    std::vector<COLORREF> picture;
    if (!view) {
      ADD_FAILURE() << "no main view";
      return picture;
    }
    EXPECT_TRUE(view->IsOpenGL());
    view->UpdateWindow();
    picture = apptest::Picture(view->HWindow);
    EXPECT_TRUE(Choose(kMainView));
    return picture;
  }
};

// A renderer settings file that cannot be read (a folder, a pipe, one the
// user may not read), found at start-up or put there while the program
// runs: the main view draws what it draws with no file, and again when it
// opens again.
TEST_F(RendererFile, AFileThatCannotBeReadDrawsAsNoFile) {
  if (!client->Option.Test(CLOPT_OGLREADY)) GTEST_SKIP() << "no OpenGL on this machine";
  robottest::Boxes().AllowUnscripted();  // the one box of each is the test above's
  Restart([] { std::filesystem::remove("STRM3D.INI"); });
  const std::vector<COLORREF> none = MainViewPicture();
  size_t drawn = 0;
  for (COLORREF c : none) drawn += c != none.front();
  ASSERT_GT(drawn, 500u) << "the grid and the robot";

  struct Form {
    const char* what;
    std::function<void()> make;
  } const forms[] = {
      {"a folder", [] { std::filesystem::create_directory("STRM3D.INI"); }},
      {"a pipe", [] { ASSERT_EQ(::mkfifo("STRM3D.INI", 0644), 0); }},
      {"not to be read",
       [] {
         robottest::WriteFile("STRM3D.INI", "[SHADING]\nFrontFace=2305\n");
         ::chmod("STRM3D.INI", 0200);
       }},
  };
  for (const Form& form : forms) {
    // The owner of the files reads them whatever their permissions.
    if (::geteuid() == 0 && std::string(form.what) == "not to be read") continue;
    for (bool atStart : {true, false}) {
      SCOPED_TRACE(std::string(form.what) + (atStart ? ", at start-up" : ", while running"));
      auto replace = [&] {
        std::filesystem::remove_all("STRM3D.INI");
        form.make();
      };
      if (atStart)
        Restart(replace);
      else
        replace();
      for (int opening = 0; opening < 2; ++opening) {
        const std::vector<COLORREF> picture = MainViewPicture();
        ASSERT_EQ(picture.size(), none.size());
        size_t differ = 0;
        for (size_t i = 0; i < none.size(); ++i) differ += picture[i] != none[i];
        EXPECT_EQ(differ, 0u) << "opening " << opening;
      }
    }
  }
  std::filesystem::remove_all("STRM3D.INI");
}

// Each file read at start-up (or by its menu) with a refused word, a missing
// key and good values of the user's (comments after them, digits, blanks,
// lines the program does not know), its boxes answered OK and, where they
// offer it, Cancel, which ends the file's boxes: through start-up, the
// program's own saves and File > Exit every line the user wrote stays as
// written, but for the values the user sets while the program runs, which
// are saved; what Cancel left unread stays as written.
TEST_F(RendererFile, EveryLineTheUserWroteStaysUnlessTheUserChangedItsValue) {
  robottest::AnswerBoxesAsUser();
  const bool gl = client->Option.Test(CLOPT_OGLREADY);
  const std::string duror = robottest::ReadFile("Duror.ini"), list = robottest::ReadFile("inifiles.ini"),
                    castwin = robottest::ReadFile("castwin.ini");
  const SettingsRecord& s = GetSettings();
  const FileNameList& l = GetFileNameList();
  const DlgCascade& c = GetDlgCascade();
  // A line the user dropped stays an empty line.
  auto durorOf = [&] {
    std::string text = duror + "\n; my own notes\n";
    for (const char* line : {"Exact\t1,5", "LogFile\tmywalk.log", "PersEye\t3500 1800 2800 1\t; where I look from",
                             "StepTime\t0.4\t; a slower walk", "GSY0   -0.123456789", "PersBaseInterval\t0.02",
                             "DefRecordFileHead\tMyRuns/Bipd", "AfinOptimize\t0"})
      text = WithLine(text, KeyOf(line) + "\t", line);
    return WithLine(text, "StepTimeDinosaur\t", "");
  };
  auto listOf = [&] {
    std::string text = WithLine(list, "FILE_ROBOT05\t", "FILE_ROBOT05 my robots/trail.rbt");
    text = WithLine(text, "FILE_WALK03\t", "FILE_WALK03\tslow walk.wpr");
    text = WithLine(text, "FILE_ROBOT07\t", "FILE_ROBOT07\t" + std::string(300, 'p') + ".rbt");
    return WithLine(text, "FILE_ROBOT02\t", "");
  };
  const std::string castwinOf = "\n==\nINI_DlgPositionX\t0,5\nINI_DlgPositionY\t77\t; below the bars\n"
                                "INI_DlgPositionDX 3\n";
  const std::string strm3dOf = "; my renderer\n[PERS]\nFovy = 0,5\neye.x=1e3\n\n[SIGHT]\nlook.x=12.5\n";
  const std::string joyOf = "; my stick\n[DATA32]\nSTICK_PROP=12abc\nAPI_CENTER_X = 1234 \nFlag=3\n";
  struct Row {
    const char* file;
    std::string user;
    Road road;
    std::vector<int> answers;  // the boxes of the file's reading, in turn
    std::function<bool()> inForce;
    std::vector<std::string> appended;  // the keys the user's file lacked, once written
    std::function<void()> change;       // the user sets a value while the program runs
    std::vector<std::string> changed;   // the lines that writes anew
  } const rows[] = {
      {"Duror.ini", durorOf(), Road::Start, {IDOK, IDOK},
       [&] { return s.StepTime == 0.4 && s.GSY0 == -0.123456789 && s.PersEye.x == 3500 && s.Exact == 10; },
       {"StepTimeDinosaur\t0.5"}, [&] { ASSERT_TRUE(Choose({kOption, "行列演算最適化"})); }, {"AfinOptimize\t1"}},
      {"Duror.ini", durorOf(), Road::Start, {IDCANCEL},
       [&] { return s.StepTime == 0.3 && std::string(s.LogFile) == "walk.log" && s.PersEye.x == 2800; },
       {"StepTimeDinosaur\t0.5"}, [&] { ASSERT_TRUE(Choose({kOption, "行列演算最適化"})); }, {"AfinOptimize\t1"}},
      {"inifiles.ini", listOf(), Road::Start, {IDOK, IDOK},
       [&] {
         return std::string(l.RobotFile(5)) == "my robots/trail.rbt" && std::string(l.WalkFile(3)) == "slow walk.wpr" &&
                std::string(l.RobotFile(7)) == "DEFAULT";
       },
       {"FILE_ROBOT02\tDEFAULT"}, nullptr, {}},
      {"inifiles.ini", listOf(), Road::Start, {IDCANCEL}, [&] { return std::string(l.RobotFile(5)) == "DEFAULT"; },
       {"FILE_ROBOT02\tDEFAULT"}, nullptr, {}},
      {"castwin.ini", castwinOf, Road::Start, {IDOK, IDOK},
       [&] { return c.INI_DlgPositionX == 400 && c.INI_DlgPositionY == 77 && c.INI_DlgPositionDX == 3; },
       {"INI_DlgPositionDY\t15"}, nullptr, {}},
      {"castwin.ini", castwinOf, Road::Start, {IDCANCEL},
       [&] { return c.INI_DlgPositionY == 40 && c.INI_DlgPositionDX == 0; }, {"INI_DlgPositionDY\t15"}, nullptr, {}},
      {"STRM3D.INI", strm3dOf, Road::ViewOpening, {IDOK}, [] { return true; }, {"FrontFace=2305", "NearPlane=100.00"},
       nullptr, {}},
      // Set up with no stick first (its box answered by the set-up): nothing is calibrated.
      {kJoyIniFile, joyOf, Road::JoystickSetUp, {IDOK}, [] { return true; }, {"STICK_MAX=32"},
       [&] {
         for (int i = 0; i < 6; ++i) robottest::Boxes().Push(IDOK);  // its refusal, then the calibration's five
         JoystickSetUp(true);
       },
       {"API_CENTER_X=33000", "API_LOW_X=33000"}},
  };
  // The checks of the row before, once its program has quit.
  std::function<void()> afterExit;
  auto start = [&](const Row* row) {
    Restart([&] {
      if (afterExit) afterExit();
      robottest::WriteFile("Duror.ini", duror);
      robottest::WriteFile("inifiles.ini", list);
      robottest::WriteFile("castwin.ini", castwin);
      std::filesystem::remove("STRM3D.INI");
      std::filesystem::remove(kJoyIniFile);
      robottest::Boxes().Clear();
      if (row) {
        robottest::WriteFile(row->file, row->user);
        for (int answer : row->answers) robottest::Boxes().Push(answer);
      }
      // What the library does when the process starts.
      LoadCastWin(CastWinFileName, false);
    });
  };
  for (const Row& row : rows) {
    if (row.road == Road::ViewOpening && !gl) continue;  // no OpenGL here: no renderer reads the file
    const std::string name = std::string(row.file) + (row.answers[0] == IDCANCEL ? ", Cancel" : ", OK");
    SCOPED_TRACE(name);
    start(&row);
    if (row.road == Road::ViewOpening) {
      ASSERT_TRUE(Choose(kMainView));
      ASSERT_NE(client->PersView(), nullptr);
      ASSERT_TRUE(Choose(kMainView));
    } else if (row.road == Road::JoystickSetUp) {
      JoystickSetUp();
    }
    EXPECT_EQ(robottest::Boxes().Boxes().size(), row.answers.size() + (row.road == Road::JoystickSetUp ? 1 : 0));
    EXPECT_EQ(robottest::Boxes().Pending(), 0u);
    EXPECT_TRUE(row.inForce());
    EXPECT_TRUE(KeepsLines(row.user, robottest::ReadFile(row.file), {})) << "after start-up";
    if (row.change) {
      row.change();
      EXPECT_EQ(robottest::Boxes().Pending(), 0u);
    }
    ASSERT_TRUE(Choose({kFile, "終了(&X)"}));
    afterExit = [&row, name] {
      SCOPED_TRACE(name + ", after Exit");
      const std::string saved = robottest::ReadFile(row.file);
      // The frame stores its place as it closes.
      std::vector<std::string> changedKeys = {"MainWinX", "MainWinY", "MainWinW", "MainWinH", "MainWinMAX"};
      for (const std::string& line : row.changed) changedKeys.push_back(KeyOf(line));
      EXPECT_TRUE(KeepsLines(row.user, saved, changedKeys));
      for (const auto& lines : {row.appended, row.changed})
        for (const std::string& line : lines) EXPECT_TRUE(Holds(saved, line)) << line << " in\n" << saved;
    };
  }
  start(nullptr);
}

}  // namespace userfiles
