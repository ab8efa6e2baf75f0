// The simulator driven through a newcomer's first steps, as the README lists
// them, with a picture of the program at each step:
//   robot_firststeps PICTURE.png [STEPS_FOLDER]
// PICTURE.png gets the frame with the robot walking; STEPS_FOLDER, when
// given, gets one picture per step. Runs in the working folder, which holds
// (or gets) the settings files.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/owl/owl.h"
#include "platform/owl/snapshot.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"

namespace {

// Lets the program run for a while, as its message loop would.
void RunFor(robotApp& app, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  long idle = 0;
  while (std::chrono::steady_clock::now() < end) {
    app.PumpWaitingMessages();
    app.IdleAction(idle++);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Click(TWindow* dialog, int id) {
  if (dialog && dialog->IsWindow()) ::SendMessage(dialog->GetDlgItem(id), BM_CLICK, 0, 0);
}

class Steps {
 public:
  Steps(robotApp& app, std::string folder) : app_(app), folder_(std::move(folder)) {}

  // Saves a picture of the window for this step, when a folder was given.
  void Picture(TWindow* window, const char* name) {
    if (folder_.empty() || !window || !window->IsWindow()) return;
    const std::string path = folder_ + "/" + name + ".png";
    if (!owl::SaveWindowPicture(window->HWindow, path)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    const std::string screen = folder_ + "/" + name + "-screen.png";
    if (!owl::SaveScreenPicture(screen)) std::fprintf(stderr, "cannot write %s\n", screen.c_str());
  }
  void Command(UINT id, int ms = 300) {
    if (TFrameWindow* frame = app_.GetMainWindow()) frame->SendMessage(WM_COMMAND, id, 0);
    RunFor(app_, ms);
  }

 private:
  robotApp& app_;
  std::string folder_;
};

}  // namespace

int OwlMain(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: robot_firststeps PICTURE.png [STEPS_FOLDER]\n");
    return 2;
  }
  robotApp app;
  Steps steps(app, argc > 2 ? argv[2] : "");
  app.InitInstance();
  TFrameWindow* frame = app.GetMainWindow();
  robotMDIClient* client = app.mdiClient.GetRaw();
  if (!frame || !client) return 1;

  // 1. The splash with its start-up gauge, until the client's timer closes it.
  steps.Picture(app.lw.GetRaw(), "1-splash");
  steps.Picture(app.__init_dlg.GetRaw(), "1-gauge");
  for (int waited = 0; app.lw.Valid() && waited < 5000; waited += 100) RunFor(app, 100);
  steps.Picture(frame, "2-started");

  // 2. Simulation > perspective view: the robot stands in the main view,
  //    paused, with its control box below.
  steps.Command(24335, 1000);
  RobotPersWin* view = client->PersView();
  if (!view) return 1;
  steps.Picture(frame, "3-perspective");

  // 3. Play: the robot marks time; accelerate: it walks across the ground.
  TDialog* box = view->CtlDlg.GetRaw();
  BipedRobot* robot = client->FocusRobot();
  if (!box || !robot) return 1;
  const vctr3 start = robot->GetMassPoint(true);
  Click(box, 104);
  RunFor(app, 3000);
  const vctr3 marking = robot->GetMassPoint(true);
  for (int i = 0; i < 5; ++i) Click(box, 90);
  RunFor(app, 6000);
  const vctr3 walked = robot->GetMassPoint(true);
  std::printf("mass point: at the start (%.0f, %.0f, %.0f) mm, after Play (%.0f, %.0f, %.0f), after ▲ (%.0f, %.0f, %.0f)\n",
              start.x, start.y, start.z, marking.x, marking.y, marking.z, walked.x, walked.y, walked.z);
  steps.Picture(frame, "4-walking");
  const bool saved = owl::SaveScreenPicture(argv[1]);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[1]);

  // 4. Help > "Us Menu": the menus in English.
  steps.Command(CM_MENULANGUAGE);
  steps.Picture(frame, "5-english");

  // 5. With UseWalkComFile 1: File > Walk Command > Record Walk Command
  //    (OK resets the walk), steer a little, the same item again (OK ends
  //    the record). The record is the walk command file that Load Walk
  //    Command replays.
  if (GetSettings().UseWalkComFile) {
    steps.Command(24359);
    Click(box, 92);
    RunFor(app, 4000);
    steps.Command(24359);
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().extension() == ".wcm")
        std::printf("walk commands recorded: %s, %ju bytes\n", entry.path().filename().c_str(),
                    static_cast<uintmax_t>(entry.file_size()));
  }
  frame->SendMessage(WM_CLOSE);
  RunFor(app, 200);
  return saved ? 0 : 1;
}
