// Long and double values in Windows profile (INI) files, over the private
// profile calls. Numbers are written and read in the "C" notation; a value
// that is not wholly one number of its kind (quenda::NumberIn: "12abc",
// "0x10", "1 2", a long beyond 32 bits) reads as 0.
#pragma once

long GetPrivateProfileLong(const char* section, const char* key, long def, const char* file);
// Non-zero on success; a failed write also shows "Write Error".
int SetPrivateProfileLong(const char* section, const char* key, long value, const char* file);
double GetPrivateProfileDouble(const char* section, const char* key, double def, const char* file);
int SetPrivateProfileDouble(const char* section, const char* key, double value, const char* file);
