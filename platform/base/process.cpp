/*
 * Ends the process, formats local times and counts milliseconds from a start point taken when the
 * program's static objects are initialised.
 */
#include "platform/base/process.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace platform {

namespace {
ImmediateExitHook exitHook = nullptr;
}

ImmediateExitHook SetImmediateExitHook(ImmediateExitHook hook) {
  ImmediateExitHook old = exitHook;
  exitHook = hook;
  return old;
}

void ImmediateExit(int code) {
  // A hook that returns does not stop the exit; the steps below still run.
  if (exitHook) exitHook(code);
  // _exit skips the C library's own flushing, so buffered output would be lost without these two
  // calls.
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(code);
}

std::string TimeText(std::time_t t, bool withLineBreak) {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %s %2d %02d:%02d:%02d %d%s", days[tm.tm_wday % 7], months[tm.tm_mon % 12],
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900, withLineBreak ? "\n" : "");
  return buf;
}

}  // namespace platform

namespace {
// A steady clock, so setting the system time does not move the tick count.
const auto processStart = std::chrono::steady_clock::now();
}

DWORD GetTickCount() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart);
  return static_cast<DWORD>(ms.count());
}
DWORD timeGetTime() { return GetTickCount(); }
