/*
 * Keeps the switch in one atomic integer, so setting and reading it from different threads is no
 * data race.
 */
#include "vector/calcmode.h"

#include <atomic>

namespace {
std::atomic<int32_t> flags{0};
}

void SetVDLL_CUTCALC(bool on) { flags = on ? 1 : 0; }

int32_t GetVctrDllFlag() { return flags; }
