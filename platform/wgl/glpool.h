// Rendering contexts and window buffers kept for reuse. A new context costs
// Mesa's software renderer its set-up and the compiling of shaders for every
// state it draws with, and a new buffer costs fresh memory that the first
// frame pays for page by page. A view that closes gives its context back
// here, reset to the state of a new one, and its buffer, and the next view
// takes them instead of making new ones; a window that is resized to and fro
// finds its earlier buffer again.
#pragma once

#include <EGL/egl.h>

#include <optional>

#include "platform/wgl/glreset.h"

namespace platform {

struct KeptContext {
  EGLContext egl = EGL_NO_CONTEXT;
  // Known once the context was bound to a window buffer; a context never
  // bound is still as new.
  std::optional<GLStartState> start;
};

// A kept context, or none.
std::optional<KeptContext> TakeKeptContext();

// Keeps a context that is not current anywhere, reset; destroys it when it
// cannot be reset or enough are kept.
void KeepContext(const KeptContext& context);

// A kept buffer of that size, or a new one (EGL_NO_SURFACE when none can be
// made).
EGLSurface TakeSurface(int width, int height);

// Keeps a buffer that is bound to no context; the oldest kept buffers go
// when too many pixels are kept.
void KeepSurface(EGLSurface surface, int width, int height);

}  // namespace platform
