// A library loaded by name at run time that stays loaded while the object
// lives; its entry points are fetched by name from Instance().
#pragma once

#include <string>

#include "platform/base/module.h"

class RunTimeModule {
 public:
  // load: load the library now; must: a library that cannot be loaded is
  // reported.
  RunTimeModule(const char* name, bool load, bool must);
  virtual ~RunTimeModule();
  RunTimeModule(const RunTimeModule&) = delete;
  RunTimeModule& operator=(const RunTimeModule&) = delete;

  HMODULE Instance() const { return instance_; }
  const std::string& Name() const { return name_; }
  FARPROC Proc(const char* entry) const { return instance_ ? GetProcAddress(instance_, entry) : nullptr; }

 private:
  std::string name_;
  HMODULE instance_ = nullptr;
};

// Whether a library of that name can be found and loaded (the loader's
// counterpart of checking that the file exists on the search path).
bool ModuleExists(const char* name);

// The test load the setters make: the instance handle as a number, 0 when
// the library cannot be loaded (32 or less means failure).
uintptr_t TestLoadModule(const char* name);

// The module objects live until the process ends; this frees them at exit,
// while the loader's own tables still exist. Registered once.
void ReleaseModulesAtExit(void (*release)());
