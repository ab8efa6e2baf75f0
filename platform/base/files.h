// Text and file names. Every file the system opens goes through MapPath, and
// every text file it reads through ReadTextFile/OpenTextIn: UTF-8, or
// Shift-JIS (CP932) when the bytes are not valid UTF-8. Files are written in
// UTF-8 with LF line ends.
#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool IsValidUtf8(std::string_view bytes);

// UTF-8 text of the bytes: unchanged when valid UTF-8, otherwise converted
// from CP932 (bytes that are not CP932 either become U+FFFD).
std::string DecodeText(std::string_view bytes);

// UTF-8 to CP932, for the few places that must measure or store bytes the way
// the original did. Characters without a CP932 form become '?'.
std::string EncodeCp932(std::string_view utf8);

// A file name as the system writes it (".\\STRM3D.INI", "C:..\\x.rbt") mapped
// to this machine: decoded, backslashes turned into slashes, relative names
// left relative to the working folder. When the name does not exist as
// written, an existing file or folder that differs only in letter case is
// taken instead (files made on a case-blind system keep working).
std::string MapPath(std::string_view path);

// The decoded contents of a text file with CR LF turned into LF; nothing when
// the file cannot be read.
std::optional<std::string> ReadTextFile(std::string_view path);

// An input stream over ReadTextFile's text; null when the file cannot be read.
std::unique_ptr<std::istream> OpenTextIn(std::string_view path);

// Opens a file for writing (truncating, or appending) through MapPath.
bool OpenTextOut(std::ofstream& out, std::string_view path, bool append = false);

bool FileExists(std::string_view path);

}  // namespace platform
