// The per-frame work that the robot views share: drawing every robot with
// the traces it has switched on, and the camera and sheet arithmetic of the
// views that follow the focus robot.
#pragma once

#include <cstdint>

#include "vector/vector.h"

class BipedRobot;
class Display;
class ManageRobot;
class PersView;

// The robot of a registry slot, or null (no report) when the slot is empty.
BipedRobot* RobotInSlot(ManageRobot& registry, int slot);
// The focus robot: the one in the registry's current slot, or null.
BipedRobot* FocusRobot(ManageRobot& registry);

// What a view draws of each robot beyond the traces all views draw.
enum class RobotScene {
  Main,       // the free leg's reach, the top traces and the stick figures too
  Secondary,  // the top, side and front views
};

// Draws every robot in use in slot order, each made the registry's current
// slot while it is drawn; the current slot is restored afterwards.
void DrawRobotsScene(Display& display, ManageRobot& registry, RobotScene scene);

// Slides the camera with the mass point m as the view mode bits ask (look
// point, eye, their heights; VM_ bits of the robot views); answers whether
// the view transform was recomputed.
bool FollowRobot(PersView& camera, const vctr3& m, uint32_t viewMode, double lookHeight);

// Moves the grid sheet's centre (xc, zc) after the mass point m in steps
// of whole cells; x0/x1 and z0/z1 are the sheet's edges around its centre.
// An axis with fewer than two lines has no cell size and stays.
void RecenterOn(double& xc, double& zc, const vctr3& m, double x0, double x1, double z0, double z1, int linesX,
                int linesZ);

// The stereo eye: the main eye shifted sideways by shift, horizontally and
// across the line of sight. Equal eye and look point give no shift.
vctr3 StereoEye(const vctr3& eye, const vctr3& look, double shift);
