// The mass-point event area: a region anchored at the last change of support
// that tells the walk whether the mass point has left it and whether it is
// moving out of it.
#pragma once

#include <cstdint>

#include "diagnostics/flag.h"
#include "vector/vector.h"
#include "win3d/pcolor.h"

class Display;

// Shape bits of the area's Mode (one is set) and the centre bit.
constexpr int32_t MPA_SQUARECUBE = 0x01;
constexpr int32_t MPA_CUBE = 0x02;
constexpr int32_t MPA_SQUARE = 0x04;
constexpr int32_t MPA_RECT = 0x08;
constexpr int32_t MPA_BALL = 0x10;
constexpr int32_t MPA_CIRCLE = 0x20;
constexpr int32_t MPA_RICEBALL = 0x40;
constexpr int32_t MPA_ELLIPSE = 0x80;
constexpr int32_t MPA_SHAPES = 0xFF;
constexpr int32_t MPA_MASSPOINT = 0x100;  // centre on the mass point, else on the pivot pole

class MPArea {
 public:
  MPArea(const vctr3& massPoint, const vctr3& pivotPoint, const vctr3& offset, const vctr3& size, int32_t mode);
  MPArea(const MPArea&) = delete;
  MPArea& operator=(const MPArea&) = delete;

  // Tests take points relative to PivotPoint; the W forms take world points.
  bool Get(const vctr3& point);
  bool Get(const vctr3& point, const vctr3& offset);
  bool GetW(const vctr3& point);
  bool GetW(const vctr3& point, const vctr3& offset);
  bool GetOutMove(const vctr3& point, const vctr3& velocity);
  bool GetOutMoveW(const vctr3& point, const vctr3& velocity);
  // Offset + (0, |MassPoint - PivotPoint|, 0).
  vctr3 GetPoleCenter() const;
  // The area's centre relative to PivotPoint, by the centre bit.
  vctr3 GetCenter();

  FLAG Mode{0};
  uint32_t State = 0;
  vctr3 MassPoint;
  vctr3 PivotPoint;
  double OutMoveCos = 0;
  vctr3 Size;
  vctr3 Offset;
  // The names the dialogs use.
  vctr3& AreaSize = Size;
  vctr3& AreaOffset = Offset;

 private:
  // A box about an unusable area is shown once until Mode or Size changes.
  bool ReportOnce(int kind);
  int reported_ = 0;
  int32_t reportedMode_ = 0;
  vctr3 reportedSize_;
};

class MPAreaEx : public MPArea {
 public:
  MPAreaEx(const vctr3& massPoint, const vctr3& pivotPoint, const vctr3& offset, const vctr3& size, int32_t mode);

  Display& Draw(Display& display);

  PColor Color;
};
