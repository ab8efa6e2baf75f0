// Reading the record files of a walk run: the rows of a mass-point record,
// the walk log's fields and where the replay of a command file ends;
// comparing two walks by their mass-point records.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

// The two roads a view draws by: the memory back buffer and OpenGL.
enum DrawingRoad { kMemory, kOpenGL };

// The parts of a text between separators.
inline std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// A number as the walk log writes it: two significant digits.
inline std::string TwoDigits(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2g", v);
  return buf;
}

// One row of a mass-point record: the time and eight numbers.
struct Row {
  double time = 0;
  double values[8] = {};
};

inline std::vector<Row> Rows(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < 3 && std::getline(in, line); ++i) {
  }
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Row r;
    fields >> r.time;
    for (double& v : r.values) fields >> v;
    std::string extra;
    if (!fields || (fields >> extra)) ADD_FAILURE() << "not a row of nine numbers: " << line;
    rows.push_back(r);
  }
  return rows;
}

// The words of an order line of a command record: the order word, the four
// numbers of its tick, then its target, speed and foothold.
inline size_t OrderLineWords(const std::string& word) {
  if (word == "ORD_LIFT" || word == "ORD_TOUCHDOWN" || word == "ORD_TOUCHUP") return 10;
  if (word == "ORD_APPROACH") return 14;
  if (word == "ORD_CHANGEPIVOT") return 9;
  return 5;
}

// A record ends where a line of it ends. Its lines begin with their line
// break, so the file's last character closes a whole line: a mass-point
// row of nine numbers (the velocity's fourth one is 1), or an order line
// with every word its order carries.
inline void ExpectEndsAtALineEnd(const std::string& name, const std::string& text) {
  const size_t at = text.rfind('\n');
  ASSERT_NE(at, std::string::npos) << name;
  ASSERT_LT(at + 1, text.size()) << name << " ends in a line break";
  std::istringstream last(text.substr(at + 1));
  std::vector<std::string> words;
  for (std::string w; last >> w;) words.push_back(w);
  const std::string tail = text.substr(at + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".rcd") == 0) {
    EXPECT_EQ(words.size(), 9u) << name << " ends in " << tail;
    EXPECT_EQ(words.back(), "1") << name << " ends in " << tail;
  } else if (!words.empty() && words[0] != "WALKSTARTMARK") {
    EXPECT_EQ(words.size(), OrderLineWords(words[0])) << name << " ends in " << tail;
  }
}

// The time of the next-to-last order line of a command file: reading the
// last line ends the replay, and the walk's own rule goes on from there.
inline double ReplayEnd(const std::string& text) {
  const size_t at = text.rfind("\nORD_", text.rfind("\nORD_") - 1);
  std::istringstream in(text.substr(at + 1));
  std::string word;
  double t = 0;
  in >> word >> t;
  return t;
}

// Compares the replay's mass-point record with the recording's, row by row,
// as long as the replay runs: the same times, the mass point and its
// velocity within 1e-6. Every row the recording has before `until` is
// compared, and more than `least` rows. (The recording's rows past `until`
// are the walk that went on until the replay began: as many as the frames
// that came meanwhile.)
inline void ExpectSameWalk(const std::vector<Row>& a, const std::vector<Row>& b, double until, size_t least) {
  size_t compared = 0;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i].time < until; ++i, ++compared) {
    ASSERT_EQ(a[i].time, b[i].time) << "row " << i;
    for (int k = 0; k < 8; ++k)
      ASSERT_NEAR(a[i].values[k], b[i].values[k], 1e-6) << "row " << i << " column " << k + 1 << " at " << a[i].time;
  }
  size_t before = 0;
  while (before < a.size() && a[before].time < until) ++before;
  EXPECT_EQ(compared, before) << "the replay ended before the recording's last command";
  EXPECT_GT(compared, least);
}

inline void ExpectSameWalk(const std::string& recorded, const std::string& replayed, double until, size_t least) {
  ExpectSameWalk(Rows(recorded), Rows(replayed), until, least);
}

}  // namespace apptest
