// The program as robot starts it, ending at its first idle moment with the
// main frame shown and the paints that showing it asked for delivered:
// prints the nanoseconds since the time its parent put in ROBOT_PROBE_T0
// (CLOCK_MONOTONIC), then quits.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/owl/framewin.h"
#include "platform/owl/winapi.h"
#include "rbmain/app/robotapp.h"

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

class ProbeApp : public robotApp {
 public:
  bool IdleAction(long idleCount) override {
    const bool more = robotApp::IdleAction(idleCount);
    TFrameWindow* frame = GetMainWindow();
    if (!done_ && frame && frame->IsWindow() && frame->IsWindowVisible()) {
      done_ = true;
      for (int i = 0; i < 3; ++i) PumpWaitingMessages();
      const char* t0 = std::getenv("ROBOT_PROBE_T0");
      std::printf("%lld\n", t0 ? NowNs() - std::atoll(t0) : -1LL);
      std::fflush(stdout);
      frame->PostMessage(WM_CLOSE);
    }
    return more;
  }

 private:
  bool done_ = false;
};

}  // namespace

int OwlMain(int, char*[]) {
  ProbeApp app;
  return app.Run();
}
