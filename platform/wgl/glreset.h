// Puts a rendering context's state back to what a new context starts with,
// so that a context kept for reuse draws exactly as a new one would.
#pragma once

#include <GL/gl.h>

namespace platform {

// What a new context holds after its first binding to a window buffer and
// that depends on the buffer's kind rather than on the GL defaults.
struct GLStartState {
  GLint drawBuffer = GL_BACK;
  GLint readBuffer = GL_BACK;
};

// Reads the start state of the current context.
GLStartState ReadGLStartState();

// Resets the current context. False when the context holds objects of its
// own (display lists, textures) or the reset met an error: such a context is
// not fit for reuse.
bool ResetGLState(const GLStartState& start);

}  // namespace platform
