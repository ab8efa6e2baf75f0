// The dinosaur's bio-model: built-in shape data and its part of the robot
// parameter file.
#include <string>

#include "rbmain/birdman.h"
#include "sstr/sstr.h"
#include "sstr/vsstr.h"

namespace {

const vctr3 kLegVectors[18] = {
    {1, 1, 0},  {1, 1, 0},  {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {0, -1, 0}, {0.3, 0, 1},  {0, 0, -50}, {0, 0, 50},
    {1, 1, 0},  {1, 1, 0},  {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {0, -1, 0}, {0.3, 0, -1}, {0, 0, 50},  {0, 0, -50},
};
const vctr3 kBodyPoints[8] = {{900, 250, 0}, {650, 250, 0}, {600, 220, 0},  {400, 150, 0},
                              {200, 50, 0},  {-300, 0, 0},  {-500, 80, 0}, {-1100, 100, 0}};

}  // namespace

void Bird_Man_Robot::SetupDinosaurBody() {
  DeleteBioModel();
  BioLeg_vct.Set(new vctr3[18], 18);
  BioBody_point.Set(new vctr3[8], 8);
  if (vctr3* v = BioLeg_vct.GetRaw())
    for (int i = 0; i < 18; ++i) v[i] = kLegVectors[i];
  if (vctr3* p = BioBody_point.GetRaw())
    for (int i = 0; i < 8; ++i) p[i] = kBodyPoints[i];
}

std::ostream& Bird_Man_Robot::SaveData(std::ostream& out) {
  BirdTypeRobot::SaveData(out);
  return out;
}

std::istream& Bird_Man_Robot::LoadData(std::istream& in, const char* fileName) {
  BirdTypeRobot::LoadData(in, fileName);
  return in;
}
