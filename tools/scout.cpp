/*
 * Gathers the scouting figures of one team and lays them out as report lines. Team totals and
 * position statistics come from the same roster pass, which differs only in the players it
 * includes and returns raw sums; scoutPosition then turns its sums into averages and places the
 * totals, computed beforehand, beside them. The finished table is read through numbered cells.
 * Each pass overwrites the league's PlayerBuffer, so a caller can't keep a player there across
 * these calls.
 */
#include "tools/scout.h"

#include <utility>

#include "league/columns.h"
#include "league/report_name.h"
#include "league/slot_player.h"
#include "league/text.h"

namespace quorva {

namespace {

struct ButtonCode {
  int button;
  std::int16_t code;
};

// In this data order; a button's code is that of the first pair with its index.
constexpr std::array<ButtonCode, ScoutButtons> ButtonCodes{{{0, 0},
                                                            {1, 527},
                                                            {2, 271},
                                                            {3, 784},
                                                            {8, 1040},
                                                            {4, 1297},
                                                            {5, 1553},
                                                            {6, 1809},
                                                            {7, 2322},
                                                            {9, 2066},
                                                            {10, 2570},
                                                            {11, 3091},
                                                            {12, 2835},
                                                            {13, 3341},
                                                            {14, 3598}}};

// Indexed by button, so WR stands at 8 here too; one-letter positions carry a blank to stay two
// characters wide.
constexpr std::array<std::string_view, ScoutButtons> PositionTexts{
    "QB", "HB", "FB", "TE", "C ", "G ", "T ", "DT", "WR", "DE", "LB", "S ", "CB", "K ", "P "};

constexpr std::string_view ProgramTitle = "QUOrva-PRO v1.0";
constexpr std::string_view RatingHeadings = "     SP   AC   AG   ST   HA   EN   IN   DI";
// Matches the spacing of RatingHeadings: after a five-character row label, each value starts under
// the first letter of its heading.
constexpr std::size_t CellWidth = 5;

// The pass over the roster shared by the team totals and the position statistics: sums (in
// `average`), maxima and minima of the included players.
template <typename Include>
ScoutStatistics rosterPass(League& league, const TeamRecord& team, Include include) {
  ScoutStatistics stats;
  for (int s = 1; s <= RosterSlots; ++s) {
    if (!readSlotPlayer(league, team, s, league.PlayerBuffer)) continue;
    // This refers to the shared buffer, which the next slot's read replaces, so everything needed
    // from a player is taken within this turn of the loop.
    const PlayerRecord& player = league.PlayerBuffer;
    if (!include(player)) continue;
    ++stats.players;
    for (int r = 0; r < 8; ++r) {
      RatingStatistics& v = stats.ratings[static_cast<std::size_t>(r)];
      const std::int32_t x = player.rating(RatingKind::Actual, r);
      // Ratings 0, 70, 60 in slot order give maximum 70 and minimum 60, since the sum is still 0
      // when 70 arrives and both are set afresh. In the order 70, 0, 60 the sum is already 70, so
      // the 0 counts and the minimum is 0.
      if (v.average == 0) {  // the sum, not the count: see scoutPosition
        v.maximum = x;
        v.minimum = x;
      }
      v.average += x;
      if (x > v.maximum) v.maximum = x;
      if (x < v.minimum) v.minimum = x;
    }
  }
  return stats;
}

// Takes one statistic across the eight ratings by stepping four cells at a time: statistic 1 reads
// cells 1, 5, 9 and so on to 29.
std::string cells(const ScoutStatistics& shown, int statistic) {
  std::string out;
  for (int r = 0; r < 8; ++r) {
    out += leftJustified(scoutCellText(shown.cell(4 * r + statistic)), CellWidth);
  }
  return out;
}

}  // namespace

// Searches by the stored index instead of subscripting, because the pairs are not in button order:
// button 8 stands fifth.
std::int16_t scoutButtonCode(int button) {
  for (const auto& bc : ButtonCodes)
    if (bc.button == button) return bc.code;
  throw std::out_of_range("no position button " + std::to_string(button));
}

std::string_view scoutPositionText(int button) { return PositionTexts.at(static_cast<std::size_t>(button)); }

std::optional<int> scoutButtonForCaption(std::string_view caption) {
  for (std::size_t i = 0; i < ScoutButtonCaptions.size(); ++i)
    if (ScoutButtonCaptions[i] == caption) return static_cast<int>(i);
  return std::nullopt;
}

// Cell 13 is rating 13 / 4 = 3 (ST) and statistic 13 % 4 = 1, the maximum. A number of 32 or more
// makes at() throw.
std::int32_t ScoutStatistics::cell(int number) const {
  const RatingStatistics& v = ratings.at(static_cast<std::size_t>(number / 4));
  switch (number % 4) {
    case 0:
      return v.average;
    case 1:
      return v.maximum;
    case 2:
      return v.minimum;
    default:
      return v.teamTotal;
  }
}

TeamTotals scoutTeamTotals(League& league, const TeamRecord& team) {
  // Includes every player, and only the sums are used; they remain undivided in the average field.
  const ScoutStatistics all = rosterPass(league, team, [](const PlayerRecord&) { return true; });
  TeamTotals totals{};
  for (std::size_t r = 0; r < 8; ++r) totals[r] = all.ratings[r].average;
  return totals;
}

ScoutStatistics scoutPosition(League& league, const TeamRecord& team, std::int16_t code,
                              const TeamTotals& totals) {
  ScoutStatistics stats =
      rosterPass(league, team, [code](const PlayerRecord& p) { return p.positionCode() == code; });
  for (std::size_t r = 0; r < 8; ++r) {
    RatingStatistics& v = stats.ratings[r];
    v.teamTotal = totals[r];
    // The divisor is the number of matching players, and the test keeps an empty position from
    // dividing by zero. A sum of 141 over 2 players is 70.5 and gives 70, while 143 over 2 is 71.5
    // and gives 72.
    if (stats.players > 0) v.average = static_cast<std::int32_t>(divideHalfEven(v.average, stats.players));
  }
  return stats;
}

std::string scoutCellText(std::int32_t value) { return std::to_string(value); }

std::string scoutReportFileName(const TeamRecord& team) { return defaultReportName(team, ".SCT"); }

std::string scoutTitle(const TeamRecord& team) {
  // Copies the field's full length, so any padding or NUL bytes in it stay in the title.
  const auto name = team.field(TeamRecord::Name);
  return "Scouting Report For : " + std::string(name.begin(), name.end());
}

ReportLines scoutReport(const TeamRecord& team, int button, const ScoutStatistics& shown) {
  std::string title = "-- " + std::string(ProgramTitle);
  // Padding to 40 columns puts the closing dashes in columns 41 and 42, level with the end of the
  // 42-dash rule below.
  title.resize(40, ' ');
  title += "--";
  return {
      title,
      "",
      scoutTitle(team),
      "Position            : " + std::string(scoutPositionText(button)),
      std::string(42, '-'),
      std::string(RatingHeadings),
      "",
      "Avg :" + cells(shown, 0),
      "Max: " + cells(shown, 1),
      "Min: " + cells(shown, 2),
      "",
      "            -- Team Totals --             ",
      std::string(RatingHeadings),
      "Team:" + cells(shown, 3),
      "",
      "Notes :",
      "\f",
  };
}

std::string scoutPrintedMessage(std::string_view fileName) {
  return "Report Printed to File : " + std::string(fileName);
}

}  // namespace quorva
