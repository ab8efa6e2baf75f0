/*
 * Saves keyword data by editing a copy of the file in memory, so that lines without a new value
 * survive. The constructor splits the file into lines_ and indexes them by first word; Put then
 * changes those lines or collects new ones in added_, and Save writes both out in one go, so a Put
 * must come before the Save meant to include it. status_ and fresh_, set while reading, decide
 * whether Save may write at all, and FailureText looks at the same two to choose its reason.
 */
#include "sstr/keyedsave.h"

#include <optional>

#include "diagnostics/harlic.h"
#include "platform/base/language.h"

namespace quenda {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Folds only A to Z, as the reader in sstr.cpp does, so both look under the same word: a line
// "CycleTime 0.8" gives "cycletime".
std::string FoldedFirstWord(const std::string& line) {
  size_t b = 0;
  while (b < line.size() && IsBlank(line[b])) ++b;
  std::string word;
  for (size_t e = b; e < line.size() && !IsBlank(line[e]); ++e)
    word += line[e] >= 'A' && line[e] <= 'Z' ? static_cast<char>(line[e] - 'A' + 'a') : line[e];
  return word;
}

std::string Line(const char* key, const std::string& value) { return std::string(key) + '\t' + value; }

}  // namespace

KeyedSave::KeyedSave(const char* fileName, const std::string& headLine)
    : fileName_(fileName), taken_(fileName) {
  const std::optional<std::string> text = platform::ReadTextFile(fileName, platform::kParameterFileLimit, &status_);
  if (!text) {
    fresh_ = status_ == platform::ReadError::Missing;
    if (fresh_) {
      const std::string rule(50, '=');
      lines_ = {"", rule, __ProgramName(), headLine, rule, ""};
    }
    return;
  }
  for (size_t at = 0;;) {
    const size_t end = text->find('\n', at);
    // A text ending in a line break leaves an empty last entry, which Save relies on.
    lines_.push_back(text->substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // The reader never takes a file's first line for a key.
  for (size_t i = 1; i < lines_.size(); ++i) keyLines_[FoldedFirstWord(lines_[i])].push_back(i);
}

void KeyedSave::Put(const char* key, const std::string& value) {
  put_.emplace_back(key, value);
  std::vector<size_t> found;
  if (auto it = keyLines_.find(FoldedFirstWord(key)); it != keyLines_.end())
    for (size_t i : it->second)
      if (lines_[i].find(key) != std::string::npos) found.push_back(i);
  if (found.empty()) {
    added_.push_back(Line(key, value));
    return;
  }
  if (taken_.Holds("", key, value)) return;
  // Every duplicate gets the value, since the reader searches on from its current position and may
  // stop at any of them.
  for (size_t i : found) lines_[i] = Line(key, value);
}

bool KeyedSave::Save() {
  error_ = 0;
  if (status_ != platform::ReadError::None && !fresh_) return false;
  // Works on a copy, so a second Save does not insert added_ twice.
  std::vector<std::string> lines = lines_;
  // Added keys go before the empty line that ends a file ending in a line
  // break, so that it still does.
  const bool endsInBreak = !fresh_ && lines.size() > 1 && lines.back().empty();
  lines.insert(endsInBreak ? lines.end() - 1 : lines.end(), added_.begin(), added_.end());
  platform::SafeOut out;
  if (out.Open(fileName_)) {
    for (size_t i = 0; i < lines.size(); ++i) out << (i ? "\n" : "") << lines[i];
    if (out.Commit()) {
      // What the file holds now is what a later save compares with.
      for (const auto& [key, value] : put_) taken_.Take("", key, value);
      return true;
    }
  }
  error_ = out.Error();
  return false;
}

std::string KeyedSave::FailureText() const {
  if (status_ != platform::ReadError::None && !fresh_)
    return platform::ReadErrorText(fileName_, status_, platform::kParameterFileLimit) +
           platform::LanguageText("\nこのファイルには書き込みません.", "\nThe file is not written over.");
  return platform::SaveFailureText(fileName_, error_);
}

}  // namespace quenda
