// What the program took each key of a settings file for when it last read
// the file: the value read, or the default that a refused, missing or
// skipped (Cancel) key stood for. Every settings writer asks here whether a
// key's line stays as the user wrote it: it does while the value in force
// is still the one the key was taken for. Only a value set since is written
// anew, so a Cancel, a refused word, a comment after a value or the user's
// own digits never lose what the user wrote.
//
// Values are compared as texts: the caller gives each value in the one form
// its writer writes it in (numbers in an exact form, so that equal texts
// mean equal values). Files are told apart by their full path, so the same
// name in another folder is another file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class TakenValues {
 public:
  explicit TakenValues(std::string_view file);

  // Forgets every key of the file: before a load reads it again, so that a
  // load that reads nothing (a missing file) leaves nothing to keep.
  void Forget();
  // The key (in its section, "" for files without sections) was taken for
  // the value.
  void Take(std::string_view section, std::string_view key, std::string_view value);
  // Whether the key was taken for this value when the file was last read.
  bool Holds(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::string file_;
};

}  // namespace platform
