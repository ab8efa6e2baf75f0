// Profile files ("[section]" and "key=value" lines) with the semantics of the
// Windows profile calls: sections and keys match without regard to letter
// case, CR LF lines read, other sections are kept on write, a missing file is
// created on write. File names go through platform::MapPath.
#pragma once

#include "platform/base/windef.h"

// section null: every section name; key null: every key of the section (each
// name zero-terminated, a second zero at the end). Returns the characters
// copied, not counting the final zero.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                              const char* file);
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                               const char* file);
UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file);
UINT GetPrivateProfileIntA(const char* section, const char* key, int def, const char* file);
// key null: removes the section; value null: removes the key.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file);
// The user's profile ("win.ini" in the working folder).
DWORD GetProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size);
DWORD GetProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size);
UINT GetProfileInt(const char* section, const char* key, int def);
BOOL WriteProfileString(const char* section, const char* key, const char* value);
