// The optimised-arithmetic switch, set once at start-up from the settings.
// Both settings use the same arithmetic, so no result depends on it.
#pragma once

#include <cstdint>

void SetVDLL_CUTCALC(bool on);
// Bit 0: the switch.
int32_t GetVctrDllFlag();
