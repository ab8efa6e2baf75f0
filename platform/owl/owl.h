// The whole class library in one include.
#pragma once

#include "platform/owl/applicat.h"
#include "platform/owl/cmdids.h"
#include "platform/owl/commdlg.h"
#include "platform/owl/control.h"
#include "platform/owl/dialog.h"
#include "platform/owl/dragdrop.h"
#include "platform/owl/editfile.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/mdi.h"
#include "platform/owl/menu.h"
#include "platform/owl/opensave.h"
#include "platform/owl/printer.h"
#include "platform/owl/resource.h"
#include "platform/owl/window.h"
