// Prints how far each robot kind walks by itself: per kind, ground and
// heading, the falls, pivot changes, lowest foot, distance and direction of
// travel over a walk of (by default) five simulated minutes.
// walk_envelope [seconds] [heading ...]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "rbmain/tests/walkrun.h"

using namespace robottest;

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 300;
  std::vector<double> headings;
  for (int i = 2; i < argc; ++i) headings.push_back(std::atof(argv[i]));
  if (headings.empty()) headings = {0, kFivePresses, 20, 50, 100};
  if (!(seconds > 0)) {
    std::fprintf(stderr, "walk_envelope: the walk's length must be a positive number of seconds\n");
    return 2;
  }
  // The robots write their logs into the working folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "walk_envelope";
  std::filesystem::create_directories(dir);
  if (::chdir(dir.c_str()) != 0) return 1;

  std::printf("%.0f s at the main view's base interval; heading in mm per step along +x\n", seconds);
  std::printf("%-9s %-7s %8s %6s %8s %12s %11s %10s\n", "kind", "ground", "heading", "falls", "pivots",
              "lowest foot", "distance", "direction");
  for (Kind kind : {Kind::Bird, Kind::Human, Kind::Dinosaur})
    for (Terrain ground : {Terrain::Flat, Terrain::Raised, Terrain::Slope})
      for (double heading : headings) {
        const WalkRun r = RunWalk(kind, ground, heading, seconds);
        // Rounding below the ground prints as 0, not -0.0.
        const double lowest = r.lowestFoot > -0.05 && r.lowestFoot < 0 ? 0.0 : r.lowestFoot;
        std::printf("%-9s %-7s %8.1f %6d %8d %9.1f mm %8.0f mm %8.0f deg%s\n", KindName(kind), TerrainName(ground),
                    heading, r.falls, r.pivotChanges, lowest, r.distance, r.direction,
                    r.finite ? "" : "  not finite");
        std::fflush(stdout);
      }
  return 0;
}
