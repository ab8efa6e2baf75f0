// The holders that dialogs take as second base.
#include <string>

#include "dorvin/dorvin.h"
#include "rbmain/robotall.h"
#include "rbmain/view/roboclnt.h"

KeepClient::KeepClient(TRoboClient* client) {
  PtClient.SetName("KeepClient::PtClient");
  PtClient.set(client, 0);
}

KeepPtPersWin::KeepPtPersWin(const char* srcpath) {
  PtPersParent.SetName((std::string("PtPersParent") + (srcpath ? srcpath : "")).c_str());
}

// A dialog built without a client sees an empty registry (the checked get
// has reported it) rather than following a null pointer.
ManageRobot& KeepClient::Registry() {
  if (TRoboClient* client = PtClient.get()) return *client;
  static ManageRobot none;
  return none;
}

BipedRobot* KeepClient::GetRobot() { return GetRobot(static_cast<unsigned>(Registry().CurrentRobot)); }

BipedRobot* KeepClient::GetRobot(const unsigned& n) {
  return dynamic_cast<BipedRobot*>(Registry().PtRobots[n].get());
}

bool KeepClient::IsRobot(const unsigned& n) { return Registry().PtRobots[n].valid() != 0; }

bool KeepClient::IsRobot() { return IsRobot(GetRobotNumber()); }

unsigned KeepClient::GetRobotNumber() { return static_cast<unsigned>(Registry().CurrentRobot); }

void KeepClient::SetRobotNumber(const unsigned& n) { Registry().CurrentRobot = static_cast<int32_t>(n); }

uint8_t& KeepClient::GetMutiOperate() { return Registry().MutiOperate; }
