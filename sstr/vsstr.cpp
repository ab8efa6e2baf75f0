// Vectors and matrices in keyword data files.
#include "sstr/vsstr.h"

#include <sstream>

#include "sstr/numtext.h"
#include "sstr/sstr.h"

namespace {

using quenda::Bounds;

// The texts of up to n numbers from the stream's position. Stops before the
// first word that is not a number (bad), so that later searches start there;
// answers how many it took.
int NumberWords(std::istream& in, std::string* words, int n, std::string& bad) {
  for (int i = 0; i < n; ++i) {
    in >> std::ws;
    const std::streampos at = in.tellg();
    std::string w;
    if (!(in >> w) || !quenda::NumberIn<double>(w)) {
      bad = w;
      in.clear();
      if (at != std::streampos(-1)) in.seekg(at);
      return i;
    }
    words[i] = w;
  }
  return n;
}

struct Components {
  double c[4];
  explicit Components(const vctr3& v) : c{v.x, v.y, v.z, v.t} {}
  vctr3 Vector() const { return vctr3(c[0], c[1], c[2], c[3]); }
};

// x, y and z within their bounds, the fourth component strictly.
constexpr Bounds kVectorBounds[4] = {Bounds::Component, Bounds::Component, Bounds::Component,
                                     Bounds::StrictComponent};

// n numbers from the stream into values, each against its own range. A text
// that is not n numbers gives all the defaults, after one box.
void TakeWords(std::istream& in, const char* filename, const char* name, double* values, const double* def,
               const double* min, const double* max, const Bounds* bounds, int n) {
  std::string words[16], bad;
  const int k = NumberWords(in, words, n, bad);
  if (k < n) {
    double ignored;
    quenda::TakeNumber(filename, name, bad, ignored, def[k], min[k], max[k], bounds[k]);
    for (int i = 0; i < n; ++i) values[i] = def[i];
    return;
  }
  for (int i = 0; i < n; ++i) quenda::TakeNumber(filename, name, words[i], values[i], def[i], min[i], max[i], bounds[i]);
}

// vctra and vctri are read as a vctr3.
template <class V>
std::string ReadAsVctr3(std::istream& f, const char* filename, const char* name, V& v, const V& def,
                        const V& min, const V& max) {
  vctr3 r = v;
  std::string line = getdata_v(f, filename, name, r, def, min, max);
  v = r;
  return line;
}

}  // namespace

std::string getdata_v(std::istream& f, const char* filename, const char* name, vctr3& v, vctr3 def,
                      const vctr3& min, const vctr3& max) {
  double x = def.x;
  std::string line = GetData(f, filename, name, x, def.x, min.x, max.x);
  if (line.empty()) {
    v = def;
    return line;
  }
  std::istringstream s = quenda::TextIn(line);
  std::string word, words[4], bad;
  s >> word;
  const int k = NumberWords(s, words, 4, bad);
  const Components d(def), lo(min), hi(max);
  Components read(def);
  if (k == 0) {
    // The read of x has told of it already.
  } else if (k < 4) {
    double ignored;
    quenda::TakeNumber(filename, name, bad, ignored, d.c[k], lo.c[k], hi.c[k], kVectorBounds[k]);
  } else {
    // x keeps what the checked read gave it, so a value already refused (or
    // already prompted for) is not taken back in.
    read.c[0] = x;
    for (int i = 1; i < 4; ++i)
      quenda::TakeNumber(filename, name, words[i], read.c[i], d.c[i], lo.c[i], hi.c[i], kVectorBounds[i]);
  }
  v = read.Vector();
  return line;
}

std::string getdata_vn(std::istream& f, const char* filename, const char* name, vctr3& v, vctr3 def,
                       const vctr3& min, const vctr3& max) {
  v = def;
  if (GetSkip()) return {};
  std::string line = SearchWord(f, filename, name);
  if (line.empty()) return line;
  const Components d(def), lo(min), hi(max);
  Components read(def);
  TakeWords(f, filename, name, read.c, d.c, lo.c, hi.c, kVectorBounds, 4);
  v = read.Vector();
  return line;
}

std::string getdata_a(std::istream& f, const char* filename, const char* name, vctra& v, vctra def,
                      const vctra& min, const vctra& max) {
  return ReadAsVctr3(f, filename, name, v, def, min, max);
}

std::string getdata_i(std::istream& f, const char* filename, const char* name, vctri& v, vctri def,
                      const vctri& min, const vctri& max) {
  return ReadAsVctr3(f, filename, name, v, def, min, max);
}

std::string getdata_m(std::istream& f, const char* filename, const char* name, matrix44& m, matrix44 def,
                      const matrix44& min, const matrix44& max) {
  m = def;
  if (GetSkip()) return {};
  std::string line = SearchWord(f, filename, name);
  if (line.empty()) return line;
  double read[16], d[16], lo[16], hi[16];
  Bounds bounds[16];
  for (int k = 0; k < 16; ++k) {
    d[k] = def.m[k / 4][k % 4];
    lo[k] = min.m[k / 4][k % 4];
    hi[k] = max.m[k / 4][k % 4];
    bounds[k] = Bounds::StrictComponent;
  }
  TakeWords(f, filename, name, read, d, lo, hi, bounds, 16);
  for (int k = 0; k < 16; ++k) m.m[k / 4][k % 4] = read[k];
  return line;
}

void SetData(std::ostream& out, const char* name, const vctr3& v) { SetData(out, name, quenda::Text(v)); }
void SetData(std::ostream& out, const char* name, const vctra& v) { SetData(out, name, quenda::Text(v)); }
void SetData(std::ostream& out, const char* name, const vctri& v) { SetData(out, name, quenda::Text(v)); }
void SetData(std::ostream& out, const char* name, const matrix44& m) { SetData(out, name, quenda::Text(m)); }
