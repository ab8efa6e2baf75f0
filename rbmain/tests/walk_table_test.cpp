// The walks of the three kinds stay the walks they were: the same number of
// pivot changes and the same footholds (within 1e-6 mm) as the stored table.
// With WALK_TABLE_WRITE set to an absolute file name the test writes the
// table there instead (after a deliberate change of the walks), from the
// project folder:
//   WALK_TABLE_WRITE=$PWD/rbmain/tests/data/walk_table.txt build/rbmain/rbmain_tests --gtest_filter='WalkTable*'
#include <cstdlib>
#include <fstream>

#include "rbmain/tests/robottestkit.h"
#include "rbmain/tests/walkrecord.h"

using namespace robottest;

namespace {

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class WalkTableTest : public RobotTest {};

TEST_F(WalkTableTest, WalksMatchTheStoredTable) {
  std::vector<WalkRecord> now;
  for (const WalkRun& run : RecordedWalks()) now.push_back(RecordWalk(run));

  if (const char* out = std::getenv("WALK_TABLE_WRITE")) {
    std::ofstream f(out, std::ios::binary);
    f << WalkTableText(now);
    ASSERT_TRUE(f.good()) << "cannot write " << out;
    GTEST_SKIP() << "table written to " << out;
  }

  std::vector<WalkRecord> stored;
  ASSERT_TRUE(ParseWalkTable(ReadAll(std::string(TEST_DATA_DIR) + "/walk_table.txt"), stored));
  ASSERT_EQ(stored.size(), now.size());
  for (size_t i = 0; i < now.size(); ++i) {
    const WalkRecord& a = stored[i];
    const WalkRecord& b = now[i];
    ASSERT_EQ(a.name, b.name);
    // Every walk steps: a table of standing robots would prove nothing.
    EXPECT_GT(a.changes, 30) << a.name;
    EXPECT_EQ(a.changes, b.changes) << a.name;
    ASSERT_EQ(a.footholds.size(), b.footholds.size()) << a.name;
    for (size_t k = 0; k < a.footholds.size(); ++k) {
      const vctr3 &p = a.footholds[k], &q = b.footholds[k];
      ASSERT_NEAR(p.x, q.x, 1e-6) << a.name << " foothold " << k;
      ASSERT_NEAR(p.y, q.y, 1e-6) << a.name << " foothold " << k;
      ASSERT_NEAR(p.z, q.z, 1e-6) << a.name << " foothold " << k;
    }
  }
}

TEST(WalkTableText, ReadsWhatItWritesAndRefusesOtherLines) {
  WalkRecord r;
  r.name = "bird 20.000000000 0.000000000";
  r.changes = 2;
  r.footholds = {vctr3(1.5, 0, -100.25, 1), vctr3(-0.000000001, 2, 3, 1)};
  std::vector<WalkRecord> back;
  ASSERT_TRUE(ParseWalkTable(WalkTableText({r}), back));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].name, r.name);
  EXPECT_EQ(back[0].changes, 2);
  ASSERT_EQ(back[0].footholds.size(), 2u);
  EXPECT_EQ(back[0].footholds[0].z, -100.25);
  EXPECT_EQ(back[0].footholds[1].x, -0.000000001);

  std::vector<WalkRecord> bad;
  EXPECT_FALSE(ParseWalkTable("walk bird 1 2 changes 1\n1,5 2 3\n", bad));
  bad.clear();
  EXPECT_FALSE(ParseWalkTable("1 2 3\n", bad));
  bad.clear();
  EXPECT_FALSE(ParseWalkTable("", bad));
}

}  // namespace
