/*
 * Finds a matching pair of OpenGL and GLU libraries, loads each into an object of function
 * pointers fetched by name, and publishes the two objects as globals. SetupOpengl drives it: the
 * pair is checked first, then SetGl and SetGlu build the modules. Both replace what an earlier
 * setup left and register the same release routine for exit. Failures go to the error record
 * without a box, and the caller gets false.
 */
#include "ogl/ogldll.h"

#include <memory>
#include <new>

#include "diagnostics/harlic.h"

TModuleGl* _PtMudGl = nullptr;
TModuleGlu* _PtMudGlu = nullptr;

namespace {

constexpr const char* kSrc = "ogl\\ogldll";

// Stand-ins for the NURBS tessellator extensions that GLU libraries lack.
void NoDeleteNurbsTessellator(GLUnurbs*) {}
GLUnurbs* NoNewNurbsTessellator() { return nullptr; }
void NoNurbsCallbackData(GLUnurbs*, GLvoid*) {}

void Note(const char* text) {
  platform::RecordOut* err = PtGetHarlic();
  if (err && err->is_open()) *err << "\n" << text;
}

struct PairTexts {
  const char* openGl;
  const char* openGlu;
};

// The existence check of a library pair, with its reports; true when both
// were found.
bool PairExists(const char* gl, const char* glu, const PairTexts& t) {
  // Both files are looked for before anything is reported, so one missing library does not hide
  // the other.
  bool haveGl = ModuleExists(gl);
  bool haveGlu = ModuleExists(glu);
  if (!haveGl) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, t.openGl);
  if (!haveGlu) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, t.openGlu);
  if (!haveGl) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "glfile.nErrCode");
  if (!haveGlu) HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "glufile.nErrCode");
  return haveGl && haveGlu;
}

}  // namespace

// The member's name doubles as the exported name, and decltype supplies its exact pointer type, so
// one entry list serves declaration and lookup.
#define GALVEX_ENTRY_FETCH(result, name, params) name = reinterpret_cast<decltype(name)>(Proc(#name));

TModuleGl::TModuleGl(const char* name, int load) : RunTimeModule(name, load != 0, true) {
  GALVEX_GL_ENTRIES(GALVEX_ENTRY_FETCH)
}

TModuleGlu::TModuleGlu(const char* name, int load) : RunTimeModule(name, load != 0, true) {
  GALVEX_GLU_ENTRIES(GALVEX_ENTRY_FETCH)
  if (!gluDeleteNurbsTessellatorEXT) gluDeleteNurbsTessellatorEXT = NoDeleteNurbsTessellator;
  if (!gluNewNurbsTessellatorEXT) gluNewNurbsTessellatorEXT = NoNewNurbsTessellator;
  if (!gluNurbsCallbackDataEXT) gluNurbsCallbackDataEXT = NoNurbsCallbackData;
}

#undef GALVEX_ENTRY_FETCH

namespace {

// Both setters register this routine; a repeated run finds null pointers and deletes nothing.
void ReleaseGl() {
  delete _PtMudGl;
  delete _PtMudGlu;
  _PtMudGl = nullptr;
  _PtMudGlu = nullptr;
}

}  // namespace

// A later setup replaces the module: the one it had goes, and with it its
// hold on its library.
uintptr_t SetGl(const char* name) {
  if (TestLoadModule(name) > 32) {
    // The old module dies at the end of this block, after its successor is built. If the
    // allocation fails, the global becomes null and the answer is 0.
    std::unique_ptr<TModuleGl> replaced(_PtMudGl);
    _PtMudGl = new (std::nothrow) TModuleGl(name, 1);
    ReleaseModulesAtExit(ReleaseGl);
  }
  return reinterpret_cast<uintptr_t>(_PtMudGl);
}

uintptr_t SetGlu(const char* name) {
  if (TestLoadModule(name) > 32) {
    std::unique_ptr<TModuleGlu> replaced(_PtMudGlu);
    _PtMudGlu = new (std::nothrow) TModuleGlu(name, 1);
    ReleaseModulesAtExit(ReleaseGl);
  }
  return reinterpret_cast<uintptr_t>(_PtMudGlu);
}

bool SetupOpengl() {
  const char* gl = "opengl.dll";
  const char* glu = "glu.dll";
  if (PairExists(gl, glu, {"OpenFile(OPENGL_DLL_SGI, &glfile, OF_EXIST)", "OpenFile(GLU_DLL_SGI, &glufile,OF_EXIST)"})) {
    Note("Find Opengl(SGI) Module!");
  } else {
    gl = "opengl32.dll";
    glu = "glu32.dll";
    if (!PairExists(gl, glu, {"OpenFile(OPENGL_DLL_95, &glfile, OF_EXIST)", "OpenFile(GLU_DLL_95, &glufile,OF_EXIST)"}))
      return false;
    Note("Find Opengl(95) Module!");
  }
  bool ok = true;
  // GLU is tried even when GL failed, so both failures are recorded.
  if (SetGl(gl) <= 32) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "(LONG)gldll >(LONG)HINSTANCE_ERROR");
    ok = false;
  }
  if (SetGlu(glu) <= 32) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "(LONG)gludll>(LONG)HINSTANCE_ERROR");
    ok = false;
  }
  if (ok) Note("Get Opengl Module!");
  return ok;
}
