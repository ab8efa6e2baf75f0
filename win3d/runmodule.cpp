/*
 * Loads libraries by name and controls when they are let go. A RunTimeModule keeps its library for
 * its own lifetime, TestLoadModule only tries a load, and ReleaseModulesAtExit collects cleanup
 * functions to run when the process exits normally.
 */
#include "win3d/runmodule.h"

#include <cstdlib>
#include <vector>

#include "diagnostics/harlic.h"

RunTimeModule::RunTimeModule(const char* name, bool load, bool must) : name_(name ? name : "") {
  if (load) instance_ = LoadLibraryA(name_.c_str());
  if (must && !instance_) HARLIC_CHECK_QUIET(instance_, "win3d\\runmodule");
}

RunTimeModule::~RunTimeModule() {
  if (instance_) FreeLibrary(instance_);
}

uintptr_t TestLoadModule(const char* name) {
  HMODULE h = LoadLibraryA(name);
  if (!h) return 0;
  FreeLibrary(h);
  // The library has been let go again, so this value only tells that the load worked; it is not a
  // handle to call through.
  return reinterpret_cast<uintptr_t>(h);
}

bool ModuleExists(const char* name) { return TestLoadModule(name) > 32; }

void ReleaseModulesAtExit(void (*release)()) {
  static std::vector<void (*)()>* releases = nullptr;
  if (!releases) {
    releases = new std::vector<void (*)()>;
    std::atexit([] {
      for (auto r : *releases) r();
      delete releases;
      releases = nullptr;
    });
  }
  // A function registered twice runs once, at its first place in the order.
  for (auto r : *releases)
    if (r == release) return;
  releases->push_back(release);
}
