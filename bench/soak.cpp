// Soak: 20 robots of the three kinds, steered, walk one simulated hour (or the
// seconds given) without drawing. Reports the time per simulated second,
// resident memory at start and end, the first non-finite value met, the
// falls, and the files the walk left in its working folder.
// Usage: soak [simulated seconds, default 3600]
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "rbmain/tests/robotstandins.h"

namespace {

// Walks all robots through one loop of ticks and takes its measures around it. The robots share
// one child and so one timer, which advances only after each of them has stepped. ResidentKiB is
// read before the robots are made and again after the last tick, and gives -1 when no VmRSS line
// is found. AllFinite checks three points of a robot after its step. The exit code is 1 if a check
// failed or the working folder could not be entered.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

bool AllFinite(const vctr3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3600.0;
  const fs::path dir = fs::temp_directory_path() / "robot_soak";
  // Emptied first, so that the files listed at the end come from this run alone.
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (::chdir(dir.c_str()) != 0) return 1;
  // Boxes answer their default button and go to standard error.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

  GetSettings().RandomBase1stStep = 0;
  const long startKiB = ResidentKiB();
  robottest::RobotClient client;
  robottest::RobotChild child;
  const robottest::Kind kinds[3] = {robottest::Kind::Bird, robottest::Kind::Human, robottest::Kind::Dinosaur};
  for (int i = 0; i < ManageRobot::MaxRobots; ++i) {
    Bird_Man_Robot* r = robottest::CreateRobot(client, i, kinds[i % 3]);
    // Places the robots in rows of five, 1500 apart: i = 7 gets x = 3000 and z = 1500.
    r->LeftLegShift = Tdp((i % 5) * 1500.0, 0, (i / 5) * 1500.0, 1);
    r->Setup();
    r->PtRoboChild.Set(&child, 0);
    r->SetDirection(vctr3(10.4, 0, 0, 1));
  }
  const double interval = child.timer._GetInterval();
  // Rounded rather than cut off, so a quotient that lands just below a whole number does not lose
  // a tick.
  const long ticks = std::lround(seconds / interval);
  int resets[ManageRobot::MaxRobots] = {};
  bool nonFinite = false;
  const auto t0 = std::chrono::steady_clock::now();
  for (long t = 0; t < ticks; ++t) {
    for (int i = 0; i < ManageRobot::MaxRobots; ++i) {
      auto* r = static_cast<Bird_Man_Robot*>(client.RobotAt(i));
      const int before = r->WalkCount;
      r->Step(child.timer);
      // Adds one for a tick in which WalkCount changed, by whatever amount.
      resets[i] += r->WalkCount != before;
      // Once a bad value is found the checks are skipped, so only the first one is printed, with
      // robots numbered from 1.
      if (!nonFinite && !(AllFinite(r->GetMassPoint(false)) && AllFinite(r->GetLeftFootPoint()) &&
                          AllFinite(r->GetRightFootPoint()))) {
        nonFinite = true;
        std::printf("non-finite value: robot %d at %.2f s\n", i + 1, t * interval);
      }
    }
    child.timer.AdvanceCounter();
  }
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const long endKiB = ResidentKiB();

  std::printf("simulated %.0f s of %d robots in %.2f s: %.3f ms per simulated second\n", seconds,
              ManageRobot::MaxRobots, elapsed, 1000.0 * elapsed / seconds);
  std::printf("resident memory: %ld KiB at start, %ld KiB at end\n", startKiB, endKiB);
  std::printf("non-finite values: %s\n", nonFinite ? "yes" : "none");
  std::printf("walks ended (falls and resets) per robot:");
  for (int n : resets) std::printf(" %d", n);
  std::printf("\nfiles left in %s:\n", dir.c_str());
  for (const auto& entry : fs::directory_iterator(dir))
    std::printf("  %s (%ju bytes)\n", entry.path().filename().c_str(),
                static_cast<uintmax_t>(entry.is_regular_file() ? entry.file_size() : 0));
  return nonFinite ? 1 : 0;
}
