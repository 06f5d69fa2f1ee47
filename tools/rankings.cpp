#include "tools/rankings.h"

#include "league/columns.h"
#include "league/tables.h"
#include "league/text.h"
#include "tools/rank_sort.h"

namespace quorva::tools {

namespace {

constexpr int FirstGroupItem = 15;  // "Off Line"; the items before it are the single positions
constexpr int GaugeEntries = 50;    // the gauge moves once per 50 roster entries

// The two key ratings of each position, as display places (0 SP, 1 AC, 2 AG, 3 ST, 4 HA, 5 EN,
// 6 IN, 7 DI), in PositionTable order.
struct KeyRatings {
  int first, second;
};
constexpr std::array<KeyRatings, 15> KeyRatingTable{{
    {3, 6},  // QB: ST, IN
    {0, 4},  // HB: SP, HA
    {3, 0},  // FB: ST, SP
    {4, 3},  // TE: HA, ST
    {4, 0},  // WR: HA, SP
    {4, 3},  // C: HA, ST
    {3, 2},  // G: ST, AG
    {3, 1},  // T: ST, AC
    {2, 3},  // DT: AG, ST
    {1, 3},  // DE: AC, ST
    {0, 3},  // LB: SP, ST
    {0, 4},  // S: SP, HA
    {0, 2},  // CB: SP, AG
    {3, 7},  // K: ST, DI
    {3, 7},  // P: ST, DI
}};

// The positions of each group item, from "Off Line" on.
constexpr std::array<std::array<std::string_view, 3>, 5> GroupPositions{{
    {"G", "C", "T"},
    {"DE", "DT", ""},
    {"FB", "HB", ""},
    {"CB", "S", ""},
    {"WR", "TE", ""},
}};

int ratingSum(const RosterEntry& entry, RatingKind kind) {
  int sum = 0;
  for (auto r : entry.block(kind)) sum += r;
  return sum;
}

}  // namespace

std::optional<int> positionItem(std::string_view text) {
  for (std::size_t k = 0; k < PositionItems.size(); ++k)
    if (PositionItems[k] == text) return static_cast<int>(k);
  return std::nullopt;
}

std::optional<RankType> rankTypeItem(std::string_view text) {
  for (std::size_t k = 0; k < RankTypeItems.size(); ++k)
    if (RankTypeItems[k] == text) return static_cast<RankType>(k);
  return std::nullopt;
}

std::string_view rankTypeName(RankType type) { return RankTypeItems.at(static_cast<std::size_t>(type)); }

bool positionSelected(int item, std::optional<std::string_view> abbreviation) {
  if (!abbreviation) return false;
  if (item < FirstGroupItem) return PositionItems.at(static_cast<std::size_t>(item)) == *abbreviation;
  for (auto p : GroupPositions.at(static_cast<std::size_t>(item - FirstGroupItem)))
    if (!p.empty() && p == *abbreviation) return true;
  return false;
}

int rankValue(const RosterEntry& entry, const RankSettings& settings) {
  const RatingKind kind = settings.kind;
  switch (settings.rankType) {
    case RankType::KeyRatings: {
      const auto place = PositionPlace(entry.positionCode);
      if (!place) return 0;
      const KeyRatings key = KeyRatingTable.at(static_cast<std::size_t>(*place));
      return static_cast<int>(
          divideHalfEven(entry.rating(kind, key.first) + entry.rating(kind, key.second), 2));
    }
    case RankType::Combined:
      return CombinedRating(entry, kind, settings.combined);
    case RankType::Total:
    case RankType::TeamTotal:
      return ratingSum(entry, kind);
    default:  // one of the eight ratings: its place in the list is its display place
      return entry.rating(kind, static_cast<int>(settings.rankType));
  }
}

Rankings calculateRankings(const LeagueRoster& roster, const RankSettings& settings,
                           const GaugeProgress& progress) {
  Rankings out;
  const bool teamScope = settings.scope == RankScope::Team;
  const bool everyPlayer = teamScope && settings.rankType == RankType::TeamTotal;
  if (teamScope) {
    out.teams.reserve(static_cast<std::size_t>(roster.teamCount()));
    for (int i = 1; i <= roster.teamCount(); ++i) out.teams.push_back({0, 0, roster.teamName(i)});
  }

  const int entries = roster.entryCount();
  progress.begin(entries / GaugeEntries, 1);
  long long steps = 0;
  for (int e = 1; e <= entries; ++e) {
    if (e % GaugeEntries == 0) progress.advance(++steps);
    const RosterEntry& entry = roster.entry(e);
    if (!entry.occupied) continue;
    if (!everyPlayer && !positionSelected(settings.position, PositionName(entry.positionCode))) continue;
    const int value = rankValue(entry, settings);
    if (teamScope) {
      TeamTally& team = out.teams.at(static_cast<std::size_t>(entry.teamIndex - 1));
      team.total += value;
      team.count += 1;
    } else {
      out.players.push_back({value, e});
    }
  }

  if (teamScope) {
    rankSort(out.teams, [](const TeamTally& t) { return t.total; });
    for (const auto& team : out.teams) out.RankLines.push_back(teamLine(team));
  } else {
    rankSort(out.players, [](const PlayerScore& p) { return p.value; });
    int rank = 0;
    for (const auto& player : out.players)
      out.RankLines.push_back(playerLine(++rank, roster.entry(player.entry), player.value));
  }
  return out;
}

std::string playerLine(int rank, const RosterEntry& entry, int value) {
  std::string line = leftJustified(std::to_string(rank), 4);
  line += leftJustified(entry.firstName, 14);
  line += leftJustified(entry.lastName, 14);
  line += leftJustified(PositionName(entry.positionCode).value_or(""), 2);
  line += ' ';
  line += leftJustified(entry.teamAbbreviation, 4);
  line += numberText(value);
  return line;
}

std::string teamLine(const TeamTally& team) {
  std::string line = leftJustified(team.name, 16) + numberText(team.total);
  if (team.count >= 1) {
    // Totals are never negative (ratings are unsigned bytes), so the division rounds down.
    line += " Players =" + numberText(team.count) + " AVG (" + std::to_string(team.total / team.count) + ")";
  } else {
    line += "N/A";
  }
  return line;
}

ReportLines rankingsReport(const RankSettings& shown, const ReportLines& RankLines) {
  ReportLines report{
      "League Scouting Report - QUOrva-PRO v1.0",
      std::string(40, '-'),
      " ",
      shown.scope == RankScope::Team ? "Ranking Scope : Team Rankings" : "Ranking Scope : Player Rankings",
      "Position      : " + std::string(PositionItems.at(static_cast<std::size_t>(shown.position))),
      "Rank Type     : " + std::string(rankTypeName(shown.rankType)),
      shown.kind == RatingKind::Actual ? "Rating Type   : Actual" : "Rating Type   : Potential",
      std::string(80, '\xCD'),  // code page 437's double horizontal line
      " ",
  };
  report.insert(report.end(), RankLines.begin(), RankLines.end());
  report.emplace_back();
  return report;
}

}  // namespace quorva::tools
