// The vector library: vectors, frames, angles, planes and perspective.
#pragma once

#include "vector/calcmode.h"
#include "vector/geometry.h"
#include "vector/matrix44.h"
#include "vector/transform.h"
#include "vector/vctr3.h"
