/*
 * Holds one address with a name, a size and a note of whether it is an array. Reading it while
 * empty goes through GetError to a box with the name. Delete picks the matching destroyer, then
 * empties the holder, so a second call does nothing.
 */
#include "diagnostics/protectptr.h"

#include <cstring>
#include <string>

#include "platform/base/msgbox.h"

ProtectPtr::ProtectPtr(const char* name, void* pointer, unsigned size) : ptr_(pointer), size_(size) {
  SetName(name);
  flags_ = 0;
  array_ = size != 0;
}

const char* ProtectPtr::SetName(const char* name) {
  if (!name) name = "default";
  size_t n = std::strlen(name);
  if (n > 254) {
    // name_ has 255 bytes, one of them for the closing zero.
    n = 254;
    // Never cut a UTF-8 character in half.
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(name_, name, n);
  name_[n] = 0;
  return name_;
}

void ProtectPtr::cls() {
  ptr_ = nullptr;
  size_ = 0;
  flags_ &= ~1;
  array_ = false;
}

void* ProtectPtr::GetError() {
  ErrorProc();
  return ptr_;
}

void ProtectPtr::ErrorProc() {
  if (ptr_) return;
  std::string text = std::string("不正なポインタの参照\n") + name_;
  MessageBox(nullptr, text.c_str(), "\"BRELVANO\"", MB_SYSTEMMODAL | MB_OK);
}

void* ProtectPtr::set(void* pointer, unsigned size) {
  if (pointer) {
    ptr_ = pointer;
    if (size) size_ = size;
    // Follows this call's size even when size_ keeps its old value.
    array_ = size != 0;
  } else {
    Cls();
  }
  return GetPtr();
}

void ProtectPtr::Delete() {
  if (!ptr_) return;
  if (HoldsArray()) {
    if (destroyMany_) destroyMany_(ptr_);
    else ::operator delete[](ptr_);
  } else {
    if (destroyOne_) destroyOne_(ptr_);
    else ::operator delete(ptr_);
  }
  Cls();
}
