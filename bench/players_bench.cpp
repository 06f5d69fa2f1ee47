// The roster editor's opening (the team record and 45 player records, each read once, with the
// progress window) and a save with its list rebuild, on a team of the demo league.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "league/demo.h"
#include "shell/app_state.h"
#include "shell/screens.h"
#include "teamedit/players.h"
#include "ui/scripted_host.h"

namespace {

// Stands in for the progress window so that no drawing is timed. The calls are still made, and
// setValue passes its value to DoNotOptimize so that computing it is not optimised away.
class QuietProgress : public quorva::ProgressWindow {
 public:
  void open() override {}
  void setTitle(const std::string&) override {}
  void setLabel(const std::string&) override {}
  void setMaximum(long long) override {}
  void setMinimum(long long) override {}
  void setValue(long long v) override { benchmark::DoNotOptimize(v); }
  void close() override {}
};

// Requests to open a screen do nothing, and every progress() call returns the same quiet window.
class QuietScreens : public quorva::Screens {
 public:
  quorva::ProgressWindow& progress() override { return progress_; }
  void showMainMenu() override {}
  void pickTeam() override {}
  void openRosterEditor() override {}
  void showRosterEditor() override {}
  void openRosterPrint() override {}
  void openTeamScout() override {}
  void openTeamData() override {}
  void openColours() override {}
  void openRosterViewer() override {}
  void openRankings() override {}
  void openTrade() override {}
  void openGlobalEdit() override {}

 private:
  QuietProgress progress_;
};

struct DemoLeague {
  DemoLeague() {
    // The process id in the name keeps two runs at the same time out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("quorva-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    quorva::demoLeague().write(dir / "DEMO.LGE");
    state.league.OpenLeague(dir / "DEMO.LGE");
    state.league.ScanTeams();
    // Set after the scan; it picks the team whose roster the benchmarks load.
    state.CurrentTeam = 7;
  }
  ~DemoLeague() {
    // The league is closed before its files are removed. The error_code form of remove_all reports
    // a failure without throwing, which matters in a destructor.
    state.league.CloseLeague();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  quorva::AppState state;
  quorva::ui::ScriptedHost host;
  QuietScreens screens;
};

// Builds a new form in each iteration, so its construction and destruction are timed along with
// onLoad.
void OpenRosterEditor(benchmark::State& state) {
  DemoLeague demo;
  for (auto _ : state) {
    quorva::teamedit::Players players(demo.state, demo.host, demo.screens);
    players.onLoad();
    benchmark::DoNotOptimize(players.control("List1").items.data());
  }
}
BENCHMARK(OpenRosterEditor)->Unit(benchmark::kMicrosecond);

void SavePlayer(benchmark::State& state) {
  DemoLeague demo;
  quorva::teamedit::Players players(demo.state, demo.host, demo.screens);
  // Loading happens once, outside the loop, so each iteration times just the click on Command1.
  players.onLoad();
  for (auto _ : state) demo.host.click(players, players.control("Command1"));
}
BENCHMARK(SavePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
