/*
 * Prints objects as labelled fields, each label on a new line. Derived types print a base part
 * first through a cast, then add their own fields. Cached frames and the mass point are printed as
 * stored, not recomputed, so they may be out of date.
 */
#include "links/linkdump.h"

#include <ios>

namespace {
int LinkTrace = 0;
}  // namespace

bool SetLinkTrace(const int& v) {
  LinkTrace = v;
  return true;
}

int GetLinkTrace() { return LinkTrace; }

std::ostream& operator<<(std::ostream& s, const Pole& x) {
  return s << "\n" << "Pole::Base =" << "\t" << x.p1 << "\n" << "Pole::Top =" << "\t" << x.p2;
}

std::ostream& operator<<(std::ostream& s, const Ball& x) {
  return s << "\n" << "ball::Vector =" << "\t" << x.center << "\n" << "ball::Radian =" << "\t" << x.radius;
}

std::ostream& operator<<(std::ostream& s, const Piller& x) {
  s << "\n" << "Piller::Width=" << "\t" << x.width << "\n" << "Piller::Base=" << "\t" << x.p1 << "\n"
    << "Piller::Top=" << "\t" << x.p2;
  for (int i = 0; i < 8; ++i) s << "\n" << "Piller::Corner[" << i << "]=" << "\t" << x.corner[i];
  return s;
}

std::ostream& operator<<(std::ostream& s, const JointData& x) {
  auto& j = const_cast<JointData&>(x);
  const unsigned n = j.Count();
  // Covers the current angles and leaves out the initial ones behind them. If the array is gone
  // the list is skipped, but the counts still print.
  for (unsigned i = 0; i < n && j.Data.Valid(); ++i)
    s << "\n" << "JointData::Data.Get()[" << i << "]=" << "\t" << j.Data.Get()[i];
  // Flag is cast to int because a uint8_t would print as a character. A value of 3 means both
  // cached frames are valid, 0 neither.
  return s << "\n" << "JointData::Shift[0]=" << "\t" << j.Shift << "\n" << "JointData::Pitch_no=" << "\t"
           << j.Pitch_no << "\n" << "JointData::Roll_no=" << "\t" << j.Roll_no << "\n" << "JointData::Yaw_no="
           << "\t" << j.Yaw_no << "\n" << "JointData::Jmx=" << j.Jmx << "\n" << "JointData::Flag=" << "\t"
           << static_cast<int>(j.Flag);
}

std::ostream& operator<<(std::ostream& s, const Link& x) {
  auto& l = const_cast<Link&>(x);
  // The cast picks the JointData overload; without it this operator would call itself without end.
  return s << static_cast<const JointData&>(x) << "\n" << "Link::DrawFlag=" << "\t" << l.DrawFlag.Get() << "\n"
           << "Link::Length=" << "\t" << l.Length;
}

std::ostream& operator<<(std::ostream& s, const RealLink& x) {
  auto& l = const_cast<RealLink&>(x);
  // Bypasses the Link overload, so the draw flag and length appear once, under the labels used
  // here.
  return s << static_cast<const JointData&>(x) << "\n" << "(Real)Link::DrawFlag=" << "\t" << l.DrawFlag.Get()
           << "\n" << "(Real)Link::Length=" << "\t" << l.Length << "\n" << "RealLink::Weight=" << "\t" << l.Weight
           << "\n" << "RealLink::Width=" << "\t" << l.Width;
}

std::ostream& operator<<(std::ostream& s, const Links& x) {
  auto& c = const_cast<Links&>(x);
  // std::hex stays in force until changed, so std::dec has to follow the flag; otherwise a Number
  // of 16 would print as 10.
  s << std::hex << "\n" << "Links::Flag=" << "\t" << c.Flag.Get() << "\n" << "Links::links=" << "\t"
    << (c.links.Valid() ? 1 : 0) << std::dec << "\n" << "Links::Number=" << "\t" << c.Number << "\n"
    << "Links::Shift=" << c.Shift << "\n" << "Links::TopTop=" << "\t" << c.TopTop;
  return s;
}

std::ostream& operator<<(std::ostream& s, const RealLinks& x) {
  return s << static_cast<const Links&>(x) << "\n" << "RealLinks::MassPoint=" << "\t" << x.MassPoint;
}
