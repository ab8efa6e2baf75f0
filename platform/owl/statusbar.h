// The status bar lives with the other gadget windows.
#pragma once

#include "platform/owl/gadgets.h"
