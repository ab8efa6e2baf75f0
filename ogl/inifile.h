// Reading and writing ".\STRM3D.INI" values in the forms the renderer and its
// lights keep them: every value read is written straight back.
//
// While a Session lives, the file is read once into memory and every read and
// write goes there; the outermost Session writes the file once, and only when
// a value changed. A key's line stays as the user wrote it while the value
// written back is the one read from it (platform/base/takenvalues.h). A
// value that is not a number, or lies outside what OpenGL or the drawing
// code can use, keeps its default, and the user's text stays as it was; the
// Session then shows one box that names the file and every such key, and
// does not show the same box again until the problems change. A value
// written anew is written in a form that reads back as the same value.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace strm3d {

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

// While one lives, the box of a Session is held back and not counted as
// shown, so the next reading of the same problems shows it: for readings the
// user did not ask for.
class HoldBackBox {
 public:
  HoldBackBox();
  ~HoldBackBox();
  HoldBackBox(const HoldBackBox&) = delete;
  HoldBackBox& operator=(const HoldBackBox&) = delete;
};

// What a real value must be besides finite.
enum class RealCheck { Finite, Positive, NonNegative, FieldOfView, DepthRange, Shininess };

// An integer (decimal or 0x hexadecimal) with its default, answered as a
// signed value; `allowed`, when not empty, lists the only values accepted.
int32_t ReadInt(const char* section, const char* key, int def, std::initializer_list<int32_t> allowed = {});
void WriteInt(const char* section, const char* key, long long value);
// An integer the program itself puts into the file (outside a Session): it
// is written, and it is the key's default for every renderer built after,
// so a file that loses it or cannot be read draws as one that holds it.
// Returns whether the file was written.
bool WriteGiven(const char* section, const char* key, int32_t value);
// A number in the "C" notation.
double ReadReal(const char* section, const char* key, double def, RealCheck check = RealCheck::Finite);
// A value OpenGL takes as a float: it must also lie within the float range.
float ReadFloat(const char* section, const char* key, double def, RealCheck check = RealCheck::Finite);
// A value that was read but cannot be used with the others (why says so):
// its default is in force, and the user's text, when the file holds one,
// stays and is named in the box.
void Refuse(const char* section, const char* key, double def, const char* why);
// The value in force for a key read with ReadText, as WriteText will be
// given it: the user's text stays while that is written back.
void Took(const char* section, const char* key, const std::string& value);
// The fewest digits that read back as the value (as a float when asFloat).
std::string NumberText(double value, bool asFloat = false);
// "%.2f" when that reads back as the value in about as few digits, else the
// fewest digits that do.
void WriteReal(const char* section, const char* key, double value);
void WriteFloat(const char* section, const char* key, float value);
// A whole number as an integer, any other as WriteReal writes it.
void WriteWhole(const char* section, const char* key, double value);
// Keys "name[0]" to "name[n-1]": all read as floats, then all written back.
void ReadFloats(const char* section, const char* name, float* values, const double* defaults, int n,
                RealCheck check = RealCheck::Finite);
// A real truncated toward zero to 32 bits for writing as an integer: values
// beyond the range keep their sign at its end, and NaN gives 0.
int32_t Truncate(double value);
// Integer reduced modulo 65536; min < max limits the result to [min, max].
uint16_t ReadWord(const char* section, const char* key, int def, int min = 0, int max = 0);
// The value as text, or def when the key is missing.
std::string ReadText(const char* section, const char* key, const char* def);
void WriteText(const char* section, const char* key, const char* value);

double ReadAndWriteReal(const char* section, const char* key, double def);
int32_t ReadAndWriteInt(const char* section, const char* key, int def);
uint16_t ReadAndWriteWord(const char* section, const char* key, int def);

}  // namespace strm3d
