// The walk-end report: when a robot's walk run ends through a reset, the
// client measures the run, appends one line to the walk log and shows the
// result in a message box or in the walk-end dialog, unless the user asked
// not to see it again.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "dorvin/resetwalk.h"
#include "platform/base/files.h"
#include "platform/base/recordout.h"
#include "rbmain/app/robotmdi.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"

namespace {

constexpr int kWalkEndDialog = 22100;
constexpr int kTextCount = 15;

// Bits of the application flag word.
constexpr int kReportShown = 0x40;
constexpr int kNoReport = 0x80;
constexpr int kReportAsBox = 0x200;

// Two significant digits, exponent form from 100 up and below 1e-4.
std::string Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2g", v);
  return buf;
}

const char* KindName(BipedRobot& robot) {
  FLAG& body = robot.GetBodyFlag();
  if (body.Test(RB_BIRD)) return "BIRD";
  if (body.Test(RB_HUMAN)) return "HUMAN";
  if (body.Test(RB_DINOSAUR)) return "DINOSAUR";
  return "WHICH";
}

struct Measure {
  double D, T, V, S, K;
  unsigned N;
  bool hasS, hasK;
};

Measure MeasureRun(BipedRobot& robot, double time) {
  Measure m{};
  const vctr3 p = robot.GetMassPoint(false);
  m.D = std::sqrt(p.x * p.x + p.z * p.z);
  m.T = time;
  m.N = static_cast<unsigned>(robot.StepCounter);
  const double h = robot.SetupMassPoint.y;
  m.V = m.T != 0 ? m.D / m.T : 0;
  m.hasS = m.N != 0;
  m.S = m.hasS ? m.D / m.N : 0;
  m.hasK = h != 0;
  m.K = m.hasK ? m.D / h : 0;
  return m;
}

void FillTexts(const Measure& m, std::string (&t)[kTextCount]) {
  const char* unmeasurable = "測定不能";
  t[0] = "歩行終了";
  t[1] = "歩行距離";
  t[2] = Number(m.D) + " mm";
  t[3] = "歩行時間";
  t[4] = Number(m.T) + " sec";
  t[5] = "平均歩行速度";
  t[6] = Number(m.V) + " mm/sec";
  t[7] = "歩行歩数";
  t[8] = std::to_string(m.N) + " step";
  t[9] = "平均歩幅";
  t[10] = m.hasS ? Number(m.S) + " mm" : unmeasurable;
  t[11] = "歩行化係数";
  t[12] = m.hasK ? Number(m.K) + " DIM[0]" : unmeasurable;
  t[13] = "=========";
  t[14] = "========";
}

}  // namespace

int robotMDIClient::RobotReset(Walk* robot) {
  if (!PersView()) return 0;
  TRoboClient::RobotReset(robot);
  auto* biped = dynamic_cast<BipedRobot*>(robot);
  if (!HARLIC_CHECK(biped, ROBOTMDI_SRC)) return 0;
  Hold();

  // No log is kept under an empty name.
  const char* logName = GetSettings().LogFile;
  platform::RecordOut log;
  int logError = 0;
  const bool logMade = *logName && !platform::FileExists(logName);
  const bool logOpen = *logName && log.Open(logName, true, &logError);

  // The robot's own run: with several robots the view's clock counts from
  // the end of whichever run ended last.
  std::string texts[kTextCount];
  FillTexts(MeasureRun(*biped, biped->RunTime), texts);

  if (logOpen) {
    std::unique_ptr<char[]> now(CTIME(1));
    log << "\n" << (now ? now.get() : "") << "\t" << biped->GetRobotName().Get() << "\t" << GetRobotNumber(robot)
        << "\t" << KindName(*biped) << "\t" << biped->WalkCount << "\t" << biped->WalkDataName.Get();
    for (int i = 2; i <= 12; i += 2) log << "\t" << texts[i];
  }
  // A log that cannot be written is said once, not at every walk's end.
  if (logOpen && log.close()) {
    WalkLogFailed = false;
  } else if (*logName) {
    // A log this run made and could not fill is no log.
    if (logOpen && logMade) log.Remove();
    if (!WalkLogFailed) {
      WalkLogFailed = true;
      const int error = logOpen ? log.Error() : logError;
      const std::string text = log.Name() +
                               MenuText("\n歩行記録を書き込めません: ", "\nThe walk log cannot be written: ") +
                               WriteFailureReason(error ? error : EIO) + ".";
      TRoboClient::MessageBox(text.c_str(), __ProgramName(), MB_OK | MB_ICONEXCLAMATION);
    }
  }

  if (!Flag.Test(kReportShown) && !Flag.Test(kNoReport)) {
    Flag.Set(kReportShown);
    if (Flag.Test(kReportAsBox)) {
      std::string text = texts[0] + "\n";
      for (int i = 1; i < kTextCount; i += 2) text += texts[i] + "\t" + texts[i + 1] + "\n";
      text += "\n次回からこのダイアログ\nボックスを表示しない";
      if (TRoboClient::MessageBox(text.c_str(), __ProgramName2(), MB_OKCANCEL | MB_DEFBUTTON2) == IDOK)
        Flag.Set(kNoReport);
    } else {
      const char* lines[kTextCount];
      for (int i = 0; i < kTextCount; ++i) lines[i] = texts[i].c_str();
      std::unique_ptr<ResetWalkDlg> dlg(OpenResetWalkDlg(this, kWalkEndDialog, CurrentRobot, lines, Flag,
                                                         GetSettings().ResetDlgTime, nullptr));
      if (dlg) {
        dlg->SetCaption(__ProgramName());
        if (dlg->Execute() == IDCANCEL) Flag.Set(kNoReport);
      }
    }
    Flag.Clear(kReportShown);
  }

  UnHold();
  return 0;
}
