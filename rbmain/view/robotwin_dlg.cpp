// RobotWin: the viewer dialogs and colour choosers on the current robot.
#include "rbmain/robotall.h"
#include "rbmain/view/robotwin.h"

void RobotWin::CmStepVector() {}
void RobotWin::CmDirectVector() {}
void RobotWin::CmMassVelocityVector() {}
void RobotWin::CmMassPointVector() {}
void RobotWin::CmBodyMatrix() {}
void RobotWin::CmLeftLink1Matrix() {}
void RobotWin::CmLeftLink2Matrix() {}
void RobotWin::CmLeftLink3Matrix() {}
void RobotWin::CmRightLink1Matrix() {}
void RobotWin::CmRightLink2Matrix() {}
void RobotWin::CmRightLink3Matrix() {}
void RobotWin::CmLeftJoint1Matrix() {}
void RobotWin::CmLeftJoint2Matrix() {}
void RobotWin::CmLeftJoint3Matrix() {}
void RobotWin::CmLeftJoint4Matrix() {}
void RobotWin::CmRightJoint1Matrix() {}
void RobotWin::CmRightJoint2Matrix() {}
void RobotWin::CmRightJoint3Matrix() {}
void RobotWin::CmRightJoint4Matrix() {}
void RobotWin::CmMassVelocityCfc() {}
void RobotWin::CmMassPointCfc() {}
void RobotWin::CmDirectionCfc() {}
void RobotWin::CmDirectionControl() {}
void RobotWin::CmStepTime() {}
void RobotWin::CmColorRobot() {}
void RobotWin::CmColorBody() {}
void RobotWin::CmColorLeftLeg() {}
void RobotWin::CmColorRightLeg() {}
void RobotWin::CmColorLeftLink4() {}
void RobotWin::CmColorLeftLink2() {}
void RobotWin::CmColorLeftLink3() {}
void RobotWin::CmColorRightLink2() {}
void RobotWin::CmColorRightLink3() {}
void RobotWin::CmColorRightLink4() {}
void RobotWin::CmColorDirection() {}
void RobotWin::CmColorFootprint() {}
void RobotWin::CmColorMassPoint() {}
void RobotWin::CmColorFreeLegVector() {}
void RobotWin::CmColorPivotLegVector() {}
