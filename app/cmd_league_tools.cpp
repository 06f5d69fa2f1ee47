// Batch commands across the league: "rank" prints the rankings print file, "global-edit" runs a
// global rating edit.  Both run on the engines the screens use.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "league/columns.h"
#include "league/league.h"
#include "league/report.h"
#include "league/tables.h"
#include "league/text.h"
#include "tools/global_edit.h"
#include "tools/league_roster.h"
#include "tools/rankings.h"

namespace quorva::app {

namespace {

using namespace quorva::tools;

// An empty list gives no items, but empty pieces inside a list are kept: "QB,,HB" gives three
// items and "QB," gives two, the last one empty. The callers then look up the empty piece like any
// other name.
std::vector<std::string> splitList(const std::string& list) {
  std::vector<std::string> items;
  if (list.empty()) return items;
  std::size_t from = 0;
  while (true) {
    const auto comma = list.find(',', from);
    // For the last item comma is npos, so the count is huge and substr stops at the end of the
    // text.
    items.push_back(list.substr(from, comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return items;
}

// Quotes each item, because some contain spaces: QB and Off Line become "QB", "Off Line".
template <std::size_t N>
std::string itemList(const std::array<std::string_view, N>& items) {
  std::string out;
  for (auto item : items) out += (out.empty() ? "\"" : ", \"") + std::string(item) + "\"";
  return out;
}

// Joined without spaces, the form --positions itself accepts. It serves both the help text and the
// error message.
std::string positionList() {
  std::string out;
  for (const auto& p : PositionTable) out += (out.empty() ? "" : ",") + std::string(p.abbreviation);
  return out;
}

// A whole number with an optional sign, or nothing.
std::optional<int> wholeNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  // Either sign is stepped over, but a minus alone sets negative. For "-5" the digits start at
  // index 1 and the result is -5.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // A lone sign or an empty text has no digits and is refused. The limit of four digits keeps
  // value at 9999 or less, so the sum below cannot overflow; leading zeros count too, so "00010"
  // is refused.
  if (i == text.size() || text.size() - i > 4) return std::nullopt;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// The scan must follow the opening, since TeamCount is read from the league afterwards. Markers
// beyond the limit give a warning and the command goes on.
void openLeague(League& league, const std::string& file, Access access) {
  league.OpenLeague(file, access);
  const ScanResult scan = league.ScanTeams();
  if (scan.markersLeftOut > 0) {
    std::cerr
        << "quorva: " << file << " holds " << scan.markersLeftOut
        << " more team marker(s) after the 30th; a league has at most 30 teams, so they were left out\n";
  }
}

// --- rank ------------------------------------------------------------------------------------

struct RankArguments {
  std::string leagueFile;
  bool teams = false;
  std::string position = "QB";
  std::string type = "SP";
  bool potential = false;
  std::string combine;
  // Set from the option's count after parsing, because an empty combine text cannot tell an absent
  // option from one given as "".
  bool combineGiven = false;
  std::string output;
};

// Needs no league, so rank calls it first and a wrong argument is reported before a file is
// opened.
RankSettings rankSettings(const RankArguments& a) {
  RankSettings s;
  s.scope = a.teams ? RankScope::Team : RankScope::Player;
  s.kind = a.potential ? RatingKind::Potential : RatingKind::Actual;
  const auto position = positionItem(a.position);
  if (!position)
    throw UsageError("--position must be one of " + itemList(PositionItems) + ", not \"" + a.position + "\"");
  s.position = *position;
  const auto type = rankTypeItem(a.type);
  if (!type)
    throw UsageError("--type must be one of " + itemList(RankTypeItems) + ", not \"" + a.type + "\"");
  s.rankType = *type;
  // Refused rather than ignored, so nobody takes the report for a combined one. The reverse is
  // allowed: COMBINED without --combine passes with no rating ticked here.
  if (a.combineGiven && s.rankType != RankType::Combined)
    throw UsageError("--combine belongs to --type COMBINED");
  for (const auto& name : splitList(a.combine)) {
    bool found = false;
    for (std::size_t k = 0; k < RatingStorageNames.size(); ++k) {
      // The flag index is the place in RatingStorageNames, not the place in RatingNames that the
      // global edit uses. A name given twice sets the same flag again and does no harm.
      if (RatingStorageNames[k] == name) {
        s.combined[k] = true;
        found = true;
      }
    }
    if (!found)
      throw UsageError("--combine takes ratings out of AC,AG,DI,EN,HA,IN,SP,ST, not \"" + name + "\"");
  }
  return s;
}

int rank(const RankArguments& a) {
  const RankSettings settings = rankSettings(a);
  League league;
  openLeague(league, a.leagueFile, Access::ReadOnly);
  const LeagueRoster roster = LeagueRoster::build(league);
  // The same settings go to the calculation and to the report, so the report describes the ranking
  // that was computed.
  const ReportLines report = rankingsReport(settings, calculateRankings(roster, settings).RankLines);
  if (a.output.empty()) {
    printReport(stdout, report);
  } else {
    writeReportFile(a.output, report);
    std::cout << "Report Printed to File : " << a.output << "\n";
  }
  return 0;
}

// --- global-edit -----------------------------------------------------------------------------

struct GlobalEditArguments {
  std::string leagueFile;
  std::string positions;
  std::string adjust;
  bool potential = false;
  std::string teams;
  // Tells "--teams" given with an empty list from no option at all: the first selects no team, the
  // second means all teams.
  bool teamsGiven = false;
  std::string upper;
  std::string lower;
  bool dryRun = false;
};

// Turns the texts into engine settings and throws UsageError at the first bad one. Team indexes
// are left to teamTags, because their upper bound is known only after the scan.
GlobalEditSettings globalEditSettings(const GlobalEditArguments& a) {
  GlobalEditSettings s;
  s.kind = a.potential ? RatingKind::Potential : RatingKind::Actual;
  s.teams = a.teamsGiven ? TeamsToProcess::Selected : TeamsToProcess::All;
  // The two options are the two limit boxes: their text is read the way the boxes are read.
  s.upperLimitText = fromTerminal(a.upper).value_or(a.upper);
  // When fromTerminal gives no value, the text is passed on as typed and left to refusalOf below.
  s.lowerLimitText = fromTerminal(a.lower).value_or(a.lower);
  for (const auto& name : splitList(a.positions)) {
    // Two lookups, name to code and code to place; failing either one refuses the name.
    const auto place = PositionCode(name) ? PositionPlace(*PositionCode(name)) : std::nullopt;
    if (!place)
      throw UsageError("--positions takes positions out of " + positionList() + ", not \"" + name + "\"");
    s.positions[static_cast<std::size_t>(*place)] = true;
  }
  // Zero is a legal adjustment, so the stored value cannot show whether a rating was already
  // given; these flags can.
  std::array<bool, 8> given{};
  for (const auto& item : splitList(a.adjust)) {
    const auto eq = item.find('=');
    // Without '=' eq is npos, so name is the whole item and value below stays empty. "SP" alone is
    // therefore refused, while "SP=+10" splits into "SP" and 10.
    const std::string name = item.substr(0, eq);
    std::size_t t = 0;
    while (t < RatingNames.size() && RatingNames[t] != name) ++t;
    const auto value =
        eq == std::string::npos ? std::nullopt : wholeNumber(std::string_view(item).substr(eq + 1));
    // The tests on *value come after the test that it exists. t equal to the table size means that
    // the name was not found, and must not be used as an index below.
    if (t == RatingNames.size() || !value || *value < -MaxAdjustment || *value > MaxAdjustment) {
      throw UsageError(
          "--adjust takes RATING=N with a rating out of SP,AC,AG,ST,HA,EN,IN,DI and N from -100 to +100, not "
          "\"" +
          item + "\"");
    }
    // Checked even when both values agree: "SP=5,SP=5" is refused.
    if (given[t]) throw UsageError("--adjust gives " + name + " twice");
    given[t] = true;
    s.adjustments[t] = *value;
  }
  if (auto refusal = refusalOf(s)) throw UsageError("--max/--min: " + *refusal);  // the adjustments fit
  return s;
}

// Call it after the scan, as teamCount sets the upper bound.
TeamTagFlags teamTags(const GlobalEditArguments& a, int teamCount) {
  TeamTagFlags tags{};
  for (const auto& item : splitList(a.teams)) {
    const auto i = wholeNumber(item);
    // wholeNumber accepts a sign but a team index may not have one, so "+1" is refused. It returns
    // nothing for an empty item, so item[0] is reached only when there is a character to read.
    if (!i || item[0] == '+' || item[0] == '-' || *i < 1 || *i > teamCount) {
      throw UsageError("--teams takes team indexes from 1 to " + std::to_string(teamCount) + ", not \"" +
                       item + "\"");
    }
    // The tags are indexed by the team number itself, so element 0 is not set here.
    tags[static_cast<std::size_t>(*i)] = true;
  }
  return tags;
}

// "Chicago          John Smith: SP 75->85 AC 70 ..." for a player whose ratings would change.
std::string changeLine(const GlobalEditChange& c, RatingKind kind) {
  std::string line = leftJustified(c.teamName, 16) + " " +
                     FieldText(c.before.field(PlayerRecord::FirstName)) + " " +
                     FieldText(c.before.field(PlayerRecord::LastName)) + ":";
  for (int t = 0; t < 8; ++t) {
    const int was = c.before.rating(kind, t);
    const int now = c.after.rating(kind, t);
    line += " " + std::string(RatingNames[static_cast<std::size_t>(t)]) + " " + std::to_string(was);
    // An unchanged rating shows its value once, so each line lists all eight: 75 becoming 85
    // prints "75->85", 70 staying 70 prints "70".
    if (now != was) line += "->" + std::to_string(now);
  }
  return line;
}

// Checks the settings before opening the file and the team list after it, when the count is known.
// Both come before the engine runs, so a usage error changes no rating.
int globalEdit(const GlobalEditArguments& a) {
  const GlobalEditSettings settings = globalEditSettings(a);
  League league;
  // A dry run opens the file read-only, in addition to telling the engine not to write.
  openLeague(league, a.leagueFile, a.dryRun ? Access::ReadOnly : Access::ReadWrite);
  const TeamTagFlags tags = teamTags(a, league.TeamCount);

  std::string out;
  GlobalEditHooks hooks;
  if (a.dryRun) {
    // The hook can also be called for a player whose record stays the same, so equal records are
    // skipped. It captures locals by reference, which holds because the run ends inside this
    // function.
    hooks.change = [&](const GlobalEditChange& c) {
      if (c.after != c.before) out += toTerminal(changeLine(c, settings.kind)) + "\n";
    };
  }
  const GlobalEditResult result = runGlobalEdit(league, settings, tags, hooks, a.dryRun);
  // Printed before the outcome is checked, so lines collected ahead of a refusal or failure are
  // still shown.
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (result.outcome != GlobalEditOutcome::Done) {
    std::cerr << "quorva: " << result.message << "\n";
    return 1;
  }
  std::cout << "Total Updated" << numberText(result.TotalUpdated) << "\n";
  return 0;
}

}  // namespace

void addLeagueToolCommands(Commands& commands) {
  auto r = std::make_shared<RankArguments>();
  auto* rankCmd = commands.add("rank", "Rank the players or teams of a league and print the rankings report",
                               [r] { return rank(*r); });
  rankCmd->add_option("LEAGUE.LGE", r->leagueFile, "League file (opened read-only)")->required();
  rankCmd->add_flag("--teams", r->teams, "Team rankings (default: player rankings)");
  rankCmd->add_option("--position", r->position,
                      "Position item: QB ... P, \"Off Line\", \"Def Line\", \"R Backs\", "
                      "\"Def Backs\", \"Recievers\" (default QB)");
  rankCmd->add_option("--type", r->type,
                      "Rank type: SP ... DI, \"KEY RATINGS\", COMBINED, TOTAL, \"TEAM TOT\" (default SP)");
  rankCmd->add_flag("--potential", r->potential, "Rank on the potential ratings (default: actual)");
  auto* combine =
      rankCmd->add_option("--combine", r->combine, "Ratings ticked for COMBINED, e.g. AC,ST (default none)");
  rankCmd->add_option("-o", r->output, "Write the report to this file instead of printing it");
  // Runs during parsing, before main starts the chosen action, so rankSettings sees the final
  // flag.
  rankCmd->callback([r, combine] { r->combineGiven = combine->count() > 0; });

  auto g = std::make_shared<GlobalEditArguments>();
  auto* edit = commands.add("global-edit", "Change one kind of rating of chosen positions across the league",
                            [g] { return globalEdit(*g); });
  edit->add_option("LEAGUE.LGE", g->leagueFile, "League file")->required();
  edit->add_option("--positions", g->positions,
                   "Positions to change, e.g. QB,HB (out of " + positionList() + ")")
      ->required();
  edit->add_option("--adjust", g->adjust, "Adjustments, e.g. SP=+10,AC=-5 (each -100 to +100; default 0)");
  edit->add_flag("--potential", g->potential, "Change the potential ratings (default: actual)");
  auto* teams =
      edit->add_option("--teams", g->teams, "Only these teams, by index, e.g. 1,4,7 (\"Selected Teams\")");
  edit->add_option("--max", g->upper, "Do Not Increase Above (0 or none: 100)");
  edit->add_option("--min", g->lower, "Do Not Decrease Below (0 or none: 1)");
  edit->add_flag("--dry-run", g->dryRun,
                 "Print each player who would change, with old and new ratings; write nothing");
  // Same order as for rank: teamsGiven is settled before globalEdit reads it.
  edit->callback([g, teams] { g->teamsGiven = teams->count() > 0; });
}

}  // namespace quorva::app
