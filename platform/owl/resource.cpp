/*
 * Holds the program's resources in one set of process-wide tables and answers lookups from them.
 * The Register functions fill the tables under a key made by TResId, and the Find functions return
 * pointers into them, or null when the key is absent. TModule and LoadString are a Win32-like
 * front to the same tables; for strings the instance plays no part.
 */
#include "platform/owl/resource.h"

#include "platform/base/module.h"
#include "platform/owl/menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

// Number 101 becomes "#101", and so does the name "#101", so both reach the same entry. Names
// differing only in ASCII case also share one.
std::string TResId::Key() const {
  if (!IsString()) {
    std::string k = "#";
    k += std::to_string(num_);
    return k;
  }
  std::string k = name_;
  // The cast matters: toupper is undefined for negative values, which UTF-8 bytes can be as plain
  // char.
  std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return k;
}

namespace owl {

namespace {

struct Tables {
  std::map<std::string, DialogTemplate> dialogs;
  std::map<std::string, std::vector<MenuEntry>> menus;
  std::map<std::string, std::vector<AccelEntry>> accels;
  std::map<UINT, std::string> strings;
  std::map<std::string, Face> faces;
};

// Built on first use, so static registrars in other files can run in any order.
Tables& T() {
  static Tables t;
  return t;
}

// The pointer stays good as entries are added, since std::map does not move its elements.
// Registering the same key again replaces the contents behind it.
template <typename M>
const typename M::mapped_type* Lookup(const M& map, const typename M::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterDialog(const TResId& id, DialogTemplate t) { T().dialogs[id.Key()] = std::move(t); }
void RegisterMenu(const TResId& id, std::vector<MenuEntry> entries) { T().menus[id.Key()] = std::move(entries); }
// Splits one table into two menus, keeping the order of the entries. The text "-" is stored as an
// empty text, the form a separator has in MenuEntry, while a text already empty skips the item for
// that language.
void RegisterMenus(const TResId& ja, const TResId& en, const std::vector<BilingualMenuEntry>& entries) {
  std::vector<MenuEntry> j, e;
  auto add = [](std::vector<MenuEntry>& to, const std::string& path, int id, const std::string& text, uint32_t f) {
    if (text.empty()) return;
    to.push_back({path, id, text == "-" ? std::string() : text, f});
  };
  for (const BilingualMenuEntry& b : entries) {
    add(j, b.PathJa, b.Id, b.Ja, b.Flags);
    add(e, b.PathEn, b.Id, b.En, b.Flags);
  }
  RegisterMenu(ja, std::move(j));
  RegisterMenu(en, std::move(e));
}

void RegisterAccelerators(const TResId& id, std::vector<AccelEntry> entries) {
  T().accels[id.Key()] = std::move(entries);
}
void RegisterString(UINT id, std::string text) { T().strings[id] = std::move(text); }
void RegisterStrings(const std::vector<std::pair<UINT, std::string>>& strings) {
  for (const auto& [id, text] : strings) T().strings[id] = text;
}
void RegisterFace(const TResId& id, Face face) { T().faces[id.Key()] = std::move(face); }

const DialogTemplate* FindDialog(const TResId& id) { return Lookup(T().dialogs, id.Key()); }
const std::vector<MenuEntry>* FindMenu(const TResId& id) { return Lookup(T().menus, id.Key()); }
const std::vector<AccelEntry>* FindAccelerators(const TResId& id) { return Lookup(T().accels, id.Key()); }
const std::string* FindString(UINT id) { return Lookup(T().strings, id); }
const Face* FindFace(const TResId& id) { return Lookup(T().faces, id.Key()); }

// Visits in the order of the key's characters, so "#10" comes before "#9".
void ForEachDialog(const std::function<void(const std::string& key, const DialogTemplate&)>& visit) {
  for (const auto& [key, t] : T().dialogs) visit(key, t);
}

}  // namespace owl

TModule::TModule(const char* name, HINSTANCE instance) : name_(name ? name : ""), instance_(instance) {}

TModule::TModule(const char* name, bool shouldLoad, bool) : name_(name ? name : ""), instance_(nullptr) {
  if (shouldLoad && name) {
    instance_ = LoadLibrary(name);
    // Records that this object opened the library; the destructor frees only then, not an instance
    // handed in by the caller.
    loaded_ = instance_ != nullptr;
  }
}

TModule::~TModule() {
  if (loaded_) FreeLibrary(instance_);
}

FARPROC TModule::GetProcAddress(const char* procName) const {
  return instance_ ? ::GetProcAddress(instance_, procName) : nullptr;
}

HMENU TModule::LoadMenu(const TResId& id) const { return ::LoadMenu(instance_, id); }

int TModule::LoadString(UINT id, char* buffer, int size) const { return ::LoadString(instance_, id, buffer, size); }

std::string TModule::LoadString(UINT id) const {
  const std::string* s = owl::FindString(id);
  return s ? *s : std::string();
}

TModule* GetModule() {
  static TModule module("robot");
  return &module;
}

// The size includes the terminator. With size 5 and two 3-byte characters, n starts at 4, inside
// the second character, and steps back to 3, so one whole character is copied and 3 returned.
int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::string* s = owl::FindString(id);
  if (!s) {
    buffer[0] = '\0';
    return 0;
  }
  // Never cut a UTF-8 sequence in half.
  size_t n = std::min(s->size(), static_cast<size_t>(size - 1));
  while (n > 0 && n < s->size() && (static_cast<unsigned char>((*s)[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, s->data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int size) { return LoadString(instance, id, buffer, size); }
