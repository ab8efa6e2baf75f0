// Process services: immediate exit, time texts, tick counts.
#pragma once

#include <ctime>
#include <string>

#include "platform/base/windef.h"

namespace platform {

// Ends the process at once with the code: no unwinding, no destructors, no
// stream flushing. Callers flush what must survive first.
[[noreturn]] void ImmediateExit(int code);

// Called by ImmediateExit before it ends the process; harnesses that must see
// the exit (a fuzzer keeping its input) install one that does not return.
using ImmediateExitHook = void (*)(int code);
ImmediateExitHook SetImmediateExitHook(ImmediateExitHook hook);

// The local time as "Www Mmm dd hh:mm:ss yyyy" in the C locale (the day
// padded with a blank to two characters), with a line break when asked.
std::string TimeText(std::time_t t, bool withLineBreak);

}  // namespace platform

// Milliseconds since the process started.
DWORD GetTickCount();
DWORD timeGetTime();
