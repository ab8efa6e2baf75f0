#include "platform/testing/fuzzkit.h"

#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/msgbox.h"
#include "platform/base/process.h"

namespace robotfuzz {

namespace {
std::string folder;
// Plain storage: boxes of objects that go at exit still read it.
uint8_t head[kHeadSize];
size_t headSize = 0;
size_t headUsed = 0;

// The answer a box takes from a head byte.
int BoxAnswer(UINT style, uint8_t byte) {
  int offered[7];
  int n = 0;
  for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
    if (platform::BoxOffers(style, id)) offered[n++] = id;
  const int pick = byte % (n + 1);
  return pick == 0 ? platform::DefaultBoxAnswer(style) : offered[pick - 1];
}

}  // namespace

void Init() {
  static bool done = false;
  if (done) return;
  done = true;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // In memory where the machine offers it: every save syncs its file.
  const std::filesystem::path base =
      ::access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  std::string pattern = (base / "robotfuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data()) || ::chdir(pattern.c_str()) != 0) Fail("private working folder");
  folder = pattern;
  // The folder goes when the process ends normally; a crash keeps it to look at.
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  static int argc = 1;
  static char name[] = "robotfuzz";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the process
  platform::SetBoxAnswerer([](const platform::BoxRecord& box) { return BoxAnswer(box.style, TakeHeadByte()); });
  platform::SetImmediateExitHook([](int code) {
    std::fprintf(stderr, "robotfuzz: the input made the program exit (code %d)\n", code);
    std::abort();
  });
}

void Begin() {
  Init();
  ClearFolder();
  headSize = 0;
  headUsed = 0;
}

std::string_view Begin(const uint8_t* data, size_t size) {
  Begin();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  headSize = std::min(size, kHeadSize);
  std::copy(data, data + headSize, head);
  return input.substr(headSize);
}

uint8_t TakeHeadByte() { return headUsed < headSize ? head[headUsed++] : 0; }

std::string WriteInput(const char* name, const uint8_t* data, size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) Fail("writing the input file", name);
  return name;
}

std::string WriteInput(const char* name, std::string_view text) {
  return WriteInput(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ClearFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    std::filesystem::remove_all(entry.path(), ec);
}

void Fail(const char* what, std::string_view detail) {
  // Control bytes shown as escapes: a stray CR or zero byte is often the fault.
  std::string shown;
  for (char c : detail) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n' || (u >= 0x20 && u != 0x7f)) {
      shown += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, c == '\r' ? "\\r" : "\\x%02x", u);
      shown += escape;
    }
  }
  std::fprintf(stderr, "robotfuzz: property failed: %s %s\n", what, shown.c_str());
  std::abort();
}

void ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace robotfuzz

// libFuzzer and the corpus replay call this once before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  robotfuzz::Init();
  return 0;
}
