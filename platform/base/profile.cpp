#include "platform/base/profile.h"

#include <strings.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/files.h"

namespace {

struct Entry {
  std::string key;  // empty for a line that is not key=value (kept as is)
  std::string value;
  std::string raw;
};
struct Section {
  std::string name;  // empty for the lines before the first section
  std::vector<Entry> entries;
};

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

std::vector<Section> Parse(const char* file) {
  std::vector<Section> sections(1);
  auto text = platform::ReadTextFile(file);
  if (!text) return sections;
  size_t pos = 0;
  while (pos < text->size()) {
    size_t end = text->find('\n', pos);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(pos, end - pos);
    pos = end + 1;
    std::string t = Trim(line);
    if (!t.empty() && t[0] == '[') {
      size_t close = t.find(']');
      sections.push_back({Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
      continue;
    }
    Entry e;
    e.raw = line;
    size_t eq = t.find('=');
    if (eq != std::string::npos && !t.empty() && t[0] != ';') {
      e.key = Trim(t.substr(0, eq));
      e.value = Trim(t.substr(eq + 1));
    }
    if (e.key.empty() && t.empty()) continue;  // blank lines are not kept
    sections.back().entries.push_back(std::move(e));
  }
  return sections;
}

bool Save(const char* file, const std::vector<Section>& sections) {
  platform::SafeOut out;
  if (!out.Open(file)) return false;
  bool first = true;
  for (const Section& s : sections) {
    if (s.name.empty() && s.entries.empty()) continue;
    if (!s.name.empty()) {
      if (!first) out << "\n";
      out << "[" << s.name << "]\n";
    }
    first = false;
    for (const Entry& e : s.entries) out << (e.key.empty() ? e.raw : e.key + "=" + e.value) << "\n";
  }
  return out.Commit();
}

Section* FindSection(std::vector<Section>& sections, const char* name) {
  for (size_t i = 1; i < sections.size(); ++i)
    if (SameName(sections[i].name, name)) return &sections[i];
  return nullptr;
}

std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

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

DWORD CopyValue(const std::string& v, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  size_t n = std::min<size_t>(v.size(), size - 1);
  std::memcpy(buffer, v.data(), n);
  buffer[n] = 0;
  return static_cast<DWORD>(n);
}

std::string UserProfile() { return "win.ini"; }

}  // namespace

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                               const char* file) {
  if (!file) return CopyValue("", buffer, size);
  std::vector<Section> sections = Parse(file);
  if (!section) {
    std::vector<std::string> names;
    for (size_t i = 1; i < sections.size(); ++i) names.push_back(sections[i].name);
    return CopyList(names, buffer, size);
  }
  Section* s = FindSection(sections, section);
  if (!key) {
    std::vector<std::string> names;
    if (s)
      for (const Entry& e : s->entries)
        if (!e.key.empty()) names.push_back(e.key);
    return CopyList(names, buffer, size);
  }
  if (s)
    for (const Entry& e : s->entries)
      if (!e.key.empty() && SameName(e.key, key)) return CopyValue(Unquote(e.value), buffer, size);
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
  const char* p = buf;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = (*p++ == '-');
  unsigned base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  unsigned long long v = 0;
  for (;; ++p) {
    unsigned d;
    if (*p >= '0' && *p <= '9') d = static_cast<unsigned>(*p - '0');
    else if (base == 16 && *p >= 'a' && *p <= 'f') d = static_cast<unsigned>(*p - 'a' + 10);
    else if (base == 16 && *p >= 'A' && *p <= 'F') d = static_cast<unsigned>(*p - 'A' + 10);
    else break;
    v = (v * base + d) & 0xFFFFFFFFull;
  }
  UINT r = static_cast<UINT>(v);
  return negative ? static_cast<UINT>(0u - r) : r;
}

UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file) {
  return GetPrivateProfileIntA(section, key, def, file);
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  if (!section || !file) return FALSE;
  std::vector<Section> sections = Parse(file);
  Section* s = FindSection(sections, section);
  if (!key) {
    if (s) sections.erase(sections.begin() + (s - sections.data()));
    return Save(file, sections) ? TRUE : FALSE;
  }
  if (!s) {
    if (!value) return TRUE;
    sections.push_back({section, {}});
    s = &sections.back();
  }
  for (size_t i = 0; i < s->entries.size(); ++i) {
    Entry& e = s->entries[i];
    if (!e.key.empty() && SameName(e.key, key)) {
      if (value) e.value = value;
      else s->entries.erase(s->entries.begin() + static_cast<std::ptrdiff_t>(i));
      return Save(file, sections) ? TRUE : FALSE;
    }
  }
  if (value) s->entries.push_back({key, value, {}});
  return Save(file, sections) ? TRUE : FALSE;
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
