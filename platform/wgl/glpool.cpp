/*
 * Holds on to OpenGL contexts and pbuffer surfaces that callers have finished with, so that later
 * requests can reuse them. The Keep calls pass ownership to one process-wide pool and the Take
 * calls pass it back, removing the entry. A surface is handed out again just for its exact width
 * and height, and a new one is made when none matches; a context has no such fallback. What
 * exceeds the limits is destroyed.
 */
#include "platform/wgl/glpool.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/wgl/egldisplay.h"
#include "platform/wgl/wgl.h"

namespace platform {
namespace {

// One context for each view kind that can be open at once.
constexpr size_t kMostContexts = 5;
// Buffers for those views and their one-pixel refresh resizes.
constexpr long kMostPixels = 4L * 1024 * 1024;

struct KeptSurface {
  EGLSurface surface;
  int width, height;
};

struct Pool {
  std::vector<KeptContext> contexts;
  std::deque<KeptSurface> surfaces;
  // The sum of width times height over `surfaces`; each insertion or removal must adjust it, or
  // the limit in KeepSurface drifts.
  long pixels = 0;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

void DestroyKept() {
  Pool& p = ThePool();
  for (const KeptContext& c : p.contexts) eglDestroyContext(TheEgl().display, c.egl);
  for (const KeptSurface& s : p.surfaces) eglDestroySurface(TheEgl().display, s.surface);
  // Emptied lists make a second run harmless, as when DropKeptGL is followed by the handler at
  // exit.
  p.contexts.clear();
  p.surfaces.clear();
  p.pixels = 0;
}

// Whatever is kept goes before EGL's own clean-up at exit, which was
// registered earlier, when the display was made.
void DestroyAtExit() {
  static const bool registered = std::atexit(DestroyKept) == 0;
  (void)registered;
}

// Resets a context that was bound before: current without a buffer for the
// while, then the binding of the moment is put back.
bool Reset(const KeptContext& c) {
  if (!TheEgl().surfaceless) return false;
  EGLDisplay dpy = TheEgl().display;
  EGLContext ctx = eglGetCurrentContext();
  EGLSurface draw = eglGetCurrentSurface(EGL_DRAW), read = eglGetCurrentSurface(EGL_READ);
  if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, c.egl)) return false;
  bool ok = ResetGLState(*c.start);
  // EGL rejects surfaces given without a context, so this case needs its own call.
  if (ctx == EGL_NO_CONTEXT) eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  else eglMakeCurrent(dpy, draw, read, ctx);
  return ok;
}

}  // namespace

std::optional<KeptContext> TakeKeptContext() {
  Pool& p = ThePool();
  if (p.contexts.empty()) return std::nullopt;
  KeptContext c = p.contexts.back();
  p.contexts.pop_back();
  return c;
}

void KeepContext(const KeptContext& context) {
  Pool& p = ThePool();
  // A full pool skips the reset, and a context without `start` is kept as it is.
  if (p.contexts.size() >= kMostContexts || (context.start && !Reset(context))) {
    eglDestroyContext(TheEgl().display, context.egl);
    return;
  }
  // The pool already exists here, so at exit the handler runs before the pool's destructor.
  DestroyAtExit();
  p.contexts.push_back(context);
}

size_t KeptGLContexts() { return ThePool().contexts.size(); }

bool KeptGLBuffer(int width, int height) {
  const Pool& p = ThePool();
  return std::any_of(p.surfaces.begin(), p.surfaces.end(),
                     [&](const KeptSurface& s) { return s.width == width && s.height == height; });
}

EGLSurface TakeSurface(int width, int height) {
  Pool& p = ThePool();
  auto it = std::find_if(p.surfaces.begin(), p.surfaces.end(),
                         [&](const KeptSurface& s) { return s.width == width && s.height == height; });
  if (it != p.surfaces.end()) {
    EGLSurface s = it->surface;
    p.pixels -= static_cast<long>(width) * height;
    p.surfaces.erase(it);
    return s;
  }
  const EGLint attrs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  return eglCreatePbufferSurface(TheEgl().display, TheEgl().config, attrs);
}

void KeepSurface(EGLSurface surface, int width, int height) {
  Pool& p = ThePool();
  const long pixels = static_cast<long>(width) * height;
  if (pixels > kMostPixels) {
    eglDestroySurface(TheEgl().display, surface);
    return;
  }
  DestroyAtExit();
  p.surfaces.push_back({surface, width, height});
  p.pixels += pixels;
  // The oldest go first: with three 1920x1080 buffers, 6220800 pixels exceed 4194304, and dropping
  // one leaves 4147200. The newest survives, since it fits alone.
  while (p.pixels > kMostPixels) {
    const KeptSurface& oldest = p.surfaces.front();
    eglDestroySurface(TheEgl().display, oldest.surface);
    p.pixels -= static_cast<long>(oldest.width) * oldest.height;
    p.surfaces.pop_front();
  }
}

void DropKeptGL() { DestroyKept(); }

}  // namespace platform
