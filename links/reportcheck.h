// A failed check reported under the system's own text for it (a name such as
// "Data" rather than the expression that tests it); yields the check's value.
// The file using it defines kSrc, its source path.
#pragma once

#include "diagnostics/harlic.h"

#define REPORT_UNLESS(cond, text) ((cond) ? true : (HARLIC_REPORT(0, kSrc, text), false))
