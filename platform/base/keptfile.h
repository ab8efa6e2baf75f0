// A text file read for editing, kept as the bytes it was read from: a save of
// the edited text writes every line the user left alone back byte for byte
// (its own line end, bytes that are not text), and the lines the user
// changed in the file's encoding (UTF-8 or Shift-JIS) with the file's line
// end.
#pragma once

#include <string>
#include <vector>

namespace platform {

class KeptFile {
 public:
  // A new text: UTF-8 with LF line ends.
  KeptFile() = default;
  // A file's bytes.
  explicit KeptFile(const std::string& bytes);

  // The text to edit: decoded, every line ended by LF.
  const std::string& Text() const { return text_; }

  // The bytes of the edited text (lines ended by LF). `lossy`, when given,
  // says whether a changed line holds characters the file's encoding has no
  // form for: they are written as '?'.
  std::string Bytes(const std::string& edited, bool* lossy = nullptr) const;

 private:
  struct Line {
    std::string text;   // decoded, without its end
    std::string bytes;  // as read, without its end
    std::string end;    // "\n", "\r\n", "\r", or "" for the last line
  };
  std::vector<Line> lines_;
  std::string text_;
  std::string end_ = "\n";  // the end of new and changed lines
  bool shiftJis_ = false;  // not valid UTF-8
};

}  // namespace platform
