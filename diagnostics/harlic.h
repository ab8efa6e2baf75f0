// harlic: the report service, the error file, the numbered log files, the
// debug console and the check-mode bits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/recordout.h"
#include "platform/base/windef.h"

// The tag every report of the system carries.
#define HARLIC_TAG "\"BRELVANO\""

// Report service.
int defDebagBox(int32_t flags, const char* file, const unsigned& line, HWND parent, const char* text, const char* tag,
                int type, unsigned opt);
int defDebagLog(int32_t flags, const char* file, const unsigned& line, HWND parent, const char* text, const char* tag,
                int type, unsigned opt, unsigned lognum);
int base_Log_Box(int32_t flags, const char* kind, const char* file, const unsigned& line, HWND parent,
                 const char* text, const char* tag, int type, unsigned opt, unsigned lognum);
int* DebagBoxFlag();
int defErrorMessageBox(HWND parent, const char* text, const char* tag, const char* file, const unsigned& line);
void SetCondition(const unsigned& answer, const char* file, const unsigned& line);
unsigned* GetConditionFlag();
const char* GetConditionFile();
unsigned* GetConditionLine();
int defMyCheckPointer(void* pt, const char* file, const unsigned& line);
int defMyCheckDelete(void* pt, const char* file, const unsigned& line);
HWND tagGetHWND(HWND hwnd, const char* caption);
void __Trace(const char* text, const char* file, unsigned line);

// Debug console.
class MyEasyWin;
int _StartDbgMoniter();
int EndDbgMoniter();
int* IsDbgMoniter();
int WriteDbg(const char* text);
MyEasyWin* GetDbgMoniter();

// Report flag bits.
constexpr int32_t DBGBOX_NOBOX = 1;         // no box for this report
constexpr int32_t DBGBOX_NOBOX_EVER = 2;    // no boxes for the rest of the process
constexpr int32_t DBGBOX_NORECORD = 4;      // no error-file record for this report
constexpr unsigned HARLIC_NO_LOG = 0xFFFFFFFFu;

// Error file, logs, check modes.
int SetupHarlic(const char* classname, const char* prefix);
int CloseHarlic();
platform::RecordOut& GetHarlic();
platform::RecordOut* PtGetHarlic();
int* GetHarlicNo();
int SetupWinLog(const char* classname, unsigned n, int bump);
int CloseWinLog();
int IsLog(unsigned n);
platform::RecordOut& GetWinLog(unsigned i);
platform::RecordOut* PtGetWinLog(unsigned i);

// Diagnostic files (the error file, the logs and the other traces written as
// they go). OpenDiagnostic empties the file and writes its first lines; a
// file that cannot be opened, or cannot take them (a full disk), is left
// closed, no file of it is left behind, and one box names it and says why,
// unless told says that its kind was said already (told is set then).
bool OpenDiagnostic(platform::RecordOut& out, const std::string& name, const std::string& head, bool& told);
// After a write: a file that stopped taking what is written is said once.
void DiagnosticWritten(platform::RecordOut& out, bool& told);
// The caller owns the text (free it with delete[]).
char* CTIME(int mode);
int GetChkMode();
int SetChkMode(const int& bits);
int CutChkMode(const int& bits);
int ChChkMode(const int& bits);

// Flushes and closes every file of harlic and the console; used before an
// immediate exit so the record that explains it survives.
void FlushHarlicAll();

// Identity strings.
const char* __ProgramName();
const char* __ProgramName2();
const char* __ProgramName3();
const char* __PrgramVersion();
const char* __PrgramVersionMyner();
int __PrgramVer();
int __PrgramVerMyner();

// Check-mode bits.
constexpr int CHK_IOMEMORY = 0x1;
constexpr int CHK_MEMORY = 0x2;
constexpr int CHK_LINKCALC = 0x4;
constexpr int CHK_PERSCALC = 0x8;
constexpr int CHK_PENDULUM = 0x10;
constexpr int CHK_PIVOTCHANGE = 0x20;
constexpr int CHK_LEGMOTION = 0x40;
constexpr int CHK_WALKEQUATION = 0x80;

// The assertion convention: a failed check reports its expression and source
// line with the reporting file's path ("win3d\\display"), then the caller goes
// on with its own failure path. HARLIC_CHECK yields the check's value.
int HarlicReportAt(int32_t flags, const char* srcpath, unsigned line, const char* text);
#define HARLIC_REPORT(flags, srcpath, text) HarlicReportAt((flags), (srcpath), __LINE__, (text))
#define HARLIC_CHECK_FLAGS(flags, expr, srcpath) \
  ((expr) ? true : (HarlicReportAt((flags), (srcpath), __LINE__, #expr), false))
#define HARLIC_CHECK(expr, srcpath) HARLIC_CHECK_FLAGS(0, expr, srcpath)
// Record only, no box: for checks that could fire on every frame or tick.
#define HARLIC_CHECK_QUIET(expr, srcpath) HARLIC_CHECK_FLAGS(1, expr, srcpath)
