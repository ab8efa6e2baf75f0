// The colour chooser as a user who cancels it: the colour stays, the
// window is repainted. Tests count the calls.
#include "dorvin/dorvin.h"
#include "platform/owl/window.h"
#include "win3d/pcolor.h"

namespace viewtest {
int colorChooserCalls = 0;
}

void GetColor(TWindow* window, PColor&) {
  ++viewtest::colorChooserCalls;
  if (window && window->HWindow) ::SendMessage(window->HWindow, WM_PAINT, 0, 0);
}
