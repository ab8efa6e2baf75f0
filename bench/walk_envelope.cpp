// Prints how far each robot kind walks by itself. Per kind, ground and
// heading it walks from every first step the program's defaults let a walk
// start with (RandomBase1stStep of them, k/n of the cycle) for (by default)
// five simulated minutes, and prints the starts that fall (a start ends at
// its first fall) with the earliest fall; then, over the starts that walked
// the whole time, the fewest pivot changes, the lowest foot and the mean
// distance and direction of travel.
// walk_envelope [seconds] [bird|human|dinosaur ...] [heading ...]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "rbmain/tests/walkrun.h"

using namespace robottest;

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 300;
  std::vector<Kind> kinds;
  std::vector<double> headings;
  for (int i = 2; i < argc; ++i) {
    bool named = false;
    for (Kind k : {Kind::Bird, Kind::Human, Kind::Dinosaur})
      if (std::strcmp(argv[i], KindName(k)) == 0) {
        kinds.push_back(k);
        named = true;
      }
    if (!named) headings.push_back(std::atof(argv[i]));
  }
  if (kinds.empty()) kinds = {Kind::Bird, Kind::Human, Kind::Dinosaur};
  if (headings.empty()) headings = {0, kFivePresses, 20, 50, 100};
  if (!(seconds > 0)) {
    std::fprintf(stderr, "walk_envelope: the walk's length must be a positive number of seconds\n");
    return 2;
  }
  // The robots write their logs into the working folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "walk_envelope";
  std::filesystem::create_directories(dir);
  if (::chdir(dir.c_str()) != 0) return 1;
  // RunWalk walks with the setting at 0; the program's default is the count.
  const int starts = std::max(1, static_cast<int>(GetSettings().RandomBase1stStep));

  std::printf("%.0f s at the main view's base interval from each of %d first steps (k/%d of the cycle);\n", seconds,
              starts, starts);
  std::printf("heading in mm per step along +x; pivots, lowest foot, distance and direction over the starts\n");
  std::printf("that walked the whole time (pivots the fewest, distance and direction their means)\n");
  std::printf("%-9s %-7s %8s %9s %11s %7s %12s %11s %10s\n", "kind", "ground", "heading", "falls", "first fall",
              "pivots", "lowest foot", "distance", "direction");
  for (Kind kind : kinds)
    for (Terrain ground : {Terrain::Flat, Terrain::Raised, Terrain::Slope})
      for (double heading : headings) {
        int fallen = 0, pivots = std::numeric_limits<int>::max();
        double firstFall = -1, lowest = std::numeric_limits<double>::infinity(), distance = 0, direction = 0;
        bool finite = true;
        for (int k = 0; k < starts; ++k) {
          const WalkRun r = RunWalk(kind, ground, heading, seconds, FirstStep{k, starts}, true);
          finite = finite && r.finite;
          if (r.firstFall >= 0) {
            ++fallen;
            if (firstFall < 0 || r.firstFall < firstFall) firstFall = r.firstFall;
            continue;
          }
          pivots = std::min(pivots, r.pivotChanges);
          lowest = std::min(lowest, r.lowestFoot);
          distance += r.distance;
          direction += r.direction;
        }
        char falls[32], first[32], whole[96];
        std::snprintf(falls, sizeof falls, "%d/%d", fallen, starts);
        if (firstFall >= 0)
          std::snprintf(first, sizeof first, "%.1f s", firstFall);
        else
          std::snprintf(first, sizeof first, "-");
        const int walked = starts - fallen;
        if (walked > 0) {
          // Rounding below the ground prints as 0, not -0.0.
          if (lowest > -0.05 && lowest < 0) lowest = 0;
          std::snprintf(whole, sizeof whole, "%7d %9.1f mm %8.0f mm %6.0f deg", pivots, lowest, distance / walked,
                        direction / walked);
        } else {
          std::snprintf(whole, sizeof whole, "%7s %12s %11s %10s", "-", "-", "-", "-");
        }
        std::printf("%-9s %-7s %8.1f %9s %11s %s%s\n", KindName(kind), TerrainName(ground), heading, falls, first,
                    whole, finite ? "" : "  not finite");
        std::fflush(stdout);
      }
  return 0;
}
