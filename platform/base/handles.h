// Handle tables: every handle the layer gives out is a key into one of these.
// A key carries its table's kind, a slot index and the slot's generation, so a
// handle of another kind, a stale handle (its object gone) or null is refused
// and never dereferenced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/windef.h"

namespace platform {

enum class HandleKind : uint8_t { Window = 1, DC = 2, GdiObject = 3, GLContext = 4, Module = 5, Menu = 6, Other = 7 };

class HandleTableBase {
 public:
  explicit HandleTableBase(HandleKind kind) : kind_(kind) {}
  uintptr_t Add(void* object);
  void* Find(uintptr_t key) const;
  bool Remove(uintptr_t key);
  size_t Count() const;
  template <typename F>
  void ForEach(F&& f) const {
    for (const Slot& s : slots_)
      if (s.object) f(s.object);
  }

 private:
  struct Slot {
    void* object = nullptr;
    uint32_t generation = 0;
  };
  HandleKind kind_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

template <typename T, typename H>
class HandleTable {
 public:
  explicit HandleTable(HandleKind kind) : base_(kind) {}
  H Add(T* object) { return reinterpret_cast<H>(base_.Add(object)); }
  T* Find(H handle) const { return static_cast<T*>(base_.Find(reinterpret_cast<uintptr_t>(handle))); }
  bool Remove(H handle) { return base_.Remove(reinterpret_cast<uintptr_t>(handle)); }
  size_t Count() const { return base_.Count(); }
  template <typename F>
  void ForEach(F&& f) const {
    base_.ForEach([&](void* p) { f(static_cast<T*>(p)); });
  }

 private:
  HandleTableBase base_;
};

// The window table. Window objects of the layer register here; the base layer
// knows them only as opaque objects.
struct WindowObject;
HandleTable<WindowObject, HWND>& Windows();

}  // namespace platform

BOOL IsWindow(HWND hwnd);
