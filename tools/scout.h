#pragma once
// The team scouting report: for the players of one position on a team, the average, highest and
// lowest actual rating, beside the team's total of each rating over its whole roster; and the
// 17-line report that prints the table.  It only reads: no record is written.
//
// The screen computes the team totals once when it opens (scoutTeamTotals) and the statistics on
// every position button (scoutPosition); the report prints exactly what the screen shows.  Both
// passes read each listed player into the league's PlayerBuffer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "league/league.h"
#include "league/report.h"

namespace quorva {

// --- the position buttons ------------------------------------------------------------------

inline constexpr int ScoutButtons = 15;

// Captions by button index.  The buttons stand in three rows QB HB FB TE WR / C G T DT DE /
// LB S CB K P, so index order is not screen order (WR is button 8).
inline constexpr std::array<std::string_view, ScoutButtons> ScoutButtonCaptions{
    "QB", "HB", "FB", "TE", "C", "G", "T", "DT", "WR", "DE", "LB", "S", "CB", "K", "P"};

// The position code a button selects.  Pre: 0 <= button < 15.
std::int16_t scoutButtonCode(int button);
// The button's two-character position text in the report ("C " with a blank, "WR").
std::string_view scoutPositionText(int button);
// The button whose caption is this text exactly, or nothing.
std::optional<int> scoutButtonForCaption(std::string_view caption);

// --- statistics ----------------------------------------------------------------------------

// One rating's four values; average holds the sum until the pass turns it into the average.
struct RatingStatistics {
  std::int32_t average = 0;
  std::int32_t maximum = 0;
  std::int32_t minimum = 0;
  std::int32_t teamTotal = 0;
};

// Team totals by rating in display order (SP, AC, AG, ST, HA, EN, IN, DI).
using TeamTotals = std::array<std::int32_t, 8>;

struct ScoutStatistics {
  std::array<RatingStatistics, 8> ratings{};  // display order
  int players = 0;                            // players of the position found

  // The value of cell 4 * r + e: rating r (0 SP ... 7 DI), statistic e (0 Avg, 1 Max, 2 Min,
  // 3 Team Total).  Pre: 0 <= cell < 32.
  std::int32_t cell(int number) const;
};

// Every rating's sum over all players on the roster (empty slots skipped).
TeamTotals scoutTeamTotals(League& league, const TeamRecord& team);

// The statistics of the players whose position code equals code, with the team totals beside
// them.  The maximum and minimum start at a player's value while the rating's sum is still 0, so
// players rated 0 before the first non-zero rating take no part in them.  The average is the sum
// divided by the count, halves to the even neighbour; with no player all three stay 0.
ScoutStatistics scoutPosition(League& league, const TeamRecord& team, std::int16_t code,
                              const TeamTotals& totals);

// --- the report ----------------------------------------------------------------------------

// "Scouting Report For : " and the 17-byte team name field as stored: the screen's title and a
// line of the report.
std::string scoutTitle(const TeamRecord& team);

// A value cell's text on screen: decimal digits without blanks.
std::string scoutCellText(std::int32_t value);

// The file name "&Print" suggests: the team name's first two bytes (or first one) and ".SCT".
std::string scoutReportFileName(const TeamRecord& team);

// The report's 17 lines for the statistics shown after pressing button.
ReportLines scoutReport(const TeamRecord& team, int button, const ScoutStatistics& shown);

// The message "&Print" shows when the report is written.
std::string scoutPrintedMessage(std::string_view fileName);

}  // namespace quorva
