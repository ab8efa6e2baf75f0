/*
 * Moves an inverted spherical pendulum forward in time, one tick per call, by cutting the tick
 * into Exact equal sub-steps. Each sub-step updates the rates from the accelerations first and
 * then the angles from the new rates, so the order of those lines decides the result. The state
 * lives in public members that stepping, logging and dumping share, and a zero Exact or Radian is
 * recorded and returned as false instead of being divided by. A joint that points along a vector
 * and an owned array of doubles complete the code.
 */
#include "maskel/pendulum.h"

#include <cmath>
#include <ios>
#include <sstream>
#include <string>

#include "diagnostics/harlic.h"
#include "links/reportcheck.h"

namespace {

constexpr const char* kSrc = "maskel\\pendulum";
constexpr double kPi = 3.141592654;
constexpr double kHalfPi = 1.570796327;

// The run number whose pendulum log already has its header.
int loggedRun = 0;

}  // namespace

Pendulum::Pendulum() : Flag(0) {}

// Restarts the motion only: the factors, Exact, Flag, InerMoment and the Buf values keep what they
// had.
Pendulum& Pendulum::Reset(double sita, double alpha, double dtSita, double dtAlpha, double dt2Sita,
                          double dt2Alpha, double time) {
  Sita = sita;
  Alpha = alpha;
  DtSita = dtSita;
  DtAlpha = dtAlpha;
  Dt2Sita = dt2Sita;
  Dt2Alpha = dt2Alpha;
  Time = time;
  return *this;
}

// InerMoment is not refreshed here; Engine derives it from Mass and Radian at the start of each
// call.
Pendulum& Pendulum::SetFactor(double mass, double radian, double muDt, double muDt2) {
  Mass = mass;
  Radian = radian;
  MuDt = muDt;
  MuDt2 = muDt2;
  return *this;
}

// The two parts are perpendicular, one along the lean and one around the vertical. With Radian
// 1000, Sita pi/2, DtSita 0.3 and DtAlpha 0.4 they are 300 and 400, which gives 500.
double Pendulum::GetSpeed() const { return std::hypot(DtSita * Radian, std::sin(Sita) * Radian * DtAlpha); }

// y points up; Alpha 0 leans towards +x and Alpha pi/2 towards +z.
vctr3 Pendulum::GetVector() const {
  return vctr3(Radian * std::sin(Sita) * std::cos(Alpha), Radian * std::cos(Sita),
               Radian * std::sin(Sita) * std::sin(Alpha), 1);
}

// Reports here are record-only: they would repeat on every tick.
bool Pendulum::SetDt2Alpha(const double&) {
  // Tested first, so this bit wins over PDL_INERTIA.
  if (Flag.Test(PDL_NOAZIMUTHACC)) {
    Dt2Alpha = 0;
    return true;
  }
  if (Flag.Test(PDL_INERTIA)) {
    // a is the angle above the horizontal, so cos(a) stands for sin(Sita) and sin(a) for
    // cos(Sita). InerMoment must be current: Engine sets it before its loop, and while it is still
    // 0, D is 0 and the call fails.
    const double a = kHalfPi - Sita;
    const double rs = std::sin(Sita) * Radian;
    const double m = rs * rs * Mass;
    const double N = std::cos(a) * (-(InerMoment - m)) * (-DtSita) * DtAlpha - std::cos(a) * InerMoment * (-DtSita);
    const double D = std::sin(a) * InerMoment;
    if (a == 0 || D == 0) {
      HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "_Sita");
      Dt2Alpha = 0;
      return false;
    }
    Dt2Alpha = N / D;
    return true;
  }
  const double sr = std::sin(Sita) * Radian;
  // On the vertical the azimuth has no meaning and the quotient below would divide by zero. The
  // square is tested too, because a tiny sr can underflow to 0 when squared.
  if (Sita == 0 || sr * sr == 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "Sita");
    Dt2Alpha = 0;
    return false;
  }
  // Reduces to -DtAlpha * DtSita / tan(Sita), which holds the sideways speed sr * DtAlpha steady
  // while the lean changes. Sita pi/4, DtAlpha 0.2 and DtSita 0.5 give -0.1.
  Dt2Alpha = (-(sr * DtAlpha) / (sr * sr)) * (std::cos(Sita) * Radian * DtSita);
  return true;
}

void Pendulum::RevSita(const double& dt) {
  if (!Flag.Test(PDL_CAPSPEED)) return;
  // BufSpeed is the speed at the start of the last sub-step Engine ran. The speed may gain no more
  // than free fall would add: a dt of 0.001 allows 9.80665 mm/s.
  const double cap = dt * PENDULUM_GRAVITY + BufSpeed;
  if (GetSpeed() > cap) ApplyCap(cap);
}

void Pendulum::ApplyCap(double cap) {
  const double vs = DtSita * Radian;
  // DtSita stays as it is and DtAlpha alone changes, keeping its sign. With cap 500, Radian 1000
  // and DtSita 0.3, vs is 300 and w is 0.4. A DtAlpha of exactly 0 takes the negative branch.
  const double w = std::sqrt(std::fabs(cap * cap - vs * vs)) / Radian;
  DtAlpha = DtAlpha > 0 ? w : -w;
  Flag.Set(PDL_SPEEDCAPPED);
}

namespace {

// Whether hypot(a, b) > cap, decided from the squares where they are clearly
// apart, so that the tick needs no hypot: 1 yes, 0 no, -1 too close to tell.
int ClearlyOver(double a, double b, double cap) {
  const double q = a * a + b * b, c2 = cap * cap;
  // Overflow, underflow or NaN leave it to hypot.
  if (!(cap >= 0 && c2 > 1e-290 && c2 < 1e290 && q > 1e-290 && q < 1e290)) return -1;
  // The margin is far wider than the rounding of the squares, so a clear answer agrees with hypot.
  // For 300 and 400, a cap of 499 gives 1, while a cap of 500 gives -1 and hypot decides.
  if (q > c2 * (1 + 1e-12)) return 1;
  if (q < c2 * (1 - 1e-12)) return 0;
  return -1;
}

}  // namespace

void Pendulum::EngineDump(const char* label, const double& t, const Terms& terms) {
  platform::RecordOut& e = *PtGetHarlic();
  e << "\n" << std::string(75, '=') << "\n" << "Pendulum::Engine ";
  // Writes to the same stream as e, so the state lands between the title and the terms.
  err_Pendulum(label);
  e << "\n" << "ramda_time=" << t << "\n" << "gravity    =" << terms.gravity << "\n"
    << "centrifugal=" << terms.centrifugal << "\n" << "friction   =" << terms.friction << "\n"
    << "friction2  =" << terms.friction2;
  e.flush();
}

bool Pendulum::Engine(const double& t) {
  bool result = true;
  // Record-only: a bad factor would otherwise raise a box on every tick.
  if (Exact == 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "Exact");
    result = false;
  }
  if (Radian == 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "Radian");
    result = false;
  }
  const bool dump = GetChkMode() & CHK_PENDULUM;
  Terms terms;
  // The terms are still zero here; the second dump shows those of the last sub-step.
  if (dump) EngineDump("Pendulum::Engine(Double ramda_time) 1", t, terms);
  // InerMoment and Time are updated even when a check above has failed, and the log row is written
  // as well.
  InerMoment = Radian * Radian * Mass;
  Time += t;
  if (result) {
    const double dt = t / Exact;
    // The sub-step's speed at its start is kept exactly only where the cap
    // uses it and for the last sub-step; elsewhere its square decides.
    double bufA = 0, bufB = 0;
    bool bufExact = false;
    const bool capSpeed = Flag.Test(PDL_CAPSPEED), noAzimuthAcc = Flag.Test(PDL_NOAZIMUTHACC);
    for (unsigned i = 0; i < Exact; ++i) {
      const double s = std::sin(Sita), c = std::cos(Sita);
      bufA = DtSita * Radian;
      bufB = s * Radian * DtAlpha;
      bufExact = false;
      BufSita = Sita;
      terms.gravity = s * PENDULUM_GRAVITY / Radian;
      terms.centrifugal = DtAlpha * DtAlpha * c * 0.5;
      terms.friction = -DtSita * MuDt;
      terms.friction2 = -(DtSita * DtSita) * MuDt2;
      Dt2Sita = terms.gravity + terms.centrifugal + terms.friction + terms.friction2;
      if (noAzimuthAcc)
        Dt2Alpha = 0;
      else
        SetDt2Alpha(dt);
      DtSita += dt * Dt2Sita;
      DtAlpha += dt * Dt2Alpha;
      if (capSpeed) {
        // Sita has not moved yet, so s still fits and a and b are the two parts of GetSpeed().
        const double a = DtSita * Radian, b = s * Radian * DtAlpha;
        int over = ClearlyOver(a, b, dt * PENDULUM_GRAVITY + std::sqrt(bufA * bufA + bufB * bufB));
        if (over != 0) {
          BufSpeed = std::hypot(bufA, bufB);
          bufExact = true;
          const double cap = dt * PENDULUM_GRAVITY + BufSpeed;
          if (over < 0) over = std::hypot(a, b) > cap;
          if (over) ApplyCap(cap);
        }
      }
      Sita += dt * DtSita;
      Alpha += dt * DtAlpha;
      // Sita is kept from going negative by naming the same point from the other side. Sita -0.02
      // with Alpha 0.5 becomes 0.02 with about -2.64; choosing the sign by Alpha keeps it within
      // one turn.
      if (Sita < 0) {
        // The lean goes on through the vertical to the opposite side.
        Sita = -Sita;
        DtSita = -DtSita;
        Alpha += Alpha >= 0 ? -kPi : kPi;
      }
    }
    // Covers the last sub-step when the cap was off or clearly not reached.
    if (!bufExact) BufSpeed = std::hypot(bufA, bufB);
  }
  log_Pendulum(1);
  if (dump) EngineDump("Pendulum::Engine(Double ramda_time) 2", t, terms);
  return result;
}

bool Pendulum::Engine(const double& t, const double& radian) {
  // The new length stays in force for later calls.
  Radian = radian;
  return Engine(t);
}

bool Pendulum::EngineFree(const double& t, const double& dt2sita, const double& dt2alpha) {
  if (Exact == 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "Exact");
    return false;
  }
  const double dt = t / Exact;
  // Unlike in Engine, Time stands still when Exact is 0.
  Time += t;
  for (unsigned i = 0; i < Exact; ++i) {
    Dt2Sita = dt2sita;
    Dt2Alpha = dt2alpha;
    // Rate before angle: from rest with dt2sita 1, t 0.01 and Exact 2, Sita ends at 0.000075.
    DtSita += dt * Dt2Sita;
    DtAlpha += dt * Dt2Alpha;
    Sita += dt * DtSita;
    Alpha += dt * DtAlpha;
  }
  return true;
}

bool Pendulum::EngineFreeMV(const double& t, vctr3& mp, vctr3& mv, vctr3 acc) {
  if (Exact == 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "Exact");
    return false;
  }
  const double dt = t / Exact;
  for (unsigned i = 0; i < Exact; ++i) {
    mv.x += dt * acc.x;
    // Gravity pulls along -y, so an acc.y of PENDULUM_GRAVITY cancels it. Only the caller's mp and
    // mv change; of the pendulum, just Exact is read.
    mv.y += dt * acc.y - dt * PENDULUM_GRAVITY;
    mv.z += dt * acc.z;
    mp.x += mv.x * dt;
    mp.y += mv.y * dt;
    mp.z += mv.z * dt;
  }
  return true;
}

void Pendulum::log_Pendulum(unsigned n) {
  if (!IsLog(n)) return;
  std::ostringstream s;
  // loggedRun is shared by all pendulums and log numbers, so the first row of a run brings the
  // only header.
  if (*GetHarlicNo() != loggedRun) {
    loggedRun = *GetHarlicNo();
    s << "\n" << "Pendulum::log_Pendulum() " << "\n"
      << "Sita\tAlpha\tDtSita\tDtAlpha\tDt2Sita\tDt2Alpha\tTime\tMass\tRadian\tMuDt\tMuDt2\tExact\tInerMoment\tSpeed";
  }
  // The order must match the header's 14 columns.
  s << "\n" << Sita << "\t" << Alpha << "\t" << DtSita << "\t" << DtAlpha << "\t" << Dt2Sita << "\t" << Dt2Alpha
    << "\t" << Time << "\t" << Mass << "\t" << Radian << "\t" << MuDt << "\t" << MuDt2 << "\t" << Exact << "\t"
    << InerMoment << "\t" << GetSpeed();
  platform::RecordOut& log = *PtGetWinLog(n);
  log << s.str();
  log.flush();
}

bool Pendulum::err_Pendulum(const char* msg) {
  struct Row {
    const char* label;
    double value;
    const char* comment;
  };
  const Row rows[] = {
      {"Sita      =", Sita, "上下角"},
      {"Alpha     =", Alpha, "回転角 ＋Ｙ(前)方向が０"},
      {"DtSita    =", DtSita, "時間微分上下角"},
      {"DtAlpha   =", DtAlpha, "時間微分回転角 ＋Ｙ(前)方向が０"},
      {"Dt2Sita   =", Dt2Sita, "時間二乗微分上下角"},
      {"Dt2Alpha  =", Dt2Alpha, "時間二乗微分回転角 ＋Ｙ(前)方向が０"},
      {"Time      =", Time, "時刻"},
      {"Mass      =", Mass, "重心質量"},
      {"Radian    =", Radian, "重心半径"},
      {"MuDt      =", MuDt, "速度摩擦抵抗"},
      {"MuDt2     =", MuDt2, "速度二乗摩擦抵抗"},
  };
  platform::RecordOut& e = *PtGetHarlic();
  e << "\n" << "Pendulum::err_Pendulum() " << "\n" << (msg ? msg : "");
  for (const Row& r : rows) e << "\n" << r.label << r.value << " " << r.comment;
  e << "\n" << "Exact     =" << Exact << " " << "精度 このループ回数だけエンジン内に計算する";
  e << "\n" << "InerMoment=" << InerMoment << " " << "慣性モーメント";
  e << "\n" << "BufSpeed  =" << BufSpeed << " " << "計算前の重心の速さ";
  e << "\n" << "BufSita   =" << BufSita << " " << "計算前の重心の傾き";
  e << "\n" << "GetSpeed  =" << GetSpeed() << " 計算後の重心の速さ";
  e.flush();
  return true;
}

// ---------------------------------------------------------------- FreePoleLink

namespace {
double AsinOfRatio(double a, double b) {
  // The result lies within pi/2 of zero and ignores the sign of b; a zero pair gives 0 instead of
  // 0/0.
  const double h = std::hypot(a, b);
  return h != 0 ? std::asin(Castone(a / h)) : 0;
}
}  // namespace

void FreePoleLink::SetVector(const vctr3& v) {
  Y(AsinOfRatio(v.x, v.z), 0);
  P(AsinOfRatio(v.x, v.y), 0);
}

matrix44 FreePoleLink::GetTransfer() {
  const double yaw = Data.Get()[y(0)];
  const double pitch = Data.Get()[p(0)];
  return Ty(-yaw) * Tz(pitch);
}

// ---------------------------------------------------------------- doubles

doubles::doubles(const unsigned& n) : Data("Datamaskel\\pendulum"), N(n) {
  // At least one element is allocated, so n 0 still yields a real array while N stays 0.
  const unsigned count = n ? n : 1;
  Data.Set(new double[count](), count);
  REPORT_UNLESS(Data.Valid(), "Data");
  if ((GetChkMode() & CHK_IOMEMORY) && Data.Valid()) {
    // In this check mode the array is left holding 0 to n-1 instead of zeros.
    for (unsigned i = 0; i < n; ++i) Data.Get()[i] = i;
    for (unsigned i = 0; i < n; ++i)
      if (Data.Get()[i] != i) HARLIC_REPORT(0, kSrc, "Data[i]");
  }
}

doubles::~doubles() {
  if (REPORT_UNLESS(Data.Valid(), "Data")) Data.Delete();
}
