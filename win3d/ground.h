// Ground: a height field over a rectangle of the x-z plane, sampled on a
// triangular lattice. Rows follow each other along x, Unit * sqrt(3)/2 apart;
// odd rows are shifted by half a cell along z, so neighbours form equilateral
// triangles of side Unit. P(r, c) is grid[r * Zn + c]; its y is the height.
#pragma once

#include <memory>
#include <string>

#include "win3d/sheet.h"

class Ground : public Sheet, public PColor {
 public:
  // Lattices above this many points are refused.
  static constexpr long long kMaxPoints = 1000000;
  // Heights beyond this, in millimetres, are refused where a file holds them.
  static constexpr double kMaxHeight = 1000000;
  static constexpr double kRowStep = 0.8660254037844;

  Ground(double ele, double x0, double y0, double x1, double y1);

  // p moved onto the drawn triangle under it; height 0 outside the lattice.
  vctr3 GetHeight(const vctr3& p) override;
  // p at the mean height of that triangle's corners.
  vctr3 GetHeight_Low(const vctr3& p) override;
  // Rebuilds a flat lattice; y0 and y1 are the z bounds. Returns the point
  // count, 0 when the bounds are invalid (the ground is then empty) or the
  // lattice would be too large (the ground is then unchanged).
  virtual int SetPoints(double ele, double x0, double y0, double x1, double y1);
  // The row and column counts of that lattice, in floating point (values of
  // a file can make them overflow int); false for invalid bounds.
  static bool LatticeCounts(double ele, double x0, double y0, double x1, double y1, double& xn, double& zn);
  // What the user is told when a lattice would hold more than kMaxPoints.
  static std::string TooManyPointsText(double points);
  // False when there was no lattice.
  virtual bool Destroy();
  // The ground data file. Load answers the point count, 0 on failure; Save
  // answers whether the file was written.
  virtual int Load(const char* name);
  virtual bool Save(const char* name);
  virtual vctr3 GetPoint(const int& i, const int& n);
  virtual vctr3 SetPoint(const int& i, const int& n, const double& h);

  void SetHighLight(const int& i, const int& j) {
    hlRow = i;
    hlColumn = j;
  }
  int CheckHighLight(const int& a, const int& b) const;
  // The row and the column (of row 0) of the cell around p, -1 outside the
  // lattice; a point on a line takes the first cell beside it.
  int GetX(const vctr3& p);
  int GetZ(const vctr3& p);
  // The corners of the drawn triangle that holds p; -1 outside the lattice.
  int getclosevector(const vctr3& p, vctr3& a, vctr3& b, vctr3& c);
  const vctr3* Grid() const { return grid.get(); }

  std::unique_ptr<vctr3[]> grid;
  double Unit = 0;
  double X0 = 0, X1 = 0, Z0 = 0, Z1 = 0;
  int Xn = 0, Zn = 0;
  int hlRow = -1, hlColumn = -1;
  int count = 0;

 private:
  vctr3 LatticePoint(int r, int c) const;
  // As getclosevector; q is p, or beside the ragged ends of a row pair the
  // point of the drawn edge at p's x.
  bool HoldingTriangle(const vctr3& p, vctr3& a, vctr3& b, vctr3& c, vctr3& q);
};

Display& operator<<(Display& display, Ground& ground);
