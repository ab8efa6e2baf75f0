/*
 * Models the debug console as one open flag over a C stream: AllocConsole sets the flag, the
 * title, handle and write calls fail while it is clear, and FreeConsole clears it.
 */
#include "platform/base/console.h"

#include <cstring>

namespace platform {
namespace {
bool open = false;
// Null selects stderr on each call, so SetConsoleStream(nullptr) undoes a redirect; the stream is
// never closed here.
std::FILE* out = nullptr;
std::FILE* Out() { return out ? out : stderr; }
// The only console handle the layer gives out.
HANDLE const kConsoleHandle = reinterpret_cast<HANDLE>(uintptr_t{0xC0450001});
}  // namespace

bool ConsoleOpen() { return open; }
void SetConsoleStream(std::FILE* stream) { out = stream; }

}  // namespace platform

using namespace platform;

BOOL AllocConsole() {
  if (platform::open) return FALSE;
  platform::open = true;
  return TRUE;
}

BOOL FreeConsole() {
  if (!platform::open) return FALSE;
  std::fflush(platform::Out());
  platform::open = false;
  return TRUE;
}

BOOL SetConsoleTitleA(const char* title) {
  if (!platform::open || !title) return FALSE;
  std::fprintf(platform::Out(), "%s\n", title);
  std::fflush(platform::Out());
  return TRUE;
}
BOOL SetConsoleTitle(const char* title) { return SetConsoleTitleA(title); }

HANDLE GetStdHandle(DWORD which) {
  // WriteConsoleA refuses this null, since it differs from kConsoleHandle.
  if (!platform::open) return nullptr;
  if (which == STD_OUTPUT_HANDLE || which == STD_ERROR_HANDLE) return platform::kConsoleHandle;
  return nullptr;
}

BOOL WriteConsoleA(HANDLE console, const void* text, DWORD length, DWORD* written, void*) {
  if (written) *written = 0;
  if (!platform::open || console != platform::kConsoleHandle || !text) return FALSE;
  // With an item size of 1, n counts bytes: 4 of 10 written gives *written = 4 and FALSE.
  size_t n = std::fwrite(text, 1, length, platform::Out());
  std::fflush(platform::Out());
  if (written) *written = static_cast<DWORD>(n);
  return n == length ? TRUE : FALSE;
}
BOOL WriteConsole(HANDLE console, const void* text, DWORD length, DWORD* written, void* reserved) {
  return WriteConsoleA(console, text, length, written, reserved);
}
