// What the renderer uses of the platform layer: window DCs, palettes, the
// class library's device context and WGL. GL itself goes through _PtMudGl.
#pragma once

#include "ogl/ogldll.h"
#include "platform/base/msgbox.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/wgl/wgl.h"
#include "platform/window/window.h"

// Shorthand for the bound OpenGL and GLU entries.
#define GL_ (*_PtMudGl)
#define GLU_ (*_PtMudGlu)
