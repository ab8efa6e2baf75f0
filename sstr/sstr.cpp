// Keyword data files: search, typed reads with their prompts, writers.
#include "sstr/sstr.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/numtext.h"
#include "sstr/numtext.h"

namespace {

constexpr const char* kSrc = "sstr\\sstr";
constexpr const char* kNotFound = "指定されたデータが見つかりません.\nデフォルトの値を使用します.\nキャンセル = スキップ";
constexpr const char* kReadFailed = "データの読み取りに失敗しました.\nデフォルトの値を使用します.\nキャンセル = スキップ";
constexpr const char* kBadRange = "設定値が不正です.\nコードをチェックしてください.\nキャンセル = スキップ";
constexpr const char* kOutOfRange = "読み取ったデータが値域外です.\nデフォルトの値を使用します.\nキャンセル = スキップ";
constexpr const char* kComponentOutOfRange = "読み取ったデータが値域外です.\nデフォルトの値を使用します.";
constexpr const char* kZeroByte = "データに文字コード 0 が含まれています.\nデフォルトの値を使用します.\nキャンセル = スキップ";
constexpr std::size_t kMaxCaption = 255;

int skip = 0;
// While boxes are held: how many were held back.
int holding = 0;
int held = 0;

// Every box of the reader goes through here: held back (and taken as OK)
// while a HeldBoxes lives.
int Ask(const char* text, const char* caption) {
  if (holding) {
    ++held;
    return IDOK;
  }
  return MessageBox(nullptr, text, caption, MB_OKCANCEL);
}

// Reports a null argument by its role; the caller goes on with "".
const char* Checked(const char* s, const char* role, unsigned line) {
  if (s) return s;
  HarlicReportAt(0, kSrc, line, role);
  return "";
}
#define CHECKED(s, role) Checked((s), (role), __LINE__)

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view FirstWord(std::string_view line) {
  std::size_t b = 0;
  while (b < line.size() && IsBlank(line[b])) ++b;
  std::size_t e = b;
  while (e < line.size() && !IsBlank(line[e])) ++e;
  return line.substr(b, e - b);
}

std::string Folded(std::string_view s) {
  std::string f(s);
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return f;
}

// Where each first word stands in a stream's text, built once per stream: a
// search is a lookup instead of a pass over the file, so reading every key
// of a file stays linear in its size. Kept with the stream and freed with it.
struct LineIndex {
  std::string_view text;
  std::vector<std::size_t> starts;
  std::unordered_map<std::string, std::vector<std::uint32_t>> lines;  // folded first word -> line numbers

  explicit LineIndex(std::string_view t) : text(t) {
    for (std::size_t pos = 0; pos < t.size();) {
      std::size_t end = t.find('\n', pos);
      if (end == std::string_view::npos) end = t.size();
      lines[Folded(FirstWord(t.substr(pos, end - pos)))].push_back(static_cast<std::uint32_t>(starts.size()));
      starts.push_back(pos);
      pos = end + 1;
    }
  }
  std::string_view Line(std::size_t n) const {
    std::size_t end = text.find('\n', starts[n]);
    return text.substr(starts[n], (end == std::string_view::npos ? text.size() : end) - starts[n]);
  }
};

int IndexSlot() {
  static const int slot = std::ios_base::xalloc();
  return slot;
}

void IndexEvent(std::ios_base::event event, std::ios_base& stream, int slot) {
  if (event == std::ios_base::erase_event) delete static_cast<LineIndex*>(stream.pword(slot));
  // A copy of the stream's settings builds its own.
  if (event == std::ios_base::erase_event || event == std::ios_base::copyfmt_event) stream.pword(slot) = nullptr;
}

// The index of a stream over text in memory (what platform::OpenTextIn
// gives); null for other streams, which are searched line by line.
LineIndex* IndexOf(std::istream& f) {
  auto* buffer = dynamic_cast<std::stringbuf*>(f.rdbuf());
  if (!buffer) return nullptr;
  const std::string_view text = buffer->view();
  if (text.size() >= UINT32_MAX) return nullptr;
  void*& slot = f.pword(IndexSlot());
  auto* index = static_cast<LineIndex*>(slot);
  if (index && index->text.data() == text.data() && index->text.size() == text.size()) return index;
  if (!index) f.register_callback(IndexEvent, IndexSlot());
  delete index;
  index = new LineIndex(text);
  slot = index;
  return index;
}

// find over the index, leaving the stream where the line by line search
// would: after the matched line, or failed at the end.
int IndexedFind(std::istream& f, LineIndex& index, const char* name, std::string& line) {
  line.clear();
  const std::streampos at = f.good() ? f.tellg() : std::streampos(-1);
  auto found = index.lines.find(Folded(name));
  if (at != std::streampos(-1) && found != index.lines.end()) {
    // The line holding the position is passed over, as the first read of find does.
    const std::size_t first = static_cast<std::size_t>(
        std::upper_bound(index.starts.begin(), index.starts.end(), static_cast<std::size_t>(at)) -
        index.starts.begin());
    const std::vector<std::uint32_t>& candidates = found->second;
    for (auto it = std::lower_bound(candidates.begin(), candidates.end(), first); it != candidates.end(); ++it) {
      const std::string_view text = index.Line(*it);
      if (text.find(name) == std::string_view::npos) continue;
      line.assign(text);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t next = index.starts[*it] + text.size();
      f.seekg(static_cast<std::streamoff>(next < index.text.size() ? next + 1 : next));
      if (next >= index.text.size()) f.setstate(std::ios::eofbit);
      return 1;
    }
  }
  f.clear();
  f.seekg(0, std::ios::end);
  f.setstate(std::ios::eofbit | std::ios::failbit);
  return 0;
}

// Byte count of s cut to at most n bytes without splitting a UTF-8 character.
std::size_t Utf8Cut(const std::string& s, std::size_t n) {
  if (s.size() <= n) return s.size();
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return n;
}

std::string Caption(const char* name) {
  std::string c(name);
  c.resize(Utf8Cut(c, kMaxCaption));
  return c;
}

// The file opened again by its name, read from its start. The caller's stream
// already holds the file's text, so rewinding it is the reopen.
bool Reopen(std::istream& f, const char* filename) {
  if (!*filename || !platform::FileExists(filename)) return false;
  f.clear();
  f.seekg(0, std::ios::beg);
  return !f.fail();
}

// find from the stream's position, then once more from the file's start.
bool Search(std::istream& f, const char* filename, const char* key, std::string& line) {
  if (find(f, key, line)) return true;
  return Reopen(f, filename) && find(f, key, line);
}

void NotFoundBox(const char* key) {
  if (skip) return;
  if (Ask(kNotFound, Caption(key).c_str()) == IDCANCEL) skip = 1;
}

// Copies the word into data, cut to size - 1 bytes.
void CopyWord(const std::string& word, char* data, std::size_t size, const char* key) {
  if (size == 0) {
    HarlicReportAt(0, kSrc, __LINE__, "size");
    return;
  }
  std::size_t n = Utf8Cut(word, size - 1);
  if (n < word.size()) {
    std::string text = std::string(key) + ": \"" + word + "\" is longer than " + std::to_string(size - 1) +
                       " characters and is cut";
    HarlicReportAt(0, kSrc, __LINE__, text.c_str());
  }
  std::memcpy(data, word.data(), n);
  data[n] = '\0';
}

// The first word after the name, and whether there was one.
std::string TextValue(const std::string& line, bool& found) {
  std::istringstream s = quenda::TextIn(line);
  std::string name, word;
  found = static_cast<bool>(s >> name >> word);
  return word;
}

// What follows the name and its separator to the end of the line, and
// whether there is anything. The separator is the blanks after the name up
// to the last tab among them, or all of them when they hold no tab: the
// writers put one tab there, so a value's own leading blanks stay its own.
std::string RestOfLine(const std::string& line, bool& found) {
  std::size_t b = 0;
  while (b < line.size() && IsBlank(line[b])) ++b;
  while (b < line.size() && !IsBlank(line[b])) ++b;
  std::size_t e = b;
  while (e < line.size() && IsBlank(line[e])) ++e;
  for (std::size_t tab = e; tab > b; --tab)
    if (line[tab - 1] == '\t') {
      e = tab;
      break;
    }
  found = e < line.size();
  return line.substr(e);
}

// The line of a text datum, with data at defdata; false (after the box) when
// the name is missing, or under Skip.
bool TextLine(std::istream& f, const char* filename, const char* name, std::string& data, const char* defdata,
              std::string& line) {
  filename = CHECKED(filename, "filename");
  name = CHECKED(name, "dataname");
  data = CHECKED(defdata, "defdata");
  if (skip) return false;
  if (Search(f, filename, name, line)) return true;
  NotFoundBox(name);
  line.clear();
  return false;
}

// The reader's box; the file (when known) first. Cancel sets Skip.
int Box(const char* file, const char* comment, const char* name, const std::string& read, const std::string& min,
        const std::string& max, const std::string& def) {
  if (skip) return 1;
  // Labels padded to 14 columns, a full-width character counting two.
  std::string text = file ? std::string("ファイル      ") + file + "\n" : std::string();
  text += std::string("データ名      ") + name + "\n読取値        " + read + "\n最少値        " + min +
          "\n最大値        " + max + "\nデフォルト値  " + def + "\n" + comment + "\n";
  int answer = Ask(text.c_str(), Caption(name).c_str());
  if (answer == IDCANCEL) skip = 1;
  return answer;
}

template <class T>
int ErrMsg(const char* comment, const char* name, const T& v, const T& def, const T& min, const T& max) {
  comment = CHECKED(comment, "comment");
  name = CHECKED(name, "dataname");
  return Box(nullptr, comment, name, quenda::Text(v), quenda::Text(min), quenda::Text(max), quenda::Text(def));
}

// char compares as a signed 8-bit value whatever the platform's char.
template <class T>
auto Compared(T v) {
  if constexpr (std::is_same_v<T, char>) return static_cast<signed char>(v);
  else return v;
}

template <class T>
std::string TypedRead(std::istream& f, const char* filename, const char* name, T& v, T def, const T& min,
                      const T& max) {
  filename = CHECKED(filename, "filename");
  name = CHECKED(name, "dataname");
  v = def;
  if (skip) return {};
  std::string line;
  if (!Search(f, filename, name, line)) {
    Box(filename, kReadFailed, name, quenda::Text(v), quenda::Text(min), quenda::Text(max), quenda::Text(def));
    return {};
  }
  const std::string_view key = FirstWord(line);
  quenda::TakeNumber(filename, name, std::string_view(line).substr(key.data() + key.size() - line.data()), v, def,
                     min, max);
  return line;
}

template <class T>
std::string TypedRead(std::istream& f, const char* filename, const char* name, const char* mark, T& v, T def,
                      const T& min, const T& max) {
  std::string key = std::string(CHECKED(mark, "mark")) + CHECKED(name, "dataname");
  return TypedRead(f, filename, key.c_str(), v, def, min, max);
}

template <class T>
void Write(std::ostream& out, const char* name, const T& value) {
  out << '\n' << CHECKED(name, "dataname") << '\t' << quenda::Text(value);
}

}  // namespace

int find(std::istream& f, const char* name, std::string& line) {
  name = CHECKED(name, "dataname");
  if (!*name) return 0;
  if (LineIndex* index = IndexOf(f)) return IndexedFind(f, *index, name, line);
  std::getline(f, line);
  while (std::getline(f, line)) {
    if (line.find(name) == std::string::npos) continue;
    if (Folded(FirstWord(line)) == Folded(name)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return 1;
    }
  }
  line.clear();
  return 0;
}

std::string SearchWord(std::istream& f, const char* filename, const char* name) {
  filename = CHECKED(filename, "filename");
  name = CHECKED(name, "dataname");
  std::string line;
  if (!Search(f, filename, name, line)) NotFoundBox(name);
  return line;
}

std::string SearchWord(std::istream& f, const char* filename, const char* name, const char* mark) {
  std::string key = std::string(CHECKED(mark, "mark")) + CHECKED(name, "dataname");
  return SearchWord(f, filename, key.c_str());
}

std::string GetData(std::istream& f, const char* filename, const char* name, char* data, std::size_t size,
                    const char* defdata) {
  if (!data) {
    HarlicReportAt(0, kSrc, __LINE__, "data");
    return {};
  }
  std::string word;
  std::string line = GetData(f, filename, name, word, defdata);
  CopyWord(word, data, size, name ? name : "");
  return line;
}

std::string GetData(std::istream& f, const char* filename, const char* name, std::string& data,
                    const char* defdata) {
  std::string line;
  if (!TextLine(f, filename, name, data, defdata, line)) return line;
  bool found = false;
  std::string word = TextValue(line, found);
  if (found && word.find('\0') != std::string::npos) {
    // A text value never holds a zero byte; cut there it would empty the setting.
    if (!skip && Ask(kZeroByte, Caption(name ? name : "").c_str()) == IDCANCEL) skip = 1;
  } else if (found) {
    data = word;
  }
  return line;
}

std::string GetRestOfLine(std::istream& f, const char* filename, const char* name, std::string& data,
                          const char* defdata) {
  std::string line;
  if (!TextLine(f, filename, name, data, defdata, line)) return line;
  bool found = false;
  std::string rest = RestOfLine(line, found);
  if (found) data = std::move(rest);
  return line;
}

#define QUENDA_TYPED(T)                                                                                        \
  std::string GetData(std::istream& f, const char* filename, const char* name, T& v, T def, const T& min,     \
                      const T& max) {                                                                         \
    return TypedRead(f, filename, name, v, def, min, max);                                                    \
  }                                                                                                           \
  std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, T& v, T def, \
                      const T& min, const T& max) {                                                           \
    return TypedRead(f, filename, name, mark, v, def, min, max);                                              \
  }                                                                                                           \
  int _ErrMsg(const char* comment, const char* name, T& v, T def, const T& min, const T& max) {                \
    return ErrMsg(comment, name, v, def, min, max);                                                           \
  }                                                                                                           \
  void SetData(std::ostream& out, const char* name, const T& value) { Write(out, name, value); }
QUENDA_TYPED(char)
QUENDA_TYPED(int)
QUENDA_TYPED(long)
QUENDA_TYPED(unsigned int)
QUENDA_TYPED(unsigned long)
#undef QUENDA_TYPED

std::string GetData(std::istream& f, const char* filename, const char* name, double& v, double def,
                    const double& min, const double& max) {
  return TypedRead(f, filename, name, v, def, min, max);
}
std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, double& v,
                    double def, const double& min, const double& max) {
  return TypedRead(f, filename, name, mark, v, def, min, max);
}
int _ErrMsg(const char* comment, const char* name, double& v, double def, const double& min, const double& max) {
  return ErrMsg(comment, name, v, def, min, max);
}
int GetDataErrMsg(const char* comment, const char* name, double& v, double def, const double& min,
                  const double& max) {
  return _ErrMsg(comment, name, v, def, min, max);
}
void SetData(std::ostream& out, const char* name, const double& value) { Write(out, name, value); }

void SetData(std::ostream& out, const char* name, const char* value) { Write(out, name, CHECKED(value, "data")); }
void SetData(std::ostream& out, const char* name, const std::string& value) { Write(out, name, value); }

int ResetSkip() {
  skip = 0;
  return 1;
}

int GetSkip() { return skip; }

int strinit(char* s) {
  if (!s) {
    HarlicReportAt(0, kSrc, __LINE__, "data");
    return 0;
  }
  if (!*s) return 0;
  *s = '\0';
  return 1;
}

char* strplus(const char* a, const char* b) {
  std::string joined = std::string(CHECKED(a, "data")) + CHECKED(b, "data");
  char* out = new char[joined.size() + 1];
  std::memcpy(out, joined.c_str(), joined.size() + 1);
  return out;
}

platform::RecordOut& get_ferr() {
  static platform::RecordOut scratch;
  return scratch;
}

namespace quenda {

template <class T>
std::optional<T> NumberIn(std::string_view text) {
  const std::string_view word = FirstWord(text);
  if constexpr (std::is_same_v<T, char>) {
    if (!word.empty()) return word[0];
  } else if constexpr (std::is_floating_point_v<T>) {
    return platform::ReadNumberWord(word);
  } else {
    // An unsigned word may be written as its signed twin (-1 for all bits).
    constexpr long long kMax = std::is_signed_v<T> ? INT32_MAX : UINT32_MAX;
    const std::optional<long long> n = platform::ReadIntegerWord(word);
    if (n && *n >= INT32_MIN && *n <= kMax) {
      if constexpr (std::is_signed_v<T>) return static_cast<T>(*n);
      else return static_cast<T>(static_cast<std::uint32_t>(*n));
    }
  }
  return std::nullopt;
}

namespace {

// What the one check finds in a text: nothing when it takes the number,
// otherwise the words of its box.
template <class T>
const char* Verdict(std::string_view text, T min, T max, Bounds bounds, std::optional<T>& read) {
  read = NumberIn<T>(text);
  const bool datum = bounds == Bounds::Datum;
  if (!read) return kReadFailed;
  if (datum && Compared(max) < Compared(min)) return kBadRange;
  if (!(Compared(min) < Compared(max))) return nullptr;
  const bool inside = bounds == Bounds::StrictComponent
                          ? Compared(min) < Compared(*read) && Compared(*read) < Compared(max)
                          : Compared(min) <= Compared(*read) && Compared(*read) <= Compared(max);
  if (inside) return nullptr;
  return datum ? kOutOfRange : kComponentOutOfRange;
}

}  // namespace

HeldBoxes::HeldBoxes() : before_(held) { ++holding; }
HeldBoxes::~HeldBoxes() { --holding; }
int HeldBoxes::Count() const { return held - before_; }

template <class T>
bool Takes(std::string_view text, T min, T max, Bounds bounds) {
  std::optional<T> read;
  return !Verdict(text, min, max, bounds, read);
}

template <class T>
bool TakeNumber(const char* file, const char* key, std::string_view text, T& v, T def, T min, T max,
                Bounds bounds) {
  std::optional<T> read;
  const char* comment = Verdict(text, min, max, bounds, read);
  if (!comment) {
    v = *read;
    return true;
  }
  Box(file, comment, key ? key : "", read ? Text(*read) : std::string(FirstWord(text)), Text(min), Text(max),
      Text(def));
  v = def;
  return false;
}

#define QUENDA_NUMBER(T)                                                                                  \
  template std::optional<T> NumberIn<T>(std::string_view);                                                \
  template bool Takes<T>(std::string_view, T, T, Bounds);                                                 \
  template bool TakeNumber<T>(const char*, const char*, std::string_view, T&, T, T, T, Bounds);
QUENDA_NUMBER(char)
QUENDA_NUMBER(int)
QUENDA_NUMBER(long)
QUENDA_NUMBER(unsigned int)
QUENDA_NUMBER(unsigned long)
QUENDA_NUMBER(double)
#undef QUENDA_NUMBER

}  // namespace quenda
