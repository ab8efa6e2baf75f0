// Moments of inertia of body parts modelled as rectangular sticks, in
// mass x mm^2.
#pragma once

#include <vector>

#include "diagnostics/flag.h"
#include "vector/vector.h"

class Moment_ProtType {
 public:
  explicit Moment_ProtType(const double& mass) : Flag(0), Mass(mass) {}
  virtual ~Moment_ProtType() = default;

  virtual double SetMoment() = 0;
  virtual double GetMass() { return Mass; }
  // mode < 0 forces a recomputation first.
  virtual double GetMoment(long mode);
  virtual double GetParMoment(const double& d);
  virtual double GetGlovalMoment(const vctr3& v);
  virtual double GetAccel(const double& torque, long mode);
  virtual double GetTrq(const double& accel, long mode);

  FLAG Flag;
  double Mass;
  double Moment = 0;
};

// Mode bits of Moment_Stick::GetMoment.
constexpr long MOMENT_LONG_AXIS = 0x1;
constexpr long MOMENT_END_AXIS = 0x30;

class Moment_Stick : public Moment_ProtType {
 public:
  Moment_Stick(const double& length, const double& width, const double& mass);
  Moment_Stick();

  double SetMoment() override;
  double GetMoment(long mode) override;

  double Length;
  double Width;
};

// An array of sticks indexed from lower to upper.
class MomentLinks {
 public:
  MomentLinks(int upper, int lower, int delta);

  Moment_Stick& operator[](int i) { return items_[static_cast<size_t>(i - lower_)]; }
  int LowerBound() const { return lower_; }
  int UpperBound() const { return lower_ + static_cast<int>(items_.size()) - 1; }
  unsigned ArraySize() const { return static_cast<unsigned>(items_.size()); }
  int Delta() const { return delta_; }

 private:
  std::vector<Moment_Stick> items_;
  int lower_;
  int delta_;
};
