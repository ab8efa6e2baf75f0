// quenda: saving a keyword data file that the user may have written by
// hand. Every line of the file as it is stays as it stands (banners,
// comments, keys the program does not know, the words after a value, the
// user's own digits), except the lines of the keys whose value the program
// set since it read them (platform::TakenValues), which are written anew in
// place; keys the file lacks are added at its end. A file that is not there
// is written whole: a head of rules around the program's name and a line of
// the caller's, then the keys, each after a line break. The file is written
// in UTF-8 with LF line ends, to a new file renamed over the old one.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/takenvalues.h"

namespace quenda {

class KeyedSave {
 public:
  // Reads the file as it is now; headLine names the file in a new one's head.
  KeyedSave(const char* fileName, const std::string& headLine);
  KeyedSave(const KeyedSave&) = delete;
  KeyedSave& operator=(const KeyedSave&) = delete;

  // The value the program holds for the key, as the file holds it.
  void Put(const char* key, const std::string& value);
  // Writes the file; false when it could not be written (the old file is
  // then as it was) or when the file there cannot be read, which is never
  // written over.
  bool Save();
  // Why Save failed, naming the file, in the program's language.
  std::string FailureText() const;

 private:
  std::string fileName_;
  platform::ReadError status_ = platform::ReadError::None;
  bool fresh_ = false;
  std::vector<std::string> lines_;
  std::vector<std::string> added_;
  std::vector<std::pair<std::string, std::string>> put_;
  std::unordered_map<std::string, std::vector<size_t>> keyLines_;  // folded first word -> lines
  platform::TakenValues taken_;
  int error_ = 0;
};

}  // namespace quenda
