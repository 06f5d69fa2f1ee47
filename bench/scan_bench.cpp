// The marker scan on a league of the usual size and on a large synthetic file, with and without a
// progress callback that does as little as a gauge does when its fill does not change.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "league/demo.h"
#include "league/league.h"

namespace {

std::string syntheticFile(std::size_t length) {
  std::mt19937 random(11);
  std::string bytes(length, '\0');
  for (auto& c : bytes) {
    c = static_cast<char>(random() & 0xFF);
    if (c == 'T') c = 't';
  }
  for (std::size_t k = 0; k < 30; ++k) bytes.replace(100 + k * (length / 31), 4, "T00:");
  return bytes;
}

void scan(benchmark::State& state, const std::string& bytes, bool withProgress) {
  long long shown = -1, maximum = 1;
  quorva::ScanProgress progress;
  if (withProgress) {
    progress.start = [&](long long mx, long long) { maximum = mx > 0 ? mx : 1; };
    progress.step = [&](long long v) {
      const long long fill = v * 37 / maximum;  // a 37-cell gauge
      if (fill != shown) shown = fill;
    };
  }
  for (auto _ : state) benchmark::DoNotOptimize(quorva::scanMarkers(bytes, progress));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void ScanDemoLeague(benchmark::State& state) {
  static const std::string bytes = [] {
    std::string b = quorva::demoLeague().leagueBytes();
    b.resize(32 * 1024, '\0');  // a 32 KB league
    return b;
  }();
  scan(state, bytes, state.range(0) != 0);
}

void Scan64MB(benchmark::State& state) {
  static const std::string bytes = syntheticFile(64u << 20);
  scan(state, bytes, state.range(0) != 0);
}

BENCHMARK(ScanDemoLeague)->Arg(0)->Arg(1);
BENCHMARK(Scan64MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
