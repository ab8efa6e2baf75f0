// PPTR<T>: the typed checked owning pointer over ProtectPtr. Usage: allocate,
// Set(new T, 0) (or Set(new T[n], n) for an array of n), test Valid(), use
// through get()/Get(), free with Delete().
#pragma once

#include "diagnostics/protectptr.h"

template <class T>
class PPTR : public ProtectPtr {
 public:
  PPTR(const char* name, T* p = nullptr, unsigned size = 0) : ProtectPtr(name, p, size) {
    SetDestroyers([](void* q) { delete static_cast<T*>(q); }, [](void* q) { delete[] static_cast<T*>(q); });
  }

  virtual T* get() { return static_cast<T*>(ProtectPtr::GetPtr()); }
  virtual T* Get() { return get(); }
  virtual T* GetRaw() { return static_cast<T*>(ProtectPtr::valid() ? RawPointer() : nullptr); }
  T* Held() const { return static_cast<T*>(ProtectPtr::Held()); }
  virtual T* set(T* p, unsigned size) { return static_cast<T*>(ProtectPtr::set(p, size)); }
  virtual T* Set(T* p, unsigned size) { return set(p, size); }

 private:
  void* RawPointer() { return ProtectPtr::GetPtr(); }
};

// Default-constructible form, for arrays of checked pointers named later.
template <class T>
class PPTRF : public PPTR<T> {
 public:
  PPTRF() : PPTR<T>(nullptr, nullptr, 0) {}
};
