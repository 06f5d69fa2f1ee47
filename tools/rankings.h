#pragma once
// The league rankings: teams or players of the whole league ranked by one rating measure, for one
// position or position group, on the actual or the potential ratings.  A calculation works on a
// LeagueRoster in memory and touches no file; the print file is built from the settings shown at
// the time of printing and the lines of the last calculation.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/records.h"
#include "league/report.h"
#include "tools/combined_rating.h"
#include "tools/gauge_progress.h"
#include "tools/league_roster.h"

namespace quorva::tools {

// The position list, in list order: the fifteen positions, then five groups.
inline constexpr std::array<std::string_view, 20> PositionItems{
    "QB", "HB", "FB", "TE", "WR", "C",        "G",        "T",       "DT",        "DE",
    "LB", "S",  "CB", "K",  "P",  "Off Line", "Def Line", "R Backs", "Def Backs", "Recievers"};

// The rank-type list, in list order; the enumerators are the items' places.
enum class RankType : int { SP, AC, AG, ST, HA, EN, IN, DI, KeyRatings, Combined, Total, TeamTotal };
inline constexpr std::array<std::string_view, 12> RankTypeItems{
    "SP", "AC", "AG", "ST", "HA", "EN", "IN", "DI", "KEY RATINGS", "COMBINED", "TOTAL", "TEAM TOT"};

enum class RankScope { Player, Team };

struct RankSettings {
  RankScope scope = RankScope::Player;
  int position = 0;  // place in PositionItems ("QB")
  RankType rankType = RankType::SP;
  RatingKind kind = RatingKind::Actual;
  CombinedTicks combined{};  // for RankType::Combined: the ticked boxes
};

// The place of an item text in its list, compared exactly; nothing when it is not an item.
std::optional<int> positionItem(std::string_view text);
std::optional<RankType> rankTypeItem(std::string_view text);
std::string_view rankTypeName(RankType type);

// Whether a position item selects a player of this position abbreviation.  A player whose
// position code has no abbreviation is selected by no item.
bool positionSelected(int positionItem, std::optional<std::string_view> abbreviation);

// The value a player gets for a rank type in one block.  For "KEY RATINGS" the mean of the
// position's two key ratings, halves to the even neighbour (0 for a code outside the table).
int rankValue(const RosterEntry& entry, const RankSettings& settings);

// One team of a team ranking.  The total is held in 32 bits: a team of high ratings passes
// 32 767 with "TOTAL" or "TEAM TOT" (45 players x 8 x 255 at most).
struct TeamTally {
  std::int32_t total = 0;
  int count = 0;
  std::string name;  // the team name as the roster holds it (first 16 bytes)
};

// One player of a player ranking: the value and the entry number (from 1) in the roster.
struct PlayerScore {
  int value = 0;
  int entry = 0;
};

struct Rankings {
  std::vector<TeamTally> teams;      // team scope: every team, sorted by total
  std::vector<PlayerScore> players;  // player scope: the selected players, sorted by value
  ReportLines RankLines;             // one line per record, in sorted order
};

// A calculation.  The gauge runs from 1 to floor(entries / 50), one step per 50 entries.
Rankings calculateRankings(const LeagueRoster& roster, const RankSettings& settings,
                           const GaugeProgress& progress = {});

// The list lines (cp437).  rank counts from 1.
std::string playerLine(int rank, const RosterEntry& entry, int value);
std::string teamLine(const TeamTally& team);

// The print file: nine header lines describing the settings given (those shown when printing),
// the lines of the last calculation, and a closing empty line.
ReportLines rankingsReport(const RankSettings& shown, const ReportLines& RankLines);

// The name the save dialog offers.
inline constexpr std::string_view RankingsReportName = "SCOUT.TXT";

}  // namespace quorva::tools
