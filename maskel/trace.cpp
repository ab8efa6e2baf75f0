/*
 * Stores the points of a walk in fixed-size rings. Init allocates a ring, Set writes at Index and
 * wraps at N, Reset rewinds, and Destroy frees the memory; N == 0 marks an empty trace on which
 * Set stores nothing. The foot-to-mass and stick-figure traces pass each call on to their member
 * rings, which stay in step because one sample writes once to each. Failures go to the error
 * record and the return value, and the remaining rings are still handled.
 */
#include "maskel/trace.h"

#include <new>
#include <string>

#include "diagnostics/harlic.h"

namespace {

constexpr const char* kSrc = "maskel\\trace";
constexpr COLORREF kRed = 255;

// A trace member with the name its reports carry.
struct Member {
  Trace StickTrace::*trace;
  const char* name;
};

// Field order, used by Destroy and Reset.
const Member kStickFields[] = {
    {&StickTrace::LeftFootTrace, "LeftFootTrace"}, {&StickTrace::RightFootTrace, "RightFootTrace"},
    {&StickTrace::Left2ndTrace, "Left2ndTrace"},   {&StickTrace::Right2ndTrace, "Right2ndTrace"},
    {&StickTrace::LeftClcTrace, "LeftClcTrace"},   {&StickTrace::RightClcTrace, "RightClcTrace"},
    {&StickTrace::MassTrace, "MassTrace"},         {&StickTrace::Left3rdTrace, "Left3rdTrace"},
    {&StickTrace::Right3rdTrace, "Right3rdTrace"},
};

// Sizing order; the mass trace comes last.
const Member kStickInitOrder[] = {
    {&StickTrace::LeftFootTrace, "LeftFootTrace"}, {&StickTrace::RightFootTrace, "RightFootTrace"},
    {&StickTrace::Left2ndTrace, "Left2ndTrace"},   {&StickTrace::Right2ndTrace, "Right2ndTrace"},
    {&StickTrace::Left3rdTrace, "Left3rdTrace"},   {&StickTrace::Right3rdTrace, "Right3rdTrace"},
    {&StickTrace::LeftClcTrace, "LeftClcTrace"},   {&StickTrace::RightClcTrace, "RightClcTrace"},
};

// Builds texts such as "LeftFootTrace.Init(n)", so a record names the ring that failed.
void Report(const char* name, const char* call) {
  const std::string text = std::string(name) + call;
  HARLIC_REPORT(0, kSrc, text.c_str());
}

}  // namespace

// ---------------------------------------------------------------- Trace

Trace::Trace(unsigned int n) : PColor(TColor(kRed)), Point("Pointmaskel\\trace"), flag(0) {
  GetFlag() = 0;
  if (Init(n) != n) HARLIC_REPORT(0, kSrc, "Init(n)");
}

Trace::~Trace() {
  if (!Trace::Destroy()) HARLIC_REPORT(0, kSrc, "Destroy()");
}

unsigned Trace::Init(const unsigned int& n) {
  // The old ring goes first, so its points are lost even if the new allocation fails.
  if (!Destroy()) HARLIC_REPORT(0, kSrc, "Destroy()");
  N = n;
  Index = 0;
  if (n == 0) return 0;
  // Sizes come from the user's settings: a ring too large for memory leaves
  // the trace empty instead of ending the program.
  Point.Set(new (std::nothrow) vctr3[n], n);
  if (!Point.Valid()) {
    HARLIC_REPORT(0, kSrc, "Point");
    // Back to 0, because N was set before the allocation and Set relies on it to know that there
    // is storage.
    N = 0;
    return 0;
  }
  return n;
}

bool Trace::Destroy() {
  // Makes a second call, or a call on a trace that was never sized, a success that does nothing.
  if (N == 0 || !Point.Valid()) return true;
  Point.Delete();
  N = 0;
  Index = 0;
  return true;
}

// Returns the point in the slot to be written next, which is the oldest one once the ring is full,
// or v itself if nothing was stored. With three slots, the third Set wraps Index to 0 and returns
// the first point.
vctr3 Trace::Set(const vctr3& v) {
  if (N == 0) return v;
  // Index is a public field, so it is brought back into range before it is used.
  if (Index >= N) Index = 0;
  vctr3* p = Point.Get();
  // At Index 0 there is no slot before it to compare with, so right after a wrap or a Reset a
  // repeated point is stored.
  if (flag.Test(TRACE_SKIP_SAME) && Index != 0 && p[Index - 1] == v) return v;
  p[Index] = v;
  if (++Index >= N) Index = 0;
  return p[Index];
}

// ---------------------------------------------------------------- MPVectorTrace

MPVectorTrace::MPVectorTrace(unsigned int n) : PColor(TColor(kRed)), FootTrace(0), MassTrace(0) {
  if (Init(n) != n) HARLIC_REPORT(0, kSrc, "Init(n)");
}

MPVectorTrace::~MPVectorTrace() {
  if (!FootTrace.Destroy()) HARLIC_REPORT(0, kSrc, "FootTrace.Destroy()");
  if (!MassTrace.Destroy()) HARLIC_REPORT(0, kSrc, "MassTrace.Destroy()");
}

// The result is the size of the mass ring; trouble with the foot ring shows in the error record.
unsigned MPVectorTrace::Init(const unsigned int& n) {
  if (FootTrace.Init(n) != n) HARLIC_REPORT(0, kSrc, "FootTrace.Init(n)");
  const unsigned i = MassTrace.Init(n);
  if (i != n) HARLIC_REPORT(0, kSrc, "i=MassTrace.Init(n)");
  return i;
}

bool MPVectorTrace::Destroy() {
  bool ok = true;
  if (!FootTrace.Destroy()) ok = false, HARLIC_REPORT(0, kSrc, "FootTrace.Destroy()");
  if (!MassTrace.Destroy()) ok = false, HARLIC_REPORT(0, kSrc, "MassTrace.Destroy()");
  return ok;
}

bool MPVectorTrace::Reset() {
  bool ok = true;
  if (!FootTrace.Reset()) ok = false, HARLIC_REPORT(0, kSrc, "FootTrace.Reset()");
  if (!MassTrace.Reset()) ok = false, HARLIC_REPORT(0, kSrc, "MassTrace.Reset()");
  return ok;
}

unsigned MPVectorTrace::Set(const vctr3& foot, const vctr3& mass) {
  FootTrace.Set(foot);
  MassTrace.Set(mass);
  // Both rings take one point per call, so while they have the same size this index holds for
  // both.
  return FootTrace.Index;
}

// ---------------------------------------------------------------- StickTrace

StickTrace::StickTrace(unsigned int n)
    : PColor(TColor(kRed)),
      LeftFootTrace(0),
      RightFootTrace(0),
      Left2ndTrace(0),
      Right2ndTrace(0),
      LeftClcTrace(0),
      RightClcTrace(0),
      MassTrace(0),
      Left3rdTrace(0),
      Right3rdTrace(0) {
  Init(n);
}

StickTrace::~StickTrace() { StickTrace::Destroy(); }

unsigned StickTrace::Init(const unsigned int& n) {
  // Each ring is tried even after another has failed. The return value speaks for the mass trace,
  // sized last; a failure elsewhere is found in the record.
  for (const Member& m : kStickInitOrder)
    if ((this->*m.trace).Init(n) != n) Report(m.name, ".Init(n)");
  const unsigned i = MassTrace.Init(n);
  if (i != n) HARLIC_REPORT(0, kSrc, "i=MassTrace.Init(n)");
  return i;
}

bool StickTrace::Destroy() {
  bool ok = true;
  // Goes on after a failure, so that one bad ring does not keep the others from being freed.
  for (const Member& m : kStickFields)
    if (!(this->*m.trace).Destroy()) ok = false, Report(m.name, ".Destroy()");
  return ok;
}

bool StickTrace::Reset() {
  bool ok = true;
  for (const Member& m : kStickFields)
    if (!(this->*m.trace).Reset()) ok = false, Report(m.name, ".Reset()");
  return ok;
}

unsigned StickTrace::Set(StickData& d) {
  LeftFootTrace.Set(d.LeftFoot);
  RightFootTrace.Set(d.RightFoot);
  Left2ndTrace.Set(d.Left2nd);
  Right2ndTrace.Set(d.Right2nd);
  LeftClcTrace.Set(d.LeftClc);
  RightClcTrace.Set(d.RightClc);
  MassTrace.Set(d.Mass);
  Left3rdTrace.Set(d.Left3rd);
  Right3rdTrace.Set(d.Right3rd);
  // Stands for all nine rings, which advance together as long as their sizes agree.
  return LeftFootTrace.Index;
}
