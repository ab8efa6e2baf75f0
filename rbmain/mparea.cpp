/*
 * Decides whether a point has left the area around the support and whether it is moving outwards,
 * and keeps both answers as bits in State, from which the drawing picks its colour. Get works
 * relative to PivotPoint: it subtracts the centre that Mode selects and passes the rest to the
 * shape test. The W forms subtract PivotPoint first. The forms with an offset store it, so it
 * stays in force for later calls.
 */
#include "rbmain/mparea.h"

#include <cmath>

#include "platform/base/msgbox.h"
#include "rbmain/settings.h"
#include "rbmain/walkdefs.h"

namespace {

constexpr const char* kGetCaption = "MPArea::Get(Vctr3 point)";
constexpr int kNoSize = 1;
constexpr int kNoShape = 2;

// The point V (relative to the area's centre) lies outside the shape.
bool Outside(int32_t mode, const vctr3& V, const vctr3& S) {
  const double ax = std::fabs(V.x), ay = std::fabs(V.y), az = std::fabs(V.z);
  // Sizes are half extents and the border counts as inside: with S.x = 100, x = 100 is in and
  // 100.5 is out. If several shape bits are set, the first match in this order decides.
  if (mode & MPA_SQUARECUBE) return ax > S.x || ay > S.x || az > S.x;
  if (mode & MPA_CUBE) return ax > S.x || ay > S.y || az > S.z;
  if (mode & MPA_SQUARE) return ax > S.x || az > S.x;
  if (mode & MPA_RECT) return ax > S.x || az > S.z;
  if (mode & MPA_BALL) return V.norm() > S.x;
  if (mode & MPA_CIRCLE) return std::hypot(V.x, V.z) > S.x;
  if (mode & MPA_RICEBALL) {
    if (S.x == 0 || S.y == 0 || S.z == 0) return false;
    const double x = V.x * V.x / (S.x * S.x), y = V.y * V.y / (S.y * S.y), z = V.z * V.z / (S.z * S.z);
    // Each coordinate plane is tested on its own, which is looser than an ellipsoid: shares of 0.4
    // each give pairs of 0.8 and stay inside, though all three add up to 1.2.
    return x + z > 1 || x + y > 1 || z + y > 1;
  }
  // Ellipse.
  if (S.x == 0 || S.z == 0) return false;
  return V.x * V.x / (S.x * S.x) + V.z * V.z / (S.z * S.z) > 1;
}

}  // namespace

MPArea::MPArea(const vctr3& massPoint, const vctr3& pivotPoint, const vctr3& offset, const vctr3& size,
               int32_t mode)
    : MassPoint(massPoint), PivotPoint(pivotPoint), Size(size), Offset(offset) {
  Mode.SetDefault(0);
  Mode = mode;
}

vctr3 MPArea::GetPoleCenter() const {
  vctr3 c = Offset;
  c.y += (MassPoint - PivotPoint).norm();
  return c;
}

vctr3 MPArea::GetCenter() {
  if (Mode.Test(MPA_MASSPOINT)) return MassPoint + Offset - PivotPoint;
  return GetPoleCenter();
}

bool MPArea::ReportOnce(int kind) {
  const bool same = reported_ == kind && reportedMode_ == Mode.Get() && reportedSize_ == Size;
  reported_ = kind;
  reportedMode_ = Mode.Get();
  reportedSize_ = Size;
  return !same;
}

bool MPArea::Get(const vctr3& point) {
  const int32_t mode = Mode.Get();
  if (mode == 0) return false;
  const vctr3 V = point - GetCenter();
  bool out = false;
  if (Size.x == 0) {
    if (ReportOnce(kNoSize)) MessageBox(nullptr, "Areaが設定されていません", kGetCaption, MB_OK);
  } else if (!(mode & MPA_SHAPES)) {
    if (ReportOnce(kNoShape)) MessageBox(nullptr, "未定義のモードです", kGetCaption, MB_OK | MB_TASKMODAL);
  } else {
    // A usable area forgets the last report, so a fault that returns is shown again.
    reported_ = 0;
    out = Outside(mode, V, Size);
  }
  if (out)
    State |= STT_MP_OUTAREA;
  else
    State &= ~STT_MP_OUTAREA;
  return out;
}

bool MPArea::Get(const vctr3& point, const vctr3& offset) {
  Offset = offset;
  return Get(point);
}

bool MPArea::GetW(const vctr3& point) { return Get(point - PivotPoint); }

bool MPArea::GetW(const vctr3& point, const vctr3& offset) {
  Offset = offset;
  return GetW(point);
}

bool MPArea::GetOutMove(const vctr3& point, const vctr3& velocity) {
  const vctr3 D = point - GetPoleCenter();
  const double L = D.norm() * velocity.norm();
  if (L == 0 || !std::isfinite(L)) return false;
  // The quotient is the cosine of the angle between the direction from the pole centre and the
  // velocity. With OutMoveCos at 0, every angle below 90 degrees counts as moving out.
  const bool out = (D * velocity) / L > OutMoveCos;
  if (out)
    State |= STT_MP_OUTMOVE;
  else
    State &= ~STT_MP_OUTMOVE;
  return out;
}

bool MPArea::GetOutMoveW(const vctr3& point, const vctr3& velocity) {
  return GetOutMove(point - PivotPoint, velocity);
}

MPAreaEx::MPAreaEx(const vctr3& massPoint, const vctr3& pivotPoint, const vctr3& offset, const vctr3& size,
                   int32_t mode)
    : MPArea(massPoint, pivotPoint, offset, size, mode), Color(TColor(GetSettings().ColorMpSafe)) {}
