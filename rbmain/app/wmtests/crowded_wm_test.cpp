// The desktop of a larger screen (1400x1000, as the tests' build makes it)
// with every robot slot taken: twenty control boxes, each of them in sight.
#include "rbmain/app/wmtests/wmkit.h"

namespace {

class CrowdedDesktop : public wmtest::Desktop {};

TEST_F(CrowdedDesktop, TheControlBoxesOfTwentyRobotsStayClearAfterTileAndCascade) { ControlBoxesStayClear(20); }

}  // namespace
