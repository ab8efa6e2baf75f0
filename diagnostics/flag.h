// FLAG: the system's bit word, a 32-bit value with a default that Reset
// restores. The operator forms call their named twins through the virtual
// table, so a class that overrides a named operation changes its operator too.
#pragma once

#include <cstdint>

class FLAG {
 public:
  FLAG(int d = 0) {
    SetDefault(d);
    value_ = d;
  }
  virtual ~FLAG() = default;
  FLAG(const FLAG&) = default;
  FLAG& operator=(const FLAG&) = default;

  virtual int Get() { return value_; }
  virtual int Test(const int& mask) { return value_ & mask; }
  virtual int Set(const int& mask) { return value_ |= mask; }
  virtual int And(const int& mask) { return value_ &= mask; }
  virtual int Assign(const int& mask) { return value_ = mask; }
  virtual int Toggle(const int& mask) { return value_ ^= mask; }
  virtual int Clear(const int& mask) { return value_ &= ~mask; }
  virtual int SetMasked(const int& a, const int& b) {
    value_ |= (a & b);
    value_ &= (a & b);
    return value_;
  }
  virtual int Reset() { return value_ = GetDefault(); }
  virtual int GetDefault() { return default_; }
  virtual int SetDefault(const int& mask) { return default_ = mask; }
  virtual int AddDefault(const int& mask) { return default_ |= mask; }
  virtual int operator=(const int& mask) { return Assign(mask); }
  virtual int operator|=(const int& mask) { return Set(mask); }
  virtual int operator^=(const int& mask) { return Toggle(mask); }
  virtual int operator&(const int& mask) { return Test(mask); }
  virtual int operator&=(const int& mask) { return And(mask); }
  virtual int operator|(const int& mask) { return value_ | mask; }
  virtual int Value() { return Get(); }

 private:
  int32_t value_ = 0;
  int32_t default_ = 0;
};
