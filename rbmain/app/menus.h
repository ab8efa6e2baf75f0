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
// The program's own words in the menus' language.
const char* MenuLanguageText(const char* japanese, const char* english);
// Registers the string table in the menus' language: the hints the status
// bar shows for the print commands. The language switch registers it again.
void RegisterRobotStrings();
