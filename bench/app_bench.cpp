// The program's start-up (a process of its own, from its start to the main
// frame shown and idle), the opening of the main view with one robot: again
// and again in one process, and the first one of a fresh process, and what
// the program costs at rest.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Runs a program with its arguments once; what it prints, a number of
// nanoseconds, or -1.
long long RunProbe(const std::string& program, std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string t0 = "ROBOT_PROBE_T0=" + std::to_string(NowNs());
  putenv(const_cast<char*>(t0.c_str()));
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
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

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The start-up probe beside this program: nanoseconds from its start to its
// first idle moment.
long long StartProbe() { return RunProbe((ThisProgram().parent_path() / "startup_probe").string(), {}); }

// Times one probe run per iteration, against the target.
void TimeProbe(benchmark::State& state, const std::function<long long()>& probe, const char* failure,
               double target) {
  double total = 0;
  for (auto _ : state) {
    const long long ns = probe();
    if (ns < 0) {
      state.SkipWithError(failure);
      return;
    }
    state.SetIterationTime(ns * 1e-9);
    total += ns * 1e-9;
  }
  state.counters["of_target"] = OfTarget(total / static_cast<double>(state.iterations()), target);
}

// From starting the program, its settings files present, to the main frame
// shown and idle.
void StartUp(benchmark::State& state) {
  // The first start writes the settings files the later ones find.
  if (StartProbe() < 0) {
    state.SkipWithError("the start-up probe did not run");
    return;
  }
  TimeProbe(state, StartProbe, "the start-up probe did not run", kStartUpTarget);
}
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void Pump(TApplication& app) {
  for (int i = 0; i < 3; ++i) app.PumpWaitingMessages();
}

// The settings files a start finds: views drawn with OpenGL or not, no
// boxes.
void WriteSettings(int openGL) {
  SettingsRecord& s = GetSettings();
  SetDefaultSettings(s);
  s.ActOpenGL = openGL;
  s.StartDlgCount = 0;
  s.CTL3DMSG = 0;
  s.WinGUse = 0;
  SaveInit(s, "Duror.ini");
  ResetFileNameList(GetFileNameList());
  SaveFileNameList(GetFileNameList(), s.InitFilesFile);
}

// The main-view command, through to the first frame drawn; the seconds it
// took, or -1 when no view opened.
double OpenMainViewOnce(TApplication& app, robotMDIClient& client) {
  const long long start = NowNs();
  client.CmOpenPersWin();
  Pump(app);
  RobotPersWin* view = client.PersView();
  if (!view || !view->IsWindow()) return -1;
  view->UpdateWindow();
  return (NowNs() - start) * 1e-9;
}

// From the main-view command to its first frame drawn, with the memory back
// buffer (0) or OpenGL (1); the robot of slot 1 is made on the way.
void OpenMainView(benchmark::State& state) {
  WriteSettings(static_cast<int>(state.range(0)));
  auto app = std::make_unique<robotApp>();
  app->InitInstance();
  robotMDIClient* client = app->mdiClient.GetRaw();
  Pump(*app);
  if (state.range(0) && !client->Option.Test(CLOPT_OGL)) {
    state.SkipWithError("no off-screen OpenGL");
  } else {
    double total = 0, first = 0;
    for (auto _ : state) {
      const double seconds = OpenMainViewOnce(*app, *client);
      if (seconds < 0) {
        state.SkipWithError("the main view did not open");
        break;
      }
      state.SetIterationTime(seconds);
      if (total == 0) first = seconds;
      total += seconds;
      client->CmOpenPersWin();
      Pump(*app);
    }
    // The first opening in this process pays for what later ones find
    // ready; the fresh-process benchmark below shows what a user meets.
    const double n = static_cast<double>(state.iterations());
    state.counters["of_target"] = OfTarget(total / n, kViewOpenTarget);
    state.counters["first_ms"] = first * 1e3;
    if (n > 1) state.counters["again_ms"] = (total - first) / (n - 1) * 1e3;
  }
  if (TFrameWindow* frame = app->GetMainWindow(); frame && frame->IsWindow()) frame->SendMessage(WM_CLOSE);
  Pump(*app);
  app.reset();
  owl::DeleteCondemned();
}
BENCHMARK(OpenMainView)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The program's message loop running for ten seconds: the processor time of
// all its threads meanwhile, as a share of those seconds ("cpu_share").
void RunTenSeconds(benchmark::State& state, TApplication& app) {
  for (auto _ : state) {
    timespec cpu0{}, cpu1{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
    const long long start = NowNs();
    SetTimer(nullptr, 0, 10000, [](HWND, UINT, uintptr_t id, DWORD) {
      KillTimer(nullptr, id);
      PostQuitMessage(0);
    });
    app.MessageLoop();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
    const double wall = (NowNs() - start) * 1e-9;
    const double cpu = (cpu1.tv_sec - cpu0.tv_sec) + (cpu1.tv_nsec - cpu0.tv_nsec) * 1e-9;
    state.SetIterationTime(cpu);
    state.counters["cpu_share"] = cpu / wall;
  }
}

// The program at rest: the main frame shown, nothing open, no box and no
// splash.
void IdleTenSeconds(benchmark::State& state) {
  WriteSettings(0);
  auto app = std::make_unique<robotApp>();
  app->InitInstance();
  robotMDIClient* client = app->mdiClient.GetRaw();
  client->SendMessage(WM_TIMER, SPLASH_TIMER);  // the splash's time is up
  Pump(*app);
  RunTenSeconds(state, *app);
  app.reset();
  owl::DeleteCondemned();
}
BENCHMARK(IdleTenSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The program with its views open at rest: the main view as it opens (not
// playing), with the memory back buffer (0) or OpenGL (1), alone or with the
// top, side, front and stereo views beside it.
void ViewsAtRestTenSeconds(benchmark::State& state) {
  WriteSettings(static_cast<int>(state.range(0)));
  auto app = std::make_unique<robotApp>();
  app->InitInstance();
  robotMDIClient* client = app->mdiClient.GetRaw();
  client->SendMessage(WM_TIMER, SPLASH_TIMER);
  Pump(*app);
  if (state.range(0) && !client->Option.Test(CLOPT_OGL)) {
    state.SkipWithError("no off-screen OpenGL");
  } else {
    client->CmOpenPersWin();
    if (state.range(1))
      for (UINT id : {24341u, 24336u, 24342u, 24343u}) app->GetMainWindow()->SendMessage(WM_COMMAND, id, 0);
    Pump(*app);
    if (!client->PersView()) state.SkipWithError("the main view did not open");
    else RunTenSeconds(state, *app);
  }
  if (TFrameWindow* frame = app->GetMainWindow(); frame && frame->IsWindow()) frame->SendMessage(WM_CLOSE);
  Pump(*app);
  app.reset();
  owl::DeleteCondemned();
}
BENCHMARK(ViewsAtRestTenSeconds)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"gl", "all_views"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

constexpr const char* kFirstOpenProbe = "--first-open-probe";

// The first main view of a freshly started program, with the memory back
// buffer (0) or OpenGL (1), opened at the program's first idle moment (0),
// when the repaints of its first idle work are still to come, or once that
// work is done and the program is quiet (1), as for a user who looks before
// clicking.
void FirstOpenMainView(benchmark::State& state) {
  WriteSettings(static_cast<int>(state.range(0)));
  const std::string program = ThisProgram().string();
  const std::string when = std::to_string(state.range(1));
  TimeProbe(
      state, [&] { return RunProbe(program, {kFirstOpenProbe, when}); },
      "the first-open probe did not open the main view", kViewOpenTarget);
}
BENCHMARK(FirstOpenMainView)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"gl", "idle_done"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The program of the first-open probe: at its first idle moment with the
// frame shown (or when its idle work is done) it opens the main view, prints
// the nanoseconds that took and closes.
class FirstOpenApp : public robotApp {
 public:
  explicit FirstOpenApp(bool afterIdleWork) : afterIdleWork_(afterIdleWork) {}

  bool IdleAction(long idleCount) override {
    const bool more = robotApp::IdleAction(idleCount);
    TFrameWindow* frame = GetMainWindow();
    if (done_ || !frame || !frame->IsWindow() || !frame->IsWindowVisible()) return more;
    // Idle work leaves repaints behind, some of them deferred once more: the
    // program is quiet only when four idle moments in a row, with whatever
    // came up delivered in between, find nothing more to do.
    quietMoments_ = more ? 0 : quietMoments_ + 1;
    if (afterIdleWork_ && quietMoments_ < 4) return true;
    done_ = true;
    const double seconds = OpenMainViewOnce(*this, *mdiClient.GetRaw());
    std::printf("%lld\n", seconds < 0 ? -1LL : static_cast<long long>(seconds * 1e9));
    std::fflush(stdout);
    frame->PostMessage(WM_CLOSE);
    return false;
  }

 private:
  bool afterIdleWork_;
  bool done_ = false;
  int quietMoments_ = 0;
};

}  // namespace

// The class library's entry makes the Qt application: off screen, chosen
// before it runs.
static const int kOffscreen = ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

int OwlMain(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == kFirstOpenProbe) {
    FirstOpenApp app(std::atoi(argv[2]) != 0);
    return app.Run();
  }
  return RunBenchmarksIn("app_bench", argc, argv);
}
