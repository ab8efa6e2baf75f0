// Keyword data files: every kind of datum, with and without a mark, vectors
// and matrices. Read, written back, read and written again: the two writes
// must agree and every value read must lie in its range.
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/base/files.h"
#include "platform/testing/fuzzkit.h"
#include "sstr/sstr.h"
#include "sstr/vsstr.h"

namespace {

// One value for each datum kind. The initializers matter when the file does not open, since Load
// then answers them as they are.
struct Values {
  char word[16] = {};
  std::string text;
  char c = 0;
  int i = 0;
  long l = 0;
  unsigned u = 0;
  unsigned long ul = 0;
  double d = 0;
  int mi = 0;
  double md = 0;
  vctr3 v;
  vctri vi;
  matrix44 m;
};

// Leaves t out of the test.
bool Finite(const vctr3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Reads the data in a fixed set of names, each with a default and a low and high limit, then
// checks the results against the same limits. A limit changed in a call must be changed in its
// check too.
Values Load(const std::string& name) {
  Values r;
  auto in = platform::OpenTextIn(name);
  // Leaves before the checks, which the untouched c = 0 and u = 0 would fail.
  if (!in) return r;
  ResetSkip();
  const char* f = name.c_str();
  GetData(*in, f, "Word", r.word, "def");
  GetData(*in, f, "Text", r.text, "default");
  GetData(*in, f, "Char", r.c, 'a', 'a', 'z');
  GetData(*in, f, "Int", r.i, 5, -1000, 1000);
  GetData(*in, f, "Long", r.l, 7L, -100000L, 100000L);
  GetData(*in, f, "Unsigned", r.u, 3u, 1u, 4000000000u);
  // Both limits are 0 here, as they are for Index, and neither value has a range check below.
  GetData(*in, f, "ULong", r.ul, 9ul, 0ul, 0ul);
  GetData(*in, f, "Double", r.d, 0.5, -1e6, 1e6);
  // Name and mark are passed apart, while Save writes them joined as "L_Int". The plain "Int"
  // stands in the same file, so the reader has to tell the two apart.
  GetData(*in, f, "Int", "L_", r.mi, 2, 0, 10);
  GetData(*in, f, "Double", "R_", r.md, 1.5, -10.0, 10.0);
  getdata_v(*in, f, "Vector", r.v, vctr3(1, 2, 3), vctr3(-1e4, -1e4, -1e4), vctr3(1e4, 1e4, 1e4));
  getdata_i(*in, f, "Index", r.vi, vctri(0, 0, 0), vctri(0, 0, 0), vctri(0, 0, 0));
  matrix44 lo, hi;
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) {
      lo.m[a][b] = -1e5;
      hi.m[a][b] = 1e5;
    }
  getdata_m(*in, f, "Matrix", r.m, matrix44(), lo, hi);

  using robotfuzz::Check;
  // Searches only the field's 16 bytes, so a missing terminator is found without reading past the
  // array.
  Check(std::memchr(r.word, 0, sizeof r.word) != nullptr, "text field terminated");
  Check(r.c >= 'a' && r.c <= 'z', "char in range");
  Check(r.i >= -1000 && r.i <= 1000, "int in range");
  Check(r.l >= -100000 && r.l <= 100000, "long in range");
  Check(r.u >= 1 && r.u <= 4000000000u, "unsigned in range");
  Check(std::isfinite(r.d) && r.d >= -1e6 && r.d <= 1e6, "double in range");
  Check(r.mi >= 0 && r.mi <= 10, "marked int in range");
  Check(std::isfinite(r.md) && r.md >= -10 && r.md <= 10, "marked double in range");
  Check(Finite(r.v) && std::fabs(r.v.x) <= 1e4 && std::fabs(r.v.y) <= 1e4 && std::fabs(r.v.z) <= 1e4,
        "vector in range");
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) Check(std::fabs(r.m.m[a][b]) < 1e5, "matrix element in range");
  return r;
}

// Every name Load asks for must be written here, or the second load would fall back to a default.
std::string Save(const Values& r) {
  std::ostringstream out;
  out << "keyword fuzz";
  SetData(out, "Word", r.word);
  SetData(out, "Text", r.text);
  SetData(out, "Char", r.c);
  SetData(out, "Int", r.i);
  SetData(out, "Long", r.l);
  SetData(out, "Unsigned", r.u);
  SetData(out, "ULong", r.ul);
  SetData(out, "Double", r.d);
  SetData(out, "L_Int", r.mi);
  SetData(out, "R_Double", r.md);
  SetData(out, "Vector", r.v);
  SetData(out, "Index", r.vi);
  SetData(out, "Matrix", r.m);
  out << "\n";
  return out.str();
}

}  // namespace

// The input itself is not compared, since it may be malformed or out of range. The first save
// turns it into regular text, and that text must survive another load and save unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = robotfuzz::Begin(data, size);
  const std::string first = Save(Load(robotfuzz::WriteInput("key.dat", file)));
  robotfuzz::WriteInput("again.dat", first);
  const std::string second = Save(Load("again.dat"));
  robotfuzz::Check(second == first, "save, load, save gives the same text", second);
  return 0;
}
