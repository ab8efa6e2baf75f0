// Traces of a walk: rings of points drawn as footprints (Trace), as a path
// line (MTrace), as foot-to-mass segments (MPVectorTrace) or as stick
// figures of both legs (StickTrace). World coordinates in mm, y up.
#pragma once

#include <cstdint>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "vector/vector.h"
#include "win3d/pcolor.h"

// Bit of Trace::flag: do not store a point equal to the last stored one.
constexpr int TRACE_SKIP_SAME = 1;

class Trace : public PColor {
 public:
  explicit Trace(unsigned int n);
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  virtual unsigned Init(const unsigned int& n);
  virtual bool Destroy();

  vctr3 Set(const vctr3& v);
  unsigned SetSize(const unsigned int& s) { return Size = s; }
  bool Reset() {
    Index = 0;
    return true;
  }
  // Point i of the ring (i < N).
  const vctr3& At(unsigned i) { return Point.Get()[i]; }

  PPTR<vctr3> Point;
  uint32_t Index = 0;
  uint32_t N = 0;
  uint32_t Size = 20;
  FLAG flag;
};

// The walk's path traces: the same ring, drawn as a connected line.
class MTrace : public Trace {
 public:
  using Trace::Trace;
};

class MPVectorTrace : public PColor {
 public:
  explicit MPVectorTrace(unsigned int n);
  ~MPVectorTrace();

  virtual unsigned Init(const unsigned int& n);
  virtual bool Destroy();
  bool Reset();
  unsigned Set(const vctr3& foot, const vctr3& mass);

  Trace FootTrace;
  Trace MassTrace;
};

// One stick-figure sample, world coordinates.
struct StickData {
  vctr3 LeftFoot, Left2nd, Left3rd, LeftClc;
  vctr3 RightFoot, Right2nd, Right3rd, RightClc;
  vctr3 Mass;
};

class StickTrace : public PColor {
 public:
  explicit StickTrace(unsigned int n);
  ~StickTrace();

  virtual unsigned Init(const unsigned int& n);
  virtual bool Destroy();
  bool Reset();
  unsigned Set(StickData& d);

  Trace LeftFootTrace;
  Trace RightFootTrace;
  Trace Left2ndTrace;
  Trace Right2ndTrace;
  Trace LeftClcTrace;
  Trace RightClcTrace;
  Trace MassTrace;
  Trace Left3rdTrace;
  Trace Right3rdTrace;
  // Non-zero: each leg is drawn through its third point (bird and dinosaur
  // robots).
  int32_t Use3rdLink = 0;
};
