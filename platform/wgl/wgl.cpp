/*
 * Offers the WGL calls on top of EGL by drawing off screen and copying finished frames into the
 * windows' surfaces. SetPixelFormat must come first, as a context takes its format from the
 * window; wglMakeCurrent then gives the window a buffer of its size and binds both, and
 * SwapBuffers reads that buffer back. Contexts and buffers come from a pool and return to it, and
 * must be unbound before they do. One State object holds the formats, buffers and current binding,
 * and window hooks keep it in step with resizing and destruction.
 */
#include "platform/wgl/wgl.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#include <QImage>
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/base/handles.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdiinternal.h"
#include "platform/wgl/egldisplay.h"
#include "platform/wgl/glpool.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// The formats offered, numbered from 1.
struct Format {
  bool doubleBuffer;
};
// Format n is entry n - 1, and kFormatCount has to match the number of entries.
const Format kFormats[] = {{true}, {false}};
constexpr int kFormatCount = 2;

// Expects n within 1 to kFormatCount, which DescribePixelFormat checks. Fields not set here keep
// the descriptor's own defaults.
PIXELFORMATDESCRIPTOR Describe(int n) {
  PIXELFORMATDESCRIPTOR p;
  p.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_GENERIC_FORMAT;
  p.dwFlags |= kFormats[n - 1].doubleBuffer ? PFD_DOUBLEBUFFER | PFD_SWAP_COPY : PFD_SUPPORT_GDI;
  p.iPixelType = PFD_TYPE_RGBA;
  p.cColorBits = 24;
  p.cRedBits = p.cGreenBits = p.cBlueBits = 8;
  p.cRedShift = 16;
  p.cGreenShift = 8;
  p.cBlueShift = 0;
  p.cDepthBits = 24;
  p.cStencilBits = 8;
  p.iLayerType = PFD_MAIN_PLANE;
  return p;
}

// Made by wglCreateContext and deleted by wglDeleteContext; callers hold only the handle, so a
// stale one is found out by lookup.
struct Context {
  KeptContext kept;
  // Must equal the window's format whenever the context is made current.
  int format = 0;
  // Taken from the kept ones: its first binding gives it the buffer's size
  // as viewport and scissor box, as EGL does for a new context.
  bool reused = false;
  bool bound = false;
};

HandleTable<Context, HGLRC>& Contexts() {
  static HandleTable<Context, HGLRC> t(HandleKind::GLContext);
  return t;
}

// The off-screen buffer of one window.
struct Drawable {
  EGLSurface surface = EGL_NO_SURFACE;
  int width = 0, height = 0;
  EGLContext last = EGL_NO_CONTEXT;  // the context that last drew into it
};

// The current context is stored as a handle, so each use looks it up. The window alone can be null
// while a context is current, after that window was destroyed. The pixel buffer is kept between
// frames to save allocating it each time.
struct State {
  std::map<HWND, int> formats;
  std::map<HWND, Drawable> drawables;
  HGLRC current = nullptr;
  HDC currentDC = nullptr;
  HWND currentWindow = nullptr;
  std::vector<uint32_t> pixels;
  bool hooked = false;
};

// Declared ahead because FitDrawable uses it, while the hooks it installs call FitDrawable.
State& S();

EGLContext NewContext() {
  // The compatibility profile keeps the fixed-function calls, such as glBegin and glLightfv, that
  // programs of this kind use.
  const EGLint attrs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  return eglCreateContext(TheEgl().display, TheEgl().config, EGL_NO_CONTEXT, attrs);
}

// Gives the window's buffer the pixels of the window's surface.
bool FitDrawable(HWND hwnd, Drawable& d) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return false;
  const Canvas& surface = *w->SurfaceCanvas();
  // A window without any area still gets a buffer of one pixel, so its context can be bound.
  int width = std::max(1, surface.PixelWidth()), height = std::max(1, surface.PixelHeight());
  if (d.surface != EGL_NO_SURFACE && d.width == width && d.height == height) return true;
  // The new buffer is obtained before the old one is given up, so on failure the window keeps what
  // it had.
  EGLSurface next = TakeSurface(width, height);
  if (next == EGL_NO_SURFACE) return false;
  State& s = S();
  // If this window is current, the context moves to the new buffer first: KeepSurface accepts only
  // a buffer that no context is bound to.
  if (s.currentWindow == hwnd && s.current) {
    Context* c = Contexts().Find(s.current);
    if (c && !eglMakeCurrent(TheEgl().display, next, next, c->kept.egl)) {
      KeepSurface(next, width, height);
      return false;
    }
  }
  if (d.surface != EGL_NO_SURFACE) KeepSurface(d.surface, d.width, d.height);
  d.surface = next;
  d.width = width;
  d.height = height;
  return true;
}

void ReleaseCurrent() {
  State& s = S();
  if (TheEgl().ok) eglMakeCurrent(TheEgl().display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  s.current = nullptr;
  s.currentDC = nullptr;
  s.currentWindow = nullptr;
}

// The hooks are installed on first use. The flag is set before they are added, so a call that
// comes back here meanwhile does not add them twice.
State& S() {
  static State s;
  if (!s.hooked) {
    s.hooked = true;
    AddWindowSizeHook([](HWND hwnd, int, int) {
      // The current window's buffer follows at once, so the next frame
      // draws at the new size; others follow when made current.
      State& st = S();
      auto it = st.drawables.find(hwnd);
      if (it != st.drawables.end() && st.currentWindow == hwnd) FitDrawable(hwnd, it->second);
    });
    AddWindowGoneHook([](HWND hwnd) {
      State& st = S();
      if (st.currentWindow == hwnd) {
        // The context stays current without a buffer until it is released.
        Context* c = Contexts().Find(st.current);
        // Unbinds the buffer but keeps the context, so that the buffer can go to the pool below.
        eglMakeCurrent(TheEgl().display, EGL_NO_SURFACE, EGL_NO_SURFACE, c ? c->kept.egl : EGL_NO_CONTEXT);
        st.currentWindow = nullptr;
      }
      auto it = st.drawables.find(hwnd);
      if (it != st.drawables.end()) {
        const Drawable& d = it->second;
        if (d.surface != EGL_NO_SURFACE) KeepSurface(d.surface, d.width, d.height);
        st.drawables.erase(it);
      }
      // A later window that is given the same handle value starts without a format.
      st.formats.erase(hwnd);
    });
  }
  return s;
}

// Gives 0 both for a device context without a window and for a window without a format; valid
// formats start at 1.
int FormatOf(HDC hdc) {
  HWND hwnd = WindowFromDC(hdc);
  if (!hwnd) return 0;
  auto it = S().formats.find(hwnd);
  return it == S().formats.end() ? 0 : it->second;
}

// Copies the window buffer's frame, flipped upright, into the surface.
bool CopyFrame(HWND hwnd, const Drawable& d) {
  WindowObject* w = WindowObject::FromHandle(hwnd);
  if (!w) return false;
  std::shared_ptr<Canvas> canvas = w->SurfaceCanvas();
  State& s = S();
  s.pixels.resize(static_cast<size_t>(d.width) * d.height);
  // The pack settings and read buffer belong to the program, so they are saved here and put back
  // after reading.
  GLint align, rowLength, skipRows, skipPixels, readBuffer;
  glGetIntegerv(GL_PACK_ALIGNMENT, &align);
  glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
  glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows);
  glGetIntegerv(GL_PACK_SKIP_PIXELS, &skipPixels);
  glGetIntegerv(GL_READ_BUFFER, &readBuffer);
  // Rows are packed without gaps, as the copying below steps through them by width alone.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, d.width, d.height, GL_BGRA, GL_UNSIGNED_BYTE, s.pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, align);
  glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
  glPixelStorei(GL_PACK_SKIP_ROWS, skipRows);
  glPixelStorei(GL_PACK_SKIP_PIXELS, skipPixels);
  glReadBuffer(static_cast<GLenum>(readBuffer));
  if (!canvas) return true;
  QImage& img = canvas->Image();
  if (img.isNull()) return true;
  // The surface may have another size than the buffer, so only the part they share is copied.
  int width = std::min(d.width, img.width()), height = std::min(d.height, img.height());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
    // GL delivers the bottom row first: in a buffer 30 high, row 0 of the image comes from row 29.
    const uint32_t* src = s.pixels.data() + static_cast<size_t>(d.height - 1 - y) * d.width;
    // Alpha is forced to opaque, whatever the program drew into it.
    for (int x = 0; x < width; ++x) row[x] = src[x] | 0xFF000000u;
  }
  w->SurfaceChanged();
  return true;
}

}  // namespace

bool OpenGLAvailable() { return TheEgl().ok; }

}  // namespace platform

using namespace platform;

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* pfd) {
  if (!pfd || !IsDC(hdc)) return 0;
  // The nearest offered format: every one is RGBA (a colour-index request
  // gets RGBA too); only the buffering differs.
  bool wantDouble = (pfd->dwFlags & PFD_DOUBLEBUFFER) || (pfd->dwFlags & PFD_DOUBLEBUFFER_DONTCARE);
  // A double-buffered or don't-care request finds format 1, a single-buffered one format 2.
  for (int n = 1; n <= kFormatCount; ++n)
    if (kFormats[n - 1].doubleBuffer == wantDouble) return n;
  return 1;
}

BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR*) {
  HWND hwnd = WindowFromDC(hdc);
  if (!hwnd || format < 1 || format > kFormatCount) return FALSE;
  // emplace leaves an existing entry alone, so after format 1 a request for 2 finds 1 and fails,
  // while a repeated 1 succeeds.
  auto [it, added] = S().formats.emplace(hwnd, format);
  // A window's format is set once.
  return added || it->second == format ? TRUE : FALSE;
}

int GetPixelFormat(HDC hdc) { return FormatOf(hdc); }

int DescribePixelFormat(HDC hdc, int format, UINT size, PIXELFORMATDESCRIPTOR* pfd) {
  if (!IsDC(hdc)) return 0;
  if (!pfd) return kFormatCount;
  if (format < 1 || format > kFormatCount) return 0;
  PIXELFORMATDESCRIPTOR d = Describe(format);
  // Copies no more than the caller's size, so a shorter descriptor gets only its leading fields.
  std::memcpy(pfd, &d, std::min<size_t>(size, sizeof d));
  return kFormatCount;
}

HGLRC wglCreateContext(HDC hdc) {
  int format = FormatOf(hdc);
  if (!format || !TheEgl().ok) return nullptr;
  // Every format is served by the one configuration, so any kept context fits.
  auto* c = new Context{{}, format};
  if (std::optional<KeptContext> kept = TakeKeptContext()) {
    c->kept = *kept;
    // A kept context that was never bound has no start state and is treated as new: EGL sets its
    // viewport, and its start state is read at the first binding.
    c->reused = kept->start.has_value();
  } else {
    c->kept.egl = NewContext();
    if (c->kept.egl == EGL_NO_CONTEXT) {
      delete c;
      return nullptr;
    }
  }
  return Contexts().Add(c);
}

BOOL wglDeleteContext(HGLRC context) {
  Context* c = Contexts().Find(context);
  if (!c) return FALSE;
  // A context has to be released before it goes to the pool, which takes only those that are not
  // current.
  if (S().current == context) ReleaseCurrent();
  // Buffers forget the context as well, or a later SwapBuffers would bind one that is destroyed or
  // serves another window.
  for (auto& [hwnd, d] : S().drawables)
    if (d.last == c->kept.egl) d.last = EGL_NO_CONTEXT;
  KeepContext(c->kept);
  Contexts().Remove(context);
  delete c;
  return TRUE;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC context) {
  if (!context) {
    ReleaseCurrent();
    return TRUE;
  }
  Context* c = Contexts().Find(context);
  HWND hwnd = WindowFromDC(hdc);
  if (!c || !hwnd || FormatOf(hdc) != c->format) return FALSE;
  State& s = S();
  Drawable& d = s.drawables[hwnd];
  // On this and the other refusals the recorded current context stays as it was.
  if (!FitDrawable(hwnd, d)) return FALSE;
  if (!eglMakeCurrent(TheEgl().display, d.surface, d.surface, c->kept.egl)) return FALSE;
  d.last = c->kept.egl;
  // Happens once per context. A reused one gets the size that its reset could not know; a new one
  // has its start state read before the program can change it.
  if (!c->bound) {
    c->bound = true;
    if (c->reused) {
      glViewport(0, 0, d.width, d.height);
      glScissor(0, 0, d.width, d.height);
    } else {
      c->kept.start = ReadGLStartState();
    }
  }
  s.current = context;
  s.currentDC = hdc;
  s.currentWindow = hwnd;
  return TRUE;
}

// The lookup makes a handle whose context is gone read as no context.
HGLRC wglGetCurrentContext() { return Contexts().Find(S().current) ? S().current : nullptr; }

HDC wglGetCurrentDC() { return wglGetCurrentContext() ? S().currentDC : nullptr; }

FARPROC wglGetProcAddress(const char* name) {
  return name ? reinterpret_cast<FARPROC>(eglGetProcAddress(name)) : nullptr;
}

BOOL SwapBuffers(HDC hdc) {
  HWND hwnd = WindowFromDC(hdc);
  State& s = S();
  if (!hwnd) return FALSE;
  auto it = s.drawables.find(hwnd);
  if (it == s.drawables.end() || it->second.surface == EGL_NO_SURFACE) return FALSE;
  Drawable& d = it->second;
  bool ok;
  if (s.currentWindow == hwnd && s.current) {
    ok = CopyFrame(hwnd, d);
  } else {
    // Another window's buffer is bound: read this one through the context
    // that drew it, then bind back.
    if (d.last == EGL_NO_CONTEXT) return FALSE;
    EGLDisplay dpy = TheEgl().display;
    // The binding is noted from EGL itself and restored after the copy, so the other window can go
    // on drawing.
    EGLSurface draw = eglGetCurrentSurface(EGL_DRAW), read = eglGetCurrentSurface(EGL_READ);
    EGLContext ctx = eglGetCurrentContext();
    if (!eglMakeCurrent(dpy, d.surface, d.surface, d.last)) return FALSE;
    ok = CopyFrame(hwnd, d);
    eglMakeCurrent(dpy, draw, read, ctx);
  }
  // A resize during the frame: the next frame draws at the new size.
  if (s.currentWindow == hwnd) FitDrawable(hwnd, d);
  return ok ? TRUE : FALSE;
}
