#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/profile.h"
#include "platform/testing/savefault.h"
#include "platform/testing/testing.h"

namespace {

std::string Get(const char* section, const char* key, const char* def, const char* file, DWORD size = 256) {
  char buf[256];
  GetPrivateProfileString(section, key, def, buf, size, file);
  return buf;
}

TEST(Profile, ReadsWithWindowsSemantics) {
  robottest::WriteFile("a.ini",
                       "[Light0]\r\nEnable = 1 \r\nName=\"quoted\"\r\n\r\n[SHADING]\r\nFrontFace=2305\r\nNeg=-12\r\n"
                       "Hex=0x1F\r\nJunk=12abc\r\n");
  struct Case {
    const char *section, *key, *def, *want;
  } cases[] = {
      {"light0", "ENABLE", "x", "1"},           // names match without regard to case, values are trimmed
      {"Light0", "Name", "", "quoted"},         // surrounding quotes go
      {"Light0", "Missing", "dflt  ", "dflt"},  // trailing blanks of the default go
      {"NoSuch", "Enable", "d", "d"},
      {"Shading", "frontface", "", "2305"},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(c.section, c.key, c.def, "a.ini"), c.want) << c.section << "/" << c.key;
  EXPECT_EQ(Get("NoSuch", "Enable", nullptr, "a.ini"), "");
  EXPECT_EQ(Get("Light0", "Name", "", "a.ini", 4), "quo");  // cut to the buffer

  EXPECT_EQ(GetPrivateProfileInt("SHADING", "FrontFace", 7, "a.ini"), 2305u);
  EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("SHADING", "Neg", 7, "a.ini")), -12);
  EXPECT_EQ(GetPrivateProfileInt("SHADING", "Hex", 7, "a.ini"), 31u);
  EXPECT_EQ(GetPrivateProfileInt("SHADING", "Junk", 7, "a.ini"), 12u);
  EXPECT_EQ(GetPrivateProfileInt("SHADING", "None", 7, "a.ini"), 7u);
  EXPECT_EQ(GetPrivateProfileInt("SHADING", "x", 9, "missing.ini"), 9u);
}

// Integers are 32-bit words: a number beyond them is no value of the file
// and reads as a missing key would, never wrapped.
TEST(Profile, IntegersBeyondThirtyTwoBitsReadAsMissing) {
  robottest::WriteFile("w.ini", "[W]\nTop=4294967295\nOver=4294967296\nHuge=100000000000000000000\n"
                                "Bottom=-2147483648\nUnder=-2147483649\nHexOver=0x100000000\n");
  struct Case {
    const char* key;
    UINT value;
  } cases[] = {{"Top", 4294967295u}, {"Over", 7u},         {"Huge", 7u},
               {"Bottom", 0x80000000u}, {"Under", 7u}, {"HexOver", 7u}};
  for (const Case& c : cases) EXPECT_EQ(GetPrivateProfileInt("W", c.key, 7, "w.ini"), c.value) << c.key;
}

TEST(Profile, ListsSectionsAndKeys) {
  robottest::WriteFile("b.ini", "[One]\na=1\nb=2\n[Two]\nc=3\n");
  char buf[64];
  DWORD n = GetPrivateProfileString(nullptr, nullptr, "", buf, sizeof buf, "b.ini");
  EXPECT_EQ(std::string(buf, n), std::string("One\0Two\0", 8));
  n = GetPrivateProfileString("one", nullptr, "", buf, sizeof buf, "b.ini");
  EXPECT_EQ(std::string(buf, n), std::string("a\0b\0", 4));
}

TEST(Profile, WritesKeepOtherSectionsAndCreateMissingFiles) {
  robottest::WriteFile("c.ini", "[Keep]\r\nx=1\r\n[SHADING]\r\nFrontFace=1\r\nOther=5\r\n");
  EXPECT_TRUE(WritePrivateProfileString("shading", "frontface", "2305", "c.ini"));
  EXPECT_TRUE(WritePrivateProfileString("New", "k", "v", "c.ini"));
  EXPECT_EQ(Get("Keep", "x", "", "c.ini"), "1");
  EXPECT_EQ(Get("SHADING", "FrontFace", "", "c.ini"), "2305");
  EXPECT_EQ(Get("SHADING", "Other", "", "c.ini"), "5");
  EXPECT_EQ(Get("New", "k", "", "c.ini"), "v");

  EXPECT_TRUE(WritePrivateProfileString("SHADING", "Other", nullptr, "c.ini"));
  EXPECT_EQ(Get("SHADING", "Other", "gone", "c.ini"), "gone");
  EXPECT_TRUE(WritePrivateProfileString("Keep", nullptr, nullptr, "c.ini"));
  EXPECT_EQ(Get("Keep", "x", "gone", "c.ini"), "gone");

  EXPECT_TRUE(WritePrivateProfileString("S", "k", "1", ".\\fresh.ini"));
  EXPECT_EQ(robottest::ReadFile("fresh.ini"), "[S]\nk=1\n");
}

TEST(Profile, ReadsShiftJisFiles) {
  std::string file = std::string(TEST_DATA_DIR_DEFAULT) + "/cp932_crlf.ini";
  EXPECT_EQ(Get("Robot", "Name", "", file.c_str()), "テスト");
  EXPECT_EQ(Get("Robot", "Path", "", file.c_str()), "C:\\data\\bird.rbt");
}

TEST(Profile, AFailedWriteAnswersFalseAndLeavesTheFile) {
  robottest::ExpectFailedSavesKeep("s.ini", "[SHADING]\r\nFrontFace=2304\r\n; note\r\n",
                                   [] { return WritePrivateProfileString("SHADING", "FrontFace", "2305", "s.ini"); }, 0);
}

TEST(Profile, AnEmptySectionNameStaysItsOwnSection) {
  robottest::WriteFile("e.ini", "[A]\na=1\n[]\nb=2\n");
  EXPECT_TRUE(WritePrivateProfileString("A", "c", "3", "e.ini"));
  EXPECT_EQ(robottest::ReadFile("e.ini"), "[A]\na=1\nc=3\n[]\nb=2\n");
  EXPECT_EQ(Get("A", "b", "none", "e.ini"), "none");
}

// Keys before the first header and keys under "[]" are both read under the
// section "", before and after a key of the file is removed.
TEST(Profile, KeysOutsideANamedSectionAreRead) {
  robottest::WriteFile("n.ini", "top=1\n[A]\na=2\n[]\nunder=3\n");
  EXPECT_EQ(Get("", "top", "none", "n.ini"), "1");
  EXPECT_EQ(Get("", "under", "none", "n.ini"), "3");
  EXPECT_EQ(Get("A", "under", "none", "n.ini"), "none");
  platform::ProfileFile profile("n.ini");
  profile.Set("A", "a", nullptr);  // the indexes are made again
  EXPECT_EQ(profile.Get("", "top").value_or("none"), "1");
  EXPECT_EQ(profile.Get("", "under").value_or("none"), "3");
  profile.Set("", "under", "4");
  ASSERT_TRUE(profile.Save());
  EXPECT_EQ(robottest::ReadFile("n.ini"), "top=1\n[A]\n[]\nunder=4\n");
}

// What a caller reads is what it gets back after writing it, into the same
// file or a new one: a value ends at a zero byte, and the blanks and CR
// before the zero go as at a line's end; blanks and quotes inside quotes are
// the value's own; a CR alone ends a line.
TEST(Profile, AValueReadsTheSameAfterItIsWrittenBack) {
  const struct {
    const char* what;
    std::string line;
    const char* want;
  } cases[] = {
      {"CR before a zero byte", std::string("k=50\r\0x\n", 8), "50"},
      {"blank before a zero byte", std::string("k=50 \0x\n", 8), "50"},
      {"quoted", "k=\"5 0\" \r\n", "5 0"},
      {"blanks inside quotes", "k=\"  a\"\n", "  a"},
      {"trailing blanks inside quotes", "k='a  '\n", "a  "},
      {"quotes inside quotes", "k=\"\"x\"\"\n", "\"x\""},
      {"a CR alone ends the line", "k=7\rj=8\r", "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    robottest::WriteFile("v.ini", "[S]\n" + c.line);
    const std::string read = Get("S", "k", "def", "v.ini");
    EXPECT_EQ(read, c.want);
    for (const char* file : {"v.ini", "new.ini"}) {
      ASSERT_TRUE(WritePrivateProfileString("S", "k", read.c_str(), file));
      EXPECT_EQ(Get("S", "k", "def", file), read) << file;
    }
    std::filesystem::remove("new.ini");
  }
}

TEST(Profile, AFileThatWasNotReadIsNeverWrittenOver) {
  // Far larger than any profile: read as empty, and left alone.
  std::string big = "[S]\nk=1\n" + std::string(platform::kParameterFileLimit, ';') + "\n";
  robottest::WriteFile("big.ini", big);
  EXPECT_EQ(Get("S", "k", "def", "big.ini"), "def");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", "big.ini"));
  EXPECT_EQ(robottest::ReadFile("big.ini"), big);
  platform::ProfileFile profile("big.ini");
  EXPECT_EQ(profile.Status(), platform::ReadError::TooLarge);
  // A folder of the file's name cannot be read either.
  std::filesystem::create_directory("dir.ini");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", "dir.ini"));
  EXPECT_EQ(platform::ProfileFile("dir.ini").Status(), platform::ReadError::Unreadable);
}

// A write changes the line of its key and nothing else: the user's blank
// lines, comments, blanks around "=" and headers stay byte for byte; a key
// the file lacks goes after its section's last line that is not blank, a
// section the file lacks after a blank line at the end.
TEST(Profile, AWriteKeepsEveryOtherLineAsTheUserWroteIt) {
  const std::string mine = "; my sticks\n\n [DATA32] \nSTICK_PROP = 700 \nFlag=1\n\n\n[Port32]\nSTICK_A_X=1";
  robottest::WriteFile("k.ini", mine);
  EXPECT_TRUE(WritePrivateProfileString("DATA32", "STICK_MAX", "32", "k.ini"));
  EXPECT_TRUE(WritePrivateProfileString("data32", "flag", "3", "k.ini"));
  EXPECT_TRUE(WritePrivateProfileString("New", "k", "v", "k.ini"));
  EXPECT_EQ(robottest::ReadFile("k.ini"), "; my sticks\n\n [DATA32] \nSTICK_PROP = 700 \nFlag=3\nSTICK_MAX=32\n\n\n"
                                         "[Port32]\nSTICK_A_X=1\n\n[New]\nk=v\n");
}

// Put keeps the user's line of a key while the value is the one the key
// was taken for (Took), whatever its text; a value set since is written.
TEST(Profile, PutKeepsTheLineOfAValueTakenAsItWas) {
  robottest::WriteFile("t.ini", "[S]\nprop=12abc\nhex=0x10\nmoved=5\n");
  {
    platform::ProfileFile file("t.ini");
    file.Took("S", "prop", "500");  // refused: the default is in force
    file.Took("S", "hex", "16");
    file.Took("S", "moved", "5");
    file.Took("S", "gone", "1");
  }
  platform::ProfileFile file("t.ini");
  file.Put("S", "prop", "500", "500");
  file.Put("s", "HEX", "16", "16");
  file.Put("S", "moved", "6", "6");
  file.Put("S", "gone", "1", "1");
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(robottest::ReadFile("t.ini"), "[S]\nprop=12abc\nhex=0x10\nmoved=6\ngone=1\n");
  // The same name in another folder is another file.
  std::filesystem::create_directory("other");
  robottest::WriteFile("other/t.ini", "[S]\nprop=12abc\n");
  platform::ProfileFile there("other/t.ini");
  there.Put("S", "prop", "500", "500");
  ASSERT_TRUE(there.Save());
  EXPECT_EQ(robottest::ReadFile("other/t.ini"), "[S]\nprop=500\n");
}

TEST(Profile, AProfileInMemoryWritesOnceAndOnlyWhatChanged) {
  robottest::WriteFile("m.ini", "[S]\nk=1\n");
  platform::ProfileFile profile("m.ini");
  profile.Set("s", "K", "1");
  EXPECT_FALSE(profile.Changed());
  profile.Set("S", "n", "2");
  EXPECT_TRUE(profile.Changed());
  EXPECT_EQ(robottest::ReadFile("m.ini"), "[S]\nk=1\n");
  EXPECT_TRUE(profile.Save());
  EXPECT_EQ(robottest::ReadFile("m.ini"), "[S]\nk=1\nn=2\n");
  EXPECT_EQ(*profile.Get("s", "N"), "2");
}

}  // namespace
