#include "platform/wgl/egldisplay.h"

#include <EGL/eglext.h>

#include <cstring>
#include <initializer_list>

namespace platform {

Egl& TheEgl() {
  static Egl egl = [] {
    Egl e;
    e.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (e.display == EGL_NO_DISPLAY || !eglInitialize(e.display, nullptr, nullptr)) return e;
    if (!eglBindAPI(EGL_OPENGL_API)) return e;
    // Exactly eight bits a colour and alpha, the layout frames are read back
    // in: the deeper configurations come first, and reading those, or one
    // without alpha, back into a window surface converts every pixel the slow
    // way. The views never blend with the buffer's alpha, and the copy into
    // the window makes every pixel opaque.
    for (EGLint stencil : {8, 0}) {
      const EGLint attrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                              EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                              EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                              EGL_DEPTH_SIZE,   24,              EGL_STENCIL_SIZE,    stencil,
                              EGL_NONE};
      EGLConfig configs[64];
      EGLint n = 0;
      if (!eglChooseConfig(e.display, attrs, configs, 64, &n)) continue;
      for (EGLint i = 0; i < n && !e.ok; ++i) {
        EGLint red = 0, green = 0, blue = 0, alpha = 0;
        eglGetConfigAttrib(e.display, configs[i], EGL_RED_SIZE, &red);
        eglGetConfigAttrib(e.display, configs[i], EGL_GREEN_SIZE, &green);
        eglGetConfigAttrib(e.display, configs[i], EGL_BLUE_SIZE, &blue);
        eglGetConfigAttrib(e.display, configs[i], EGL_ALPHA_SIZE, &alpha);
        if (red == 8 && green == 8 && blue == 8 && alpha == 8) {
          e.config = configs[i];
          e.ok = true;
        }
      }
      // Some configuration rather than none.
      if (!e.ok && n > 0) {
        e.config = configs[0];
        e.ok = true;
      }
      if (e.ok) break;
    }
    const char* extensions = eglQueryString(e.display, EGL_EXTENSIONS);
    e.surfaceless = extensions && std::strstr(extensions, "EGL_KHR_surfaceless_context");
    return e;
  }();
  return egl;
}

}  // namespace platform
