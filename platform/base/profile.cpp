#include "platform/base/profile.h"

#include <strings.h>

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/takenvalues.h"

namespace {

// Every line of the file is kept as it was read, blank lines and comments
// too; only the line of a value the program changes is written anew.
struct Entry {
  std::string key;  // empty for a line that is not key=value
  std::string value;
  std::string raw;  // the line as it is written
};
struct Section {
  std::string name;
  bool header = false;  // false only for the lines before the first section
  std::string raw;      // the header line as the file has it; empty for a section the program adds
  std::vector<Entry> entries;
};

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

std::string Folded(std::string_view s) {
  std::string f(s);
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return f;
}

std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// A value as its caller reads it from the text after "=": cut at a zero
// byte, without the blanks around it and its outer quotes.
std::string ReadBack(const std::string& text) {
  return Unquote(Trim(std::string_view(text.data(), strnlen(text.data(), text.size()))));
}

// The text after "=" that reads back as the value: the value itself, or
// quoted when reading would take its outer blanks or quotes away.
std::string Written(const std::string& value) { return ReadBack(value) == value ? value : '"' + value + '"'; }

// Copies a list of zero-terminated names with a final zero, cut to fit.
DWORD CopyList(const std::vector<std::string>& names, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  if (size == 1) {
    buffer[0] = 0;
    return 0;
  }
  DWORD pos = 0;
  for (const std::string& n : names) {
    for (char c : n) {
      if (pos + 2 >= size) {
        buffer[pos] = 0;
        buffer[pos + 1] = 0;
        return size - 2;
      }
      buffer[pos++] = c;
    }
    if (pos + 2 >= size) {
      buffer[pos] = 0;
      buffer[pos + 1] = 0;
      return size - 2;
    }
    buffer[pos++] = 0;
  }
  buffer[pos] = 0;
  return pos;
}

// A value is a C string to its caller: it ends at a zero byte the file holds,
// and the count answered is what the caller sees.
DWORD CopyValue(const std::string& v, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  size_t n = std::min<size_t>(strnlen(v.data(), v.size()), size - 1);
  std::memcpy(buffer, v.data(), n);
  buffer[n] = 0;
  return static_cast<DWORD>(n);
}

std::string UserProfile() { return "win.ini"; }

}  // namespace

namespace platform {

// Sections in file order, with indexes by folded name: a key is found in
// constant time, so a reader of many keys stays linear in the file. A name
// may stand on more than one section (the lines before the first header and
// a "[]" section are both ""): a key is looked for in each, in file order.
struct ProfileFile::Data {
  std::vector<Section> sections;  // [0]: the lines before the first section
  std::unordered_map<std::string, std::vector<size_t>> sectionIndex;
  std::vector<std::unordered_map<std::string, size_t>> keyIndex;

  void AddSection(std::string name, bool header, std::string raw = {}) {
    sectionIndex[Folded(name)].push_back(sections.size());
    sections.push_back({std::move(name), header, std::move(raw), {}});
    keyIndex.emplace_back();
  }
  void AddEntry(Entry e) {
    if (!e.key.empty()) keyIndex.back().emplace(Folded(e.key), sections.back().entries.size());
    sections.back().entries.push_back(std::move(e));
  }
  void Reindex() {
    sectionIndex.clear();
    keyIndex.assign(sections.size(), {});
    for (size_t i = 0; i < sections.size(); ++i) {
      sectionIndex[Folded(sections[i].name)].push_back(i);
      for (size_t k = 0; k < sections[i].entries.size(); ++k)
        if (!sections[i].entries[k].key.empty()) keyIndex[i].emplace(Folded(sections[i].entries[k].key), k);
    }
  }
  // The sections of the name, in file order; null when there is none.
  const std::vector<size_t>* FindSections(const char* name) const {
    auto it = sectionIndex.find(Folded(name));
    return it == sectionIndex.end() ? nullptr : &it->second;
  }
  const size_t* FindKey(size_t section, const char* key) const {
    auto it = keyIndex[section].find(Folded(key));
    return it == keyIndex[section].end() ? nullptr : &it->second;
  }
  // The first section of the name that holds the key.
  bool Find(const char* section, const char* key, size_t& s, size_t& k) const {
    const std::vector<size_t>* all = FindSections(section);
    if (!all) return false;
    for (size_t i : *all)
      if (const size_t* found = FindKey(i, key)) {
        s = i;
        k = *found;
        return true;
      }
    return false;
  }
};

ProfileFile::ProfileFile(std::string_view file) : name_(file), data_(std::make_unique<Data>()) {
  data_->AddSection("", false);
  auto text = ReadTextFile(file, kParameterFileLimit, &status_);
  if (status_ == ReadError::Missing) status_ = ReadError::None;
  if (!text) return;
  std::string_view t(*text);
  size_t pos = 0;
  while (pos < t.size()) {
    size_t end = t.find('\n', pos);
    if (end == std::string::npos) end = t.size();
    std::string_view line = t.substr(pos, end - pos);
    pos = end + 1;
    std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed[0] == '[') {
      size_t close = trimmed.find(']');
      data_->AddSection(Trim(std::string_view(trimmed).substr(1, close == std::string::npos ? std::string::npos : close - 1)),
                        true, std::string(line));
      continue;
    }
    Entry e;
    e.raw = line;
    size_t eq = trimmed.find('=');
    if (eq != std::string::npos && trimmed[0] != ';') {
      e.key = Trim(std::string_view(trimmed).substr(0, eq));
      e.value = Trim(std::string_view(trimmed).substr(eq + 1));
    }
    data_->AddEntry(std::move(e));
  }
}

ProfileFile::~ProfileFile() = default;

std::optional<std::string> ProfileFile::Get(const char* section, const char* key) const {
  if (!section || !key) return std::nullopt;
  size_t s, k;
  if (!data_->Find(section, key, s, k)) return std::nullopt;
  // The caller sees a C string: the value ends at a zero byte the file holds,
  // and what it sees is trimmed as a whole value is, so it reads the same
  // after it is written back.
  return ReadBack(data_->sections[s].entries[k].value);
}

void ProfileFile::Set(const char* section, const char* key, const char* value) {
  if (!section) return;
  const std::vector<size_t>* found = data_->FindSections(section);
  if (!key) {
    if (!found) return;
    // Every section of the name goes, from the last so the indexes hold.
    const std::vector<size_t> gone = *found;
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
      if (*it == 0) data_->sections[0].entries.clear();
      else data_->sections.erase(data_->sections.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    data_->Reindex();
    changed_ = true;
    return;
  }
  size_t s, k;
  if (data_->Find(section, key, s, k)) {
    std::vector<Entry>& entries = data_->sections[s].entries;
    if (!value) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(k));
      data_->Reindex();
      changed_ = true;
    } else if (ReadBack(entries[k].value) != value) {
      // The file keeps the user's own text of a value that stays the same.
      entries[k].value = Written(value);
      entries[k].raw = entries[k].key + "=" + entries[k].value;
      changed_ = true;
    }
    return;
  }
  if (!value) return;
  if (!found) {
    data_->AddSection(section, true);
    found = data_->FindSections(section);
  }
  s = found->front();
  std::vector<Entry>& entries = data_->sections[s].entries;
  // After the section's last line that is not blank: blank lines that part
  // it from the next section stay where they are.
  size_t at = entries.size();
  while (at > 0 && Trim(entries[at - 1].raw).empty() && entries[at - 1].key.empty()) --at;
  Entry e{key, Written(value), {}};
  e.raw = e.key + "=" + e.value;
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(e));
  if (at + 1 == entries.size())
    data_->keyIndex[s].emplace(Folded(key), at);
  else
    data_->Reindex();
  changed_ = true;
}

TakenValues& ProfileFile::Taken() {
  if (!taken_) taken_ = std::make_unique<TakenValues>(name_);
  return *taken_;
}

void ProfileFile::Took(const char* section, const char* key, const std::string& value) {
  if (section && key) Taken().Take(section, key, value);
}

void ProfileFile::Put(const char* section, const char* key, const std::string& text, const std::string& value) {
  if (!section || !key) return;
  if (Get(section, key) && Taken().Holds(section, key, value)) return;
  Set(section, key, text.c_str());
  put_.emplace_back(section, key, value);
}

bool ProfileFile::Save() {
  if (status_ != ReadError::None) return false;
  if (!changed_) return true;
  SafeOut out;
  saveError_ = 0;
  if (!out.Open(name_)) {
    saveError_ = out.Error();
    return false;
  }
  // A section the program adds is parted from what stands before it by a
  // blank line.
  bool parted = true;
  auto line = [&](const std::string& text) {
    out << text << "\n";
    parted = Trim(text).empty();
  };
  for (const Section& s : data_->sections) {
    if (s.header && s.raw.empty()) {
      if (!parted) line("");
      line("[" + s.name + "]");
    } else if (s.header) {
      line(s.raw);
    }
    for (const Entry& e : s.entries) line(e.raw);
  }
  if (!out.Commit()) {
    saveError_ = out.Error();
    return false;
  }
  changed_ = false;
  // What the file holds now is what a later Put compares with.
  for (const auto& [section, key, value] : put_) Taken().Take(section, key, value);
  put_.clear();
  return true;
}

std::vector<std::string> ProfileFile::Sections() const {
  std::vector<std::string> names;
  for (size_t i = 1; i < data_->sections.size(); ++i) names.push_back(data_->sections[i].name);
  return names;
}

std::vector<std::string> ProfileFile::Keys(const char* section) const {
  std::vector<std::string> names;
  if (const std::vector<size_t>* all = section ? data_->FindSections(section) : nullptr)
    for (size_t s : *all)
      for (const Entry& e : data_->sections[s].entries)
        if (!e.key.empty()) names.push_back(e.key);
  return names;
}

std::optional<UINT> ProfileInt(const char* text, bool whole) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = (*p++ == '-');
  unsigned base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  const char* digits = p;
  // Words are 32 bits: a signed one down to -2^31, an unsigned one up to
  // 2^32 - 1. Counting stops past them, so no length of digits wraps.
  const unsigned long long limit = negative ? 0x80000000ull : 0xFFFFFFFFull;
  unsigned long long v = 0;
  for (;; ++p) {
    unsigned d;
    if (*p >= '0' && *p <= '9') d = static_cast<unsigned>(*p - '0');
    else if (base == 16 && *p >= 'a' && *p <= 'f') d = static_cast<unsigned>(*p - 'a' + 10);
    else if (base == 16 && *p >= 'A' && *p <= 'F') d = static_cast<unsigned>(*p - 'A' + 10);
    else break;
    v = v * base + d;
    if (v > limit) return std::nullopt;
  }
  if (whole) {
    if (p == digits) return std::nullopt;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p) return std::nullopt;
  }
  UINT r = static_cast<UINT>(v);
  return negative ? static_cast<UINT>(0u - r) : r;
}

}  // namespace platform

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                               const char* file) {
  if (!file) return CopyValue("", buffer, size);
  platform::ProfileFile profile(file);
  if (!section) return CopyList(profile.Sections(), buffer, size);
  if (!key) return CopyList(profile.Keys(section), buffer, size);
  if (auto v = profile.Get(section, key)) return CopyValue(*v, buffer, size);
  std::string d = def ? def : "";
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return CopyValue(d, buffer, size);
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                              const char* file) {
  return GetPrivateProfileStringA(section, key, def, buffer, size, file);
}

UINT GetPrivateProfileIntA(const char* section, const char* key, int def, const char* file) {
  char buf[256];
  const char kMissing[] = "\x01missing";
  GetPrivateProfileStringA(section, key, kMissing, buf, sizeof buf, file);
  if (std::strcmp(buf, kMissing) == 0) return static_cast<UINT>(def);
  // A number beyond 32 bits is no value: as if the key were missing.
  return platform::ProfileInt(buf).value_or(static_cast<UINT>(def));
}

UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file) {
  return GetPrivateProfileIntA(section, key, def, file);
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  if (!section || !file) return FALSE;
  platform::ProfileFile profile(file);
  if (profile.Status() != platform::ReadError::None) return FALSE;
  profile.Set(section, key, value);
  return profile.Save() ? TRUE : FALSE;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
  return WritePrivateProfileStringA(section, key, value, file);
}

DWORD GetProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size) {
  return GetPrivateProfileStringA(section, key, def, buffer, size, UserProfile().c_str());
}
DWORD GetProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size) {
  return GetProfileStringA(section, key, def, buffer, size);
}
UINT GetProfileInt(const char* section, const char* key, int def) {
  return GetPrivateProfileIntA(section, key, def, UserProfile().c_str());
}
BOOL WriteProfileString(const char* section, const char* key, const char* value) {
  return WritePrivateProfileStringA(section, key, value, UserProfile().c_str());
}
