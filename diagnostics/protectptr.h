// ProtectPtr: the untyped base of the system's checked owning pointer. A
// checked read of an empty pointer shows an error box naming the holder and
// yields null; destroying a ProtectPtr never frees what it holds (holders
// free explicitly with Delete).
#pragma once

class ProtectPtr {
 public:
  ProtectPtr(const char* name = nullptr, void* pointer = nullptr, unsigned size = 0);
  virtual ~ProtectPtr() = default;

  virtual int valid() { return ptr_ != nullptr ? 1 : 0; }
  virtual int Valid() { return valid(); }
  virtual void cls();
  virtual void Cls() { cls(); }
  virtual void* GetError();
  virtual void ErrorProc();
  virtual void* GetPtr() { return ptr_ ? ptr_ : GetError(); }
  virtual void Delete();
  virtual const char* SetName(const char* name);
  virtual unsigned GetSize() { return size_; }
  virtual unsigned SetSize(const unsigned& n) { return size_ = n; }
  virtual int* Flags() { return &flags_; }

  // A non-null pointer replaces the held address (the old one is not freed);
  // a non-zero size replaces the size; null empties the pointer. Returns the
  // pointer as GetPtr gives it, so null shows the error box.
  //
  // The form of the pointee is recorded here: a pointer set with a non-zero
  // element count is an array (made with new[]), one set with 0 a single
  // object (made with new). Bit 0 of Flags, when a holder sets it, also means
  // a single object.
  void* set(void* pointer, unsigned size);

  const char* GetName() const { return name_; }
  // The held address, null without the error box: for paths that test it
  // themselves and run on every tick.
  void* Held() const { return ptr_; }
  bool HoldsArray() const { return array_ && !(flags_ & 1); }

 protected:
  using Destroy = void (*)(void*);
  // The typed holder supplies how its pointee is destroyed.
  void SetDestroyers(Destroy one, Destroy many) {
    destroyOne_ = one;
    destroyMany_ = many;
  }

 private:
  void* ptr_ = nullptr;
  char name_[255] = {};
  int flags_ = 0;
  unsigned size_ = 0;
  bool array_ = false;
  Destroy destroyOne_ = nullptr;
  Destroy destroyMany_ = nullptr;
};
