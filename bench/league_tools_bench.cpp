// The league-wide engines on the 30-team demo league.
#include <benchmark/benchmark.h>

#include "league/demo.h"
#include "league/league.h"
#include "tests/support/temp_dir.h"
#include "tools/global_edit.h"
#include "tools/league_roster.h"
#include "tools/rankings.h"

namespace quorva::tools {
namespace {

// The demo league written to a fresh directory and opened.
struct DemoFiles {
  DemoFiles() {
    demoLeague().write(dir / "DEMO.LGE");
    league.OpenLeague(dir / "DEMO.LGE");
    league.ScanTeams();
  }
  test::TempDir dir;
  League league;
};

void BuildLeagueRoster(benchmark::State& state) {
  DemoFiles demo;
  for (auto _ : state) benchmark::DoNotOptimize(LeagueRoster::build(demo.league));
  state.SetItemsProcessed(state.iterations() * demo.league.TeamCount * RosterSlots);
}
BENCHMARK(BuildLeagueRoster)->Unit(benchmark::kMicrosecond);

RankSettings settingsOf(int which) {
  RankSettings s;
  switch (which) {
    case 0:  // the defaults: players, QB, SP
      break;
    case 1:
      s.position = *positionItem("Off Line");
      s.rankType = RankType::KeyRatings;
      break;
    case 2:
      s.scope = RankScope::Team;
      s.rankType = RankType::TeamTotal;
      break;
    default:  // the largest player list: every offensive lineman, all eight ratings combined
      s.position = *positionItem("Off Line");
      s.rankType = RankType::Combined;
      s.combined.fill(true);
      s.kind = RatingKind::Potential;
      break;
  }
  return s;
}

void CalculateRankings(benchmark::State& state) {
  DemoFiles demo;
  const LeagueRoster roster = LeagueRoster::build(demo.league);
  const RankSettings settings = settingsOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(calculateRankings(roster, settings));
  state.SetItemsProcessed(state.iterations() * roster.entryCount());
}
BENCHMARK(CalculateRankings)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// Every position on every team: each player record of the league is read and written back.
// With no adjustment and the default limits the demo ratings stay as they are, so every
// iteration does the same work.
void GlobalEditRun(benchmark::State& state) {
  DemoFiles demo;
  GlobalEditSettings settings;
  settings.positions.fill(true);
  settings.adjustments = {0, 0, 0, 0, 0, 0, 0, 0};
  const bool dryRun = state.range(0) != 0;
  int updated = 0;
  for (auto _ : state) updated = runGlobalEdit(demo.league, settings, {}, {}, dryRun).TotalUpdated;
  state.counters["players"] = updated;
  state.SetItemsProcessed(state.iterations() * updated);
}
BENCHMARK(GlobalEditRun)->ArgName("dry")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorva::tools

BENCHMARK_MAIN();
