// Dumps of the walk's state and act words, one descriptive line per set bit.
#pragma once

#include <cstdint>
#include <ostream>

// A line break, a rule of 75 equals signs, then one line per set state bit.
void DumpState(uint32_t state, std::ostream& log);
// The same lines in the console's layout.
void DumpStateText(uint32_t state, std::ostream& text);
// One line per act row whose test holds; no header.
void DumpAct(uint32_t act, std::ostream& log);

// The order word's name in walk command files ("ORD_LIFT"), or null for a
// code without one.
const char* OrderWordName(uint32_t order);
// The STT_ word of a single state bit, the ACT_ word of a single act bit.
const char* StateWordName(uint32_t bit);
const char* ActWordName(uint32_t bit);

// The order last shown goes back to its start value, no order.
void ForgetShownOrder();
