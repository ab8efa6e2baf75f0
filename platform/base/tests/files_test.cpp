#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/language.h"
#include "platform/base/recordout.h"
#include "platform/testing/savefault.h"
#include "platform/testing/testing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(Files, DecodesUtf8AndShiftJis) {
  struct Case {
    std::string bytes, want;
  } cases[] = {
      {"plain ascii", "plain ascii"},
      {"テスト", "テスト"},                                  // valid UTF-8 stays
      {"\x83\x65\x83\x58\x83\x67", "テスト"},                // CP932
      {"\xB1\xB2\xB3", "ｱｲｳ"},                               // half-width katakana stays half-width
      {"\x95\x57\x8F\x80\x83\x53\x83\x56\x83\x62\x83\x4E", "標準ゴシック"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::DecodeText(c.bytes), c.want) << c.bytes;
  EXPECT_FALSE(platform::IsValidUtf8("\xC0\x80"));  // overlong
  EXPECT_FALSE(platform::IsValidUtf8("\xE3\x83"));  // cut off
  EXPECT_EQ(platform::EncodeCp932("テスト"), "\x83\x65\x83\x58\x83\x67");
}

TEST(Files, MapsWindowsNames) {
  std::filesystem::create_directories("Data/Sub");
  robottest::WriteFile("Data/Sub/Bird.RBT", "x");
  struct Case {
    const char *in, *want;
  } cases[] = {
      {".\\STRM3D.INI", "./STRM3D.INI"},             // nothing there: the name as written
      {"data\\sub\\bird.rbt", "Data/Sub/Bird.RBT"},  // letter case found on disk
      {"Data/Sub/Bird.RBT", "Data/Sub/Bird.RBT"},
      {"data\\sub\\new.rbt", "data/sub/new.rbt"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::MapPath(c.in), c.want) << c.in;
  EXPECT_EQ(platform::MapPath("\x83\x65\x83\x58\x83\x67\\a"), "テスト/a");
}

TEST(Files, ReadsTextWithEitherLineEnd) {
  robottest::WriteFile("lf.txt", "a\nb\n");
  robottest::WriteFile("crlf.txt", "a\r\nb\r\n");
  EXPECT_EQ(*platform::ReadTextFile("lf.txt"), "a\nb\n");
  EXPECT_EQ(*platform::ReadTextFile("crlf.txt"), "a\nb\n");
  EXPECT_FALSE(platform::ReadTextFile("missing.txt").has_value());
  std::filesystem::create_directory("Duror.ini");
  EXPECT_FALSE(platform::ReadTextFile("Duror.ini").has_value());
  EXPECT_EQ(platform::OpenTextIn("missing.txt"), nullptr);

  platform::RecordOut out;
  ASSERT_TRUE(out.Open(".\\out.txt"));
  out << "x";
  out.close();
  ASSERT_TRUE(out.Open("out.txt", true));
  out << "y";
  out.close();
  EXPECT_EQ(robottest::ReadFile("out.txt"), "xy");
  int error = 0;
  EXPECT_FALSE(out.Open("no/such/folder/x.txt", false, &error));
  EXPECT_EQ(error, ENOENT);
}

// A log or a file read whose name is a pipe or a folder is refused at once,
// with or without a process at the pipe's other end.
TEST(Files, APipeOrFolderIsNeitherReadNorWrittenAndNothingWaits) {
  ASSERT_EQ(::mkfifo("pipe.txt", 0644), 0);
  std::filesystem::create_directory("folder.txt");
  platform::RecordOut out;
  for (const char* name : {"pipe.txt", "folder.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(out.Open(name));
    EXPECT_FALSE(out.Open(name, true));
    platform::ReadError why = platform::ReadError::None;
    EXPECT_FALSE(platform::ReadFileBytes(name, platform::kTextFileLimit, &why).has_value());
    EXPECT_EQ(why, platform::ReadError::Unreadable);
  }
  // A reader at the other end: the pipe still is no log.
  const int reader = ::open("pipe.txt", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  int error = 0;
  EXPECT_FALSE(out.Open("pipe.txt", false, &error));
  EXPECT_EQ(error, ENXIO);
  ::close(reader);
  EXPECT_EQ(std::filesystem::status("pipe.txt").type(), std::filesystem::file_type::fifo);
}

TEST(Files, SaysWhyAFileWasNotRead) {
  robottest::WriteFile("twenty.txt", "0123456789\r\n01234567");
  std::filesystem::create_directory("folder.ini");
  struct Case {
    const char* file;
    std::uintmax_t limit;
    platform::ReadError error;
    const char* shown;
  } cases[] = {
      {"twenty.txt", 20, platform::ReadError::None, nullptr},
      {"twenty.txt", 19, platform::ReadError::TooLarge, "大きすぎます"},
      {"missing.txt", 20, platform::ReadError::Missing, "見つかりません"},
      {"folder.ini", 20, platform::ReadError::Unreadable, "読み取れません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    platform::ReadError error = platform::ReadError::Missing;
    auto text = platform::ReadTextFile(c.file, c.limit, &error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(platform::CheckTextFile(c.file, c.limit), c.error);
    EXPECT_EQ(text.has_value(), c.error == platform::ReadError::None);
    if (text) {
      EXPECT_EQ(*text, "0123456789\n01234567");
    }
    if (c.shown) {
      const std::string message = platform::ReadErrorText(c.file, error, c.limit);
      EXPECT_EQ(message.find(c.file), 0u);
      EXPECT_NE(message.find(c.shown), std::string::npos) << message;
    }
  }
}

// A save that fails says why wholly in the menus' language, whatever the
// desktop's language (the suite runs again under a German locale, where the
// C library's own words are German): the file, the reason and that the old
// file is kept.
TEST(Files, AWriteFailureIsToldWhollyInTheMenusLanguage) {
  robottest::WriteFile("old.ini", "kept");
  const struct {
    int error;
    const char *ja, *en;
  } cases[] = {
      {ENOSPC, "ディスクに空きがありません", "the disk is full"},
      {EISDIR, "同じ名前のフォルダがあります", "a folder has that name"},
      {ENXIO, "普通のファイルではありません", "it is not a plain file"},
      {EIO, "入出力エラーで書き込みに失敗しました", "the writing failed with an input/output error"},
      {EFBIG, "ファイルが大きすぎます", "the file is too large"},
      {4321, "書き込みに失敗しました (エラー番号 4321)", "the writing failed (error number 4321)"},
  };
  struct English {
    English() { platform::EnglishTexts() = 1; }
    ~English() { platform::EnglishTexts() = 0; }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const std::string ja = platform::SaveFailureText("old.ini", c.error);
    EXPECT_EQ(ja, std::string("old.ini\nファイルに書き込めません: ") + c.ja + ".\n元のファイルはそのまま残っています.");
    std::string en;
    {
      English english;
      en = platform::SaveFailureText("old.ini", c.error);
    }
    EXPECT_EQ(en, std::string("old.ini\nThe file cannot be written: ") + c.en + ".\nThe old file is kept as it was.");
  }
}

TEST(SafeOut, ReplacesTheFileWholeAndKeepsItsModeAndLinks) {
  robottest::WriteFile("kept.txt", "old");
  ::chmod("kept.txt", 0640);
  std::filesystem::create_symlink("kept.txt", "link.txt");
  {
    platform::SafeOut out(".\\link.txt");
    out << "new";
    // Nothing changes before the commit.
    EXPECT_EQ(robottest::ReadFile("kept.txt"), "old");
    ASSERT_TRUE(out.Commit());
  }
  EXPECT_EQ(robottest::ReadFile("kept.txt"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  struct stat st;
  ASSERT_EQ(::stat("kept.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(robottest::FolderEntries("."), (std::vector<std::string>{"kept.txt", "link.txt"}));

  // Dropped without a commit: the old file stays, the new one is gone.
  {
    platform::SafeOut out("kept.txt");
    out << "lost";
  }
  EXPECT_EQ(robottest::ReadFile("kept.txt"), "new");
  EXPECT_EQ(robottest::FolderEntries(".").size(), 2u);

  platform::SafeOut fresh("made.txt");
  fresh << "x";
  EXPECT_TRUE(fresh.Commit());
  EXPECT_EQ(robottest::ReadFile("made.txt"), "x");
  EXPECT_FALSE(platform::SafeOut("no/such/folder/x.txt").Commit());
}

TEST(SafeOut, AFailedStepLeavesTheOldFileByteForByte) {
  const std::string old = "line 1\r\nline 2\n\x83\x65";
  for (const robottest::SaveFaultCase& c : robottest::kSaveFaults) {
    robottest::WriteFile("data.ini", old);
    robottest::ScopedSaveFault fault(c);
    platform::SafeOut out;
    if (out.Open("data.ini")) out << "replacement";
    EXPECT_FALSE(out.Commit()) << c.what;
    EXPECT_EQ(out.Error(), c.error) << c.what;
    EXPECT_NE(out.ErrorText().find("data.ini"), std::string::npos) << c.what;
    EXPECT_EQ(robottest::ReadFile("data.ini"), old) << c.what;
    EXPECT_EQ(robottest::FolderEntries("."), std::vector<std::string>{"data.ini"}) << c.what;
  }
}

// What killed saves left is removed by the next save of the same file; the
// new file of a save that is still going, the temporaries of other files
// and the user's own files beside it, whatever their names, stay.
TEST(SafeOut, TheNextSaveRemovesStaleTemporariesOfItsFileAndNothingElse) {
  robottest::WriteFile("Duror.ini", "old");
  robottest::KilledSave("Duror.ini");
  robottest::KilledSave("Duror.ini");
  robottest::KilledSave("inifiles.ini");
  std::vector<std::string> others;
  for (const std::string& name : robottest::FolderEntries("."))
    if (name.rfind(".inifiles.ini.", 0) == 0) others.push_back(name);
  ASSERT_EQ(others.size(), 1u);
  size_t stale = 0;
  for (const std::string& name : robottest::FolderEntries(".")) stale += name.rfind(".Duror.ini.", 0) == 0;
  ASSERT_EQ(stale, 1u);  // the second killed save's cleaner took the first one's
  for (const char* mine : {".Duror.ini.backup", ".Duror.ini.old123", ".Duror.ini.a1B2c3", ".Duror.ini.toolong7",
                           "Duror.ini.a1B2c3", ".duror.ini.robot-save-a1B2c3"}) {
    robottest::WriteFile(mine, "the user's");
    others.push_back(mine);
  }
  auto without = [&](const std::string& extra) {
    std::vector<std::string> want = others;
    want.push_back("Duror.ini");
    if (!extra.empty()) want.push_back(extra);
    std::sort(want.begin(), want.end());
    return want;
  };

  platform::SafeOut running("Duror.ini");
  running << "written first";
  std::string temp;
  for (const std::string& name : robottest::FolderEntries("."))
    if (name.rfind(".Duror.ini.", 0) == 0 && std::find(others.begin(), others.end(), name) == others.end())
      temp = name;
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(robottest::FolderEntries("."), without(temp));

  // A save that is still going keeps its new file while another one saves.
  platform::SafeOut next("Duror.ini");
  next << "written second";
  ASSERT_TRUE(next.Commit());
  EXPECT_EQ(robottest::FolderEntries("."), without(temp));
  ASSERT_TRUE(running.Commit());
  EXPECT_EQ(robottest::ReadFile("Duror.ini"), "written first");
  EXPECT_EQ(robottest::FolderEntries("."), without(""));
  for (const std::string& name : others) {
    if (name.rfind(".inifiles.ini.", 0) != 0) {
      EXPECT_EQ(robottest::ReadFile(name), "the user's") << name;
    }
  }
}

// A record file is made new or not at all: a name that is taken, in any
// letter case, is refused and the file there keeps every byte.
TEST(Files, ANewFileNeverEmptiesAnOldOne) {
  robottest::WriteFile("Bipd0001.rcd", "yesterday");
  for (const char* name : {"Bipd0001.rcd", "BIPD0001.RCD"}) {
    platform::RecordOut out;
    int error = 0;
    EXPECT_FALSE(out.OpenNew(name, &error)) << name;
    EXPECT_EQ(error, EEXIST) << name;
  }
  EXPECT_EQ(robottest::ReadFile("Bipd0001.rcd"), "yesterday");
  platform::RecordOut out;
  ASSERT_TRUE(out.OpenNew("Bipd0002.rcd"));
  out << "today";
  out.close();
  EXPECT_EQ(robottest::ReadFile("Bipd0002.rcd"), "today");
  EXPECT_EQ(platform::HighestFileNumber("bipd", "RCD"), 2);
  EXPECT_EQ(platform::HighestFileNumber("Bipd", "wcm"), -1);
}

// A record reaches the disk in whole lines. Its lines begin with their line
// break, so whatever stops the program, the file ends where a line ends and
// holds what was written up to there; a line longer than the writer's
// buffer is handed over whole as well. Flush and close hand over the rest.
TEST(Files, ARecordReachesTheDiskInWholeLines) {
  platform::RecordOut out;
  ASSERT_TRUE(out.OpenNew("lines.rcd"));
  std::string written;
  std::uintmax_t seen = 0;
  auto check = [&](const std::string& piece) {
    out << piece;
    written += piece;
    const std::uintmax_t now = std::filesystem::file_size("lines.rcd");
    if (now == seen) return;
    seen = now;
    const std::string disk = robottest::ReadFile("lines.rcd");
    ASSERT_EQ(disk, written.substr(0, disk.size()));
    ASSERT_EQ(written[disk.size()], '\n') << "cut inside a line: ..." << disk.substr(disk.size() - 30);
  };
  check("head line\nTime x y");
  for (int i = 0; i < 800; ++i) {
    const std::string row = "\n" + std::to_string(i) + "\t" + std::string(static_cast<size_t>(i * 37 % 300), 'r');
    if (i % 200 == 7) {
      // A line of 40000 characters, written a thousand at a time.
      check("\n" + std::to_string(i));
      for (int k = 0; k < 40; ++k) check("\t" + std::string(999, 'L'));
    } else {
      check(row);
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(seen, 0u);
  EXPECT_TRUE(out.Flush());
  EXPECT_EQ(robottest::ReadFile("lines.rcd"), written);
  check("\nlast");
  EXPECT_TRUE(out.close());
  EXPECT_EQ(robottest::ReadFile("lines.rcd"), written);
}

TEST(SafeOut, AReallyFullDiskLeavesTheOldFile) {
  robottest::SmallTmpfs disk("disk", "64k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::string old(3000, 'o');
  robottest::WriteFile("disk/Duror.ini", old);
  disk.Fill("filler");
  platform::SafeOut out("disk/Duror.ini");
  out << std::string(20000, 'n');
  EXPECT_FALSE(out.Commit());
  EXPECT_EQ(out.Error(), ENOSPC);
  EXPECT_EQ(robottest::ReadFile("disk/Duror.ini"), old);
  EXPECT_EQ(robottest::FolderEntries("disk"), (std::vector<std::string>{"Duror.ini", "filler"}));
}

}  // namespace
