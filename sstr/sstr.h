// quenda: keyword data files.
//
// A keyword data file holds one datum per line: the data name, a tab and the
// value. Readers find a datum by the first word of its line, so banners, free
// text and the order of the lines do not matter. Names made unique inside a
// file by a section word are passed as (name, mark) and looked up as the one
// word mark + name.
//
// The search passes over the first line it reads: on a fresh stream that is
// the file's first line, after a match the line right after it. When the
// search from the current position fails, the file is opened again by its
// name (it must still exist) and searched from its start; so a datum on a
// file's very first line is never found, and every other datum is found
// wherever it stands. CR counts as white space, so CR LF files read like LF
// files. Open files with platform::OpenTextIn (UTF-8, or Shift-JIS when the
// bytes are not valid UTF-8) and pass the same name as `filename`.
//
// A missing datum, a value that is not a number of its type (see
// quenda::NumberIn), a value out of range or an inverted range in the
// caller's code shows an OK/Cancel box naming the file and the datum, and
// yields the caller's default. Cancel sets
// the process-wide Skip state: from then on every read returns its default
// at once, without reading and without a box. Every file loader calls
// ResetSkip() before its first read, so one Cancel only skips the rest of
// that file.
//
// Writers append "\n", the name, "\t" and the value to an output stream, so a
// file written through them starts with an empty line and ends without a
// line break. Numbers are written in general format with 6 significant
// digits, in the "C" notation whatever the stream's locale.
//
// Null pointer arguments are reported with the argument's role
// ("dataname", "filename", "data", "defdata", "mark", "comment") and the
// call goes on as if the text were empty.
#pragma once

#include <cstddef>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/recordout.h"

// Searches from the stream's position; 1 with the matched line (without its
// line end), else 0.
int find(std::istream& f, const char* name, std::string& line);

// Finds name (or mark + name), reopening the file when needed, and leaves the
// stream after the matched line. Searches even under Skip; only the box is
// left out then. Returns the line ("" when not found).
std::string SearchWord(std::istream& f, const char* filename, const char* name);
std::string SearchWord(std::istream& f, const char* filename, const char* name, const char* mark);

// Text datum: the first word after the name, or defdata. The word is cut to
// fit size - 1 bytes (a cut is reported); the array form takes the size of
// the array. Returns the matched line ("" when not found or under Skip).
std::string GetData(std::istream& f, const char* filename, const char* name, char* data, std::size_t size,
                    const char* defdata);
template <std::size_t N>
std::string GetData(std::istream& f, const char* filename, const char* name, char (&data)[N], const char* defdata) {
  return GetData(f, filename, name, data, N, defdata);
}
std::string GetData(std::istream& f, const char* filename, const char* name, std::string& data,
                    const char* defdata);

// Text datum that is the rest of its line, blanks and all: what follows the
// name and the blanks after it (up to the last tab among them, so that a
// value written by SetData comes back whole), or defdata when that is empty.
// The text is taken as it stands, zero bytes too: the caller decides what
// it can hold. Returns the matched line.
std::string GetRestOfLine(std::istream& f, const char* filename, const char* name, std::string& data,
                          const char* defdata);

// Typed datum: v takes def, then the value read when it parses and lies in
// [min, max] (quenda::TakeNumber). Returns the matched line.
std::string GetData(std::istream& f, const char* filename, const char* name, char& v, char def, const char& min,
                    const char& max);
std::string GetData(std::istream& f, const char* filename, const char* name, int& v, int def, const int& min,
                    const int& max);
std::string GetData(std::istream& f, const char* filename, const char* name, long& v, long def, const long& min,
                    const long& max);
std::string GetData(std::istream& f, const char* filename, const char* name, unsigned int& v, unsigned int def,
                    const unsigned int& min, const unsigned int& max);
std::string GetData(std::istream& f, const char* filename, const char* name, unsigned long& v, unsigned long def,
                    const unsigned long& min, const unsigned long& max);
std::string GetData(std::istream& f, const char* filename, const char* name, double& v, double def,
                    const double& min, const double& max);

// The same for the key mark + name.
std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, char& v, char def,
                    const char& min, const char& max);
std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, int& v, int def,
                    const int& min, const int& max);
std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, long& v, long def,
                    const long& min, const long& max);
std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, unsigned int& v,
                    unsigned int def, const unsigned int& min, const unsigned int& max);
std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, unsigned long& v,
                    unsigned long def, const unsigned long& min, const unsigned long& max);
std::string GetData(std::istream& f, const char* filename, const char* name, const char* mark, double& v,
                    double def, const double& min, const double& max);

// The reader's OK/Cancel box without the file: data name, value read, min,
// max, default and the comment, captioned with the name. Cancel sets Skip. Returns the answer,
// or 1 without a box while Skip is set.
int _ErrMsg(const char* comment, const char* name, char& v, char def, const char& min, const char& max);
int _ErrMsg(const char* comment, const char* name, int& v, int def, const int& min, const int& max);
int _ErrMsg(const char* comment, const char* name, long& v, long def, const long& min, const long& max);
int _ErrMsg(const char* comment, const char* name, unsigned int& v, unsigned int def, const unsigned int& min,
            const unsigned int& max);
int _ErrMsg(const char* comment, const char* name, unsigned long& v, unsigned long def, const unsigned long& min,
            const unsigned long& max);
int _ErrMsg(const char* comment, const char* name, double& v, double def, const double& min, const double& max);
int GetDataErrMsg(const char* comment, const char* name, double& v, double def, const double& min,
                  const double& max);

// Clears Skip; returns 1.
int ResetSkip();
int GetSkip();

// Writers: "\n", name, "\t", value.
void SetData(std::ostream& out, const char* name, const char* value);
void SetData(std::ostream& out, const char* name, const std::string& value);
void SetData(std::ostream& out, const char* name, const char& value);
void SetData(std::ostream& out, const char* name, const int& value);
void SetData(std::ostream& out, const char* name, const long& value);
void SetData(std::ostream& out, const char* name, const unsigned int& value);
void SetData(std::ostream& out, const char* name, const unsigned long& value);
void SetData(std::ostream& out, const char* name, const double& value);

// Empties s; 1, or 0 when it was empty already.
int strinit(char* s);
// a followed by b in a new text the caller frees with delete[].
char* strplus(const char* a, const char* b);

// The process-wide scratch output file.
platform::RecordOut& get_ferr();

namespace quenda {

// The number of a text's first word, as a file holds it: the whole word is
// one number of T, or the text holds none. A real number is a decimal one
// with the point, finite (platform::ReadNumberWord), never "0,5", "0x10",
// "12abc" or "nan"; an integer is decimal digits with an optional sign,
// within 32 bits whatever the platform's long (an unsigned word may be
// written negative), never "12.5" or "1e9". What follows the first word
// (further fields, a comment) is not looked at. A char is the first
// character that is not blank.
template <class T>
std::optional<T> NumberIn(std::string_view text);

// Where a number's bounds lie, and which words the box uses for one out of
// them: a typed datum includes its bounds; the x, y and z of a vector
// include theirs, its fourth component and matrix elements lie strictly
// between them (their boxes have no Cancel line, Cancel still skips).
enum class Bounds { Datum, Component, StrictComponent };

// The one check of a number a file holds. v becomes the number of the
// text's first word when it is a number of T inside [min, max] (min == max: any;
// max < min: the caller's fault, always refused). Otherwise v becomes def,
// after the reader's box naming the file, the key, what was read, the range
// and the default (no box under Skip). Answers whether the number was taken.
template <class T>
bool TakeNumber(const char* file, const char* key, std::string_view text, T& v, T def, T min, T max,
                Bounds bounds = Bounds::Datum);
// Whether TakeNumber would take it, without a box: for readers that must
// make ready before a box may show.
template <class T>
bool Takes(std::string_view text, T min, T max, Bounds bounds = Bounds::Datum);

// While one lives, the reader's boxes are not shown: each is counted and
// taken as answered OK (the default is used). For a read made before the
// program can show a box, to learn whether it must be made again later.
class HeldBoxes {
 public:
  HeldBoxes();
  ~HeldBoxes();
  HeldBoxes(const HeldBoxes&) = delete;
  HeldBoxes& operator=(const HeldBoxes&) = delete;
  int Count() const;

 private:
  int before_;
};

}  // namespace quenda
