/*
 * Carries the pendulum's motion over to a new support foot by turning the mass velocity into rates
 * about the new pole. GetChangeVector runs the steps on one shared record: it may first lengthen
 * the old velocity, then one equation chosen by the low byte of Flag fills NEW_MV_FTW and the new
 * rates, then a correction may rescale them. Sanitize comes last and replaces values that are not
 * finite. Each step reads what the earlier ones left in the record, so their order matters.
 */
#include "maskel/chvector.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "diagnostics/harlic.h"

namespace {

const vctr3 kZero(0, 0, 0, 0);

// Turns a world-axis vector into the frame of the new pole: the Sita rate
// reads in x, the pole direction in y, the Alpha rate in z.
matrix44 PoleMatrix(const vctr3& mpFtw) { return ArcPolorMatrix(mpFtw); }

// Pole length times the combined rate: a pole of 100 with rates 0.3 and 0.4 gives 100 * 0.5 = 50.
// The signs of the rates do not matter.
double OldSpeed(const PRM_ChangeVector& cv) { return cv.MP_PTW.norm(true) * std::hypot(cv.dt_sita, cv.dt_alpha); }

// The kick the rule asks for, or nothing: along the old pole wins over up.
bool KickVector(const PRM_ChangeVector& cv, vctr3& kick) {
  if (cv.Rule & CHV_KICK_POLE) {
    kick = cv.MP_PTW.one(true) * cv.Kick;
    return true;
  }
  if (cv.Rule & CHV_KICK_UP) {
    kick = vctr3(0, 1, 0) * cv.Kick;
    return true;
  }
  return false;
}

double Opt(const PRM_ChangeVector& cv, int i) { return cv.Opt ? cv.Opt[i] : 0; }

// Opt[0] is both request and answer: the caller sets it nonzero to ask for the check value. An
// answer of 0 therefore ends the request for the next call with the same array.
void SetCheck(PRM_ChangeVector& cv, double value) {
  if (cv.Opt && cv.Opt[0] != 0) cv.Opt[0] = value;
}

// The rates of equation 0 from the velocity relative to the new pole. A
// pole of no length gives no rates: the pendulum keeps the incoming ones.
void RatesFromVelocity(PRM_ChangeVector& cv, const vctr3& n) {
  const double r = cv.MP_FTW.norm(true);
  if (r == 0) {
    cv.new_dt_alpha = cv.dt_alpha;
    cv.new_dt_sita = cv.dt_sita;
    return;
  }
  // Only the parts across the pole turn it; n.y, along the pole, is ignored. With r = 100, n =
  // (30, 5, 40) gives a Sita rate of 0.3 and an Alpha rate of 0.4.
  cv.new_dt_alpha = n.z / r;
  cv.new_dt_sita = n.x / r;
}

bool Finite(const vctr3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.t);
}

// Last line of defence: nothing that is not a number leaves the change.
void Sanitize(PRM_ChangeVector& cv, double inAlpha, double inSita) {
  // The two rates are replaced as a pair even if only one is bad, so a computed rate is not mixed
  // with an incoming one.
  if (!std::isfinite(cv.new_dt_alpha) || !std::isfinite(cv.new_dt_sita)) {
    cv.new_dt_alpha = std::isfinite(inAlpha) ? inAlpha : 0;
    cv.new_dt_sita = std::isfinite(inSita) ? inSita : 0;
  }
  if (!std::isfinite(cv.dt_sita)) cv.dt_sita = std::isfinite(inSita) ? inSita : 0;
  for (vctr3* v : {&cv.MV_PTW, &cv.DED_VCT, &cv.NEW_MP_PTW, &cv.NEW_MP_FTW, &cv.NEW_MV_PTW, &cv.NEW_MV_FTW})
    if (!Finite(*v)) *v = kZero;
  if (cv.Opt && !std::isfinite(cv.Opt[0])) cv.Opt[0] = 0;
}

template <class T>
void WriteDbgLine(const char* label, const T& value) {
  std::ostringstream s;
  s << "\n" << label << value;
  WriteDbg(s.str().c_str());
}

}  // namespace

vctr3 ChangeVelocityTransfer(PRM_ChangeVector& cv) {
  const matrix44 Mp = PoleMatrix(cv.MP_FTW);
  vctr3 V = cv.MV_PTW;
  vctr3 kick;
  if (KickVector(cv, kick)) {
    // The kick goes into a local copy, so MV_PTW stays without it for the later steps that compare
    // against it.
    V = cv.MV_PTW + kick;
    V.t = 1;
  }
  cv.NEW_MV_FTW = V * Mp;
  return cv.NEW_MV_FTW;
}

void ChangeVectorEquation0(PRM_ChangeVector& cv) {
  ChangeVelocityTransfer(cv);
  const vctr3& n = cv.NEW_MV_FTW;
  RatesFromVelocity(cv, n);
  const double len = n.norm(true);
  if (len != 0) {
    cv.DED_VCT = (n / len) * n.y;
    cv.DED_VCT.t = n.t;
  } else {
    cv.DED_VCT = vctr3(0, 0, 0, n.t);
  }
  SetCheck(cv, cv.new_dt_alpha);
}

void ChangeVectorEquation1(PRM_ChangeVector& cv) {
  const double r = cv.MP_FTW.norm(true);
  const double v = cv.MV_PTW.norm(true);
  ChangeVelocityTransfer(cv);
  if (r != 0 && v != 0) {
    // This is the cosine between pole and velocity times the speed, which is the part of the
    // velocity along the pole. A pole (0, 100, 0) and a velocity (30, 40, 0) give 0.8 * 50 = 40.
    const double k = ((cv.MP_FTW * cv.MV_PTW) / (r * v)) * v;
    cv.DED_VCT = cv.MP_FTW.one(true) * k;
  } else {
    cv.DED_VCT = vctr3(0, 0, 0, 1);
  }
  cv.NEW_MV_FTW = cv.NEW_MV_FTW - cv.DED_VCT;
  const vctr3& n = cv.NEW_MV_FTW;
  double S = 0, A = 0;
  v2sa(cv.MP_FTW, S, A);
  const double sS = std::sin(S), cS = std::cos(S), sA = std::sin(A), cA = std::cos(A);
  // Inverts the derivative of a height r cos S, which is -r sin S times the Sita rate: r = 100, S
  // at a right angle and n.y = -50 give 0.5. An S of exactly 0 would divide by zero, so the rate
  // becomes 0 and the incoming one is not kept.
  cv.new_dt_sita = (S != 0 && r != 0) ? -n.y / (r * sS) : 0;
  const bool all = S != 0 && A != 0 && r != 0;
  cv.new_dt_alpha = all ? -(n.x * sS + n.y * cS * cA) / (r * sS * sS * sA) : 0;
  // The check value is the Alpha rate solved from n.z instead of n.x. It divides by cos A where
  // the line above divides by sin A, so the two can be compared.
  SetCheck(cv, all ? (n.y * sA * cS + n.z * sS) / (r * sS * sS * cA) : 0);
}

void GetChangeVector3(PRM_ChangeVector& cv) {
  const double mv = OldSpeed(cv);
  const matrix44 Mp = PoleMatrix(cv.MP_FTW);
  // Here a non-null Opt must hold at least two numbers, since Opt[1] is the step rate. The
  // displacement is divided by it and the difference multiplied by it again, as with a time step
  // of 1/step.
  const double step = Opt(cv, 1);
  const double r = cv.MP_FTW.norm(true);
  const vctr3 P1 = cv.MP_FTW * Mp;
  vctr3 P2 = P1;
  const bool quotient = step != 0 && r != 0;
  if (quotient) {
    vctr3 s = cv.MP_FTW + cv.NEW_MP_PTW / step;
    s.t = 1;
    P2 = s * Mp;
    cv.NEW_MV_FTW = (P2 - P1) * step;
    cv.NEW_MV_FTW.t = 1;
    RatesFromVelocity(cv, cv.NEW_MV_FTW);
  } else {
    // Without a step rate (the program's own callers pass 0) or a pole there
    // is no difference quotient: the pendulum keeps its rates.
    cv.NEW_MV_FTW = vctr3(0, 0, 0, 1);
    cv.new_dt_alpha = cv.dt_alpha;
    cv.new_dt_sita = cv.dt_sita;
  }
  // The console shows the record before its dead vector is replaced.
  if (*IsDbgMoniter()) {
    dbg_ChangeVector(cv, "\n==GetChangeVector3==");
    WriteDbgLine("P1=", P1);
    WriteDbgLine("P2=", P2);
    WriteDbgLine("(P2-P1)=", P2 - P1);
    WriteDbgLine("hypot(cv.dt_alpha,cv.dt_sita)*cv.MP_FTW.norm()=", std::hypot(cv.dt_alpha, cv.dt_sita) * r);
    WriteDbgLine("hypot(cv.new_dt_alpha,cv.new_dt_sita)*cv.MP_FTW.norm()=",
                 std::hypot(cv.new_dt_alpha, cv.new_dt_sita) * r);
    WriteDbgLine("mv=", mv);
  }
  cv.DED_VCT = quotient ? (cv.NEW_MV_FTW / r) * cv.NEW_MV_FTW.y : vctr3(0, 0, 0, 1);
  SetCheck(cv, cv.dt_alpha);
}

void ChangeVectorEquation3(PRM_ChangeVector& cv) {
  double S = 0, A = 0;
  v2sa(cv.MP_FTW, S, A);
  const matrix44 M3 = Ty(A) * Tz(S);
  // Kick is a factor here, not an added vector, and the Rule bits are not consulted. A Kick of 0
  // thus gives zero rates for any pole that has a length.
  const vctr3 W = (cv.MV_PTW * cv.Kick) * M3;
  const double r = cv.MP_FTW.norm(true);
  if (r == 0) {
    cv.NEW_MV_FTW = vctr3(0, 0, 0, W.t);
    cv.new_dt_alpha = cv.dt_alpha;
    cv.new_dt_sita = cv.dt_sita;
    return;
  }
  cv.NEW_MV_FTW = W / r;
  cv.new_dt_sita = cv.NEW_MV_FTW.x;
  cv.new_dt_alpha = cv.NEW_MV_FTW.z;
}

void revice_massvelo(PRM_ChangeVector& cv) {
  const double mv = OldSpeed(cv);
  const double len = cv.MV_PTW.norm(true);
  // A velocity of no length has no direction to lengthen.
  if (len < mv && mv != 0 && len != 0) {
    // The old velocity is only ever lengthened: with mv = 50 a length of 40 becomes 50, while 60
    // stays. This has to run before the equation, which reads MV_PTW.
    cv.MV_PTW = cv.MV_PTW.one(true) * mv;
    if (*IsDbgMoniter()) {
      dbg_ChangeVector(cv, "\n==revice_massvelo==");
      WriteDbgLine("mv=", mv);
    }
  }
}

namespace {

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Both horizontal signs of n against those of P; a zero never matches.
bool HorizontalSigns(const vctr3& n, const vctr3& P, bool opposite) {
  const int px = Sign(P.x), pz = Sign(P.z), nx = Sign(n.x), nz = Sign(n.z);
  if (!px || !pz || !nx || !nz) return false;
  return opposite ? (nx == -px && nz == -pz) : (nx == px && nz == pz);
}

void SignNote(const PRM_ChangeVector& cv, const vctr3& n, const char* title) {
  platform::RecordOut& e = *PtGetHarlic();
  e << "\n" << title << "\n" << "MP_FTW     = " << cv.MP_FTW << "\n" << "NEW_MV_FTW = " << n << "\n"
    << "dt_sita    = " << cv.dt_sita;
  e.flush();
}

}  // namespace

bool revice_new_massvelo(PRM_ChangeVector& cv) {
  // Work goes on in a copy, so a return of false leaves NEW_MV_FTW and the new rates as the
  // equation made them. A sign change of dt_sita below stays in the record even then.
  vctr3 n = cv.NEW_MV_FTW;
  const vctr3& P = cv.MP_FTW;
  if ((cv.Flag & CHV_NEWMV_SIGNPLUS) && cv.dt_sita > 0 && HorizontalSigns(n, P, true)) {
    cv.dt_sita = -cv.dt_sita;
    SignNote(cv, n, "== revice mass velosity (+) ==");
  } else if ((cv.Flag & CHV_NEWMV_SIGNMINUS) && cv.dt_sita < 0 && HorizontalSigns(n, P, false)) {
    cv.dt_sita = -cv.dt_sita;
    SignNote(cv, n, "== revice mass velosity (-) ==");
  }
  const double mv = OldSpeed(cv);
  const double nmv = n.norm(true);
  const double lv = cv.MV_PTW.norm(true), lp = P.norm(true);
  const double c = (lv != 0 && lp != 0) ? (cv.MV_PTW * P) / (lv * lp) : 0;
  // Rounding may leave 1 - c^2 a hair below 0 for parallel vectors.
  const double s = std::sqrt(std::max(0.0, 1 - c * c));
  if ((cv.Flag & CHV_NEWMV_STOPSLOW) && (nmv < mv || mv == 0)) return false;
  // Rescaling to the old speed would discard the speed a kick has added, so this flag keeps the
  // equation's result when a kick was asked for.
  if ((cv.Flag & CHV_NEWMV_STOPKICK) && (cv.Rule & (CHV_KICK_POLE | CHV_KICK_UP)) && cv.Kick != 0) return false;
  // The new speed is the old one times the sine of the angle between velocity and new pole, so
  // motion along the pole is lost. With c = 0.6 and mv = 50 the speed is 50 * 0.8 = 40.
  n = n.one(false) * (mv * s);
  vctr3 kick;
  if ((cv.Flag & CHV_NEWMV_KICK) && KickVector(cv, kick)) {
    n = n + kick;
    n.t = 1;
  }
  if (lp == 0) return false;
  cv.NEW_MV_FTW = n;
  cv.new_dt_alpha = n.z / lp;
  cv.new_dt_sita = n.x / lp;
  if (*IsDbgMoniter()) dbg_ChangeVector(cv, "\n==revice_new_massvelo==");
  return true;
}

bool GetChangeVector(PRM_ChangeVector& cv) {
  // The incoming rates are saved before any step, because a step may flip dt_sita and Sanitize
  // falls back on them.
  const double inAlpha = cv.dt_alpha, inSita = cv.dt_sita;
  cv.NEW_MP_PTW = kZero;
  cv.NEW_MP_FTW = kZero;
  cv.NEW_MV_PTW = kZero;
  cv.NEW_MV_FTW = kZero;
  if (*IsDbgMoniter()) WriteDbg("\n========================================================");
  const bool check = GetChkMode() & CHK_PIVOTCHANGE;
  if (check) err_ChangeVector(cv, "GetChangeVector(PRM_ChangeVector& cv) 0");
  log_ChangeVector(cv, "0", 2);
  if (cv.Flag & CHV_OLDMV) revice_massvelo(cv);
  switch (cv.Flag & CHV_EQUATION) {
    case 0: ChangeVectorEquation0(cv); break;
    case 1: ChangeVectorEquation1(cv); break;
    case 2: GetChangeVector3(cv); break;
    case 3: ChangeVectorEquation3(cv); break;
    // Equation numbers above 3 compute nothing: the new rates and DED_VCT keep what the caller put
    // there.
    default: break;
  }
  // Any bit within CHV_NEWMV starts the correction. CHV_NEWMV_KICK and CHV_NEWMV_STOPKICK lie
  // outside that mask and have no effect alone.
  if (cv.Flag & CHV_NEWMV) revice_new_massvelo(cv);
  Sanitize(cv, inAlpha, inSita);
  if (check) err_ChangeVector(cv, "GetChangeVector(PRM_ChangeVector& cv) 1");
  log_ChangeVector(cv, "1", 2);
  return true;
}
