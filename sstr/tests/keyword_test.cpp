/*
 * Exercises the keyword reader and writers of sstr.h against small files and compares the returned
 * line, the value and the recorded boxes with what the header promises. A typical test opens its
 * text through the fixture, pushes the answer for a box it expects, makes the read, then inspects
 * the box list. That order matters, because the box opens inside the read. Skip is process-wide
 * state, so the tests rely on the fixture's SetUp clearing it before each one runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/testing/testing.h"
#include "sstr/sstr.h"
#include "sstr/tests/keytest.h"

namespace {

using namespace keytest;

using Keyword = KeyFileTest;

// Null in found means the search has to fail, return an empty line and show the not-found box. The
// same text gives different results by position: "Unit\t200" matches below "head" but is missing
// when it opens the file.
TEST_F(Keyword, SearchMatchesTheFirstWordOfALineButNeverTheFirstLine) {
  struct Case {
    const char* text;
    const char* found;  // the matched line, or null when the key counts as missing
  } cases[] = {
      {"head\nUnit\t200\n", "Unit\t200"},
      {"head\n  Unit\t200", "  Unit\t200"},
      {"head\nunit is Unit\n", "unit is Unit"},  // the key as written is somewhere, the first word matches
      {"Unit\t200\nother\n", nullptr},           // the first line is passed over
      {"head\nunit\t5\n", nullptr},              // the key as written occurs nowhere
      {"head\nUNIT\t5\n", nullptr},
      {"head\nUnitX\t5\nX Unit\n", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Drops the boxes recorded for the previous case, so that the size checks below count this
    // case alone.
    robottest::Boxes().Clear();
    if (!c.found) robottest::Boxes().Push(IDOK);
    std::istream& f = Open("s.txt", c.text);
    EXPECT_EQ(SearchWord(f, "s.txt", "Unit"), c.found ? c.found : "");
    if (c.found) {
      EXPECT_TRUE(Boxes().empty());
    } else {
      // An ASSERT rather than an EXPECT, because the lines below index the first box and must not
      // run on an empty list.
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, kNotFound);
      EXPECT_EQ(Boxes()[0].caption, "Unit");
      EXPECT_EQ(Boxes()[0].style, MB_OKCANCEL);
      EXPECT_EQ(Boxes()[0].parent, nullptr);
    }
  }
}

// Streams over text in memory are searched through an index of first words;
// any other stream line by line. Both must match the same lines and leave
// the stream at the same place.
TEST_F(Keyword, IndexedSearchFindsWhatTheLineByLineSearchFinds) {
  const std::string text =
      "Unit\t1\nhead\nUnit\t2\nunit\t3\nUnit\t4\nUNIT x Unit\n  Unit\t5\nother Unit\nX\t1\nUnit\t6\r\nX\t2\nUnit\t7";
  robottest::WriteFile("i.txt", text);
  // The order of the keys drives both streams through the special places. The first Unit lands on
  // value 2; the second passes over the "unit" line right after it and lands on 4. X then gives 1,
  // and the next Unit passes over the line with 6 and ends on 7, which has no line break and so
  // reaches the end of the text. The fifth key finds nothing left, fails, and makes both streams
  // rewind.
  const char* keys[] = {"Unit", "Unit", "X",    "Unit", "Unit", "unit", "X", "X", "Unit",
                        "Unit", "Unit", "none", "Unit", "X",    "Unit", "",  "Unit"};
  std::istringstream indexed(text);
  // Binary mode keeps the CR and the byte offsets equal to those of the string, which the
  // comparison of tellg depends on.
  std::ifstream lines("i.txt", std::ios::binary);
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    std::string a, b;
    EXPECT_EQ(find(indexed, key, a), find(lines, key, b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(indexed.rdstate(), lines.rdstate());
    // Positions are compared just while both streams are good: tellg on a stream that has reached
    // its end sets the fail bit, which would trigger the rewind below although the search had
    // succeeded.
    if (indexed.good() && lines.good()) {
      EXPECT_EQ(indexed.tellg(), lines.tellg());
    }
    // What the next extraction reads, as the ground reader's heights do.
    if (indexed.fail()) {
      // The state is cleared before seeking, since seekg does nothing on a stream whose fail bit
      // is set. Both streams restart together, so the remaining keys are again searched from a
      // common position.
      indexed.clear();
      indexed.seekg(0);
      lines.clear();
      lines.seekg(0);
    }
  }
}

TEST_F(Keyword, WrittenFileReadsBackInAnyOrder) {
  {
    // The inner block ends the writer's life before the file is opened for reading.
    platform::RecordOut out;
    ASSERT_TRUE(out.Open("w.txt"));
    // SetData starts with a line break, so the file's first line is empty and "First" stands on
    // the second, where a search can find it.
    SetData(out, "First", 1);
    SetData(out, "Second", 2.5);
    SetData(out, "Third", "word");
    SetData(out, "Fourth", 4u);
    SetData(out, "LinkLength", 120.0);
    SetData(out, "LinkWeight", 7);
    SetData(out, "HeightData", "");
    // The break comes first here too, because the preceding SetData leaves its line open. The
    // numbers thus stand on their own line below HeightData.
    out << "\n1.5 2.5";
  }
  auto read = [&](bool forward) {
    std::unique_ptr<std::istream> in = platform::OpenTextIn("w.txt");
    int first = 0, weight = 0;
    double second = 0, length = 0;
    unsigned fourth = 0;
    std::string third;
    for (int i = 0; i < 6; ++i) {
      // Both directions depend on reopening the file. Backwards, the next key lies before the
      // current position. Forwards, it is the line right after the last match, which the search
      // passes over: after "First" the line "Second" is skipped, the search runs to the end, and
      // the second pass from the start finds it.
      switch (forward ? i : 5 - i) {
        case 0: GetData(*in, "w.txt", "First", first, -1, 0, 0); break;
        case 1: GetData(*in, "w.txt", "Second", second, -1.0, 0.0, 10.0); break;
        case 2: GetData(*in, "w.txt", "Third", third, "none"); break;
        case 3: GetData(*in, "w.txt", "Fourth", fourth, 0u, 0u, 0u); break;
        // The mark goes in front of the name, so this looks up "LinkLength". Equal bounds of 0
        // switch the range check off, which lets 120 through.
        case 4: GetData(*in, "w.txt", "Length", "Link", length, -1.0, 0.0, 0.0); break;
        case 5: GetData(*in, "w.txt", "Weight", "Link", weight, -1, 0, 100); break;
      }
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2.5);
    EXPECT_EQ(third, "word");
    EXPECT_EQ(fourth, 4u);
    EXPECT_EQ(length, 120.0);
    EXPECT_EQ(weight, 7);
    // A section word leaves the stream on the lines after it.
    EXPECT_EQ(SearchWord(*in, "w.txt", "Data", "Height"), "HeightData\t");
    double a = 0, b = 0;
    *in >> a >> b;
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 2.5);
  };
  read(true);
  read(false);
  EXPECT_TRUE(Boxes().empty());
}

// Unit is in the file, but on its first line, so it counts as missing. A typed read reports this
// with the read-failed box, not the not-found box of SearchWord, and shows 100 as the value read
// because the variable already holds the default.
TEST_F(Keyword, MissingDatumPromptsAndYieldsTheDefault) {
  std::istream& f = Open("u.txt", "Unit\t200\nX0\t5\n");
  robottest::Boxes().Push(IDOK);
  double unit = -1;
  EXPECT_EQ(GetData(f, "u.txt", "Unit", unit, 100.0, 0.0, 1000.0), "");
  EXPECT_EQ(unit, 100.0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, BoxText("u.txt", "Unit", "100", "0", "1000", "100", kReadFailed));
  EXPECT_EQ(Boxes()[0].caption, "Unit");
  EXPECT_EQ(Boxes()[0].style, MB_OKCANCEL);
}

TEST_F(Keyword, RangesDecideBetweenValueAndDefault) {
  struct Case {
    const char* value;
    double min, max;
    double expected;
    // A pointer, so that null can stand for "no box" and the same field decides whether an answer
    // is pushed and which text is expected.
    const std::string* comment;  // the box shown, or null for none
    const char* shown;           // the value the box shows
  } cases[] = {
      {"50", 0, 100, 50, nullptr, ""},
      {"0", 0, 100, 0, nullptr, ""},
      {"100", 0, 100, 100, nullptr, ""},
      {"100.5", 0, 100, 7, &kOutOfRange, "100.5"},
      {"-1e-3", 0, 100, 7, &kOutOfRange, "-0.001"},
      {"123456789", 0, 0, 123456789, nullptr, ""},  // equal bounds: no check
      {"-5", 3, 3, -5, nullptr, ""},
      {"3", 5, 1, 7, &kBadRange, "3"},  // inverted bounds are the caller's fault
      // Not a number, or not a finite one: as if missing, with its box.
      {"abc", 0, 100, 7, &kReadFailed, "abc"},
      {"nan", 0, 0, 7, &kReadFailed, "nan"},
      {"-inf", 0, 0, 7, &kReadFailed, "-inf"},
      {"1e999", 0, 0, 7, &kReadFailed, "1e999"},
      {"", 0, 100, 7, &kReadFailed, ""},
      {"1e308", 0, 100, 7, &kOutOfRange, "1e+308"},
      // Only the whole word is a number: never one cut from a longer word.
      {"12.5mm", 0, 100, 7, &kReadFailed, "12.5mm"},
      {"0,5", 0, 100, 7, &kReadFailed, "0,5"},
      {"1,5e3", 0, 0, 7, &kReadFailed, "1,5e3"},
      {"0x10", 0, 100, 7, &kReadFailed, "0x10"},
      {"12abc", 0, 100, 7, &kReadFailed, "12abc"},
      {"-5.5.5", -10, 10, 7, &kReadFailed, "-5.5.5"},
      {"1e", 0, 0, 7, &kReadFailed, "1e"},
      // What follows the value's word on its line is not read.
      {"12.5 mm", 0, 100, 12.5, nullptr, ""},
      {"+.5e1\t; five", 0, 100, 5, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    robottest::Boxes().Clear();
    if (c.comment) robottest::Boxes().Push(IDOK);
    std::istream& f = Open("r.txt", std::string("head\nValue\t") + c.value + "\n");
    // Starts at a value that no case expects, so a read that leaves the variable untouched shows
    // up as a failure.
    double v = -99;
    // The matched line comes back whole even when its value is refused, so the return value tells
    // whether the datum was found, not whether it was taken.
    EXPECT_EQ(GetData(f, "r.txt", "Value", v, 7.0, c.min, c.max), std::string("Value\t") + c.value);
    EXPECT_EQ(v, c.expected);
    if (c.comment) {
      // A word that parsed is shown as the number written anew, "-1e-3" as -0.001, while a word
      // that did not parse is shown as it stands in the file. G6 gives the bounds the same
      // six-digit form.
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text,
                BoxText("r.txt", "Value", c.shown, G6(c.min), G6(c.max), "7", *c.comment));
    } else {
      EXPECT_TRUE(Boxes().empty());
    }
  }
}

TEST_F(Keyword, EveryValueTypeReadsChecksAndShowsItsOwnForm) {
  std::istream& f = Open("t.txt",
                         "head\nGrade\t  B\nLow\t!\nCount\t-42\nBig\t4294967295\nWide\t-7\n");
  char grade = 0, low = 0;
  int count = 0;
  unsigned big = 0;
  long wide = 0;
  unsigned long wideU = 0;
  GetData(f, "t.txt", "Grade", grade, 'Z', 'A', 'F');
  EXPECT_EQ(grade, 'B');
  GetData(f, "t.txt", "Count", count, 0, -100, 100);
  EXPECT_EQ(count, -42);
  GetData(f, "t.txt", "Big", big, 0u, 0u, 0u);
  EXPECT_EQ(big, 4294967295u);
  GetData(f, "t.txt", "Wide", wide, 0L, -10L, 10L);
  EXPECT_EQ(wide, -7L);
  // Reads the same datum again through another overload. The stream is already past it, so the
  // file is reopened by its name.
  GetData(f, "t.txt", "Big", wideU, 0UL, 0UL, 0UL);
  EXPECT_EQ(wideU, 4294967295UL);
  EXPECT_TRUE(Boxes().empty());

  // Out of range: the box shows each type in its own form.
  robottest::Boxes().Push(IDOK);
  // Characters are compared by their code: "!" is 33 and lies below "A" at 65, so the default "a"
  // is used.
  GetData(f, "t.txt", "Low", low, 'a', 'A', 'z');
  EXPECT_EQ(low, 'a');
  robottest::Boxes().Push(IDOK);
  GetData(f, "t.txt", "Big", big, 5u, 1u, 10u);
  EXPECT_EQ(big, 5u);
  robottest::Boxes().Push(IDOK);
  GetData(f, "t.txt", "Count", count, 1, 0, 10);
  EXPECT_EQ(count, 1);
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[0].text, BoxText("t.txt", "Low", "!", "A", "z", "a", kOutOfRange));
  EXPECT_EQ(Boxes()[1].text, BoxText("t.txt", "Big", "4294967295", "1", "10", "5", kOutOfRange));
  EXPECT_EQ(Boxes()[2].text, BoxText("t.txt", "Count", "-42", "0", "10", "1", kOutOfRange));
}

// Integer words are decimal digits with an optional sign and hold 32 bits
// whatever the platform's long: a number beyond them, a real number or a
// word that only begins with digits is no number of its type, and is told
// as one that cannot be read.
TEST_F(Keyword, IntegerWordsAreWholeDecimalNumbersWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    char type;  // i int, l long, u unsigned, w unsigned long
    // Wide enough for the results of the four types, among them 4294967295, which an int cannot
    // hold. The word "-1" read as unsigned wraps to that value, 2 to the power 32 less 1.
    long long expected;
    bool taken;
  } cases[] = {
      {"2147483647", 'i', 2147483647, true},   {"2147483648", 'i', 9, false},
      {"99999999999999999999", 'i', 9, false}, {"-2147483648", 'l', -2147483648LL, true},
      {"4294967296", 'l', 9, false},           {"4294967295", 'u', 4294967295LL, true},
      {"4294967296", 'u', 9, false},           {"-1", 'u', 4294967295LL, true},
      {"4294967296", 'w', 9, false},           {"1e400", 'i', 9, false},
      {"12.5", 'l', 9, false},                 {"12 apples", 'u', 12, true},
      {"12abc", 'i', 9, false},                {"0x10", 'u', 9, false},
      {"1,5", 'l', 9, false},                  {"+007", 'i', 7, true},
      {"-", 'i', 9, false},                    {"--1", 'l', 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.type);
    robottest::Boxes().Clear();
    if (!c.taken) robottest::Boxes().Push(IDOK);
    std::istream& f = Open("n.txt", std::string("head\nN\t") + c.text + "\n");
    long long v = 0;
    if (c.type == 'i') {
      int n = 0;
      // Equal bounds leave parsing as the sole reason for a refusal, so a result of 9 means the
      // word was no number of the type: 2147483647 is taken, 2147483648 is one too many.
      GetData(f, "n.txt", "N", n, 9, 0, 0);
      v = n;
    } else if (c.type == 'l') {
      long n = 0;
      GetData(f, "n.txt", "N", n, 9L, 0L, 0L);
      v = n;
    } else if (c.type == 'u') {
      unsigned n = 0;
      GetData(f, "n.txt", "N", n, 9u, 0u, 0u);
      v = n;
    } else {
      unsigned long n = 0;
      GetData(f, "n.txt", "N", n, 9UL, 0UL, 0UL);
      v = static_cast<long long>(n);
    }
    EXPECT_EQ(v, c.expected);
    if (c.taken) {
      EXPECT_TRUE(Boxes().empty());
    } else {
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, BoxText("n.txt", "N", c.text, "0", "0", "9", kReadFailed));
    }
  }
}

TEST_F(Keyword, CancelSkipsEveryLaterPromptAndReadUntilReset) {
  std::istream& f = Open("k.txt", "head\nA\t1\nB\t2\nText\tword\nSection\n3.5\n");
  robottest::Boxes().Push(IDCANCEL);
  int missing = 0, a = 0;
  GetData(f, "k.txt", "Missing", missing, 9, 0, 10);
  EXPECT_EQ(GetSkip(), 1);
  EXPECT_EQ(Boxes().size(), 1u);

  // Present data now yield their defaults, without a box.
  EXPECT_EQ(GetData(f, "k.txt", "A", a, 5, 0, 10), "");
  EXPECT_EQ(a, 5);
  std::string text;
  EXPECT_EQ(GetData(f, "k.txt", "Text", text, "def"), "");
  EXPECT_EQ(text, "def");
  double d = 0;
  EXPECT_EQ(GetDataErrMsg("c", "n", d, 1.0, 0.0, 2.0), 1);
  // A search still searches; only its box is left out.
  EXPECT_EQ(SearchWord(f, "k.txt", "Nowhere"), "");
  // Under Skip a search still moves the stream, so a loader that reads raw numbers after a section
  // word gets 3.5 from the right place.
  EXPECT_EQ(SearchWord(f, "k.txt", "Section"), "Section");
  double after = 0;
  f >> after;
  EXPECT_EQ(after, 3.5);
  EXPECT_EQ(Boxes().size(), 1u);

  EXPECT_EQ(ResetSkip(), 1);
  EXPECT_EQ(GetSkip(), 0);
  // The same call that gave 5 under Skip now reads the 1 in the file.
  GetData(f, "k.txt", "A", a, 5, 0, 10);
  EXPECT_EQ(a, 1);
  robottest::Boxes().Push(IDOK);
  GetData(f, "k.txt", "Missing", missing, 9, 0, 10);
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(GetSkip(), 0);

  // Cancel in a search box and in a range box set Skip too.
  robottest::Boxes().Push(IDCANCEL);
  SearchWord(f, "k.txt", "Nowhere");
  EXPECT_EQ(GetSkip(), 1);
  ResetSkip();
  robottest::Boxes().Push(IDCANCEL);
  // B holds 2, below the minimum of 5. The default 0 lies outside the range as well and is used
  // all the same, as it is not checked itself.
  GetData(f, "k.txt", "B", a, 0, 5, 10);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(GetSkip(), 1);
}

TEST_F(Keyword, TextDatumIsTheFirstWordAfterTheNameAndStaysInItsField) {
  std::istream& f = Open("x.txt", "head\nPattern\t*.wcm  trailing\nLong\tロボットの名前\nBare\n");
  char pattern[256] = "old";
  EXPECT_EQ(GetData(f, "x.txt", "Pattern", pattern, "*.rbt"), "Pattern\t*.wcm  trailing");
  EXPECT_STREQ(pattern, "*.wcm");

  // A word longer than the field is cut on a character boundary and reported.
  char small[8];
  // Filled without a terminator, so the comparison below depends on GetData writing one.
  std::memset(small, 'x', sizeof small);
  robottest::Boxes().Push(IDOK);
  GetData(f, "x.txt", "Long", small, "def");
  // Eight bytes leave seven for text. These characters take three bytes each in UTF-8, so two fit
  // in six bytes and a third would need nine.
  EXPECT_STREQ(small, "ロボ");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find("Long"), std::string::npos) << Boxes()[0].text;

  std::string bare = "old";
  // A name without a value quietly yields the default for a text datum; no answer is pushed, and
  // the count of two boxes further down confirms it. A number in the same state shows the
  // read-failed box.
  GetData(f, "x.txt", "Bare", bare, "def");
  EXPECT_EQ(bare, "def");

  robottest::Boxes().Push(IDOK);
  char missing[16];
  GetData(f, "x.txt", "Missing", missing, sizeof missing, "fallback");
  EXPECT_STREQ(missing, "fallback");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, kNotFound);
  EXPECT_EQ(Boxes()[1].caption, "Missing");
}

TEST_F(Keyword, WritersAppendOneDatumEach) {
  struct Case {
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*write)(std::ostream&);
    const char* expected;
  } cases[] = {
      {[](std::ostream& o) { SetData(o, "Mass", 1000.0); }, "\nMass\t1000"},
      {[](std::ostream& o) { SetData(o, "Rate", 0.1); }, "\nRate\t0.1"},
      {[](std::ostream& o) { SetData(o, "Small", 0.0001234567); }, "\nSmall\t0.000123457"},
      {[](std::ostream& o) { SetData(o, "Large", 1234567.0); }, "\nLarge\t1.23457e+06"},
      {[](std::ostream& o) { SetData(o, "Int", -42); }, "\nInt\t-42"},
      {[](std::ostream& o) { SetData(o, "Long", -3000000000L); }, "\nLong\t-3000000000"},
      {[](std::ostream& o) { SetData(o, "Colour", 4294967295u); }, "\nColour\t4294967295"},
      {[](std::ostream& o) { SetData(o, "Mode", 32UL); }, "\nMode\t32"},
      {[](std::ostream& o) { SetData(o, "Grade", 'B'); }, "\nGrade\tB"},
      {[](std::ostream& o) { SetData(o, "Name", "Bipd"); }, "\nName\tBipd"},
      {[](std::ostream& o) { SetData(o, "Name", std::string("ロボ")); }, "\nName\tロボ"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    c.write(out);
    EXPECT_EQ(out.str(), c.expected);
  }
  // Numbers keep the "C" notation whatever the stream's locale.
  std::ostringstream grouped;
  // With this facet a stream's own formatting would give 1.234.567 and 0,5, so any use of the
  // stream's locale by the writers becomes visible.
  struct Grouping : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes over the facet and deletes it, so the new here needs no matching delete.
  grouped.imbue(std::locale(std::locale::classic(), new Grouping));
  SetData(grouped, "A", 1234567);
  SetData(grouped, "B", 0.5);
  EXPECT_EQ(grouped.str(), "\nA\t1234567\nB\t0.5");
}

TEST_F(Keyword, CrLfAndShiftJisFilesReadLikeTheirTwins) {
  const std::string dir = TEST_DATA_DIR_DEFAULT;
  struct Values {
    int unit = 0, mode = 0;
    double speed = 0;
    unsigned color = 0;
    char grade = 0;
    std::string name;
    // Compares member by member, so a field added to Values joins the twin comparison by itself.
    bool operator==(const Values&) const = default;
  };
  auto read = [](std::istream& f, const std::string& file) {
    Values v;
    GetData(f, file.c_str(), "Speed", v.speed, 0.0, 0.0, 1.0);
    GetData(f, file.c_str(), "Unit", v.unit, 0, 0, 1000);
    GetData(f, file.c_str(), "Name", v.name, "none");
    GetData(f, file.c_str(), "Mode", v.mode, 0, -10, 10);
    GetData(f, file.c_str(), "Color", v.color, 0u, 0u, 0u);
    GetData(f, file.c_str(), "Grade", v.grade, 'Z', 'A', 'F');
    return v;
  };
  auto lf = platform::OpenTextIn(dir + "/twin_lf.txt");
  ASSERT_TRUE(lf);
  // The LF file is checked against literal values first, so the twins are compared with a known
  // result and not merely with each other.
  const Values expected = read(*lf, dir + "/twin_lf.txt");
  EXPECT_EQ(expected.unit, 200);
  EXPECT_EQ(expected.speed, 0.985);
  EXPECT_EQ(expected.name, "ロボット一号");
  EXPECT_EQ(expected.color, 4294967295u);
  EXPECT_EQ(expected.mode, -3);
  EXPECT_EQ(expected.grade, 'B');

  for (const char* twin : {"twin_crlf.txt", "twin_sjis.txt"}) {
    SCOPED_TRACE(twin);
    const std::string path = dir + "/" + twin;
    auto in = platform::OpenTextIn(path);
    ASSERT_TRUE(in);
    EXPECT_TRUE(read(*in, path) == expected);
  }
  // A stream the caller opened itself: the CRs are white space.
  std::ifstream raw(dir + "/twin_crlf.txt", std::ios::binary);
  EXPECT_TRUE(read(raw, dir + "/twin_crlf.txt") == expected);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Keyword, NullArgumentsAreReportedAndTheCallGoesOn) {
  std::istream& f = Open("n.txt", "head\nA\t4\n");
  robottest::Boxes().Push(IDOK);
  int a = 0;
  // The datum is found on the first pass, so the file need not be reopened and the null name costs
  // a report but not the value.
  EXPECT_EQ(GetData(f, nullptr, "A", a, 1, 0, 10), "A\t4");
  EXPECT_EQ(a, 4);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find("filename"), std::string::npos) << Boxes()[0].text;

  robottest::Boxes().Push(IDOK);
  std::string s = "old";
  GetData(f, "n.txt", "A", s, nullptr);
  EXPECT_EQ(s, "4");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[1].text.find("defdata"), std::string::npos) << Boxes()[1].text;

  robottest::Boxes().Push(IDOK);
  // The null half counts as empty text, so the result is still a new array that the caller must
  // free.
  char* joined = strplus("ab", nullptr);
  EXPECT_STREQ(joined, "ab");
  delete[] joined;
  EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(Keyword, TextHelpersAndScratchStream) {
  char* joined = strplus("Link", "Length");
  EXPECT_STREQ(joined, "LinkLength");
  delete[] joined;
  char s[8] = "abc";
  EXPECT_EQ(strinit(s), 1);
  EXPECT_STREQ(s, "");
  EXPECT_EQ(strinit(s), 0);

  ASSERT_TRUE(get_ferr().Open("robofile.txt"));
  get_ferr() << "scratch";
  // Closing puts the text on disk before it is read back, and leaves the shared stream free for
  // its next user.
  get_ferr().close();
  EXPECT_EQ(robottest::ReadFile("robofile.txt"), "scratch");
}

}  // namespace
