// The source name the view windows report under.
#pragma once

#include "diagnostics/harlic.h"

inline constexpr const char* kViewSrc = "rbmain\\test";

#define VIEW_REPORT(flags, text) HARLIC_REPORT((flags), kViewSrc, (text))

// Reports are recorded but show no box while one lives: for failures the
// view says in its own words, or that the user did not ask about.
class NoReportBoxes {
 public:
  NoReportBoxes() : saved_(*DebagBoxFlag() & DBGBOX_NOBOX_EVER) { *DebagBoxFlag() |= DBGBOX_NOBOX_EVER; }
  ~NoReportBoxes() { *DebagBoxFlag() = (*DebagBoxFlag() & ~DBGBOX_NOBOX_EVER) | saved_; }
  NoReportBoxes(const NoReportBoxes&) = delete;
  NoReportBoxes& operator=(const NoReportBoxes&) = delete;

 private:
  int saved_;
};
