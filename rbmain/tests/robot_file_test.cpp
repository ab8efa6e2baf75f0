// The robot parameter file: what a default bird writes, round trips of the
// three kinds, the type question, failures and the load log.
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

// std::getline drops each newline and adds no empty piece after a final one, so "a\n" and "a" both
// give one line, and empty text gives an empty vector. Callers that index a line directly need the
// file to have been written first.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The calendar time as ctime writes it: "Thu Dec 17 01:07:02 2026".
bool IsTimeLine(const std::string& t) {
  // In this pattern "a" stands for a letter and "9" for a digit, while spaces and colons must
  // match themselves. It has 24 characters, and the length check comes first so that form[i] stays
  // inside it.
  const char* form = "aaa aaa 99 99:99:99 9999";
  if (t.size() != 24) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    const char f = form[i];
    // Index 8 is the first character of the day, which ctime pads with a space for days 1 to 9, as
    // in "Dec  7"; only there may a space replace a digit. The characters are unsigned because
    // std::isalpha and std::isdigit are undefined for negative values other than EOF.
    const bool ok = std::isalpha(static_cast<unsigned char>(f)) ? std::isalpha(c) : f == '9' ? (std::isdigit(c) || (i == 8 && c == ' ')) : c == f;
    if (!ok) return false;
  }
  return true;
}

// A file as written, with its time line taken out.
std::string WithoutTime(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  // The time is the fourth line. It is replaced rather than removed, so the later lines keep their
  // positions; a text of three lines or fewer passes through unchanged.
  if (lines.size() > 3) lines[3] = "@TIME@";
  std::string out;
  // The newline goes before each line except the first, so the result never gains a final newline,
  // and one that the input had is lost.
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

// Replaces the value on the line that starts with key.
std::string SetLine(const std::string& text, const std::string& key, const std::string& value) {
  std::vector<std::string> lines = Lines(text);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The match is anchored at the start of the line and includes the tab, so "InitBodyMass" does
    // not also hit "InitBodyMassShift". Every matching line is replaced, and a key that is not
    // found leaves the text as it was without any error. A key whose values begin on the next
    // line, such as LeftLegShift, has no tab after it and cannot be set this way.
    if (lines[i].rfind(key + "\t", 0) == 0) lines[i] = key + "\t" + value;
    out += (i ? "\n" : "") + lines[i];
  }
  return out;
}

class RobotFileTest : public RobotTest {
 protected:
  // Each call takes the next slot of the shared client, so a test can hold a source and a
  // destination robot side by side.
  Bird_Man_Robot* Make(Kind kind) { return CreateRobot(client_, slot_++, kind); }
  RobotClient client_;
  int slot_ = 0;
};

TEST_F(RobotFileTest, DefaultBirdWritesItsLinesExactly) {
  Bird_Man_Robot* r = Make(Kind::Bird);
  ASSERT_STREQ(r->FileSave("bird.rbt"), "bird.rbt");
  const std::string text = ReadFile("bird.rbt");
  // Only the written text goes through WithoutTime, so the stored file must itself hold @TIME@ as
  // its fourth line and have no final newline.
  EXPECT_EQ(WithoutTime(text), ReadFile(std::string(TEST_DATA_DIR) + "/robot_default_bird.rbt"));
  EXPECT_TRUE(IsTimeLine(Lines(text)[3])) << Lines(text)[3];
  // WithoutTime would hide a final newline, so the raw text is checked for it here.
  EXPECT_NE(text.back(), '\n');

  // No name: the default name, which is also the first line.
  EXPECT_STREQ(r->FileSave(nullptr), "test0001.txt");
  EXPECT_EQ(Lines(ReadFile("test0001.txt"))[0], "test0001.txt");
  EXPECT_TRUE(Boxes().Boxes().empty());
}

// The robot that loads starts as a different kind from the one saved, so a load that left the old
// type in place would fail. The type member is the word expected after RobotType in the file.
struct TripCase {
  Kind kind;
  Kind loader;
  const char* type;
};

class RobotFileTripTest : public RobotFileTest, public ::testing::WithParamInterface<TripCase> {};

// A saved robot loaded into a robot of another kind becomes the saved one.
TEST_P(RobotFileTripTest, SavedRobotLoadsBackIntoAnotherRobot) {
  const TripCase& c = GetParam();
  Bird_Man_Robot* src = Make(c.kind);
  // These values differ from the defaults, so the trip cannot pass merely because both robots
  // started alike. Only the left leg is altered, which also shows up a swap of the two sides.
  src->LeftClotchPRY.x = 10 * RB_PI / 180;
  src->InitBodyMassShift = vctr3(5, -6, 7, 1);
  src->GetLeftLeg()->GetRealLink(1)->Weight = 123.5;
  src->LeftLegShift = Tdp(10, 0, -20, 1) * Ty(0.5);
  ASSERT_TRUE(src->FileSave("trip.rbt"));
  const std::string first = ReadFile("trip.rbt");
  EXPECT_NE(first.find(std::string("RobotType\t") + c.type), std::string::npos);

  Bird_Man_Robot* dst = Make(c.loader);
  dst->Initialize("trip.rbt");
  EXPECT_EQ(dst->GetBodyFlag().Test(RB_TYPES), TypeBit(c.kind));
  EXPECT_STREQ(dst->GetRobotName().Get(), "trip.rbt");
  // Hip angles are radians in memory but degrees in the file, as the range test shows with 90 read
  // back as 1.570796327. The conversion both ways can change the last bits, hence a tolerance
  // instead of equality.
  EXPECT_NEAR(dst->LeftClotchPRY.x, 10 * RB_PI / 180, 1e-12);
  EXPECT_EQ(dst->InitBodyMassShift, vctr3(5, -6, 7));
  EXPECT_DOUBLE_EQ(dst->InitBodyMass, src->InitBodyMass);
  EXPECT_EQ(dst->InitBodySize, src->InitBodySize);
  for (int side = 0; side < 2; ++side) {
    RealLinks* a = side ? src->GetRightLeg() : src->GetLeftLeg();
    RealLinks* b = side ? dst->GetRightLeg() : dst->GetLeftLeg();
    for (unsigned i = 0; i < 3; ++i) {
      RealLink* la = a->GetRealLink(i);
      RealLink* lb = b->GetRealLink(i);
      EXPECT_DOUBLE_EQ(lb->Length, la->Length) << side << i;
      EXPECT_DOUBLE_EQ(lb->Weight, la->Weight) << side << i;
      EXPECT_DOUBLE_EQ(lb->Width, la->Width) << side << i;
      // Bit 0x80 is masked out on both sides, so a difference in that bit alone does not fail the
      // trip.
      EXPECT_EQ(lb->DrawFlag.Get() & ~0x80, la->DrawFlag.Get() & ~0x80) << side << i;
      EXPECT_NEAR(lb->GetInitData(0), la->GetInitData(0), 1e-9) << side << i;
    }
  }
  // One index runs over the whole 4 by 4 matrix: i / 4 is the row and i % 4 the column, so i = 13
  // is m[3][1].
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(dst->LeftLegShift.m[i / 4][i % 4], src->LeftLegShift.m[i / 4][i % 4], 1e-12);

  // The loaded robot writes the same file again.
  ASSERT_TRUE(dst->FileSave("trip.rbt"));
  // Equal text covers the fields not compared one by one above. Both saves use the same file name,
  // so a name written into the file cannot make them differ.
  EXPECT_EQ(WithoutTime(ReadFile("trip.rbt")), WithoutTime(first));
  EXPECT_TRUE(Boxes().Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RobotFileTripTest,
                         ::testing::Values(TripCase{Kind::Bird, Kind::Human, "BIRD"},
                                           TripCase{Kind::Human, Kind::Dinosaur, "HUMAN"},
                                           TripCase{Kind::Dinosaur, Kind::Bird, "DINOSAUR"}),
                         [](const auto& info) { return std::string(KindName(info.param.kind)); });

TEST_F(RobotFileTest, TypeWordChoosesOneTypeOrAsks) {
  Bird_Man_Robot* src = Make(Kind::Dinosaur);
  src->FileSave("base.rbt");
  const std::string base = ReadFile("base.rbt");
  struct Case {
    const char* word;
    int answer;  // 0: no question
    int32_t types;
    bool asked;
    const char* saved;
  };
  // Known words are accepted in any letter case and raise no box. WHICH asks, sets RB_TYPE_ASKED
  // and is saved again as WHICH, so the question stays in the file. An unknown word such as FROG
  // also asks, but the answer then becomes the type: IDNO gives RB_HUMAN and the next save writes
  // HUMAN.
  const Case cases[] = {
      {"bird", 0, RB_BIRD, false, "BIRD"},
      {"Human", 0, RB_HUMAN, false, "HUMAN"},
      {"Dinosaur", 0, RB_DINOSAUR, false, "DINOSAUR"},
      {"WHICH", IDYES, RB_BIRD, true, "WHICH"},
      {"WHICH", IDNO, RB_HUMAN, true, "WHICH"},
      {"FROG", IDNO, RB_HUMAN, false, "HUMAN"},
      {"FROG", IDYES, RB_BIRD, false, "BIRD"},
  };
  for (const Case& c : cases) {
    // A dinosaur asked for its type keeps no dinosaur bit.
    Bird_Man_Robot* r = Make(Kind::Dinosaur);
    WriteFile("type.rbt", SetLine(base, "RobotType", c.word));
    Boxes().Clear();
    // The answer must be queued before the load, because the box is raised and answered inside
    // FileLoad. Clearing first makes the count below belong to this case alone.
    if (c.answer) Boxes().Push(c.answer);
    ASSERT_EQ(r->FileLoad("type.rbt"), 1);
    ASSERT_EQ(Boxes().Boxes().size(), c.answer ? 1u : 0u) << c.word;
    if (c.answer) {
      EXPECT_EQ(Boxes().Boxes()[0].text,
                "ロボットのタイプを選択して下さい\nトリ型(Bird)  [はい/YES]\nヒト型(Human) [いいえ/NO]");
      EXPECT_EQ(Boxes().Boxes()[0].caption, __ProgramName());
    }
    EXPECT_EQ(r->GetBodyFlag().Test(RB_TYPES), c.types) << c.word;
    EXPECT_EQ(r->GetBodyFlag().Test(RB_TYPE_ASKED) != 0, c.asked) << c.word;
    r->FileSave("again.rbt");
    // The newlines and the tab around the words make this a match of the whole line, so a longer
    // word or key does not count.
    EXPECT_NE(ReadFile("again.rbt").find(std::string("\nRobotType\t") + c.saved + "\n"), std::string::npos)
        << c.word;
  }
}

TEST_F(RobotFileTest, ValuesOutOfRangeTakeTheirDefaults) {
  Bird_Man_Robot* src = Make(Kind::Bird);
  src->FileSave("base.rbt");
  std::string text = ReadFile("base.rbt");
  text = SetLine(text, "InitBodyMass", "-1");
  text = SetLine(text, "LeftClotchPRY", "90\t0\t400\t1");
  text = SetLine(text, "LegsNumber", "20");
  text = SetLine(text, "LeftLegNumber", "1");
  WriteFile("range.rbt", text);
  // The setting changes after the base file was saved, so 4321 can only come from the default
  // looked up during this load, not from the file or from the source robot.
  GetSettings().InitBodyMass = 4321;
  Bird_Man_Robot* r = Make(Kind::Bird);
  for (int i = 0; i < 3; ++i) Boxes().Push(IDOK);
  ASSERT_EQ(r->FileLoad("range.rbt"), 1);
  EXPECT_EQ(Boxes().Boxes().size(), 3u);
  EXPECT_DOUBLE_EQ(r->InitBodyMass, 4321);
  // Range checks work on each component: the pitch of 90 degrees is kept as pi / 2, while the 400
  // beside it falls back to 0.
  EXPECT_NEAR(r->LeftClotchPRY.x, 1.570796327, 1e-9);
  EXPECT_DOUBLE_EQ(r->LeftClotchPRY.z, 0);
  // Three links are read whatever the file says it holds.
  EXPECT_DOUBLE_EQ(r->GetLeftLeg()->GetRealLink(2)->Length, 150);
}

TEST_F(RobotFileTest, CancelSkipsOnlyTheRestOfThatFile) {
  Bird_Man_Robot* src = Make(Kind::Bird);
  src->InitBodyMass = 2500;
  src->FileSave("good.rbt");
  const std::string good = ReadFile("good.rbt");
  std::string bad = good;
  // The 18 characters replaced are the newline and the 17 letters of the key. The tab and the
  // values stay, so only the name is wrong when the reader looks for InitBodyMassShift.
  bad.replace(bad.find("\nInitBodyMassShift\t"), 18, "\nMissingKeyXXXXXX");
  WriteFile("bad.rbt", bad);
  Bird_Man_Robot* r = Make(Kind::Bird);
  Boxes().Push(IDCANCEL);
  ASSERT_EQ(r->FileLoad("bad.rbt"), 1);
  EXPECT_EQ(Boxes().Boxes().size(), 1u);
  // The rest of the bad file took defaults without asking ...
  EXPECT_DOUBLE_EQ(r->InitBodyMass, GetSettings().InitBodyMass);
  // ... and the next file is read again.
  ASSERT_EQ(r->FileLoad("good.rbt"), 1);
  EXPECT_DOUBLE_EQ(r->InitBodyMass, 2500);
  EXPECT_EQ(Boxes().Boxes().size(), 1u);
}

TEST_F(RobotFileTest, SaveKeepsTheLoadedShiftAndTheChainItsOwn) {
  Bird_Man_Robot* r = Make(Kind::Bird);
  r->LeftLegShift = Tdp(1, 2, 3, 1);
  // The chain now stands somewhere other than LeftLegShift. The file must get LeftLegShift, and
  // the chain must come through the save bit for bit, so the comparison below is exact.
  r->GetLeftLeg()->SetShift(Tdp(50, 0, 0, 1) * Ty(1.0));
  const matrix44 present = r->GetLeftLeg()->Shift;
  r->FileSave("shift.rbt");
  // The translation is the bottom row of the matrix, so 1, 2, 3 stand in the fourth line after the
  // key.
  EXPECT_NE(ReadFile("shift.rbt").find("LeftLegShift\n1\t0\t0\t0\n0\t1\t0\t0\n0\t0\t1\t0\n1\t2\t3\t1\n"),
            std::string::npos);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r->GetLeftLeg()->Shift.m[i / 4][i % 4], present.m[i / 4][i % 4]);
}

TEST_F(RobotFileTest, FailuresSayWhichFileAndChangeNothing) {
  Bird_Man_Robot* r = Make(Kind::Bird);
  r->State = STT_LOADFILE;
  // The mass point, the state and the name are all compared after the failed load, to show that it
  // leaves the robot as it was.
  const vctr3 mp = r->GetMassPoint(false);
  Boxes().Push(IDOK);
  EXPECT_EQ(r->FileLoad("missing.rbt"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Boxes().Boxes()[0].caption, "Cannot Open File");
  EXPECT_EQ(Boxes().Boxes()[0].text, "BipedRobot::FileLoad");
  EXPECT_EQ(r->State, STT_LOADFILE);
  EXPECT_EQ(r->GetMassPoint(false), mp);
  EXPECT_STREQ(r->GetRobotName().Get(), "DEF_BIRDROBOT");

  // A file that cannot be created is reported as a failed load is, and the
  // caller gets no name.
  Boxes().Push(IDOK);
  EXPECT_EQ(r->FileSave("no-such-folder/robot.rbt"), nullptr);
  ASSERT_EQ(Boxes().Boxes().size(), 2u);
  EXPECT_EQ(Boxes().Boxes()[1].caption, "Cannot Open File");
  // rfind with position 0 tests for a prefix: the message has to begin with the path that was
  // asked for.
  EXPECT_EQ(Boxes().Boxes()[1].text.rfind("no-such-folder/robot.rbt\n", 0), 0u);
  EXPECT_NE(Boxes().Boxes()[1].text.find("フォルダがありません"), std::string::npos);

  // Initialize falls back to the built-in kind.
  Boxes().Push(IDOK);
  // The value 1 is a marker. It has to be overwritten by the built-in 3000, which proves that the
  // fallback really set the robot up again.
  r->InitBodyMass = 1;
  r->Initialize("missing.rbt");
  EXPECT_DOUBLE_EQ(r->InitBodyMass, 3000);
}

TEST_F(RobotFileTest, LoadLogNamesEachLoadedFile) {
  Bird_Man_Robot* r = Make(Kind::Bird);
  r->FileSave("one.rbt");
  r->FileSave("two.rbt");
  const int mode = GetChkMode();
  r->FileLoad("one.rbt");
  // Loading without mode bit 0x100 leaves nothing in the log, so the bit must be clear when the
  // test begins.
  EXPECT_EQ(ReadFile("robofile.txt"), "");
  SetChkMode(0x100);
  r->FileLoad("one.rbt");
  r->FileLoad("two.rbt");
  CutChkMode(0x100);
  SetChkMode(mode);
  const std::vector<std::string> log = Lines(ReadFile("robofile.txt"));
  // Two logged loads leave just one record of three lines, a time, an empty line and the name, and
  // the name is that of the second load. Each logged load therefore starts the file afresh.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(IsTimeLine(log[0])) << log[0];
  EXPECT_EQ(log[1], "");
  EXPECT_EQ(log[2], "two.rbt");
}

}  // namespace

namespace {

TEST_F(RobotFileTest, DinosaurCarriesItsDishDataAndOthersIgnoreIt) {
  Bird_Man_Robot* src = Make(Kind::Dinosaur);
  src->FileSave("dino.rbt");
  std::string text = ReadFile("dino.rbt");
  // These are substring searches over keys and values together, so they pin the default numbers as
  // well as the names.
  for (const char* key : {"Dinosaur Data", "Dinosaur Body Data", "Left_Dish0_Radian\t50", "Right_Dish5_Circle\t1",
                          "Left_Dish6_VEX\t0.3\t0\t1\t1", "Right_Dish6_OFFSET\t0\t0\t-50\t1", "Left_Dish0_Twist\t0",
                          "Body_Dish7_P\t-1100\t100\t0\t1", "Body_Dish4_Circle\t0.75"})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  text = SetLine(text, "Left_Dish2_Radian", "75");
  text = SetLine(text, "Left_Dish2_Circle", "1");
  text = SetLine(text, "Right_Dish4_VEX", "2\t0.5\t0\t1");
  text = SetLine(text, "Left_Dish1_Twist", "3");
  text = SetLine(text, "Body_Dish3_Radian", "0");
  WriteFile("dino.rbt", text);

  Bird_Man_Robot* r = Make(Kind::Bird);
  // One box is expected, and the same edited file is loaded again further down, so an answer is
  // queued before each of the two loads.
  Boxes().Push(IDOK);
  ASSERT_EQ(r->FileLoad("dino.rbt"), 1);
  EXPECT_EQ(Boxes().Boxes().size(), 1u);
  Tube* left = r->BioLegL.Get();
  Tube* right = r->BioLegR.Get();
  ASSERT_TRUE(left && right && r->BioBody.Valid());
  EXPECT_DOUBLE_EQ(left->GetDish(2)->radian, 75);
  EXPECT_DOUBLE_EQ(left->GetDish(2)->henpei, 1);
  // Circle is read into henpei, and with a value of 1 the short radius is as long as the radius,
  // 75.
  EXPECT_NEAR(left->GetDish(2)->radian_short.norm(), 75, 1e-9);
  // The array holds the left leg's nine entries first, so dish 4 of the right leg is at 9 + 4 =
  // 13. The 2 in the file comes back as 1, and the save below writes that 1.
  EXPECT_EQ(r->BioLeg_vct.Get()[9 + 4], vctr3(1, 0.5, 0));
  EXPECT_EQ(left->GetDish(1)->phase, 3);
  EXPECT_DOUBLE_EQ(r->BioBody.Get()->GetDish(3)->radian, 0);

  // A second load reuses the same shapes; saving writes the values back.
  Boxes().Push(IDOK);
  ASSERT_EQ(r->FileLoad("dino.rbt"), 1);
  // The pointer must be the same, so code that keeps a Tube pointer can go on using it after a
  // reload.
  EXPECT_EQ(r->BioLegL.Get(), left);
  r->FileSave("again.rbt");
  const std::string again = ReadFile("again.rbt");
  EXPECT_NE(again.find("\nLeft_Dish1_Twist\t3\n"), std::string::npos);
  EXPECT_NE(again.find("\nRight_Dish4_VEX\t1\t0.5\t0\t1\n"), std::string::npos);

  // A bird file with dinosaur keys reads none of them and writes none.
  WriteFile("birdish.rbt", SetLine(text, "RobotType", "BIRD"));
  Bird_Man_Robot* bird = Make(Kind::Bird);
  ASSERT_EQ(bird->FileLoad("birdish.rbt"), 1);
  EXPECT_FALSE(bird->BioLegL.Valid());
  bird->FileSave("bird.rbt");
  EXPECT_EQ(ReadFile("bird.rbt").find("Dinosaur"), std::string::npos);
}

}  // namespace
