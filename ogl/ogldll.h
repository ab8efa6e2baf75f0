// OpenGL and GLU loaded by name at run time. Every GL and GLU call of galvex
// goes through _PtMudGl and _PtMudGlu: _PtMudGl->glBegin(GL_LINES).
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include "ogl/glentries.h"
#include "ogl/gluentries.h"
#include "win3d/runmodule.h"

#define GALVEX_ENTRY_MEMBER(result, name, params) result(*name) params = nullptr;

class TModuleGl : public RunTimeModule {
 public:
  static constexpr int kEntries = 336;
  TModuleGl(const char* name, int load);
  GALVEX_GL_ENTRIES(GALVEX_ENTRY_MEMBER)
};

class TModuleGlu : public RunTimeModule {
 public:
  static constexpr int kEntries = 54;
  TModuleGlu(const char* name, int load);
  GALVEX_GLU_ENTRIES(GALVEX_ENTRY_MEMBER)
};

#undef GALVEX_ENTRY_MEMBER

extern TModuleGl* _PtMudGl;
extern TModuleGlu* _PtMudGlu;

// Each answers its global as a number (0 when there is none).
uintptr_t SetGl(const char* name);
uintptr_t SetGlu(const char* name);
// Finds the OpenGL and GLU pair ("opengl.dll" with "glu.dll", else
// "opengl32.dll" with "glu32.dll") and loads both; true when both modules
// exist.
bool SetupOpengl();
