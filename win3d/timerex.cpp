/*
 * Keeps a timer period, a base interval and a magnification, and derives the interval from the
 * last two in ResetInterval. Init runs the setters in sequence, and most of them end in that
 * recomputation.
 */
#include "win3d/timerex.h"

TimerEx::TimerEx(const unsigned& p, const unsigned& m, const unsigned& f, const double& g) { Init(p, m, f, g); }

double TimerEx::Init(const unsigned& p, const unsigned& m, const unsigned& f, const double& g) {
  SetTimer(p);
  // Reads the period after SetTimer, so a zero argument uses the one kept from before.
  SetBaseInterval(static_cast<double>(period));
  SetFPC(f);
  SetMag(g);
  SetMode(m, -1.0);
  return mode ? interval : 0.0;
}

unsigned TimerEx::SetTimer(const unsigned& p) {
  if (p != 0) period = p;
  return p;
}

double TimerEx::SetBaseInterval(double x) {
  // A zero or positive value only stores the base; the interval stays as it was until the next
  // reset.
  if (x == 0.0) baseInterval = period * 0.001;
  else if (x > 0.0) baseInterval = x;
  else ResetInterval();
  return baseInterval;
}

double TimerEx::SetInterval(const double& v) { return interval = v; }

double TimerEx::ResetInterval() {
  interval = baseInterval * mag;
  if (interval == 0.0 && mode != 0) interval = baseInterval;
  return interval;
}

unsigned TimerEx::SetFPC(const unsigned& n) {
  if (n != 0) fpc = n;
  ResetInterval();
  return fpc;
}

double TimerEx::SetMag(const double& m) {
  mag = m == 0.0 ? 1.0 : m;
  ResetInterval();
  return m;
}

unsigned TimerEx::SetMode(const unsigned& m, double base) {
  SetBaseInterval(base);
  mode = m;
  return mode;
}
