// Walk command files: replay of a timed order list and recording of the
// orders a walk decides.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "rbmain/walk.h"
#include "rbmain/walktext.h"
#include "sstr/sstr.h"
#include "sstr/vsstr.h"
#include "vector/textform.h"
#include "win3d/timerex.h"

namespace {

constexpr const char* kSrc = "rbmain\\walkfile";

struct OrderWord {
  const char* word;
  uint32_t order;
};
constexpr OrderWord kOrderWords[] = {{"ORD_RESET", ORD_RESET},         {"ORD_LIFT", ORD_LIFT},
                                     {"ORD_APPROACH", ORD_APPROACH},   {"ORD_TOUCHDOWN", ORD_TOUCHDOWN},
                                     {"ORD_TOUCHUP", ORD_TOUCHUP},     {"ORD_STOP", ORD_STOP},
                                     {"ORD_CHANGEPIVOT", ORD_CHANGEPIVOT}};

// What an order line carries, as far as a walk may take it: targets and
// speeds as the walk parameter file allows them, places on the ground as
// far as a robot may walk.
const quenda::PointRange kTarget = quenda::PointBounds(100000);
const quenda::PointRange kPlace = quenda::PointBounds(1000000000);
constexpr double kMaxSpeed = 100000;

// One number of a line: its word, its range and the walk's own value, which
// stays when the line's numbers are not taken.
struct Argument {
  std::string word;
  double min, max;
  quenda::Bounds bounds;
  double present;
};

// A vector's four numbers, then optionally a speed, from the line's words
// starting at `at`.
std::vector<Argument> Arguments(const std::vector<std::string>& words, size_t at, const vctr3& v,
                                const quenda::PointRange& range, const double* speed) {
  using quenda::Bounds;
  const double present[4] = {v.x, v.y, v.z, v.t}, lo[4] = {range.min.x, range.min.y, range.min.z, range.min.t},
               hi[4] = {range.max.x, range.max.y, range.max.z, range.max.t};
  std::vector<Argument> args;
  for (int i = 0; i < 4; ++i)
    args.push_back({at + i < words.size() ? words[at + i] : "", lo[i], hi[i],
                    i < 3 ? Bounds::Component : Bounds::StrictComponent, present[i]});
  if (speed) args.push_back({at + 4 < words.size() ? words[at + 4] : "", 0, kMaxSpeed, Bounds::Datum, *speed});
  return args;
}

std::vector<std::string> Words(const char* line) {
  std::istringstream in(line ? line : "");
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

// Takes the arguments when the walk can: a line cut short gives nothing,
// silently; a number it cannot take is told (the view held meanwhile, the
// walk keeping its own values) and nothing of the line is taken.
bool Walk::TakeArguments(const std::vector<std::string>& words, size_t at, vctr3& v,
                         const quenda::PointRange& range, double* speed) {
  const std::vector<Argument> args = Arguments(words, at, v, range, speed);
  if (words.size() < at + args.size()) return false;
  for (const Argument& a : args) {
    if (quenda::Takes(a.word, a.min, a.max, a.bounds)) continue;
    TellCommandNumber(words[0] + " " + words[1], a.word, a.present, a.min, a.max, a.bounds);
    return false;
  }
  double n[5] = {};
  for (size_t i = 0; i < args.size(); ++i) n[i] = *quenda::NumberIn<double>(args[i].word);
  v = vctr3(n[0], n[1], n[2], n[3]);
  if (speed) *speed = n[4];
  return true;
}

void Walk::TellCommandNumber(const std::string& key, const std::string& word, double used, double min, double max,
                             quenda::Bounds bounds) {
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  InterfaceRobotChild* child = GetPtRoboChild();
  if (child) child->Hold();
  double unused;
  quenda::TakeNumber(client ? client->CommandFileName.c_str() : "", key.c_str(), word, unused, used, min, max, bounds);
  if (child) child->UnHold();
}

std::istream& SkipTokens(std::istream& in, int n) {
  std::string token;
  for (int i = 0; i < n && (in >> token); ++i) {
  }
  return in;
}

uint32_t Walk::ReadOrderWord(const char* line) {
  std::istringstream in(line ? line : "");
  std::string token;
  if (!(in >> token)) return ORD_NOORD;
  for (const OrderWord& w : kOrderWords) {
    const size_t n = std::strlen(w.word);
    if (token.size() >= n && strncasecmp(token.c_str(), w.word, n) == 0) return w.order;
  }
  return ORD_NOORD;
}

namespace {

// Where a line's time and tick stand among its words, and how far they may
// go: seconds of play, as far as any recording runs.
constexpr size_t kTimeWord = 1, kTickWord = 3;
constexpr double kMaxLineTime = 1e9, kMaxLineTick = 1e4;

// The line's word n when it is a number within +-limit.
std::optional<double> LineNumber(const char* line, size_t n, double limit) {
  const std::vector<std::string> words = Words(line);
  if (words.size() <= n || !quenda::Takes(words[n], -limit, limit)) return std::nullopt;
  return quenda::NumberIn<double>(words[n]);
}

}  // namespace

// A line without a time is due at once.
double Walk::ReadLineTime(const char* line) { return LineNumber(line, kTimeWord, kMaxLineTime).value_or(0); }

double Walk::ReadLineTick(const char* line) {
  const double dt = LineNumber(line, kTickWord, kMaxLineTick).value_or(0);
  return dt > 0 ? dt : 0;
}

namespace {

// A line is due at the tick its time names. Half a tick of tolerance (of the
// shorter of the running tick and the line's own) absorbs the rounding of
// times written with fewer digits.
bool LineDue(const char* line, double clock, double tick) {
  const double own = Walk::ReadLineTick(line);
  const double slack = 0.5 * (own > 0 ? std::min(own, tick) : tick);
  return clock >= Walk::ReadLineTime(line) - slack;
}

}  // namespace

uint32_t Walk::ParseCommandLine(const char* line) {
  const uint32_t order = ReadOrderWord(line);
  Order = order;
  CommandFoothold = false;
  // The order word and four numbers of the tick come first.
  const std::vector<std::string> words = Words(line);
  switch (order) {
    case ORD_LIFT:
      TakeArguments(words, 5, Lift, kTarget, &LiftSpeed);
      break;
    case ORD_APPROACH:
      // A recorded approach names the foothold it was taken from after its
      // speed; state words may stand there instead.
      if (TakeArguments(words, 5, Aproach, kTarget, &LiftSpeed) && words.size() > 10 &&
          words[10].rfind("STT_", 0) != 0 && words[10].rfind("ACT_", 0) != 0)
        CommandFoothold = TakeArguments(words, 10, TouchPoint, kPlace, nullptr);
      break;
    case ORD_TOUCHDOWN:
      TakeArguments(words, 5, TouchPoint, kPlace, &AproachSpeed);
      break;
    case ORD_TOUCHUP:
      TakeArguments(words, 5, Aproach, kTarget, &AproachSpeed);
      break;
    case ORD_CHANGEPIVOT:
      TakeArguments(words, 5, TouchPoint, kPlace, nullptr);
      break;
    default:
      break;
  }
  return order;
}

// A line the file does not finish (one a killed recording left cut) is not
// taken: it may hold part of a word. The answer is whether a whole line was
// read.
bool Walk::ReadCommandLine(char* buffer) {
  buffer[0] = 0;
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  std::istream* in = client ? client->GetCommandFile() : nullptr;
  if (!in) return false;
  std::string line;
  std::getline(*in, line);
  if (in->eof()) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > CommandLineRead) line.resize(CommandLineRead);
  std::memcpy(buffer, line.c_str(), line.size() + 1);
  // A time or tick the replay cannot go by is told once, as the line is
  // read: the line is then due at once, and its tick is the running one.
  const std::vector<std::string> words = Words(buffer);
  const struct {
    size_t at;
    const char* what;
    double limit;
  } clocks[] = {{kTimeWord, " time", kMaxLineTime}, {kTickWord, " tick", kMaxLineTick}};
  for (const auto& c : clocks)
    if (words.size() > c.at && !quenda::Takes(words[c.at], -c.limit, c.limit))
      TellCommandNumber(words[0] + c.what, words[c.at], 0, -c.limit, c.limit, quenda::Bounds::Datum);
  return true;
}

uint32_t Walk::StartCommandFile() {
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  // A robot still without its view (one the client is making) replays as
  // well: the replay reads the view's clock only when the robot steps.
  if (!client || !client->Flag.Test(APL_REPLAY) || !client->CommandFileOpen()) return Mode;
  CommandLineAct.reset(new (std::nothrow) char[CommandLineSize]);
  CommandLineNext.reset(new (std::nothrow) char[CommandLineSize]);
  if (!HARLIC_CHECK(CommandLineAct, kSrc) || !HARLIC_CHECK(CommandLineNext, kSrc)) {
    CommandLineAct.reset();
    CommandLineNext.reset();
    return Mode;
  }
  State |= STT_LOADFILE | STT_LOADFILEFIRST;
  Act |= ACT_LOADFILE;
  Mode |= RULE_COMMANDFILE;
  OwnTimeLine = true;
  // A Cancel in the boxes of an earlier file, or run of this one, silences
  // none of this run's.
  ResetSkip();
  client->SeekStartMark();
  CommandLineNext[0] = 0;
  CommandFileGoesOn = ReadCommandLine(CommandLineAct.get()) && ReadCommandLine(CommandLineNext.get());
  ParseCommandLine(CommandLineAct.get());
  return Mode;
}

void Walk::AdvanceReplayClock(const TimerEx& view) {
  if (!OwnTimeLine) return;
  if (!(Mode & RULE_COMMANDFILE)) {
    ReplayTick = view._GetInterval();
    ReplayTime += ReplayTick;
    return;
  }
  if (State & STT_LOADFILEFIRST) {
    // The replay's clock is the recording's: the first line names the first
    // tick, whatever the view's time, speed or drawing road is now.
    ReplayTime = view.GetCounter();
    ReplayTick = view._GetInterval();
    if (const char* line = CommandLineAct.get()) {
      if (const double dt = ReadLineTick(line)) ReplayTick = dt;
      if (const std::optional<double> t = LineNumber(line, kTimeWord, kMaxLineTime)) ReplayTime = *t;
    }
    return;
  }
  // A tick of a new length is recorded at its end with its own length: it
  // is this tick when one tick of that length makes its line due.
  if (const char* next = CommandLineNext.get()) {
    const double dt = ReadLineTick(next);
    if (dt > 0 && dt != ReplayTick && LineDue(next, ReplayTime + dt, ReplayTick)) ReplayTick = dt;
  }
  ReplayTime += ReplayTick;
}

uint32_t Walk::AdvanceCommandFile() {
  if (State & STT_LOADFILEFIRST) {
    State &= ~STT_LOADFILEFIRST;
    if (!CommandLineAct) return Order;
    // Parsed again: since the start, state updates have put their own
    // foothold in the touch point and a forced order may have taken the word.
    ParseCommandLine(CommandLineAct.get());
    if (!CommandFileGoesOn) AskContinueAtFileEnd();
    return Order;
  }
  Order = ORD_NOORD;
  InterfaceRobotChild* child = PtRoboChild.GetRaw();
  if (!CommandLineAct || !CommandLineNext || !child) return ORD_NOORD;
  if (!LineDue(CommandLineNext.get(), ReplayTime, ReplayTick)) return ORD_NOORD;
  std::memcpy(CommandLineAct.get(), CommandLineNext.get(), CommandLineSize);
  CommandFileGoesOn = ReadCommandLine(CommandLineNext.get());
  if (const double dt = ReadLineTick(CommandLineAct.get())) ReplayTick = dt;
  ParseCommandLine(CommandLineAct.get());
  if (!CommandFileGoesOn) AskContinueAtFileEnd();
  return Order;
}

TimerEx& Walk::TickTimer(TimerEx& view, std::optional<TimerEx>& replayed) {
  if (!OwnTimeLine || !(ReplayTick > 0)) return view;
  replayed.emplace(view);
  replayed->SetCounter(ReplayTime);
  replayed->SetInterval(ReplayTick);
  return *replayed;
}

double Walk::PlayTime() {
  if (OwnTimeLine) return ReplayTime;
  InterfaceRobotChild* child = PtRoboChild.GetRaw();
  return child ? child->GetTime() : 0.0;
}

void Walk::RecordCommandLine(TimerEx& timer) {
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  if (!client) return;
  std::ostream& out = client->CommandRecord;
  const uint32_t o = Order;
  // A tick of another length than the one before is recorded even without
  // an order, so that a replay walks every tick as long as it was.
  const double tick = timer.GetMode() != 0 ? timer._GetInterval() : 0.0;
  const bool newTick = RecordedTick != 0 && tick != RecordedTick;
  RecordedTick = tick;
  // Numbers in their shortest exact form: a replay must find the tick and
  // the targets the recording had.
  auto number = [&](double v) -> std::ostream& {
    vectortext::WriteNumber(out, v);
    return out;
  };
  auto common = [&](const char* word) {
    out << "\n" << word << "\t";
    number(timer.GetCounter()) << "\t";
    number(static_cast<double>(timer.GetTimer())) << "\t";
    number(tick) << "\t";
    number(Clock);
  };
  // The foothold the order will use: the command line's during replay.
  const bool replay = (Mode & RULE_COMMANDFILE) != 0;
  auto touch = [&](bool fromLine) { return fromLine ? TouchPoint : PeekTouchPointW(ReachMargin); };
  switch (o) {
    case ORD_NOORD:
      if (client->Flag.Test(APL_RECORD_NOORD) || newTick) common("ORD_NOORD");
      break;
    case ORD_RESET:
      common("ORD_RESET");
      break;
    case ORD_CHANGEPIVOT: {
      vctr3 t = touch(replay);
      t.y = GetHeight(t);
      common("ORD_CHANGEPIVOT");
      out << "\t" << t;
      break;
    }
    case ORD_LIFT:
      common("ORD_LIFT");
      out << "\t" << Lift << "\t";
      number(LiftSpeed);
      break;
    // A replay decides nothing itself: the second approach and touch-down
    // of the rule go down as the orders they carry out.
    case ORD_APPROACH:
    case ORD_REAPPROACH:
      // The foothold the approach is taken from follows the speed, so that
      // a replay approaches the same point whatever the heading is then.
      common("ORD_APPROACH");
      out << "\t" << Aproach << "\t";
      number(LiftSpeed) << "\t" << touch(replay && CommandFoothold);
      break;
    case ORD_TOUCHDOWN:
    case ORD_RETOUCHDOWN:
      common("ORD_TOUCHDOWN");
      out << "\t" << touch(replay) << "\t";
      number(AproachSpeed);
      break;
    case ORD_TOUCHUP:
      common("ORD_TOUCHUP");
      out << "\t" << Aproach << "\t";
      number(AproachSpeed);
      break;
    default:
      break;
  }
  if (client->Flag.Test(APL_RECORD_STATE)) {
    for (uint32_t bit = 1; bit != 0; bit <<= 1)
      if (State & bit)
        if (const char* word = StateWordName(bit)) out << "\t\t" << word;
  }
  if (client->Flag.Test(APL_RECORD_ACT)) {
    for (uint32_t bit = 1; bit <= ACT_LOADFILE; bit <<= 1)
      if (Act & bit)
        if (const char* word = ActWordName(bit)) out << "\t\t" << word;
  }
}
