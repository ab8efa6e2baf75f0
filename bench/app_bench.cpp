// The program's start-up (a process of its own, from its start to the main
// frame shown and idle) and the opening of the main view with one robot.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/benchmain.h"
#include "platform/owl/owl.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/view/persview.h"

extern char** environ;

namespace {

// The targets: start-up within 0.5 s, a view's first frame within 20 ms.
// Each benchmark prints its mean as a share of its target ("of_target").
constexpr double kStartUpTarget = 0.5;
constexpr double kViewOpenTarget = 0.02;

benchmark::Counter OfTarget(double seconds, double target) { return benchmark::Counter(seconds / target); }

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Runs the start-up probe beside this program once; the nanoseconds from its
// start to its first idle moment, or -1.
long long StartProbe() {
  const std::string probe = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "startup_probe").string();
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string t0 = "ROBOT_PROBE_T0=" + std::to_string(NowNs());
  putenv(const_cast<char*>(t0.c_str()));
  char* argv[] = {const_cast<char*>(probe.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  unsetenv("ROBOT_PROBE_T0");
  close(out[1]);
  long long ns = -1;
  if (rc == 0) {
    if (FILE* f = fdopen(out[0], "r")) {
      if (std::fscanf(f, "%lld", &ns) != 1) ns = -1;
      std::fclose(f);
    }
    int status = 0;
    waitpid(pid, &status, 0);
  } else {
    close(out[0]);
  }
  return ns;
}

// From starting the program, its settings files present, to the main frame
// shown and idle.
void StartUp(benchmark::State& state) {
  // The first start writes the settings files the later ones find.
  if (StartProbe() < 0) {
    state.SkipWithError("the start-up probe did not run");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const long long ns = StartProbe();
    if (ns < 0) {
      state.SkipWithError("the start-up probe did not run");
      return;
    }
    state.SetIterationTime(ns * 1e-9);
    total += ns * 1e-9;
  }
  state.counters["of_target"] = OfTarget(total / static_cast<double>(state.iterations()), kStartUpTarget);
}
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void Pump(TApplication& app) {
  for (int i = 0; i < 3; ++i) app.PumpWaitingMessages();
}

// From the main-view command to its first frame drawn, with the memory back
// buffer (0) or OpenGL (1); the robot of slot 1 is made on the way.
void OpenMainView(benchmark::State& state) {
  SettingsRecord& s = GetSettings();
  SetDefaultSettings(s);
  s.ActOpenGL = static_cast<int>(state.range(0));
  s.StartDlgCount = 0;
  s.CTL3DMSG = 0;
  s.WinGUse = 0;
  SaveInit(s, "Duror.ini");
  ResetFileNameList(GetFileNameList());
  SaveFileNameList(GetFileNameList(), s.InitFilesFile);
  auto app = std::make_unique<robotApp>();
  app->InitInstance();
  robotMDIClient* client = app->mdiClient.GetRaw();
  Pump(*app);
  if (state.range(0) && !client->Option.Test(CLOPT_OGL)) {
    state.SkipWithError("no off-screen OpenGL");
  } else {
    double total = 0;
    for (auto _ : state) {
      const long long start = NowNs();
      client->CmOpenPersWin();
      Pump(*app);
      RobotPersWin* view = client->PersView();
      if (!view || !view->IsWindow()) {
        state.SkipWithError("the main view did not open");
        break;
      }
      view->UpdateWindow();
      const double seconds = (NowNs() - start) * 1e-9;
      state.SetIterationTime(seconds);
      total += seconds;
      client->CmOpenPersWin();
      Pump(*app);
    }
    state.counters["of_target"] = OfTarget(total / static_cast<double>(state.iterations()), kViewOpenTarget);
  }
  if (TFrameWindow* frame = app->GetMainWindow(); frame && frame->IsWindow()) frame->SendMessage(WM_CLOSE);
  Pump(*app);
  app.reset();
  owl::DeleteCondemned();
}
BENCHMARK(OpenMainView)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// The class library's entry makes the Qt application: off screen, chosen
// before it runs.
static const int kOffscreen = ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

int OwlMain(int argc, char** argv) { return RunBenchmarksIn("app_bench", argc, argv); }
