// The debug console: standard error of the process. Opening it prints the
// title as its first line; writes go to standard error while it is open.
#pragma once

#include <cstdio>

#include "platform/base/windef.h"

BOOL AllocConsole();
BOOL FreeConsole();
BOOL SetConsoleTitle(const char* title);
BOOL SetConsoleTitleA(const char* title);
HANDLE GetStdHandle(DWORD which);
BOOL WriteConsole(HANDLE console, const void* text, DWORD length, DWORD* written, void* reserved);
BOOL WriteConsoleA(HANDLE console, const void* text, DWORD length, DWORD* written, void* reserved);

namespace platform {
bool ConsoleOpen();
// Where the console writes (standard error unless a test redirects it).
void SetConsoleStream(std::FILE* stream);
}  // namespace platform
