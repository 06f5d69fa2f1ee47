// Batch commands on one team: roster report, scouting report, trade.  They run the engines the
// screens use: the roster report of the roster editor's "&Print", the team scouting report, the
// player trade.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "league/error.h"
#include "league/league.h"
#include "league/report.h"
#include "teamedit/roster_report.h"
#include "tools/scout.h"
#include "tools/trade.h"

namespace quorva::app {

namespace {

// Opens the league (read-only for the reports) and finds its teams.
void openLeague(League& league, const std::string& leagueFile, Access access) {
  league.OpenLeague(leagueFile, access);
  // Without the scan checkTeam would have no team count to compare with. The scan's result is
  // dropped, so these commands print no warning about extra markers.
  league.ScanTeams();
}

// Must run before the team is read or traded. In a league without teams TeamCount is 0 and every
// index is refused. The UsageError gives exit code 2.
void checkTeam(const League& league, int team, const std::string& leagueFile) {
  if (team < 1 || team > league.TeamCount) {
    throw UsageError("there is no team " + std::to_string(team) + " in " + leagueFile + ": it holds " +
                     std::to_string(league.TeamCount) +
                     " team(s), numbered from 1 (quorva teams lists them)");
  }
}

// Reads the team into TeamBuffer; a record cut short by the end of the file is refused.
void readTeam(League& league, int team, const std::string& leagueFile) {
  if (!league.ReadTeam(team)) {
    throw LeagueError("The record of team " + std::to_string(team) + " runs past the end of " + leagueFile);
  }
}

// The report on standard output, or into the file (replaced whole) with its message.
void deliver(const ReportLines& lines, const std::string& output, const std::string& printedMessage) {
  if (output.empty()) {
    printReport(stdout, lines);
    return;
  }
  // The message follows the write, so an exception from it leaves the message unprinted.
  writeReportFile(output, lines);
  std::cout << printedMessage << "\n";
}

// Shared by roster and scout; roster leaves position empty.
struct ReportArgs {
  std::string leagueFile;
  int team = 0;
  std::string position;
  std::string output;
};

// Follows a fixed order: open and scan, check the index, read the record, report. The report takes
// the team from TeamBuffer, so it depends on readTeam having filled it.
int rosterCommand(const ReportArgs& args) {
  League league;
  openLeague(league, args.leagueFile, Access::ReadOnly);
  checkTeam(league, args.team, args.leagueFile);
  readTeam(league, args.team, args.leagueFile);
  deliver(rosterReport(league, league.TeamBuffer), args.output, rosterPrintedMessage(args.output));
  return 0;
}

int scoutCommand(const ReportArgs& args) {
  League league;
  openLeague(league, args.leagueFile, Access::ReadOnly);
  checkTeam(league, args.team, args.leagueFile);
  const auto button = scoutButtonForCaption(args.position);
  // The parser has already limited POSITION to the captions. This test keeps *button valid should
  // the lookup still find nothing.
  if (!button) throw UsageError("unknown position " + args.position);
  readTeam(league, args.team, args.leagueFile);
  // A copy, so the steps below keep this team's record whatever happens to the league's buffer.
  const TeamRecord team = league.TeamBuffer;
  // The totals are computed first because scoutPosition takes them as input for the one position
  // shown.
  const TeamTotals totals = scoutTeamTotals(league, team);
  const ScoutStatistics shown = scoutPosition(league, team, scoutButtonCode(*button), totals);
  deliver(scoutReport(team, *button, shown), args.output, scoutPrintedMessage(args.output));
  return 0;
}

struct TradeArgs {
  std::string leagueFile;
  TradeChoice side1, side2;
};

// Makes every check before the first change: both team indexes, then the engine's own rules. A bad
// index is a usage error with exit code 2, a refused trade a LeagueError with exit code 1.
int tradeCommand(const TradeArgs& args) {
  League league;
  openLeague(league, args.leagueFile, Access::ReadWrite);
  checkTeam(league, args.side1.team, args.leagueFile);
  checkTeam(league, args.side2.team, args.leagueFile);
  if (auto refusal = tradeRefusal(league, args.side1, args.side2)) throw LeagueError(*refusal);
  // Opened only after the refusal test, since opening may create the file; a refused trade leaves
  // no new roster file behind.
  RosterFile rosters(rosterFileName(args.leagueFile), /*create=*/true);
  performTrade(league, rosters, args.side1, args.side2);
  std::cout << TradeCompleteMessage << "\n";
  return 0;
}

}  // namespace

void addTeamReportCommands(Commands& commands) {
  // The parser checks POSITION against these captions, so an unknown one fails before the league
  // is opened.
  const std::vector<std::string> captions(ScoutButtonCaptions.begin(), ScoutButtonCaptions.end());

  // Each command has its own argument object. The parser fills it after this function has
  // returned, and the action's shared pointer keeps it alive.
  auto roster = std::make_shared<ReportArgs>();
  auto* rosterCmd = commands.add("roster", "Print a team's roster report (the editor's Print)",
                                 [roster] { return rosterCommand(*roster); });
  rosterCmd->add_option("LEAGUE.LGE", roster->leagueFile, "League file")->required();
  rosterCmd->add_option("TEAM", roster->team, "Team index in league order (as quorva teams lists it)")
      ->required();
  rosterCmd->add_option("-o,--output", roster->output, "Write the report into this file (replacing it)");

  auto scout = std::make_shared<ReportArgs>();
  auto* scoutCmd = commands.add("scout", "Print a team's scouting report for one position",
                                [scout] { return scoutCommand(*scout); });
  scoutCmd->add_option("LEAGUE.LGE", scout->leagueFile, "League file")->required();
  scoutCmd->add_option("TEAM", scout->team, "Team index in league order (as quorva teams lists it)")
      ->required();
  scoutCmd->add_option("POSITION", scout->position, "Position: QB HB FB TE WR C G T DT DE LB S CB K P")
      ->required()
      ->check(CLI::IsMember(captions));
  scoutCmd->add_option("-o,--output", scout->output, "Write the report into this file (replacing it)");

  auto trade = std::make_shared<TradeArgs>();
  auto* tradeCmd =
      commands.add("trade", "Trade the player in SLOT1 of TEAM1 for the player in SLOT2 of TEAM2",
                   [trade] { return tradeCommand(*trade); });
  tradeCmd->add_option("LEAGUE.LGE", trade->leagueFile, "League file")->required();
  tradeCmd->add_option("TEAM1", trade->side1.team, "First team's index in league order")->required();
  // The slot range is fixed and can be checked while parsing. The team's upper bound depends on
  // the file, so it waits for checkTeam.
  tradeCmd->add_option("SLOT1", trade->side1.slot, "Roster slot 1 to 45")
      ->required()
      ->check(CLI::Range(1, 45));
  tradeCmd->add_option("TEAM2", trade->side2.team, "Second team's index (may be the first team)")->required();
  tradeCmd->add_option("SLOT2", trade->side2.slot, "Roster slot 1 to 45")
      ->required()
      ->check(CLI::Range(1, 45));
}

}  // namespace quorva::app
