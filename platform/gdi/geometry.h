// The point, size and rectangle of the class library live in one header.
#pragma once

#include "platform/geometry/geometry.h"
