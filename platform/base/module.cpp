/*
 * Loads libraries by name, counts their references and looks up procedures in them. A name is
 * first folded to a key; the load then tries a module already loaded, the built-in tables, and
 * last dlopen with the mapped file name. Handles come from the module table, so a lookup or
 * release with a freed handle is refused. Register a built-in or a name mapping before the first
 * load of that name, because a loaded module is handed out again as it is.
 */
#include "platform/base/module.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/base/handles.h"

namespace platform {
namespace {

struct Module {
  std::string name;
  void* dl = nullptr;  // null for a built-in module
  // Points into Builtins() and is not owned; map nodes do not move, so later registrations leave
  // it valid.
  const std::map<std::string, FARPROC>* procs = nullptr;
  int references = 1;
  HMODULE handle = nullptr;
};

// "C:\WIN\GLU32.DLL" becomes "glu32". A name with ".so" in it keeps its directory, so equal file
// names in two directories stay separate modules.
std::string Key(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos && name.find(".so") == std::string::npos) name = name.substr(slash + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0) name.resize(name.size() - 4);
  return name;
}

std::map<std::string, std::map<std::string, FARPROC>>& Builtins() {
  static std::map<std::string, std::map<std::string, FARPROC>> b;
  return b;
}

std::map<std::string, std::string>& Names() {
  static std::map<std::string, std::string> n = {
      {"opengl32", "libGL.so.1"},
      {"glu32", "libGLU.so.1"},
  };
  return n;
}

HandleTable<Module, HMODULE>& Modules() {
  static HandleTable<Module, HMODULE> t(HandleKind::Module);
  return t;
}

Module* FindLoaded(const std::string& key) {
  Module* found = nullptr;
  Modules().ForEach([&](Module* m) {
    if (m->name == key) found = m;
  });
  return found;
}

}  // namespace

void RegisterBuiltinModule(const std::string& name, std::map<std::string, FARPROC> procs) {
  Builtins()[Key(name)] = std::move(procs);
}

void MapLibraryName(const std::string& windowsName, const std::string& target) {
  if (target.empty()) Names().erase(Key(windowsName));
  else Names()[Key(windowsName)] = target;
}

}  // namespace platform

using namespace platform;

HMODULE LoadLibraryA(const char* name) {
  if (!name || !*name) return nullptr;
  std::string key = Key(name);
  if (Module* m = FindLoaded(key)) {
    ++m->references;
    return m->handle;
  }
  auto mod = std::make_unique<Module>();
  mod->name = key;
  auto b = Builtins().find(key);
  if (b != Builtins().end()) {
    mod->procs = &b->second;
  } else {
    auto mapped = Names().find(key);
    // An unmapped name goes to dlopen as the caller spelled it, since the lowercased key could
    // miss a case-sensitive file.
    std::string file = mapped != Names().end() ? mapped->second : std::string(name);
    mod->dl = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!mod->dl) return nullptr;
  }
  Module* m = mod.release();
  m->handle = Modules().Add(m);
  return m->handle;
}

HMODULE LoadLibrary(const char* name) { return LoadLibraryA(name); }

FARPROC GetProcAddress(HMODULE module, const char* procName) {
  Module* m = Modules().Find(module);
  if (!m || !procName) return nullptr;
  if (m->procs) {
    auto it = m->procs->find(procName);
    return it == m->procs->end() ? nullptr : it->second;
  }
  return reinterpret_cast<FARPROC>(dlsym(m->dl, procName));
}

BOOL FreeLibrary(HMODULE module) {
  Module* m = Modules().Find(module);
  if (!m) return FALSE;
  if (--m->references > 0) return TRUE;
  // The handle leaves the table before the object is deleted, so a later use finds nothing instead
  // of freed memory.
  Modules().Remove(module);
  if (m->dl) dlclose(m->dl);
  delete m;
  return TRUE;
}
