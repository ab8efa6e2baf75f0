// Writes the seed corpora of the fuzz targets with the program's own writers:
// the defaults of every file, a robot and a walk parameter file per kind, a
// recorded walk command file and a ground, each also with CR LF and with CR
// line ends and in Shift-JIS. A target whose reader may ask gets the file behind a head of
// Enter answers (naming the robot's kind first for the robot targets).
// Usage: fuzz_seeds <corpus folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "diagnostics/harlic.h"
#include "fuzz/robotkit.h"
#include "idlg/dlgpos.h"
#include "jostra/apijoy.h"
#include "jostra/ibmjoy.h"
#include "ogl/stream3d.h"
#include "platform/base/files.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/walkdefs.h"
#include "win3d/ground.h"

namespace fs = std::filesystem;

namespace {

fs::path corpus;

// The head of an input: every box answered by its default button, and the
// robot's kind for the robot targets.
std::string Head(robottest::Kind kind = robotfuzz::kKinds[0]) {
  std::string head(robotfuzz::kHeadSize, '\0');
  for (size_t k = 0; k < std::size(robotfuzz::kKinds); ++k)
    if (robotfuzz::kKinds[k] == kind) head[0] = static_cast<char>(k);
  return head;
}

void Put(const std::string& target, const std::string& name, const std::string& text, const std::string& head = {}) {
  const fs::path dir = corpus / target;
  fs::create_directories(dir);
  auto write = [&](const std::string& file, const std::string& bytes) {
    std::ofstream(dir / file, std::ios::binary) << head << bytes;
  };
  write("seed-" + name, text);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  if (crlf != text) write("seed-" + name + "-crlf", crlf);
  std::string cr = text;
  for (char& c : cr)
    if (c == '\n') c = '\r';
  if (cr != text) write("seed-" + name + "-cr", cr);
  const std::string sjis = platform::EncodeCp932(text);
  if (sjis != text) write("seed-" + name + "-sjis", sjis);
}

std::string Bytes(const std::string& file) { return robotfuzz::ReadBytes(file); }

// Records the walk commands of a run into "record.wcm", as the MDI client does.
class RecordingClient : public robottest::RobotClient {
 public:
  int OpenCommandRecordFile() override {
    CommandRecord.close();
    CommandRecord.Open("record.wcm");
    CommandRecord.precision(17);
    CommandRecord << "time line\n" << __ProgramName() << "\n" << "Duror Control Command History" << "\n\n"
                  << GetSettings().RoboWalkFileStart;
    return 1;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  corpus = fs::absolute(argv[1]);
  robotfuzz::Init();

  SettingsRecord defaults;
  SetDefaultSettings(defaults);
  SaveInit(defaults, "Duror.ini");
  Put("settings", "duror", Bytes("Duror.ini"), Head());
  FileNameList list;
  ResetFileNameList(list);
  std::snprintf(list[0], FILE_NAME_LIST_TEXT_SIZE, "%s", "robots\\bird.rbt");
  std::snprintf(list[FILE_NAME_LIST_SLOTS], FILE_NAME_LIST_TEXT_SIZE, "%s", "walks\\w.wpr");
  SaveFileNameList(list, "inifiles.ini");
  Put("settings", "inifiles", Bytes("inifiles.ini"), Head());
  Put("keyword", "duror", Bytes("Duror.ini"), Head());

  { STREAM3D renderer; }
  Put("strm3d", "default", Bytes("STRM3D.INI"));
  Put("profile", "strm3d", Bytes("STRM3D.INI"));

  SaveCastWin("castwin.ini");
  Put("castwin", "default", Bytes("castwin.ini"), Head());
  Put("keyword", "castwin", Bytes("castwin.ini"), Head());

  {
    APIJoyStick api;
    api.SaveInit();
    IBMJoyStick ibm;
    ibm.SaveInit();
  }
  Put("joystick", "default", Bytes(kJoyIniFile));
  Put("profile", "joystick", Bytes(kJoyIniFile));

  Ground ground(100, -1000, -1000, 1000, 1000);
  ground.SetPoint(3, 4, 25.0);
  ground.Save("ground.grd");
  Put("ground", "small", Bytes("ground.grd"), Head());

  for (robottest::Kind kind : robotfuzz::kKinds) {
    const std::string name = robottest::KindName(kind);
    robotfuzz::RobotBench bench;
    Bird_Man_Robot* r = bench.Make(kind);
    r->FileSave("robot.rbt");
    Put("robotfile", name, Bytes("robot.rbt"), Head(kind));
    Put("linkdata", name, Bytes("robot.rbt"), Head());
    std::ostringstream walk;
    r->SaveWalkData(walk);
    Put("walkparam", name, walk.str(), Head(kind));
    if (kind == robottest::Kind::Bird) Put("text", "walkparam", walk.str());
    // A hand-written command file with times of five digits, as older
    // recordings have them, for every kind.
    Put("walkcommand", "hand-" + name,
        "Bipd command file\nWALKSTARTMARK\n"
        "ORD_LIFT\t0\t100\t0.01\t0\t0\t60\t0\t1\t800\n"
        "ORD_TOUCHDOWN\t0.21\t100\t0.01\t0\t10\t0\t20\t1\t700\n"
        "ORD_APPROACH 0.3 100 0.01 0 1 2 3 1 650\n"
        "ORD_CHANGEPIVOT\t0.41\t100\t0.01\t0\t5\t0\t7\t1\n"
        "ORD_RESET\t0.55\t100\t0.01\t0\n",
        Head(kind));
  }

  // A recorded walk of every kind, replayed by a robot of its kind.
  for (robottest::Kind kind : robotfuzz::kKinds) {
    GetSettings().RandomBase1stStep = 0;
    RecordingClient client;
    robottest::RobotChild child;
    Bird_Man_Robot* r = robottest::CreateRobot(client, 0, kind);
    r->PtRoboChild.Set(&child, 0);
    r->SetDirection(vctr3(10.4, 0, 0, 1));
    client.Flag.Set(APL_RECORD);
    r->ForceOrder(ORD_RESET);
    for (int t = 0; t < 600; ++t) {
      r->Step(child.timer);
      child.timer.AdvanceCounter();
    }
    client.CommandRecord.close();
    Put("walkcommand", robottest::KindName(kind), Bytes("record.wcm"), Head(kind));
  }
  std::printf("seeds written to %s\n", corpus.c_str());
  return 0;
}
