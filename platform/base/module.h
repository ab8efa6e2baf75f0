// Loading libraries by name at run time. The Windows names the system asks
// for map to this machine's libraries ("OPENGL32.DLL" to libGL.so.1,
// "GLU32.DLL" to libGLU.so.1); modules built into the layer (the WinG
// emulation) register themselves under their Windows name.
#pragma once

#include <map>
#include <string>

#include "platform/base/windef.h"

HMODULE LoadLibrary(const char* name);
HMODULE LoadLibraryA(const char* name);
FARPROC GetProcAddress(HMODULE module, const char* procName);
BOOL FreeLibrary(HMODULE module);

namespace platform {

// A module of the layer itself, found by LoadLibrary under its name (letter
// case and a ".dll" ending do not matter).
void RegisterBuiltinModule(const std::string& name, std::map<std::string, FARPROC> procs);

// Maps a Windows library name to the file this machine loads for it (or
// unregisters the mapping when target is empty).
void MapLibraryName(const std::string& windowsName, const std::string& target);

template <typename F>
FARPROC Proc(F* f) {
  return reinterpret_cast<FARPROC>(f);
}

}  // namespace platform
