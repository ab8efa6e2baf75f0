// quenda: vectors and matrices in keyword data files.
//
// A vector datum is one line: the name, a tab and the vector as the vector
// library writes it (x first). A matrix datum is the name line followed by
// the matrix, whose text begins with a line break. Each component (each
// element of a matrix) has its own range, taken from the same component of
// the min and max values; where min is not below max that component is not
// checked. x, y and z must lie in [min, max], t and matrix elements strictly
// between them. A component out of range is replaced by the default's after
// a box; the others keep the values read.
//
// Every component goes through quenda::TakeNumber. A missing datum (after the
// not-found box) or one whose text is not a whole vector or matrix (after a
// box) yields the whole default, as does every read under Skip (see
// sstr/sstr.h: loaders call ResetSkip first).
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "vector/vector.h"

// x is read and checked first as a number (with the prompts of the typed
// readers), then the whole vector. Return the matched line ("" when missing).
std::string getdata_v(std::istream& f, const char* filename, const char* name, vctr3& v, vctr3 def,
                      const vctr3& min, const vctr3& max);
std::string getdata_a(std::istream& f, const char* filename, const char* name, vctra& v, vctra def,
                      const vctra& min, const vctra& max);
std::string getdata_i(std::istream& f, const char* filename, const char* name, vctri& v, vctri def,
                      const vctri& min, const vctri& max);
// A vector on the line after its name, as the walk parameter file holds it.
// Leaves the stream after the vector.
std::string getdata_vn(std::istream& f, const char* filename, const char* name, vctr3& v, vctr3 def,
                       const vctr3& min, const vctr3& max);
// Leaves the stream after the matrix.
std::string getdata_m(std::istream& f, const char* filename, const char* name, matrix44& m, matrix44 def,
                      const matrix44& min, const matrix44& max);

namespace quenda {

// The range of a point (or direction) of a robot, a walk or a ground in a
// file: x, y and z within -limit to limit, and the fourth component, the
// weight, strictly between -1 and 2: every file the program writes holds 1
// for a point and 0 for a direction, and a weight far from those would
// scale the frame it is carried by.
inline constexpr double kPointWeightMin = -1, kPointWeightMax = 2;
struct PointRange {
  vctr3 min, max;
};
inline PointRange PointBounds(double limit) {
  return {vctr3(-limit, -limit, -limit, kPointWeightMin), vctr3(limit, limit, limit, kPointWeightMax)};
}

}  // namespace quenda

// "\n", name, "\t", then the value as the vector library writes it.
void SetData(std::ostream& out, const char* name, const vctr3& v);
void SetData(std::ostream& out, const char* name, const vctra& v);
void SetData(std::ostream& out, const char* name, const vctri& v);
void SetData(std::ostream& out, const char* name, const matrix44& m);
