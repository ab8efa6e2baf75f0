/*
 * Turns object pointers into integer keys made of kind, generation and slot index, and looks them
 * up again. Add reuses freed slots before growing the table, and Find returns null unless all
 * three parts match a filled slot. Remove goes through Find, so removing a key twice fails.
 */
#include "platform/base/handles.h"

namespace platform {

namespace {
constexpr unsigned kIndexBits = 24;
constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;
constexpr unsigned kGenerationShift = kIndexBits;
constexpr uintptr_t kGenerationMask = 0xFFFFFF;
constexpr unsigned kKindShift = 48;
}  // namespace

uintptr_t HandleTableBase::Add(void* object) {
  if (!object) return 0;
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.object = object;
  // A reused slot gets a new generation, so keys to its former object stop matching; after
  // 0xFFFFFF it wraps to 1, skipping 0.
  s.generation = (s.generation + 1) & kGenerationMask;
  if (s.generation == 0) s.generation = 1;
  // Slot index 2 at generation 5 gives 0x5000003 below the kind bits.
  return (uintptr_t{static_cast<uint8_t>(kind_)} << kKindShift) |
         (uintptr_t{s.generation} << kGenerationShift) | (uintptr_t{index} + 1);
}

void* HandleTableBase::Find(uintptr_t key) const {
  if (key == 0 || (key >> kKindShift) != static_cast<uint8_t>(kind_)) return nullptr;
  uintptr_t index = (key & kIndexMask);
  if (index == 0 || index > slots_.size()) return nullptr;
  const Slot& s = slots_[index - 1];
  if (!s.object || s.generation != ((key >> kGenerationShift) & kGenerationMask)) return nullptr;
  return s.object;
}

bool HandleTableBase::Remove(uintptr_t key) {
  if (!Find(key)) return false;
  uint32_t index = static_cast<uint32_t>((key & kIndexMask) - 1);
  // The object is not deleted, and the generation stays for the next Add to raise.
  slots_[index].object = nullptr;
  free_.push_back(index);
  return true;
}

size_t HandleTableBase::Count() const {
  size_t n = 0;
  for (const Slot& s : slots_)
    if (s.object) ++n;
  return n;
}

HandleTable<WindowObject, HWND>& Windows() {
  static HandleTable<WindowObject, HWND> table(HandleKind::Window);
  return table;
}

}  // namespace platform

BOOL IsWindow(HWND hwnd) { return platform::Windows().Find(hwnd) != nullptr ? TRUE : FALSE; }
