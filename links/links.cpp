#include "links/links.h"

#include <string>

#include "diagnostics/harlic.h"
#include "links/reportcheck.h"

namespace {
constexpr const char* kSrc = "links\\link";
const std::string kRule75(75, '=');
const std::string kRule43(43, '-');
}  // namespace

Links::Links()
    : Flag(0), links("links"), JPoint("JPoint"), JointStamps("JointStamps"), BaseStamps("BaseStamps") {}

Links::~Links() {
  if (!Links::Destroy()) HARLIC_REPORT(0, kSrc, "Destroy()");
}

bool Links::AllocFrames(const unsigned& n) {
  bool ok = true;
  // A second sizing drops the arrays the chain held, even those of an empty
  // chain.
  if (links.Valid()) links.Delete();
  if (JPoint.Valid()) JPoint.Delete();
  if (JointStamps.Valid()) JointStamps.Delete();
  if (BaseStamps.Valid()) BaseStamps.Delete();
  Number = n;
  // Arrays hold at least one element so that the pointers record arrays.
  const unsigned count = n ? n : 1;
  links.Set(new Link*[count](), count);
  ok &= REPORT_UNLESS(links.Valid(), "links");
  JPoint.Set(new matrix44[count], count);
  ok &= REPORT_UNLESS(JPoint.Valid(), "JPoint");
  JointStamps.Set(new uint64_t[count](), count);
  BaseStamps.Set(new uint64_t[count](), count);
  BaseTop = matrix44();
  Flag.Clear(LINKS_TOP_VALID | LINKS_MASS_VALID);
  return ok;
}

bool Links::InitPointer(const unsigned& n) {
  const bool ok = AllocFrames(n);
  if (!links.Valid()) SetCondition(1, kSrc, __LINE__);
  return ok;
}

bool RealLinks::InitPointer(const unsigned& n) { return AllocFrames(n); }

int Links::Setup(const unsigned& i, Link* link) {
  if (i >= Number) return -1;
  links.Get()[i] = link;
  return static_cast<int>(i);
}

bool Links::Destroy() {
  if (!links.Valid() || !JPoint.Valid()) return false;
  links.Delete();
  JPoint.Delete();
  if (JointStamps.Valid()) JointStamps.Delete();
  if (BaseStamps.Valid()) BaseStamps.Delete();
  return true;
}

bool Links::InitJoints() {
  Flag = 0;
  bool ok = true;
  for (unsigned i = 0; i < Number; ++i) {
    if (!GetLink(i)->InitData()) {
      HARLIC_REPORT(0, kSrc, "GetLink(i)->InitData()");
      ok = false;
    }
    if (!GetLink(i)->InitShift()) {
      HARLIC_REPORT(0, kSrc, "GetLink(i)->InitShift()");
      ok = false;
    }
  }
  return ok;
}

matrix44 Links::SetShift(const matrix44& m) {
  // The same base to the bit gives the same frames: they stay.
  if (!SameBits(m, Shift)) {
    Flag.Clear(LINKS_TOP_VALID);
    Shift = m;
  }
  return Shift;
}

matrix44 Links::ClsShift() {
  SetShift(matrix44());
  if (GetChkMode() & CHK_LINKCALC) *PtGetHarlic() << "\n" << "Links::ClsShift()" << "\n" << "Shift= " << Shift;
  return Shift;
}

// Whether a joint frame was made again since the frames stamped in made.
bool Links::Stale(const uint64_t* made) {
  Link* const* l = links.Held();
  for (unsigned i = 0; i < Number; ++i)
    if (!(l[i]->Flag & JOINT_MX_VALID) || l[i]->MxStamp != made[i]) return true;
  return false;
}

bool Links::GetJointChange() { return Stale(JointStamps.Held()); }

matrix44 Links::GetTopTopMatrix() {
  const bool trace = GetChkMode() & CHK_LINKCALC;
  if (trace) {
    *PtGetHarlic() << "\n" << kRule75 << "\n" << "GetTopTopMatrix() Old TopTop=" << TopTop << "\n" << kRule43 << "\n"
                   << "Shift=" << Shift;
  }
  if (GetJointChange() || !Flag.Test(LINKS_TOP_VALID)) {
    Link* const* l = links.Held();
    matrix44* jp = JPoint.Held();
    uint64_t* made = JointStamps.Held();
    // Each joint frame is made in its place from the one below it.
    const matrix44* below = &Shift;
    for (unsigned i = 0; i < Number; ++i) {
      MulInto(l[i]->TopFrame(), *below, jp[i]);
      made[i] = l[i]->MxStamp;
      below = &jp[i];
      if (trace) *PtGetHarlic() << "\n" << kRule43 << "\n" << "m" << i << "=" << jp[i];
    }
    TopTop = *below;
    TopStamp = NewFrameStamp();
    Flag.Set(LINKS_TOP_VALID);
  }
  return TopTop;
}

const matrix44& Links::TopTopFrame() {
  if ((GetChkMode() & CHK_LINKCALC) || GetJointChange() || !Flag.Test(LINKS_TOP_VALID)) GetTopTopMatrix();
  return TopTop;
}

const matrix44& Links::BaseTopFrame() {
  uint64_t* made = BaseStamps.Held();
  if (Stale(made)) {
    Link* const* l = links.Held();
    BaseTop = matrix44();
    for (unsigned i = 0; i < Number; ++i) {
      MulInto(l[i]->TopFrame(), BaseTop, BaseTop);
      made[i] = l[i]->MxStamp;
    }
  }
  return BaseTop;
}

matrix44 Links::GetTopTop2Base() { return arc(GetTopTopMatrix()); }

uint32_t Links::SetDrawFlag(const uint32_t& f) {
  if (Number == 0) return 0;
  for (unsigned i = 0; i < Number; ++i) GetLink(i)->DrawFlag = static_cast<int>(f);
  return static_cast<uint32_t>(GetLink(0)->DrawFlag.Get());
}

uint32_t Links::GetDrawFlag() {
  if (Number == 0) return 0;
  return static_cast<uint32_t>(GetLink(0)->DrawFlag.Get());
}

void Links::SetLinkAxisColor(const uint32_t& x, const uint32_t& y, const uint32_t& z) {
  LinkAxisColor[0] = x;
  LinkAxisColor[1] = y;
  LinkAxisColor[2] = z;
}

// ---------------------------------------------------------------- RealLinks

double RealLinks::GetMass() {
  Link* const* l = links.Held();
  double w = 0;
  for (unsigned i = 0; i < Number; ++i) w += static_cast<RealLink*>(l[i])->Weight;
  return w;
}

vctr3 RealLinks::GetMassPoint() {
  if (!GetJointChange() && Flag.Test(LINKS_MASS_VALID) && Flag.Test(LINKS_MASS_KEEP)) return MassPoint;
  vctr3* v = new vctr3[Number ? Number : 1];
  REPORT_UNLESS(v, "v");
  MassPointEngine(v);
  delete[] v;
  return MassPoint;
}

vctr3 RealLinks::GetMassPoint(vctr3* v) {
  if (!REPORT_UNLESS(v, "v")) return MassPoint;
  return MassPointEngine(v);
}

namespace {

// (h, 0, 0, 1) x (J x F), the point h along a link's axis, from the only rows
// of J x F that meet a non-zero coordinate: the first, x, and the last, o.
vctr3 AlongAxis(double h, const vctr3& x, const vctr3& o) {
  return vctr3(h * x.x + o.x, h * x.y + o.y, h * x.z + o.z, h * x.t + o.t);
}

}  // namespace

// Centres of the links weighted by their weights. A chain without weight has
// no mass point: its base point stands in for it.
vctr3 RealLinks::MassPointEngine(vctr3* v) {
  Link* const* l = links.GetRaw();
  const matrix44* jp = JPoint.GetRaw();
  // A top frame shares its first row with its joint frame, so the joint points
  // of a chain made from the joints as they are hold the first row of J x F,
  // the same to the bit.
  const bool made = Flag.Test(LINKS_TOP_VALID) && !GetJointChange();
  const matrix44* F = &Shift;
  for (unsigned i = 0; i < Number; ++i) {
    const matrix44& J = l[i]->Frame();
    const vctr3 x = made ? jp[i].rotx() : J.rotx() * *F;
    v[i] = AlongAxis(static_cast<RealLink*>(l[i])->Length / 2, x, J.bottom() * *F);
    F = &jp[i];
  }
  vctr3 S(0, 0, 0, 0);
  double W = 0;
  for (unsigned i = 0; i < Number; ++i) {
    const double w = static_cast<RealLink*>(l[i])->Weight;
    S = S + v[i] * w;
    W += w;
    v[i].t = w;
  }
  if (W != 0) {
    MassPoint = S / W;
  } else {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "W");
    MassPoint = Shift.bottom();
  }
  Flag.Set(LINKS_MASS_VALID);
  return MassPoint;
}
