// The class library's standard command ids (menus, accelerators, buttons).
#pragma once

constexpr int CM_EXIT = 24310;
constexpr int CM_EDITUNDO = 24321;
constexpr int CM_EDITCUT = 24322;
constexpr int CM_EDITCOPY = 24323;
constexpr int CM_EDITPASTE = 24324;
constexpr int CM_EDITDELETE = 24325;
constexpr int CM_EDITCLEAR = 24326;
constexpr int CM_FILENEW = 24331;
constexpr int CM_FILEOPEN = 24332;
constexpr int CM_FILESAVE = 24333;
constexpr int CM_FILESAVEAS = 24334;
constexpr int CM_FILEPRINT = 24337;
constexpr int CM_FILEPRINTERSETUP = 24338;
constexpr int CM_FILECLOSE = 24339;
constexpr int CM_FILEPRINTPREVIEW = 24340;
constexpr int CM_EDITFIND = 24351;
constexpr int CM_EDITREPLACE = 24352;
constexpr int CM_EDITFINDNEXT = 24353;
constexpr int CM_CASCADECHILDREN = 24361;
constexpr int CM_TILECHILDREN = 24362;
constexpr int CM_ARRANGEICONS = 24364;
constexpr int CM_CLOSECHILDREN = 24365;
// The MDI frame's Window menu lists the open children under these ids, the
// first child first.
constexpr int IDW_FIRSTMDICHILD = 0xFF00;
constexpr int IDW_LASTMDICHILD = 0xFFFF;
