// Report service, error file, numbered logs, debug console and check modes.
#include "diagnostics/harlic.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/console.h"
#include "platform/base/files.h"
#include "platform/base/handles.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/base/process.h"

namespace {

// Bits from each report are OR-ed in here. base_Log_Box drops only DBGBOX_NOBOX and
// DBGBOX_NORECORD afterwards, so DBGBOX_NOBOX_EVER, once passed, stays on.
int reportFlags = 0;
unsigned conditionFlag = 0;
const char* conditionFile = nullptr;
unsigned conditionLine = 0;
int consoleFlag = 0;
MyEasyWin* debugWindow = nullptr;

int chkMode = 0;
// One counter numbers both the error files and the logs: SetupHarlic steps it at each call,
// SetupWinLog only when bump is non-zero.
int runNumber = 0;
unsigned logCount = 0;

// The error file. A check that fails on every frame or tick would fill it
// with one record again and again: each record is written once, and how
// often it came again is written when the file is closed.
struct ErrorFile {
  platform::RecordOut stream;
  bool told = false;  // its failure was said
  std::vector<std::string> records;  // in the order written
  // Maps a record's full text to its place in records and repeats, which must grow and be cleared
  // together.
  std::unordered_map<std::string, size_t> index;
  // Counts only the copies after the first, so 0 means the record came once.
  std::vector<unsigned long> repeats;

  // Records remembered per file; past them, records are written as they come.
  static constexpr size_t kKept = 4096;

  ~ErrorFile() { WriteRepeats(); }

  // Records count as equal only when their whole text matches. The same record sent three times is
  // written once, and closing the file adds a REPEAT line with Count = 2.
  void Write(const std::string& record) {
    // While the file is closed nothing is remembered; otherwise a record that was dropped would
    // later be taken for one already written.
    if (stream.is_open()) {
      if (auto it = index.find(record); it != index.end()) {
        ++repeats[it->second];
        return;
      }
      if (records.size() < kKept) {
        index.emplace(record, records.size());
        records.push_back(record);
        repeats.push_back(0);
      }
    }
    stream << record;
    stream.flush();
    DiagnosticWritten(stream, told);
  }
  // Must run before the stream is closed, or the counts are lost. substr(1) drops the line break
  // each record starts with, so a record may not be empty.
  void WriteRepeats() {
    if (stream.is_open())
      for (size_t i = 0; i < records.size(); ++i)
        if (repeats[i]) stream << "\nREPEAT\tCount = " << repeats[i] << "\t" << records[i].substr(1);
    // Cleared even when the stream is closed, so the next file writes its first copy of each
    // record in full.
    records.clear();
    index.clear();
    repeats.clear();
  }
};

ErrorFile& TheErrorFile() {
  static ErrorFile f;
  return f;
}

platform::RecordOut& ErrorStream() { return TheErrorFile().stream; }

// The numbered logs, with the names they were opened under and where their
// header ends: a log that got nothing past its header is removed when it is
// closed, so a long walk (a new set of logs at every walk end) leaves only
// the logs that hold records.
struct LogFiles {
  platform::RecordOut streams[10];
  std::string names[10];
  std::streamoff headerEnd[10] = {};
  bool told = false;  // a failure of the logs was said

  ~LogFiles() {
    for (unsigned i = 0; i < 10; ++i) Close(i);
  }
  // Does nothing on a closed slot, so closing twice is harmless. names[i] must still hold the name
  // the stream was opened under, because the removal goes by it.
  void Close(unsigned i) {
    platform::RecordOut& out = streams[i];
    if (!out.is_open()) return;
    out.flush();
    // Must be read before close, while the stream still has a position; one equal to the header's
    // end means no record followed.
    const bool empty = out.tellp() == headerEnd[i];
    out.close();
    if (empty) std::remove(platform::MapPath(names[i]).c_str());
  }
};

LogFiles& Logs() {
  static LogFiles l;
  return l;
}

platform::RecordOut* LogStreams() { return Logs().streams; }

// The text ends with the rule and no line break, which is why records begin with one.
std::string Header(const char* classname) {
  const std::string rule(75, '=');
  return "\n" + rule + "\n" + __ProgramName() + "\n" + "Walking-robot simulator, diagnostic output" + "\nclass " +
         (classname ? classname : "") + "\n" + platform::TimeText(std::time(nullptr), true) + rule;
}

void TellFailure(const std::string& name, int error) {
  const std::string text =
      platform::DecodeText(name) +
      platform::LanguageText("\n診断記録を書き込めません: ", "\nThe diagnostic record cannot be written: ") +
      platform::WriteErrorReason(error ? error : EIO) + ".";
  ::MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

// ---------------------------------------------------------------- reports

int base_Log_Box(int32_t flags, const char* kind, const char* file, const unsigned& line, HWND parent,
                 const char* text, const char* tag, int type, unsigned opt, unsigned lognum) {
  // Bits set earlier through DebagBoxFlag join the ones passed in, so a caller can silence the
  // next report without changing its arguments.
  reportFlags |= flags;
  const char* f = file ? file : "";
  const char* t = text ? text : "";
  std::ostringstream record;
  record << "\n" << (kind ? kind : "") << "\tFile = " << f << "\tLine = " << line << "\t" << t << "\tOpt = " << opt
         << "\thWndParent =" << reinterpret_cast<intptr_t>(parent);
  const std::string rec = record.str();

  // HARLIC_NO_LOG selects the error file. Any other number must pass IsLog, or the record goes to
  // no log; DBGBOX_NORECORD holds back the error file only.
  if (lognum == HARLIC_NO_LOG) {
    if (!(reportFlags & DBGBOX_NORECORD)) TheErrorFile().Write(rec);
  } else if (IsLog(lognum)) {
    *PtGetWinLog(lognum) << rec;
    PtGetWinLog(lognum)->flush();
    DiagnosticWritten(*PtGetWinLog(lognum), Logs().told);
  }

  if (consoleFlag) WriteDbg(("\nss0.str()=" + rec).c_str());

  int answer = 0;
  // Without a box the answer stays 0, which matches none of the button codes SetCondition names.
  if (!(reportFlags & (DBGBOX_NOBOX | DBGBOX_NOBOX_EVER))) {
    std::string caption = std::string(tag ? tag : "") + "  " + f + ":" + std::to_string(line);
    std::string boxText = std::string(t) + " Opt=" + std::to_string(opt);
    answer = MessageBoxEx(parent, boxText.c_str(), caption.c_str(), static_cast<UINT>(type), 0);
  }
  // These two bits last for one report, so they are cleared on the way out whether or not they
  // were used.
  reportFlags &= ~(DBGBOX_NOBOX | DBGBOX_NORECORD);
  return answer;
}

int defDebagBox(int32_t flags, const char* file, const unsigned& line, HWND parent, const char* text, const char* tag,
                int type, unsigned opt) {
  return base_Log_Box(flags, "DBG", file, line, parent, text, tag, type, opt, HARLIC_NO_LOG);
}

int defDebagLog(int32_t flags, const char* file, const unsigned& line, HWND parent, const char* text, const char* tag,
                int type, unsigned opt, unsigned lognum) {
  // The added DBGBOX_NOBOX means a log report shows no box and returns 0.
  return base_Log_Box(flags | DBGBOX_NOBOX, "LOG", file, line, parent, text, tag, type, opt, lognum);
}

// The HARLIC_CHECK macros land here when their expression is false. The quiet form passes flag 1,
// which is DBGBOX_NOBOX, so it only records, and ErrorFile::Write folds its repeats into a count.
int HarlicReportAt(int32_t flags, const char* srcpath, unsigned line, const char* text) {
  return defDebagBox(flags, srcpath, line, nullptr, text, HARLIC_TAG, 0x2000, 0);
}

int* DebagBoxFlag() { return &reportFlags; }

// Type 0 gives a box with only an OK button. Its IDOK is not among the cases of SetCondition, so
// the default branch runs and the process exits with 901.
int defErrorMessageBox(HWND parent, const char* text, const char* tag, const char* file, const unsigned& line) {
  std::string file2 = std::string(file ? file : "") + " [defErrorMessageBox]";
  int answer = defDebagBox(0, file2.c_str(), line, parent, text, tag, 0, 9001);
  // Gets the caller's file, not file2: SetCondition may keep the pointer, and file2 dies with this
  // call.
  SetCondition(static_cast<unsigned>(answer), file, line);
  return answer;
}

// Yes changes nothing, Retry notes the place and goes on, Cancel exits with 101, and any other
// answer, 0 included, exits with 901.
void SetCondition(const unsigned& answer, const char* file, const unsigned& line) {
  switch (answer) {
    case IDYES: return;
    case IDRETRY:
      conditionFlag = 4;
      conditionLine = line;
      // Only the pointer is kept, so the name must outlive the call, as a string literal does.
      conditionFile = file;
      return;
    case IDCANCEL:
      FlushHarlicAll();
      platform::ImmediateExit(101);
    default:
      FlushHarlicAll();
      platform::ImmediateExit(901);
  }
}

unsigned* GetConditionFlag() { return &conditionFlag; }
const char* GetConditionFile() { return conditionFile; }
unsigned* GetConditionLine() { return &conditionLine; }

int defMyCheckPointer(void* pt, const char* file, const unsigned& line) {
  // Goes straight to the stream, past ErrorFile::Write, so repeats of this text are not folded.
  GetHarlic() << "\n" << "ポインタエラー" << "\n" << "pt=" << reinterpret_cast<intptr_t>(pt);
  return defErrorMessageBox(nullptr, "他のｱﾌﾟﾘｹｰｼｮﾝを終了し,再起動してみて下さい｡", "スタックメモリの不足と思われます｡",
                            file, line);
}

int defMyCheckDelete(void* pt, const char* file, const unsigned& line) {
  GetHarlic() << "\n" << "ポインタデリートエラー" << "\n" << "pt=" << reinterpret_cast<intptr_t>(pt);
  return defErrorMessageBox(nullptr, "メモリの多重消去の可能性あり", "極めて危険", file, line);
}

// A valid handle comes back without a question. For an invalid one, Yes yields null and No hands
// back the same handle.
HWND tagGetHWND(HWND hwnd, const char* caption) {
  if (IsWindow(hwnd)) return hwnd;
  int a = MessageBox(nullptr, "与えられたウィンドウハンドルが\n有効ではありません。\nNULLを返してもいいですね。", caption,
                     MB_SYSTEMMODAL | MB_YESNO);
  return a == IDYES ? nullptr : hwnd;
}

void __Trace(const char* text, const char* file, unsigned line) {
  std::string caption = std::string(file ? file : "") + " [" + std::to_string(line) + "] ";
  MessageBox(nullptr, text, caption.c_str(), MB_OK);
}

// ---------------------------------------------------------------- console

int _StartDbgMoniter() {
  // Returns 0 in every case; whether a console is open is read through IsDbgMoniter.
  if (consoleFlag) return 0;
  // A process can have only one console, and AllocConsole fails while another is attached.
  FreeConsole();
  if (AllocConsole()) {
    SetConsoleTitleA("\"BRELVANO\" Debag");
    // Must be set before the greeting, since WriteDbg ignores text while the flag is 0.
    consoleFlag = 1;
    WriteDbg("\nLinking console to \"BRELVANO\"");
  }
  return 0;
}

int EndDbgMoniter() {
  if (!consoleFlag) return 0;
  FreeConsole();
  consoleFlag = 0;
  return 1;
}

int* IsDbgMoniter() { return &consoleFlag; }

int WriteDbg(const char* text) {
  if (!consoleFlag || !text) return 0;
  DWORD written = 0;
  WriteConsoleA(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
  // Console text is copied to the error file directly, so it is never counted as a repeat.
  GetHarlic() << text;
  GetHarlic().flush();
  return 1;
}

MyEasyWin* GetDbgMoniter() {
  if (!consoleFlag) MessageBox(nullptr, "NULL ポインターにアクセスしようとしています", "Quarvelon", MB_OK);
  return debugWindow;
}

// ---------------------------------------------------------------- files

bool OpenDiagnostic(platform::RecordOut& out, const std::string& name, const std::string& head, bool& told) {
  int error = 0;
  if (out.Open(name, false, &error)) {
    out << head;
    // Flushing the header at once brings out a full disk here, before any record is trusted to the
    // file.
    if (out.Flush()) return true;
    // The error is fetched before Remove gives up the file, so that the box can state the reason.
    error = out.Error();
    out.Remove();
  }
  if (!told) TellFailure(name, error);
  told = true;
  return false;
}

// Stays quiet for a closed stream, for one without an error, and once told is set, so a failing
// file does not raise a box at every record.
void DiagnosticWritten(platform::RecordOut& out, bool& told) {
  if (!out.is_open() || !out.Error() || told) return;
  told = true;
  TellFailure(out.Name(), out.Error());
}

// Returns the number used in the name: prefix "str3d" at run 2 opens "str3d2.txt", returns 2 and
// leaves 3. The number advances even when the file cannot be opened.
int SetupHarlic(const char* classname, const char* prefix) {
  char name[64];
  if (prefix) std::snprintf(name, sizeof name, "%s%d.txt", prefix, runNumber);
  else std::snprintf(name, sizeof name, "harlic%d.txt", runNumber);
  ErrorFile& f = TheErrorFile();
  f.WriteRepeats();
  f.stream.close();
  // A successful open clears told, so a later failure is announced again.
  if (OpenDiagnostic(f.stream, name, Header(classname), f.told)) f.told = false;
  return runNumber++;
}

int CloseHarlic() {
  TheErrorFile().WriteRepeats();
  if (ErrorStream().is_open()) {
    ErrorStream().flush();
    ErrorStream().close();
  }
  return 1;
}

platform::RecordOut& GetHarlic() { return ErrorStream(); }
platform::RecordOut* PtGetHarlic() { return &ErrorStream(); }
int* GetHarlicNo() { return &runNumber; }

int SetupWinLog(const char* classname, unsigned n, int bump) {
  if (n == 0) n = 1;
  if (n > 10) n = 10;
  // The old logs must be closed before the loop replaces their names and header ends, which Close
  // needs to find and remove the empty ones.
  CloseWinLog();
  logCount = 0;
  LogFiles& l = Logs();
  // Said once while any of them fails, not at every reset.
  bool all = true;
  for (unsigned i = 0; i < n; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "log%u-%d.txt", i, runNumber);
    l.names[i] = name;
    // The open stands left of &&, so the remaining logs are still tried after one has failed.
    all = OpenDiagnostic(l.streams[i], name, Header(classname), l.told) && all;
    l.headerEnd[i] = l.streams[i].is_open() ? static_cast<std::streamoff>(l.streams[i].tellp()) : -1;
    ++logCount;
  }
  if (all) l.told = false;
  if (bump) ++runNumber;
  // With bump this is the number in the file names; without it, one less. At run 3 without bump
  // the files are "log0-3.txt" and so on, and 2 is returned.
  return runNumber - 1;
}

int CloseWinLog() {
  for (unsigned i = 0; i < 10; ++i) Logs().Close(i);
  return 1;
}

int IsLog(unsigned n) { return n < logCount ? 1 : 0; }
// An index past the count falls back to log 0, so the result is always a stream. base_Log_Box asks
// IsLog first and therefore drops such records instead.
platform::RecordOut& GetWinLog(unsigned i) { return LogStreams()[i < logCount ? i : 0]; }
platform::RecordOut* PtGetWinLog(unsigned i) { return &GetWinLog(i); }

char* CTIME(int mode) {
  // Only mode 1 leaves off the closing line break.
  std::string t = platform::TimeText(std::time(nullptr), mode != 1);
  char* out = new char[t.size() + 1];
  std::memcpy(out, t.c_str(), t.size() + 1);
  return out;
}

int GetChkMode() { return chkMode; }
int SetChkMode(const int& bits) { return chkMode |= bits; }
int CutChkMode(const int& bits) { return chkMode &= ~bits; }
// Like its neighbours it returns the new bits: 0x14 toggled with 0x10 gives 0x4.
int ChChkMode(const int& bits) { return chkMode ^= bits; }

void FlushHarlicAll() {
  CloseHarlic();
  CloseWinLog();
  if (consoleFlag) EndDbgMoniter();
  std::fflush(stdout);
  std::fflush(stderr);
}

// ---------------------------------------------------------------- identity

const char* __ProgramName() { return " \"\"BRELVANO\"\"The Quarvelon Version 2.4"; }
const char* __ProgramName2() { return "\"\"BRELVANO\"\""; }
const char* __ProgramName3() { return "The Quarvelon"; }
const char* __PrgramVersion() { return "2.50"; }
const char* __PrgramVersionMyner() { return "10 A1"; }
int __PrgramVer() { return 250; }
int __PrgramVerMyner() { return 10; }
