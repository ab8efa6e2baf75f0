/*
 * Loads and saves Ground files and checks the lattice, the heights and the message boxes. A load
 * goes from the header values to a lattice computed from them, then to the heights, which each row
 * stores from the last column down to column 0. Boxes are answered from a queue, so a test pushes
 * its answers before the call that shows them. Apart from the example file, files are written
 * under relative names by the tests themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/testing/savefault.h"
#include "platform/testing/testing.h"
#include "sstr/sstr.h"
#include "win3d/ground.h"

namespace {

std::string Data(const char* name) { return std::string(TEST_DATA_DIR) + "/" + name; }

TEST(GroundFile, TheExampleFileLoadsItsLatticeAndHeights) {
  // Starts with 500 points at unit 200, so the 3, 3 and 100 below can only come from the file.
  Ground g(200, -2000, -2000, 2000, 2000);
  EXPECT_EQ(g.Load(Data("ground_example.grd").c_str()), 9);
  EXPECT_EQ(g.Xn, 3);
  EXPECT_EQ(g.Zn, 3);
  EXPECT_EQ(g.Unit, 100);
  // Row 1 reads 0, 0, 5 from column 2 down to column 0.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.GetPoint(r, c).y, (r == 1 && c == 0) ? 5 : 0) << r << "," << c;
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST(GroundFile, SaveThenLoadGivesTheSameLatticeAndHeights) {
  Ground g(200, -2000, -2000, 2000, 2000);
  // Heights fall along a row and rise from row to row, so columns read back in the wrong direction
  // would not match.
  for (int r = 0; r < g.Xn; ++r)
    for (int c = 0; c < g.Zn; ++c) g.SetPoint(r, c, r * 1.25 - c * 0.5 + 12.345678);
  ASSERT_TRUE(g.Save("saved.grd"));
  const std::string text = robottest::ReadFile("saved.grd");
  // rfind with position 0 matches only at the start of the text, so this is a prefix test.
  EXPECT_EQ(text.rfind("\n==================================================\n", 0), 0u);
  EXPECT_NE(text.find("\nGround Data File Duror.ini\n"), std::string::npos);
  EXPECT_NE(text.find("\n\nUnit\t200\nX0\t-2000\nZ0\t-2000\nX1\t2000\nZ1\t2000\nXn\t25\nZn\t20\n\nHeightData\n\n"),
            std::string::npos);
  EXPECT_NE(text.back(), '\n');

  // Begins with another unit and other bounds, so the lattice has to be rebuilt from the file.
  Ground back(100, 0, 0, 1000, 1000);
  EXPECT_EQ(back.Load("saved.grd"), 500);
  EXPECT_EQ(back.Xn, 25);
  EXPECT_EQ(back.Zn, 20);
  // The heights pass through decimal text, hence a tolerance instead of equality.
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 20; ++c) EXPECT_NEAR(back.GetPoint(r, c).y, g.GetPoint(r, c).y, 1e-3);
}

TEST(GroundFile, AMissingFileShowsItsNameAndWhyAndKeepsTheGround) {
  Ground g(200, -2000, -2000, 2000, 2000);
  // A mark that would be lost if Load rebuilt the lattice before finding that the file is missing.
  g.SetPoint(1, 1, 7);
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(g.Load("nothere.grd"), 0);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "nothere.grd\nファイルが見つかりません.");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, __ProgramName());
  EXPECT_EQ(g.count, 500);
  EXPECT_EQ(g.GetPoint(1, 1).y, 7);
}

TEST(GroundFile, AnUnwritablePathShowsTheSaveBoxAndAnswersFalse) {
  Ground g(200, -2000, -2000, 2000, 2000);
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(g.Save("no/such/folder/x.grd"));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text.rfind("no/such/folder/x.grd\n", 0), 0u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("フォルダがありません"), std::string::npos);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, __ProgramName());
}

TEST(GroundFile, AFailedSaveShowsTheBoxAndLeavesTheOldFile) {
  Ground g(200, -2000, -2000, 2000, 2000);
  // The old contents lack the line of = signs that Save writes first, so a replaced file cannot
  // pass for the old one.
  robottest::ExpectFailedSavesKeep("g.grd", "\nUnit\t100\r\nHeightData\n1\t2\t", [&g] { return g.Save("g.grd"); }, 1,
                                   "g.grd", true);
}

TEST(GroundFile, BadContentsLoadWhatTheyCan) {
  // Unit 100 with bounds 200 and 250 makes 3 x 3 points, the 9 that Load answers even when heights
  // are bad. A line "1 x 4" fills columns 2, 1 and 0, so row0, listed from column 0 up, is 4, 0,
  // 1.
  const std::string head = "\nUnit\t100\nX0\t0\nZ0\t0\nX1\t200\nZ1\t250\n\nHeightData\n\n";
  struct Case {
    const char* name;
    std::string text;
    int result;
    std::vector<std::string> boxes;  // the start of each box's text
    std::vector<double> row0;        // heights of row 0, column 0 up, when checked
  } cases[] = {
      // Unit 0 lies in range but makes no lattice.
      {"zero.grd", "\nUnit\t0\nX0\t0\nZ0\t0\nX1\t200\nZ1\t250\n\nHeightData\n\n", 0, {}, {}},
      // Xn and Zn are recomputed; missing heights stay 0.
      {"short.grd", "\nUnit\t100\nX0\t0\nZ0\t0\nX1\t200\nZ1\t250\nXn\t9\nZn\t9\n\nHeightData\n\n1\t2\n", 9, {}, {0, 2, 1}},
      // Without the section word the prompt shows and every height stays 0.
      {"nosection.grd", "\nUnit\t100\nX0\t0\nZ0\t0\nX1\t200\nZ1\t250\n\n1\t2\t3\n", 9, {"指定された"}, {0, 0, 0}},
      // A height that is not a number, or not one a ground can have, is told
      // and stays 0; the others keep their places.
      {"word.grd", head + "1\tx\t4\n", 9, {"ファイル      word.grd\nデータ名      HeightData r=0 c=1\n読取値        x\n"},
       {4, 0, 1}},
      {"tall.grd", head + "0\t1e307\t0\n1e307\tnan\t1e400\n", 9,
       {"ファイル      tall.grd\nデータ名      HeightData r=0 c=1\n読取値        1e+307\n",
        "ファイル      tall.grd\nデータ名      HeightData r=1 c=2\n読取値        1e+307\n",
        "ファイル      tall.grd\nデータ名      HeightData r=1 c=1\n読取値        nan\n",
        "ファイル      tall.grd\nデータ名      HeightData r=1 c=0\n読取値        1e400\n"},
       {0, 0, 0}},
      // A lattice far above the limit is refused with the file's name, the
      // ground kept.
      {"huge.grd", "\nUnit\t0.01\nX0\t-10000000\nZ0\t-10000000\nX1\t10000000\nZ1\t10000000\n\nHeightData\n", 0,
       {"huge.grd\n地面の格子点が多すぎます"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    robottest::Boxes().Clear();
    robottest::WriteFile(c.name, c.text);
    Ground g(200, -2000, -2000, 2000, 2000);
    // One answer for each expected box; the size check below then catches a box too many or too
    // few.
    for (size_t i = 0; i < c.boxes.size(); ++i) robottest::Boxes().Push(IDOK);
    EXPECT_EQ(g.Load(c.name), c.result);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), c.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i)
      EXPECT_EQ(robottest::Boxes().Boxes()[i].text.rfind(c.boxes[i], 0), 0u) << robottest::Boxes().Boxes()[i].text;
    for (size_t k = 0; k < c.row0.size(); ++k) EXPECT_EQ(g.GetPoint(0, static_cast<int>(k)).y, c.row0[k]) << k;
    // Column k past the end of row 0 runs on into the next rows, since the index is column + row x
    // Zn. Starting at 3 therefore covers every remaining point of a 3 x 3 lattice.
    for (int k = 3; k < g.count && std::string(c.name) != "huge.grd"; ++k) EXPECT_EQ(g.GetPoint(0, k).y, 0) << k;
    if (std::string(c.name) == "huge.grd") {
      EXPECT_EQ(g.count, 500);
    }
  }
}

TEST(GroundFile, AnEarlierCancelDoesNotSkipThisFile) {
  // A Cancel in some other file's prompt leaves Skip set.
  robottest::WriteFile("other.txt", "\nA\t1\n");
  {
    std::ifstream f("other.txt");
    double v;
    robottest::Boxes().Push(IDCANCEL);
    GetData(f, "other.txt", "Missing", v, 1.0, 0.0, 2.0);
  }
  // Skip outlives the stream and the prompt that set it. Unless it is set here, the load below
  // would prove nothing.
  ASSERT_TRUE(GetSkip());
  Ground g(200, -2000, -2000, 2000, 2000);
  EXPECT_EQ(g.Load(Data("ground_example.grd").c_str()), 9);
  // The count alone is not enough: a load that leaves its heights at 0 also answers 9. This is the
  // one non-zero height in the example file.
  EXPECT_EQ(g.GetPoint(1, 0).y, 5);
}

}  // namespace
