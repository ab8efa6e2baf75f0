// The holders that dialogs take as second base.
#include <string>

#include "dorvin/dorvin.h"

KeepClient::KeepClient(TRoboClient* client) {
  PtClient.SetName("KeepClient::PtClient");
  PtClient.set(client, 0);
}

KeepPtPersWin::KeepPtPersWin(const char* srcpath) {
  PtPersParent.SetName((std::string("PtPersParent") + (srcpath ? srcpath : "")).c_str());
}
