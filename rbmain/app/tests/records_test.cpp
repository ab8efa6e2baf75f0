// Records and the files the user names, through the menus: a record that
// cannot be written is said once with its file and why, and is never said
// to be ended well; record names are whole; the mass-point record leaves
// the error file alone; a walk command, walk parameter or ground file that
// is refused says why and changes nothing, and no file the user names
// blocks the program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "idlg/rwmsg.h"
#include "platform/base/files.h"
#include "platform/testing/savefault.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/tests/walkrecords.h"
#include "rbmain/walkdefs.h"

namespace {

using namespace apptest::menu;

using apptest::Enabler;
using apptest::Pump;

const std::vector<std::string> kIdleLines = {kFile, kWalkCommand, "オプション(&O)", "アイドル状態保存(&N)"};
const std::vector<std::string> kPendulumCheck = {kOption, "デバッグ", "倒立振子チェック"};

class Records : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
    s.RandomBase1stStep = 0;
  }
  void SetUp() override {
    ShownFrameTest::SetUp();
    robottest::AnswerBoxesAsUser();
    platform::SetFileAnswerer([this](const platform::FileRequest&) {
      ++fileRequests;
      return fileAnswer;
    });
  }

  // The user quits, edits Duror.ini (a name, a tab and the value on each
  // line) and starts the program again.
  void StartAgainWith(const std::vector<std::pair<std::string, std::string>>& keys) {
    Restart([&] {
      std::string ini = robottest::ReadFile("Duror.ini");
      for (const auto& [key, value] : keys) {
        const size_t at = ini.find("\n" + key + "\t");
        ASSERT_NE(at, std::string::npos) << key;
        const size_t from = at + key.size() + 2;
        ini.replace(from, ini.find('\n', from) - from, value);
      }
      robottest::WriteFile("Duror.ini", ini);
    });
  }
  void StartAgainWithRecordHead(const std::string& head) {
    StartAgainWith({{"DefRecordFileHead", head}, {"DefRecordCmFileHead", head}});
  }

  RobotPersWin* OpenMainView() {
    ShownFrameTest::OpenMainView();
    return client->PersView();
  }

  // The view's play button, then frames as its timer gives them.
  void Play(int frames) {
    RobotPersWin* view = client->PersView();
    ASSERT_NE(view, nullptr);
    apptest::PressControlButton(view, apptest::kPlayButton);
    for (int frame = 0; frame < frames && view->PlayTimer.GetMode() != 0; ++frame) {
      view->SendMessage(WM_TIMER, view->TimerId);
      view->UpdateWindow();
    }
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) texts.push_back(box.text);
    return texts;
  }

  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  int fileRequests = 0;
};

// ---------------------------------------------------------------- failed records

// When the disk gives out: before the record's first line, while it runs,
// or with its last lines still to be written when the user ends it.
enum class When { AtStart, WhileRecording, AtTheEnd };

struct RecordCase {
  const char* name;
  bool commands;  // Record Walk Command, else Record Data
  When when;
};

class FailedRecords : public Records, public ::testing::WithParamInterface<RecordCase> {
 protected:
  // The recording starts, or ends, by its menu item; each box expected
  // meanwhile is answered OK, and any other fails the test.
  void Toggle(bool commands, int boxes) {
    for (int i = 0; i < boxes; ++i) robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(commands ? kRecordWalkCommand : kRecordData));
  }
  bool Recording(bool commands) { return client->Flag.Test(commands ? APL_RECORD : APL_TRACEFILE); }
};

TEST_P(FailedRecords, AreSaidOnceWithTheFileAndWhyAndNeverReportedRecorded) {
  const RecordCase& c = GetParam();
  ASSERT_NE(OpenMainView(), nullptr);
  // A line every tick: the command record grows as fast as the mass-point record.
  if (c.commands) {
    ASSERT_TRUE(Choose(kIdleLines));
  }
  std::optional<robottest::ScopedSaveFault> full;
  const robottest::SaveFaultCase& diskFull = robottest::kSaveFaults[1];
  // The start asks to reset the walk (walk commands) or names the record
  // (data); the failure is one box more, wherever it comes. A reset on a
  // full disk finds the walk log and the numbered logs full too.
  if (c.when == When::AtStart) full.emplace(diskFull);
  Toggle(c.commands, c.when != When::AtStart ? 1 : c.commands ? 4 : 1);
  if (c.when == When::WhileRecording) {
    full.emplace(diskFull);
    robottest::Boxes().Push(IDOK);
  }
  Play(c.when == When::AtTheEnd ? 20 : 600);
  if (c.when == When::AtTheEnd) {
    full.emplace(diskFull);
    Toggle(c.commands, 1);
  }
  full.reset();
  EXPECT_EQ(robottest::Boxes().Pending(), 0u);

  const std::string name = c.commands ? client->CommandRecordName() : client->TraceFileName();
  ASSERT_FALSE(name.empty());
  std::vector<std::string> failures;
  for (const std::string& text : Texts())
    if (text.find(name) == 0 && Has(text, diskFull.reason)) failures.push_back(text);
  EXPECT_EQ(failures.size(), 1u) << ::testing::PrintToString(Texts());
  for (const std::string& text : Texts()) {
    if (c.when == When::AtStart) {
      EXPECT_NE(text, name) << "the record was said to be made";
    }
    EXPECT_NE(text, "End Record ");
    EXPECT_NE(text, "記録終了");
  }
  EXPECT_FALSE(Recording(c.commands)) << "the recording stops";
  if (c.when == When::AtStart) {
    EXPECT_FALSE(std::filesystem::exists(name)) << "a record refused at its start leaves no file";
  }
  // Nor does any record, log, walk log or error file that the full disk refused.
  for (const std::string& entry : robottest::FolderEntries(".")) {
    if (std::filesystem::is_regular_file(entry)) {
      EXPECT_GT(std::filesystem::file_size(entry), 0u) << entry;
    }
  }
  if (c.commands) {
    EXPECT_EQ(Enabler(*client, 24359).check, 0);
  }

  // Nothing more is said while the walk goes on; the next recording starts afresh.
  robottest::Boxes().Clear();
  Play(300);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty()) << ::testing::PrintToString(Texts());
  Toggle(c.commands, 1);
  EXPECT_TRUE(Recording(c.commands));
  // A record refused at its start left no file, and its number is free.
  if (c.when != When::AtStart) {
    EXPECT_NE(c.commands ? client->CommandRecordName() : client->TraceFileName(), name);
  }
}

const RecordCase kRecordCases[] = {
    {"DataOnAFullDisk", false, When::AtStart},
    {"DataWhenTheDiskFills", false, When::WhileRecording},
    {"DataEndedOnAFullDisk", false, When::AtTheEnd},
    {"CommandsOnAFullDisk", true, When::AtStart},
    {"CommandsWhenTheDiskFills", true, When::WhileRecording},
    {"CommandsEndedOnAFullDisk", true, When::AtTheEnd},
};

INSTANTIATE_TEST_SUITE_P(Records, FailedRecords, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the English menus the failure is said in English.
TEST_F(Records, AFailedRecordIsSaidInTheMenusLanguage) {
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(Choose({"?(&H)", "&Us Menu"}));
  struct JapaneseAgain {
    TFrameWindow* frame;
    ~JapaneseAgain() {
      if (robotApp::EnglishMenu()) frame->SendMessage(WM_COMMAND, CM_MENULANGUAGE, 0);
    }
  } again{frame};
  {
    robottest::ScopedSaveFault full(robottest::kSaveFaults[1]);
    robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose({"&File", "Record &Data"}));
  }
  EXPECT_EQ(Texts(), std::vector<std::string>{client->TraceFileName() +
                                              "\nThe record cannot be written: the disk is full.\n"
                                              "Recording has stopped."});
}

// A disk that really fills: both records stop with one word each, and what
// they hold is whole up to where the disk gave out.
TEST_F(Records, ADiskThatReallyFillsStopsBothRecordsWithOneWordEach) {
  robottest::SmallTmpfs disk("disk", "96k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  StartAgainWithRecordHead("disk/Bipd");
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(Choose(kIdleLines));
  disk.Fill("filler", 40000);
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordWalkCommand));
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordData));
  ASSERT_EQ(Texts(), (std::vector<std::string>{"歩行をリセットします", client->TraceFileName()}));
  robottest::Boxes().Clear();
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  Play(1000);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u) << ::testing::PrintToString(Texts());
  for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) {
    EXPECT_TRUE(Has(box.text, "ディスクに空きがありません")) << box.text;
    EXPECT_TRUE(box.text.find(client->TraceFileName()) == 0 || box.text.find(client->CommandRecordName()) == 0)
        << box.text;
  }
  EXPECT_FALSE(client->Flag.Test(APL_TRACEFILE));
  EXPECT_FALSE(client->Flag.Test(APL_RECORD));
  // Each record ends at its last whole line: no cut row is left to be read
  // as another value.
  for (const std::string& name : {client->TraceFileName(), client->CommandRecordName()})
    apptest::ExpectEndsAtALineEnd(name, robottest::ReadFile(name));
}

// ---------------------------------------------------------------- record names

// A record head in a folder of a long name keeps its whole name, for both
// records and for every run.
TEST_F(Records, LongRecordNamesAreKeptWhole) {
  const std::string folder = robottest::TempDir() + "/records_of_the_long_afternoon_walks_in_the_garden";
  std::filesystem::create_directory(folder);
  const std::string head = folder + "/Bipd";
  ASSERT_GT(head.size(), 64u);
  StartAgainWithRecordHead(head);
  ASSERT_NE(OpenMainView(), nullptr);
  // Each run: the walk command record starts with a reset of the walk,
  // the mass-point record follows.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    for (int i = 0; i < 2; ++i) robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(kRecordWalkCommand));
    ASSERT_TRUE(Choose(kRecordData));
    EXPECT_EQ(Texts().back(), head + "000" + std::to_string(run) + ".rcd");
    Play(10);
    for (int i = 0; i < 2; ++i) robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(kRecordData));
    ASSERT_TRUE(Choose(kRecordWalkCommand));
  }
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Bipd0001.rcd", "Bipd0001.wcm", "Bipd0002.rcd", "Bipd0002.wcm"}));
  for (const std::string& name : names) {
    const std::string text = robottest::ReadFile(folder + "/" + name);
    EXPECT_TRUE(Has(text, "Time Mp.x") || Has(text, "WALKSTARTMARK")) << name << ": " << text;
  }
}

// A record that cannot be named (a name too long for the system, or no
// number left after the files in the folder) is refused with a box that
// names the file and why; a free last number is still used.
TEST_F(Records, ARecordThatCannotBeNamedIsRefusedWithTheNameAndWhy) {
  struct Case {
    const char* what;
    std::string head;
    std::string existing;  // a file already in the folder
    std::string recorded;  // the record made first; empty: refused at once
    std::string named;     // what the refusal names first
    const char* why;
  } cases[] = {
      {"a name too long", std::string(250, 'h'), "", "", std::string(250, 'h') + "0000.rcd", "名前が長すぎます"},
      {"the last number free", "Bipd", "Bipd2147483646.rcd", "Bipd2147483647.rcd", "Bipd2147483647.rcd",
       "番号がこれより先にありません"},
      {"no number left", "last", "last2147483647.rcd", "", "last2147483647.rcd", "番号がこれより先にありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartAgainWithRecordHead(c.head);
    ASSERT_NE(OpenMainView(), nullptr);
    if (!c.existing.empty()) robottest::WriteFile(c.existing, "kept");
    if (!c.recorded.empty()) {
      robottest::Boxes().Push(IDOK);
      ASSERT_TRUE(Choose(kRecordData));
      EXPECT_EQ(Texts(), std::vector<std::string>{c.recorded});
      Play(5);
      robottest::Boxes().Push(IDOK);
      ASSERT_TRUE(Choose(kRecordData));
      EXPECT_TRUE(Has(robottest::ReadFile(c.recorded), "Time Mp.x"));
      robottest::Boxes().Clear();
    }
    robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(kRecordData));
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    const std::string& text = robottest::Boxes().Boxes()[0].text;
    EXPECT_EQ(text.find(c.named), 0u) << text;
    EXPECT_TRUE(Has(text, c.why)) << text;
    EXPECT_FALSE(client->Flag.Test(APL_TRACEFILE));
    if (!c.existing.empty()) {
      EXPECT_EQ(robottest::ReadFile(c.existing), "kept");
    }
    robottest::Boxes().Clear();
  }
}

// The last number taken: each record item is refused with a box that names
// that file; once the user has moved the records with the highest numbers
// away, as the box says, the same item records again in the same start.
TEST_F(Records, AfterTheHighestRecordsAreMovedAwayTheItemRecordsAgain) {
  const struct {
    const char* ext;
    std::vector<std::string> item;
    int32_t flag;
    int boxes;  // before the refusal, and before a recording starts
  } cases[] = {{".rcd", kRecordData, APL_TRACEFILE, 0}, {".wcm", kRecordWalkCommand, APL_RECORD, 1}};
  ASSERT_NE(OpenMainView(), nullptr);
  std::filesystem::create_directory("kept");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ext);
    const std::string last = std::string("Bipd2147483647") + c.ext;
    robottest::WriteFile(last, "kept");
    for (int i = 0; i <= c.boxes; ++i) robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(c.item));
    ASSERT_EQ(robottest::Boxes().Boxes().size(), static_cast<size_t>(c.boxes + 1)) << ::testing::PrintToString(Texts());
    const std::string refusal = Texts().back();
    EXPECT_EQ(refusal.find(last), 0u) << refusal;
    EXPECT_TRUE(Has(refusal, "番号の大きい記録ファイルを移すと記録できます")) << refusal;
    EXPECT_FALSE(client->Flag.Test(c.flag));
    robottest::Boxes().Clear();

    std::filesystem::rename(last, "kept/" + last);
    robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(c.item));
    EXPECT_EQ(robottest::Boxes().Pending(), 0u);
    ASSERT_TRUE(client->Flag.Test(c.flag)) << ::testing::PrintToString(Texts());
    const std::string name = c.flag == APL_TRACEFILE ? client->TraceFileName() : client->CommandRecordName();
    EXPECT_LT(name.size(), last.size()) << name;
    EXPECT_TRUE(Has(robottest::ReadFile(name), c.flag == APL_TRACEFILE ? "Time Mp.x" : "WALKSTARTMARK")) << name;
    robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(c.item));
    EXPECT_FALSE(client->Flag.Test(c.flag));
    EXPECT_EQ(robottest::ReadFile("kept/" + last), "kept");
    robottest::Boxes().Clear();
  }
}

// ---------------------------------------------------------------- the error file

std::string ErrorFileText() {
  if (platform::RecordOut* out = PtGetHarlic()) out->flush();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(robottest::TempDir()))
    if (e.path().filename().string().rfind("harlic", 0) == 0) names.push_back(e.path().string());
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += robottest::ReadFile(name);
  return text;
}

// Twenty robots with their mass points recorded: the error file gets
// nothing; the pendulum check asks for the robots' dumps.
TEST_F(Records, RecordDataLeavesTheErrorFileAlone) {
  ASSERT_NE(OpenMainView(), nullptr);
  for (int number = 2; number <= 20; ++number) {
    const std::string item = number < 10    ? "ロボット&" + std::to_string(number)
                             : number == 10 ? "ロボット1&0"
                                            : "ロボット" + std::to_string(number);
    ASSERT_TRUE(Choose({kSim, item}));
  }
  ASSERT_TRUE(client->RobotAt(19));
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordData));
  const std::string before = ErrorFileText();
  Play(100);
  EXPECT_EQ(ErrorFileText(), before);
  EXPECT_GT(robottest::ReadFile(client->TraceFileName()).size(), 100u * 20 * 50);

  ASSERT_TRUE(Choose(kPendulumCheck));
  Play(1);
  const std::string checked = ErrorFileText();
  ASSERT_GT(checked.size(), before.size());
  EXPECT_TRUE(Has(checked.substr(before.size()), "BipedRobot::DebugDump()\nMassPoint="));
  ASSERT_TRUE(Choose(kPendulumCheck));
}

// ---------------------------------------------------------------- refused files

enum class Form { Pipe, Folder, LinkLoop, Unreadable, TooLarge };

struct BadFile {
  Form form;
  const char* name;
  const char* why;  // what the box says after the file's name
};

const BadFile kBadFiles[] = {
    {Form::Pipe, "pipe", "ファイルはありますが読み取れません"},
    {Form::Folder, "folder", "ファイルはありますが読み取れません"},
    {Form::LinkLoop, "loop", "ファイルはありますが読み取れません"},
    {Form::Unreadable, "locked", "ファイルはありますが読み取れません"},
    {Form::TooLarge, "huge", "ファイルが大きすぎます"},
};

// Makes the bad file; false when this machine cannot have it (the test runs
// with the right to read anything).
bool Make(const BadFile& bad, const std::string& path) {
  switch (bad.form) {
    case Form::Pipe:
      return ::mkfifo(path.c_str(), 0644) == 0;
    case Form::Folder:
      return std::filesystem::create_directory(path);
    case Form::LinkLoop:
      std::filesystem::create_symlink(path + ".other", path);
      std::filesystem::create_symlink(path, path + ".other");
      return true;
    case Form::Unreadable:
      robottest::WriteFile(path, "WALKSTARTMARK\n");
      ::chmod(path.c_str(), 0);
      return ::access(path.c_str(), R_OK) != 0;
    case Form::TooLarge:
      robottest::WriteFile(path, "WALKSTARTMARK\n");
      std::filesystem::resize_file(path, platform::kTextFileLimit + 1);
      return true;
  }
  return false;
}

struct Reader {
  const char* name;
  std::vector<std::string> menu;
};

// Every file reader the menus reach, given each bad form of file: one box
// that names the file and says why, nothing blocks, and the walk goes on
// as it was.
TEST_F(Records, EveryReaderRefusesABadFileWithItsNameAndWhy) {
  const Reader readers[] = {
      {"walkcommand", kLoadWalkCommand},
      {"walkparameter", kLoadWalkParameter},
      {"ground", kLoadGround},
  };
  RobotPersWin* view = OpenMainView();
  ASSERT_NE(view, nullptr);
  Play(5);
  for (const Reader& reader : readers) {
    for (const BadFile& bad : kBadFiles) {
      const std::string path = robottest::TempDir() + "/" + reader.name + "." + bad.name;
      SCOPED_TRACE(path);
      if (!Make(bad, path)) continue;
      robottest::PipeRescue rescue(path);
      apptest::PressControlButton(view, apptest::kPlayButton);
      const int32_t wordsBefore = client->Flag.Get();
      fileAnswer = path;
      robottest::Boxes().Push(IDOK);
      ASSERT_TRUE(Choose(reader.menu));
      EXPECT_FALSE(rescue.Fired()) << "the program waited on the file";
      ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u) << ::testing::PrintToString(Texts());
      const std::string& text = robottest::Boxes().Boxes()[0].text;
      EXPECT_EQ(text.find(path), 0u) << text;
      EXPECT_TRUE(Has(text, bad.why)) << text;
      EXPECT_EQ(client->Flag.Get(), wordsBefore);
      EXPECT_NE(view->PlayTimer.GetMode(), 0) << "the view plays on";
      robottest::Boxes().Clear();
    }
  }
}

// A walk command file that is refused starts no replay: the next Load Walk
// Command asks for a file, not about the end of one never read. Nor does a
// replay outlive its closed view.
TEST_F(Records, NoReplayIsLeftBehindByARefusedFileOrAClosedView) {
  RobotPersWin* view = OpenMainView();
  ASSERT_NE(view, nullptr);
  const std::string huge = robottest::TempDir() + "/huge.wcm";
  ASSERT_TRUE(Make(kBadFiles[4], huge));
  robottest::WriteFile("walk.wcm",
                       "Bipd command file\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800\n"
                       "ORD_STOP\t1\t100\t0.0625\t0\nORD_STOP\t9\t100\t0.0625\t0\n");
  struct Step {
    const char* what;
    std::string file;
    bool closeView;
  } steps[] = {{"refused", huge, false}, {"view closed", "walk.wcm", true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    fileAnswer = step.file;
    robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(kLoadWalkCommand));
    Play(5);
    if (step.closeView) {
      ASSERT_TRUE(client->FocusRobot()->Mode & RULE_COMMANDFILE) << "the good file replays";
      ASSERT_TRUE(robottest::CloseBox(view->HWindow));
      Pump();
      ASSERT_EQ(client->PersView(), nullptr);
      view = OpenMainView();
      ASSERT_NE(view, nullptr);
      EXPECT_FALSE(client->FocusRobot()->Mode & RULE_COMMANDFILE);
    }
    robottest::Boxes().Clear();
    fileRequests = 0;
    fileAnswer.reset();
    ASSERT_TRUE(Choose(kLoadWalkCommand));
    EXPECT_EQ(fileRequests, 1);
    EXPECT_TRUE(robottest::Boxes().Boxes().empty()) << ::testing::PrintToString(Texts());
    EXPECT_FALSE(client->Flag.Test(APL_REPLAY));
  }
}

// ---------------------------------------------------------------- the walk log

// A walk log that cannot be written (a folder or a named pipe of its name)
// is said once, however many walks end, and blocks nothing.
TEST_F(Records, AWalkLogThatCannotBeWrittenIsSaidOnce) {
  for (const BadFile& bad : {kBadFiles[0], kBadFiles[1]}) {
    SCOPED_TRACE(bad.name);
    const std::string path = robottest::TempDir() + "/walk.log";
    std::filesystem::remove_all(path);
    ASSERT_TRUE(Make(bad, path));
    robottest::PipeRescue rescue(path);
    StartAgainWith({});
    ASSERT_NE(OpenMainView(), nullptr);
    robottest::Boxes().Push(IDOK);
    for (int walk = 0; walk < 3; ++walk) {
      ASSERT_TRUE(Choose(kResetWalk));
      Play(3);
    }
    EXPECT_FALSE(rescue.Fired()) << "the program waited on the log";
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u) << ::testing::PrintToString(Texts());
    EXPECT_EQ(robottest::Boxes().Boxes()[0].text.find("walk.log\n"), 0u) << robottest::Boxes().Boxes()[0].text;
    robottest::Boxes().Clear();
  }
}

}  // namespace
