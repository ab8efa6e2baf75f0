// The whole screen under a window manager, on screens of the sizes the
// test build gives (1024x768, 1400x1000, 800x600, 1366x768): a user's walk
// through the program from the first view to twenty robots, with every
// dialog the menus open, and a look at the whole screen after each step.
#include "rbmain/app/wmtests/wmkit.h"

namespace {

class WholeScreen : public wmtest::Desktop {};

TEST_F(WholeScreen, WhatTheProgramPlacesLeavesInSightWhatTheUserWorksWith) {
  ASSERT_TRUE(client->FireTimerId(SPLASH_TIMER)) << "the splash's time is up";
  apptest::Pump();
  wholescreen::WholeScreen screen(wmtest::XEyes(), *app);
  wholescreen::WalkTheScreen(screen, *app, [this](const std::vector<std::string>& path) { return Choose(path); });
}

}  // namespace
