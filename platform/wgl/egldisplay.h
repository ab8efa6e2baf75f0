// The one EGL display and configuration every rendering context and window
// buffer of the process is made with (Mesa's surfaceless platform).
#pragma once

#include <EGL/egl.h>

namespace platform {

struct Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLConfig config = nullptr;
  bool ok = false;
  // A context can be current without a buffer (for work on its own state).
  bool surfaceless = false;
};

Egl& TheEgl();

}  // namespace platform
