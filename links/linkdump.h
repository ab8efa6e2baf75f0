// Text dumps of the link library's objects, field by field, for diagnostics.
// A dump reads the object and leaves it unchanged.
#pragma once

#include <ostream>

#include "links/link.h"
#include "links/links.h"
#include "win3d/dish.h"
#include "win3d/solids.h"

std::ostream& operator<<(std::ostream& s, const Pole& x);
std::ostream& operator<<(std::ostream& s, const Ball& x);
std::ostream& operator<<(std::ostream& s, const Piller& x);
std::ostream& operator<<(std::ostream& s, const JointData& x);
std::ostream& operator<<(std::ostream& s, const Link& x);
std::ostream& operator<<(std::ostream& s, const RealLink& x);
std::ostream& operator<<(std::ostream& s, const Links& x);
std::ostream& operator<<(std::ostream& s, const RealLinks& x);

// The module's trace value, set by the program around loading a robot file;
// nothing in the link library reads it.
bool SetLinkTrace(const int& v);
int GetLinkTrace();
