// Batch commands on a whole league: "teams" lists what the marker scan finds, "demo" writes the
// demo league.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/commands.h"
#include "league/demo.h"
#include "league/error.h"
#include "league/file.h"
#include "league/league.h"
#include "league/records.h"
#include "league/text.h"

namespace quorva::app {

namespace {

// Builds the whole list in memory before printing it, so an exception while a record is read
// leaves nothing on standard output. The scan table is used from index 1, which is also the team
// number the other commands take.
int listTeams(const std::string& leagueFile) {
  RecordFile file(leagueFile, Access::ReadOnly);
  const MarkerScan scan = scanFile(file);
  std::string out;
  for (int i = 1; i <= scan.result.teamCount; ++i) {
    // Positions in the table count from 1 while readAt counts from 0: a marker at position 1 is
    // read from offset 0.
    const auto pos = scan.table[static_cast<std::size_t>(i)];
    // A record cut short by the end of the file reads as NULs past it.
    TeamRecord rec;
    file.readAt(pos - 1, rec.bytes());
    out += std::to_string(i) + "\t" + std::to_string(pos) + "\t" +
           toTerminal(FieldText(rec.field(TeamRecord::Name))) + "\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  // The warning goes to standard error, so the list can still be piped, and the exit code stays 0.
  if (scan.result.markersLeftOut > 0) {
    std::cerr << "quorva: " << leagueFile << " holds " << scan.result.markersLeftOut
              << " more team marker(s) after the 30th; a league has at most 30 teams, so they were left out\n";
  }
  return 0;
}

int writeDemo(const std::string& dir) {
  std::error_code ec;
  // A directory that already exists is not an error here; ec is set when one cannot be made.
  std::filesystem::create_directories(dir, ec);
  if (ec) throw LeagueError("Cannot create the directory " + dir + ": " + ec.message());
  const auto lge = std::filesystem::path(dir) / "DEMO.LGE";
  demoLeague().write(lge);
  std::cout << "Wrote " << lge.string() << ", " << playerFileName(lge).string() << " and "
            << rosterFileName(lge).string() << "\n";
  return 0;
}

}  // namespace

// The parser writes into these strings after this function has returned. The shared pointer held
// by each action keeps its string alive until then.
void addLeagueCommands(Commands& commands) {
  auto leagueFile = std::make_shared<std::string>();
  auto* teams = commands.add("teams", "List the teams of a league: index, byte position, name",
                             [leagueFile] { return listTeams(*leagueFile); });
  teams->add_option("LEAGUE.LGE", *leagueFile, "League file")->required();

  auto dir = std::make_shared<std::string>();
  auto* demo = commands.add("demo", "Write the demo league (DEMO.LGE, DEMO.PYR, DEMO.RST) into a directory",
                            [dir] { return writeDemo(*dir); });
  demo->add_option("DIR", *dir, "Directory")->required();
}

}  // namespace quorva::app
