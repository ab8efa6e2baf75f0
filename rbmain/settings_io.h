// What the settings file and the start-up file list share: opening for a load,
// and the report of a save that fails.
#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <string>

#include "platform/base/files.h"
#include "sstr/keyedsave.h"

namespace settings_io {

// Clears the keyword reader's skip state and what the file's keys were taken
// for (the load takes them again), and opens the file; when it is
// missing, shows missingText in a box captioned with the program name and
// returns null; when it is there but cannot be read, or is far larger than a
// settings file, the box names the file and says why.
std::unique_ptr<std::istream> OpenForLoad(const char* fileName, const char* missingText);

// Saves the file through `save` (quenda::KeyedSave: the user's lines stay
// but for the values set since the load). False, after the failure box,
// when the file cannot be written. A file that OpenForLoad found but could
// not read is left as it is: false, without a box (the load said why).
bool Save(quenda::KeyedSave& save, const char* fileName);

// The texts of one load that cannot be held whole: longer than their
// fields, or with a zero byte. Such a text is not cut: its field takes the
// default, its line stays in the file as written, and one box at the end of
// the load names every one of them.
class TextsNotHeld {
 public:
  // Copies the text into the field of `size` bytes when it can be held
  // there whole, else def (which fits), and notes the key.
  void Take(const char* key, const std::string& text, char* field, size_t size, const char* def);
  // After the load: the box, when any text was not held.
  void Tell(const char* fileName);

 private:
  std::string said_;
};

// The failure box says why the file could not be written and that the old
// one is kept. While one of these lives, a save that fails the way the same
// file's last save failed is not told again: the program's exit saves each
// file twice (when the close is allowed, and after the frame has stored its
// placement), and one box per failure is enough.
class TellOnce {
 public:
  TellOnce();
  ~TellOnce();
  TellOnce(const TellOnce&) = delete;
  TellOnce& operator=(const TellOnce&) = delete;
};

}  // namespace settings_io
