// The class library's colour type is the platform layer's.
#pragma once

#include "platform/gdi/color.h"
