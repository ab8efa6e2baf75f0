// Loading "Duror.ini" as the program starts: the file as the program writes
// it, and the same keys after as many lines of other text as the reader
// takes (the time grows with the file, not with the file times the keys).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/benchmain.h"
#include "platform/base/files.h"
#include "rbmain/settings.h"

namespace {

void SettingsLoad(benchmark::State& state) {
  SettingsRecord r{};
  SetDefaultSettings(r);
  SaveInit(r, "written.ini");
  std::ifstream in("written.ini", std::ios::binary);
  std::stringstream keys;
  keys << in.rdbuf();
  // Filler lines first, so that every key stands far down the file.
  const size_t filler = static_cast<size_t>(state.range(0));
  std::string text;
  while (text.size() < filler) text += "; a line of other text that no key starts\n";
  text += keys.str();
  std::ofstream("Duror.ini", std::ios::binary) << text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadInit(r, "Duror.ini"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SettingsLoad)->Arg(0)->Arg(100 << 10)->Arg(900 << 10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn("settings_bench", argc, argv); }
