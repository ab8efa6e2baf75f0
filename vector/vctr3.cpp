/*
 * Writes a vctr3 as tabbed text, reads it back, and formats a short label that leaves out t.
 */
#include "vector/vctr3.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "platform/base/numtext.h"
#include "vector/textform.h"

std::ostream& operator<<(std::ostream& out, const vctr3& v) {
  const double c[4] = {v.x, v.y, v.z, v.t};
  for (int i = 0; i < 4; ++i) {
    if (i) out << '\t';
    vectortext::WriteNumber(out, c[i]);
  }
  return out;
}

std::istream& operator>>(std::istream& in, vctr3& v) {
  double c[4];
  // v is assigned only when ReadNumbers succeeds, so a failed read leaves the old vector in place.
  if (vectortext::ReadNumbers(in, c, 4)) v = vctr3(c[0], c[1], c[2], c[3]);
  return in;
}

std::string vtoa(const vctr3& v) {
  char buf[128];
  platform::FormatC(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}
