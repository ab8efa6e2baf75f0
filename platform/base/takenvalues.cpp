/*
 * Keeps one process-wide table, from file path to folded section and key to value text, which the
 * TakenValues objects of one path share, so what a load takes a later writer can ask about.
 */
#include "platform/base/takenvalues.h"

#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/base/files.h"

namespace platform {

namespace {

// Changes the ASCII capitals only, whatever the locale.
std::string Folded(std::string_view s) {
  std::string f(s);
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return f;
}

// Section and key, letter case aside, as profile files and the keyword
// reader find them.
std::string Where(std::string_view section, std::string_view key) { return Folded(section) + '\n' + Folded(key); }

std::map<std::string, std::unordered_map<std::string, std::string>>& Files() {
  static std::map<std::string, std::unordered_map<std::string, std::string>> files;
  return files;
}

}  // namespace

TakenValues::TakenValues(std::string_view file) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(MapPath(file), ec);
  // Normalizing makes "./a.ini" and "a.ini" one entry; without an absolute path the mapped name
  // serves as it is.
  file_ = ec ? MapPath(file) : path.lexically_normal().string();
}

void TakenValues::Forget() { Files().erase(file_); }

void TakenValues::Take(std::string_view section, std::string_view key, std::string_view value) {
  // A key taken twice keeps the later value.
  Files()[file_][Where(section, key)] = value;
}

bool TakenValues::Holds(std::string_view section, std::string_view key, std::string_view value) const {
  auto file = Files().find(file_);
  // An unknown file or key holds nothing, even for an empty value.
  if (file == Files().end()) return false;
  auto taken = file->second.find(Where(section, key));
  return taken != file->second.end() && taken->second == value;
}

}  // namespace platform
