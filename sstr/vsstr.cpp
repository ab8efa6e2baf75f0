// Vectors and matrices in keyword data files.
#include "sstr/vsstr.h"

#include "sstr/numtext.h"
#include "sstr/sstr.h"

namespace {

constexpr const char* kOutOfRange = "読み取ったデータが値域外です.\nデフォルトの値を使用します.";

// One component against its range; strict for t and matrix elements.
void CheckComponent(const char* name, double& c, double def, double min, double max, bool strict) {
  if (!(min < max)) return;
  bool inside = strict ? (min < c && c < max) : (min <= c && c <= max);
  if (inside) return;
  GetDataErrMsg(kOutOfRange, name, c, def, min, max);
  c = def;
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
  std::string word;
  vctr3 read;
  if (!(s >> word >> read)) {
    v = def;
    return line;
  }
  // x keeps what the checked read gave it, so a value already refused (or
  // already prompted for) is not taken back in.
  read.x = x;
  const char* key = name ? name : "";
  CheckComponent(key, read.y, def.y, min.y, max.y, false);
  CheckComponent(key, read.z, def.z, min.z, max.z, false);
  CheckComponent(key, read.t, def.t, min.t, max.t, true);
  v = read;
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
  matrix44 read;
  if (!(f >> read)) {
    // A damaged matrix: the default; later searches start over from the file.
    f.clear();
    return line;
  }
  const char* key = name ? name : "";
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) CheckComponent(key, read.m[i][j], def.m[i][j], min.m[i][j], max.m[i][j], true);
  m = read;
  return line;
}

void SetData(std::ostream& out, const char* name, const vctr3& v) { SetData(out, name, quenda::Text(v)); }
void SetData(std::ostream& out, const char* name, const vctra& v) { SetData(out, name, quenda::Text(v)); }
void SetData(std::ostream& out, const char* name, const vctri& v) { SetData(out, name, quenda::Text(v)); }
void SetData(std::ostream& out, const char* name, const matrix44& m) { SetData(out, name, quenda::Text(m)); }
