// TimerEx: the timing parameters of a view's play timer and its simulated
// time. The setters keep the interval equal to base interval x magnification.
#pragma once

class TimerEx {
 public:
  TimerEx(const unsigned& period = 100, const unsigned& mode = 0, const unsigned& fpc = 1, const double& mag = 10.0);

  double Init(const unsigned& period, const unsigned& mode, const unsigned& fpc, const double& mag);
  unsigned SetTimer(const unsigned& period);
  double SetBaseInterval(double x);
  double SetInterval(const double& v);
  double ResetInterval();
  unsigned SetFPC(const unsigned& n);
  double SetMag(const double& m);
  // base -1.0 keeps the base interval. Returns the mode.
  unsigned SetMode(const unsigned& mode, double base = -1.0);

  double _GetInterval() const { return interval; }
  unsigned GetTimer() const { return period; }
  unsigned GetFPC() const { return fpc; }
  double GetCounter() const { return counter; }
  double GetBaseInterval() const { return baseInterval; }
  double GetMag() const { return mag; }
  unsigned GetMode() const { return mode; }

  // Simulated time in seconds: advanced by the interval per frame, set back
  // to 0 at the end of a walk run.
  double SetCounter(const double& t) { return counter = t; }
  double AdvanceCounter() { return counter += interval; }

  unsigned period = 100;      // window timer period, ms
  double counter = 0.0;       // simulated time, s
  double baseInterval = 0.1;  // base of the interval
  double interval = 0.1;      // simulated seconds per frame
  unsigned fpc = 1;           // frames per count
  unsigned mode = 0;          // 0 stopped; non-zero: a zero interval falls back to the base
  double mag = 10.0;          // magnification of the base interval
};
