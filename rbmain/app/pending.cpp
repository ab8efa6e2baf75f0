// Members of the application and its client that are not built yet. Each
// reports once in the error file (no box) and does nothing, so the program
// links and runs while the rest is on its way.
#include <set>
#include <string>

#include "diagnostics/harlic.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"

namespace {
void NotBuilt(const char* what) {
  static std::set<std::string> told;
  if (!told.insert(what).second) return;
  std::string text = std::string(what) + ": not built yet";
  defDebagBox(1, "rbmain\\pending", __LINE__, nullptr, text.c_str(), HARLIC_TAG, 0x2000, 0);
}
}  // namespace

// Walk-end report.
int robotMDIClient::RobotReset(Walk* robot) {
  NotBuilt("robotMDIClient::RobotReset");
  return InterfaceRobotClient::RobotReset(robot);
}

// Display, trace and dynamics switches.
#define PENDING_CM(name)                              \
  void robotMDIClient::name() { NotBuilt("robotMDIClient::" #name); }
#define PENDING_CMA(name)                             \
  void robotMDIClient::name(int) { NotBuilt("robotMDIClient::" #name); }
#define PENDING_CE(name)                              \
  void robotMDIClient::name(TCommandEnabler& ce) { ce.Enable(false); }
#define PENDING_CEA(name)                             \
  void robotMDIClient::name(TCommandEnabler& ce, int) { ce.Enable(false); }

PENDING_CM(CmDebagMoniter)
PENDING_CE(CeDebagMoniter)
PENDING_CM(CmColorsDialog)
PENDING_CE(CeColorsDialog)
PENDING_CM(CmWinG)
PENDING_CE(CeWinG)
PENDING_CM(CmStateDialog)
PENDING_CE(CeStateDialog)
PENDING_CMA(CmTraceSwitch)
PENDING_CEA(CeTraceSwitch)
PENDING_CMA(CmTraceModulus)
PENDING_CEA(CeTraceModulus)
PENDING_CMA(CmStickModulus)
PENDING_CEA(CeStickModulus)
PENDING_CM(CmDrawJoint)
PENDING_CE(CeDrawJoint)
PENDING_CM(CmJoyStick)
PENDING_CE(CeJoyStick)
PENDING_CM(CmJoyStickSetup)
PENDING_CE(CeJoyStickSetup)
PENDING_CM(CmJoyStickDIO)
PENDING_CE(CeJoyStickDIO)
PENDING_CMA(CmDynamicsPair)
PENDING_CEA(CeDynamicsPair)
PENDING_CMA(CmLinkDraw)
PENDING_CEA(CeLinkDraw)
PENDING_CMA(CmTubeLine)
PENDING_CEA(CeTubeLine)
PENDING_CM(CmOpenGL)
PENDING_CE(CeOpenGL)
PENDING_CM(CmRobotDialog)
PENDING_CM(CmWalkDialog)
