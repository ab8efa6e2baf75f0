/*
 * Drives the keyword-file readers and writers for vectors and matrices with small files made on
 * the spot and with stored twin files. Each read is judged by three things: the value stored, the
 * line returned and the message boxes raised. Answers for the boxes are queued beforehand, and the
 * list of boxes shown grows until Clear, so later counts include earlier boxes of the same test.
 * Cancelling a box turns on Skip, a state the readers share, which changes the reads after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sstr/sstr.h"
#include "sstr/tests/keytest.h"
#include "sstr/vsstr.h"
#include "vector/vector.h"

namespace {

using namespace keytest;

using VectorData = KeyFileTest;

// Compares with exact equality, not a tolerance, because a value read must be the very double that
// was written or the exact default.
void ExpectVector(const vctr3& v, double x, double y, double z, double t) {
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
  EXPECT_EQ(v.z, z);
  EXPECT_EQ(v.t, t);
}

// Rows differ in which stage refuses the text. With "10\t20" two words are taken, so the box
// speaks for the third component: empty text and default 3. With "10,5" first, no word is taken,
// and the only box is the one from the separate read of x. With t at 100 the strict upper bound
// refuses it, though x, y or z could be 100.
TEST_F(VectorData, EachComponentIsCheckedAgainstItsOwnRange) {
  const vctr3 def(1, 2, 3, 4);
  // In none, min equals max for each component, which turns the range check off.
  const vctr3 lo(0, 0, 0, 0), hi(100, 100, 100, 100), none(0, 0, 0, 0);
  struct Case {
    const char* text;
    vctr3 min, max;
    vctr3 expected;
    std::string box;  // the one box expected, "" for none
  } cases[] = {
      {"10\t20\t30\t50", lo, hi, {10, 20, 30, 50}, ""},
      {"-10\t2000\t30\t-5", none, none, {-10, 2000, 30, -5}, ""},  // equal bounds: no check
      {"0\t100\t0\t50", lo, hi, {0, 100, 0, 50}, ""},              // x, y, z may equal a bound
      {"0\t0\t0\t0", lo, hi, {0, 0, 0, 4}, BoxText("v.txt", "V", "0", "0", "100", "4", kComponentOutOfRange)},
      {"1\t2\t3\t100", lo, hi, {1, 2, 3, 4}, BoxText("v.txt", "V", "100", "0", "100", "4", kComponentOutOfRange)},
      {"10\t150\t30\t50", lo, hi, {10, 2, 30, 50}, BoxText("v.txt", "V", "150", "0", "100", "2", kComponentOutOfRange)},
      {"10\t20\t-0.5\t50", lo, hi, {10, 20, 3, 50}, BoxText("v.txt", "V", "-0.5", "0", "100", "3", kComponentOutOfRange)},
      // x goes through the checked number read first, and is refused once.
      {"101\t20\t30\t50", lo, hi, {1, 20, 30, 50}, BoxText("v.txt", "V", "101", "0", "100", "1", kOutOfRange)},
      {"50\t20\t30\t50", {60, 0, 0, 0}, {40, 100, 100, 100}, {1, 20, 30, 50},
       BoxText("v.txt", "V", "50", "60", "40", "1", kBadRange)},
      // Only a whole vector counts; a damaged one gives the whole default,
      // told with the component that is not a number.
      {"10\t20", lo, hi, {1, 2, 3, 4}, BoxText("v.txt", "V", "", "0", "100", "3", kReadFailed)},
      {"10\tabc\t30\t1", lo, hi, {1, 2, 3, 4}, BoxText("v.txt", "V", "abc", "0", "100", "2", kReadFailed)},
      {"10\t20\t30\t1e400", none, none, {1, 2, 3, 4}, BoxText("v.txt", "V", "1e400", "0", "0", "4", kReadFailed)},
      {"10\t20\t30\tnan", none, none, {1, 2, 3, 4}, BoxText("v.txt", "V", "nan", "0", "0", "4", kReadFailed)},
      // A component is its whole word: one that only begins with a number
      // is none.
      {"10\t1800,5\t30\t1", none, none, {1, 2, 3, 4}, BoxText("v.txt", "V", "1800,5", "0", "0", "2", kReadFailed)},
      {"10,5\t20\t30\t1", lo, hi, {1, 2, 3, 4}, BoxText("v.txt", "V", "10,5", "0", "100", "1", kReadFailed)},
      {"10\t20\t0x10\t1", lo, hi, {1, 2, 3, 4}, BoxText("v.txt", "V", "0x10", "0", "100", "3", kReadFailed)},
      // What follows the four components is not read.
      {"10\t20\t30\t50\tleft eye", lo, hi, {10, 20, 30, 50}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Boxes of the previous row must go, or the count of one below would be wrong.
    robottest::Boxes().Clear();
    if (!c.box.empty()) robottest::Boxes().Push(IDOK);
    std::istream& f = Open("v.txt", std::string("head\nV\t") + c.text + "\n");
    // No row expects -7, so a component the reader failed to assign would show up.
    vctr3 v(-7, -7, -7, -7);
    // The matched line comes back whole even when a value was refused, including any words after
    // the fourth component.
    EXPECT_EQ(getdata_v(f, "v.txt", "V", v, def, c.min, c.max), std::string("V\t") + c.text);
    ExpectVector(v, c.expected.x, c.expected.y, c.expected.z, c.expected.t);
    if (c.box.empty()) {
      EXPECT_TRUE(Boxes().empty());
    } else {
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, c.box);
      EXPECT_EQ(Boxes()[0].caption, "V");
      // The box offers Cancel because that answer is how the user starts Skip.
      EXPECT_EQ(Boxes()[0].style, MB_OKCANCEL);
    }
  }
}

// A vector and a matrix report absence differently: getdata_v first reads x as a plain number, so
// its box shows the default and range of x, while getdata_m only searches for the name and gives
// the not-found text.
TEST_F(VectorData, MissingOrSkippedDatumGivesTheWholeDefault) {
  const vctr3 def(1, 2, 3, 4), lo(0, 0, 0, 0), hi(100, 100, 100, 100);
  std::istream& f = Open("m.txt", "head\nV\t10\t20\t30\t50\nM\t\n1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n13\t14\t15\t16\n");

  robottest::Boxes().Push(IDOK);
  vctr3 v(-7, -7, -7, -7);
  EXPECT_EQ(getdata_v(f, "m.txt", "Missing", v, def, lo, hi), "");
  ExpectVector(v, 1, 2, 3, 4);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, BoxText("m.txt", "Missing", "1", "0", "100", "1", kReadFailed));

  const matrix44 mdef = Tdp(1, 2, 3);
  robottest::Boxes().Push(IDOK);
  // Starts different from mdef, so the loop below proves that the default was really copied in.
  matrix44 m = Tx(0.5);
  EXPECT_EQ(getdata_m(f, "m.txt", "Missing", m, mdef, matrix44(), matrix44()), "");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i / 4][i % 4], mdef.m[i / 4][i % 4]) << i;
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, kNotFound);
  EXPECT_EQ(Boxes()[1].caption, "Missing");

  // Under Skip, present data give their defaults too, without a box.
  robottest::Boxes().Push(IDCANCEL);
  // Cancelling the box for this absent name sets Skip, which then stays on for the reads below.
  int unused = 0;
  GetData(f, "m.txt", "Nowhere", unused, 0, 0, 0);
  ASSERT_EQ(GetSkip(), 1);
  v = vctr3(-7, -7, -7, -7);
  EXPECT_EQ(getdata_v(f, "m.txt", "V", v, def, lo, hi), "");
  ExpectVector(v, 1, 2, 3, 4);
  m = Tx(0.5);
  EXPECT_EQ(getdata_m(f, "m.txt", "M", m, mdef, matrix44(), matrix44()), "");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i / 4][i % 4], mdef.m[i / 4][i % 4]) << i;
  // Two boxes for the missing data and one for Nowhere; the two reads under Skip added none.
  EXPECT_EQ(Boxes().size(), 3u);
}

// Writes one datum of each type to a file, then reads them all in file order and in reverse.
TEST_F(VectorData, WrittenValuesReadBackExactlyInAnyOrder) {
  // 0.1 and 1e-7 have no exact binary form, so they compare equal afterwards only if enough digits
  // are written.
  const vctr3 eye(0.1, -2500.25, 1e-7, 1);
  const vctri size(300, 40, 150.5, 0);
  const vctra centre(-1, -2, -3, 1);
  const matrix44 frame = Tx(0.3) * Tdp(10, 20.5, -30);
  {
    // The inner block destroys the writer before w.txt is opened for reading.
    platform::RecordOut out;
    ASSERT_TRUE(out.Open("w.txt"));
    SetData(out, "Eye", eye);
    SetData(out, "Frame", frame);
    SetData(out, "Size", size);
    SetData(out, "Centre", centre);
    SetData(out, "After", 9);
  }
  const vctr3 any(0, 0, 0, 0);
  // In the second round i = 0 picks case 4, so After is read first and Eye last. Each search then
  // has to find a datum lying before the stream's position.
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward);
    auto in = platform::OpenTextIn("w.txt");
    vctr3 e;
    vctri s;
    vctra c;
    matrix44 m;
    int after = 0;
    for (int i = 0; i < 5; ++i) {
      switch (forward ? i : 4 - i) {
        case 0: getdata_v(*in, "w.txt", "Eye", e, vctr3(), any, any); break;
        case 1: getdata_m(*in, "w.txt", "Frame", m, matrix44(), matrix44(), matrix44()); break;
        case 2: getdata_i(*in, "w.txt", "Size", s, vctri(), any, any); break;
        case 3: getdata_a(*in, "w.txt", "Centre", c, vctra(), any, any); break;
        case 4: GetData(*in, "w.txt", "After", after, 0, 0, 100); break;
      }
    }
    ExpectVector(e, eye.x, eye.y, eye.z, eye.t);
    ExpectVector(s, size.x, size.y, size.z, size.t);
    ExpectVector(c, centre.x, centre.y, centre.z, centre.t);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i / 4][i % 4], frame.m[i / 4][i % 4]) << i;
    EXPECT_EQ(after, 9);
  }
  EXPECT_TRUE(Boxes().empty());

  // A datum begins with its line break rather than ending with one. Tdp(4, 5, 6) shows the element
  // order: the identity with 4, 5, 6 in the first three places of the last row.
  std::ostringstream text;
  SetData(text, "V", vctr3(1, 2.5, -3, 1));
  SetData(text, "M", Tdp(4, 5, 6));
  EXPECT_EQ(text.str(), "\nV\t1\t2.5\t-3\t1\nM\t\n1\t0\t0\t0\n0\t1\t0\t0\n0\t0\t1\t0\n4\t5\t6\t1");
}

// Elements are numbered row by row: element i is at row i / 4, column i % 4, so number 9 is
// m[2][1].
TEST_F(VectorData, MatrixElementsMustLieStrictlyInsideTheirRange) {
  matrix44 lo, hi, def;
  for (int i = 0; i < 16; ++i) {
    lo.m[i / 4][i % 4] = 0;
    hi.m[i / 4][i % 4] = 10;
    def.m[i / 4][i % 4] = 5;
  }
  hi.m[2][3] = 0;  // not checked: min is not below max
  // In X, three numbers are followed by the word Y, so reading stops at element 3 and the stream
  // goes back to just before Y. In Z, "1,5" stops it at element 9. The box names that word with
  // the default and range of the element it stopped at.
  std::istream& f = Open("r.txt",
                         "head\nM\t\n1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t1\t-50\n2\t3\t4\t5\nX\t\n1\t2\n3\nY\t7\n"
                         "Z\t\n1\t2\t3\t4\n5\t6\t7\t8\n9\t1,5\t1\t2\n2\t3\t4\t5\n");
  robottest::Boxes().Push(IDOK);
  matrix44 m;
  getdata_m(f, "r.txt", "M", m, def, lo, hi);
  // Element 9 was 10, equal to its upper bound, and so became the default 5. Element 11 keeps -50
  // because its range is 0 to 0.
  const double expected[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 5, 1, -50, 2, 3, 4, 5};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i / 4][i % 4], expected[i]) << i;
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, BoxText("r.txt", "M", "10", "0", "10", "5", kComponentOutOfRange));

  // A damaged matrix, or one with an element that only begins with a
  // number, gives the whole default after a box, and the file still reads
  // on.
  const struct {
    const char *name, *shown;
  } damaged[] = {{"X", "Y"}, {"Z", "1,5"}};
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.name);
    robottest::Boxes().Clear();
    // Tx(1) differs from the default of all fives, so an untouched matrix would fail the loop.
    m = Tx(1);
    robottest::Boxes().Push(IDOK);
    getdata_m(f, "r.txt", d.name, m, def, lo, hi);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i / 4][i % 4], 5) << i;
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, BoxText("r.txt", d.name, d.shown, "0", "10", "5", kReadFailed));
  }
  // The last read stopped inside Z, and Y lies before it, so this search has to go back.
  int y = 0;
  GetData(f, "r.txt", "Y", y, 0, 0, 10);
  EXPECT_EQ(y, 7);
  // Still the single box from Z; reading Y added none.
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(VectorData, CrLfAndShiftJisFilesReadLikeTheirTwins) {
  const std::string dir = TEST_DATA_DIR_DEFAULT;
  const vctr3 any(0, 0, 0, 0);
  const double frame[16] = {0.5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
  // One set of expected numbers serves all the files, so a difference in line ends or encoding
  // must not change any value.
  auto check = [&](std::istream& f, const std::string& path) {
    matrix44 m;
    vctr3 eye;
    int after = 0;
    getdata_m(f, path.c_str(), "Frame", m, matrix44(), matrix44(), matrix44());
    GetData(f, path.c_str(), "After", after, 0, 0, 100);
    getdata_v(f, path.c_str(), "Eye", eye, vctr3(), any, any);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i / 4][i % 4], frame[i]) << i;
    ExpectVector(eye, 100, 200, -300, 1);
    EXPECT_EQ(after, 9);
  };
  for (const char* twin : {"twin_lf.txt", "twin_crlf.txt", "twin_sjis.txt"}) {
    SCOPED_TRACE(twin);
    const std::string path = dir + "/" + twin;
    auto in = platform::OpenTextIn(path);
    // Must stop the test here, since check is given the dereferenced stream.
    ASSERT_TRUE(in);
    check(*in, path);
  }
  // Binary mode passes the carriage returns through, so the readers themselves must cope with
  // them.
  std::ifstream raw(dir + "/twin_crlf.txt", std::ios::binary);
  check(raw, dir + "/twin_crlf.txt");
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
