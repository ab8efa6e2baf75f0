// The source name the view windows report under.
#pragma once

#include "diagnostics/harlic.h"

inline constexpr const char* kViewSrc = "rbmain\\test";

#define VIEW_REPORT(flags, text) HARLIC_REPORT((flags), kViewSrc, (text))
