// The program's menus and accelerators as data.
#pragma once

#include <vector>

#include "platform/owl/resource.h"

// Every item of the main menu in both languages, in menu order.
const std::vector<owl::BilingualMenuEntry>& RobotMenuTable();
// Registers menus 24508, 24509, 24510 and accelerator table 24508.
void RegisterRobotMenus();
// Icons of the frame, the views and the text windows.
void RegisterRobotIcons();
