// Reading and writing ".\STRM3D.INI" values in the forms the renderer and its
// lights keep them: every value read is written straight back.
#pragma once

#include <cstdint>

namespace strm3d {

// The profile integer reader with its default, answered as a signed value.
int32_t ReadInt(const char* section, const char* key, int def);
void WriteInt(const char* section, const char* key, long long value);
// Text of at most 127 characters (default printed with "%f"), converted by
// the standard conversion (no number reads 0).
double ReadReal(const char* section, const char* key, double def);
// "%.2f".
void WriteReal(const char* section, const char* key, double value);
// A real truncated toward zero to 32 bits for writing as an integer: values
// beyond the range keep their sign at its end, and NaN gives 0.
int32_t Truncate(double value);
// Integer reduced modulo 65536.
uint16_t ReadWord(const char* section, const char* key, int def);

double ReadAndWriteReal(const char* section, const char* key, double def);
int32_t ReadAndWriteInt(const char* section, const char* key, int def);
uint16_t ReadAndWriteWord(const char* section, const char* key, int def);

}  // namespace strm3d
