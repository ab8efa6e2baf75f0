// The robot's centre of mass as an inverted spherical pendulum on the
// supporting foot: a point mass at distance Radian from the pivot, tilted by
// Sita from the vertical towards the azimuth Alpha. mm, s, rad.
#pragma once

#include <cstdint>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "links/link.h"
#include "vector/vector.h"

constexpr double PENDULUM_GRAVITY = 9806.65;

// Mode bits of Pendulum::Flag.
constexpr int PDL_CAPSPEED = 0x1;
constexpr int PDL_INERTIA = 0x2;
constexpr int PDL_NOAZIMUTHACC = 0x4;
constexpr int PDL_SPEEDCAPPED = 0x10000000;

class Pendulum {
 public:
  Pendulum();

  Pendulum& Reset(double Sita, double Alpha, double DtSita, double DtAlpha, double Dt2Sita, double Dt2Alpha,
                  double Time);
  Pendulum& SetFactor(double Mass, double Radian, double MuDt, double MuDt2);
  bool SetDt2Alpha(const double& dt);
  double GetSpeed() const;
  void RevSita(const double& dt);
  bool Engine(const double& t);
  bool Engine(const double& t, const double& radian);
  bool EngineFree(const double& t, const double& dt2sita, const double& dt2alpha);
  bool EngineFreeMV(const double& t, vctr3& mp, vctr3& mv, vctr3 acc);
  vctr3 GetVector() const;
  bool err_Pendulum(const char* msg);
  void log_Pendulum(unsigned n);

  double Sita = 0;
  double Alpha = 0;
  double DtSita = 0;
  double DtAlpha = 0;
  double Dt2Sita = 0;
  double Dt2Alpha = 0;
  double Time = 0;
  double Mass = 1000;
  double Radian = 1000;
  double MuDt = 0.1;
  double MuDt2 = 0.001;
  unsigned Exact = 1;
  double InerMoment = 0;
  double BufSpeed = 0;
  double BufSita = 0;
  FLAG Flag;

 private:
  struct Terms {
    double gravity = 0, centrifugal = 0, friction = 0, friction2 = 0;
  };
  void EngineDump(const char* label, const double& t, const Terms& terms);
  // Turns the azimuth rate so that the speed becomes cap.
  void ApplyCap(double cap);
};

// A joint with one yaw and one pitch angle, pointed along a direction.
class FreePoleLink : public JointData {
 public:
  FreePoleLink() : JointData(1, 0, 1) {}
  void SetVector(const vctr3& v);
  matrix44 GetTransfer();
};

// One heap array of n doubles.
class doubles {
 public:
  explicit doubles(const unsigned& n);
  ~doubles();
  doubles(const doubles&) = delete;
  doubles& operator=(const doubles&) = delete;

  PPTR<double> Data;
  unsigned N;
};
