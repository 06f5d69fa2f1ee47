/*
 * Checks the scouting of one team, from the roster in the league file to the printed report.
 * ScoutedTeam writes and opens a one-team league, and its scout method passes the totals of the
 * whole roster to scoutPosition, which adds the figures of one position. The tests then cover the
 * rounding and the extremes, the mapping between buttons, captions and codes, and the fixed-width
 * text of the report.
 */
#include "tools/scout.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/builder.h"
#include "league/tables.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using test::TempDir;

// Ratings left out of a list are 0, so {"QB", {70}} has SP 70 and zeros elsewhere.
struct Listed {
  const char* position;
  Ratings actual;  // display order SP, AC, AG, ST, HA, EN, IN, DI
};

// One team whose roster holds the players in slots 1, 3, 5, ... (even slots stay empty), and a
// slot naming a player record past the end of the player file in slot 44.
struct ScoutedTeam {
  // Declared before league, so the league is destroyed first, while its directory object still
  // exists.
  TempDir dir;
  League league;
  explicit ScoutedTeam(const std::vector<Listed>& players, const char* name = "Chicago") {
    LeagueBuilder b;
    b.addTeam(name);
    int slot = 1;
    for (const auto& p : players) {
      // The potential ratings differ from the actual ones, so statistics taken from the wrong
      // block would show.
      b.assign(1, slot, b.addPlayer(makePlayer("A", "Player", p.position, 1, p.actual, {99, 99, 99, 99})), 1);
      slot += 2;
    }
    b.assign(1, 44, 400, 44);
    b.write(dir / "S.LGE");
    league.OpenLeague(dir / "S.LGE", Access::ReadOnly);
    league.ScanTeams();
    // Loads the team into TeamBuffer, which scout() copies and the report tests pass on directly.
    league.ReadTeam(1);
  }
  ScoutStatistics scout(std::int16_t code) {
    const TeamRecord team = league.TeamBuffer;
    return scoutPosition(league, team, code, scoutTeamTotals(league, team));
  }
};

// Maximum and minimum start at the first player who makes the running sum non-zero. For 0 then 50
// the sum is still 0 after the first player, so both become 50; for 50 then 0 they have already
// started, and the minimum drops to 0. The average counts every player at the position in both
// cases: 50 / 2 = 25.
TEST(ScoutPosition, AveragesHalvesToEvenAndTakesMaximumAndMinimumFromTheFirstNonZeroSum) {
  struct Case {
    const char* what;
    std::vector<Listed> roster;
    int rating;  // display place
    std::int32_t avg, max, min;
  };
  const Case cases[] = {
      {"three QBs", {{"QB", {70}}, {"QB", {71}}, {"QB", {72}}, {"K", {10}}}, 0, 71, 72, 70},
      {"62.5 gives 62", {{"QB", {60}}, {"QB", {65}}}, 0, 62, 65, 60},
      {"63.5 gives 64", {{"QB", {61}}, {"QB", {66}}}, 0, 64, 66, 61},
      {"a rating of 0 first takes no part in max and min", {{"QB", {0}}, {"QB", {50}}}, 0, 25, 50, 50},
      {"a rating of 0 after the first counts", {{"QB", {50}}, {"QB", {0}}}, 0, 25, 50, 0},
      {"AC 50, 40, 60", {{"QB", {1, 50, 30}}, {"QB", {1, 40, 35}}, {"QB", {1, 60, 20}}}, 1, 50, 60, 40},
      {"AG 30, 35, 20", {{"QB", {1, 50, 30}}, {"QB", {1, 40, 35}}, {"QB", {1, 60, 20}}}, 2, 28, 35, 20},
      {"DI", {{"QB", {0, 0, 0, 0, 0, 0, 0, 90}}, {"QB", {0, 0, 0, 0, 0, 0, 0, 255}}}, 7, 172, 255, 90},
      {"no player at the position", {{"K", {70}}}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    ScoutedTeam t(c.roster);
    // Code 0 is QB, so the K in the first case must not pull the average or the minimum down.
    const RatingStatistics v = t.scout(0).ratings[static_cast<std::size_t>(c.rating)];
    EXPECT_EQ(v.average, c.avg) << c.what;
    EXPECT_EQ(v.maximum, c.max) << c.what;
    EXPECT_EQ(v.minimum, c.min) << c.what;
  }
}

TEST(ScoutPosition, CountsOnlyFilledSlotsAndShowsTheWholeRostersTotals) {
  ScoutedTeam t({{"QB", {70, 1}}, {"WR", {80, 2}}, {"QB", {72, 3}}});
  const ScoutStatistics stats = t.scout(0);
  EXPECT_EQ(stats.players, 2);  // empty slots and the slot without a player record are skipped
  EXPECT_EQ(stats.ratings[0].average, 71);
  // The WR is part of the team total, 70 + 80 + 72 = 222, but not of the QB average.
  EXPECT_EQ(stats.ratings[0].teamTotal, 222);
  EXPECT_EQ(stats.ratings[1].teamTotal, 6);
  // Cells run through the ratings in display order, four to each: cell = rating * 4 + column, so
  // cell 7 is rating 1, column 3.
  EXPECT_EQ(stats.cell(0), 71);   // SP Avg
  EXPECT_EQ(stats.cell(1), 72);   // SP Max
  EXPECT_EQ(stats.cell(2), 70);   // SP Min
  EXPECT_EQ(stats.cell(3), 222);  // SP Team Total
  EXPECT_EQ(stats.cell(7), 6);    // AC Team Total
  EXPECT_EQ(scoutTeamTotals(t.league, t.league.TeamBuffer)[0], 222);
}

TEST(ScoutButtons, SelectTheirPositionsCodesAndPrintTwoCharacterTexts) {
  EXPECT_EQ(scoutButtonCode(8), 1040);
  EXPECT_EQ(scoutPositionText(8), "WR");
  EXPECT_EQ(scoutButtonCode(4), 1297);
  EXPECT_EQ(scoutPositionText(4), "C ");
  for (int button = 0; button < ScoutButtons; ++button) {
    const auto caption = ScoutButtonCaptions[static_cast<std::size_t>(button)];
    EXPECT_EQ(scoutButtonCode(button), PositionCode(caption)) << caption;
    // A one-letter caption is padded to two characters, so "C" becomes "C ", and two-letter ones
    // stay as they are.
    EXPECT_EQ(scoutPositionText(button), (std::string(caption) + " ").substr(0, 2)) << caption;
    EXPECT_EQ(scoutButtonForCaption(caption), button) << caption;
  }
  EXPECT_FALSE(scoutButtonForCaption("SS").has_value());
  EXPECT_FALSE(scoutButtonForCaption("qb").has_value());
}

TEST(ScoutReport, SuggestsTheTeamNamesFirstTwoCharactersOrItsFirstOne) {
  TeamRecord team;
  // One letter and 16 blanks fill the 17-byte name field. The blank second character is left out
  // of the file name.
  std::string one = "K" + std::string(16, ' ');
  std::copy(one.begin(), one.end(), team.field(TeamRecord::Name).begin());
  EXPECT_EQ(scoutReportFileName(team), "K.SCT");
  std::string chicago = "Chicago" + std::string(10, '\0');
  std::copy(chicago.begin(), chicago.end(), team.field(TeamRecord::Name).begin());
  EXPECT_EQ(scoutReportFileName(team), "Ch.SCT");
}

TEST(ScoutReport, HoldsSeventeenLinesWithFiveCharacterCells) {
  ScoutedTeam t(
      {{"WR", {70, 60, 65, 50, 72, 55, 58, 61}}, {"WR", {75, 62, 66, 52, 75, 57, 60, 64}}, {"QB", {5}}});
  const ScoutStatistics stats = t.scout(scoutButtonCode(8));
  // The report prints all 17 bytes of the name field, so the NULs after the name are part of the
  // expected line.
  const std::string name = "Chicago" + std::string(10, '\0');
  // Averages round halves to even: SP 145 / 2 = 72.5 gives 72, AG 131 / 2 = 65.5 gives 66. The SP
  // team total is 150 rather than 145 because it includes the QB's 5.
  const ReportLines expected = {
      "-- QUOrva-PRO v1.0                      --",
      "",
      "Scouting Report For : " + name,
      "Position            : WR",
      "------------------------------------------",
      "     SP   AC   AG   ST   HA   EN   IN   DI",
      "",
      "Avg :72   61   66   51   74   56   59   62   ",
      "Max: 75   62   66   52   75   57   60   64   ",
      "Min: 70   60   65   50   72   55   58   61   ",
      "",
      "            -- Team Totals --             ",
      "     SP   AC   AG   ST   HA   EN   IN   DI",
      "Team:150  122  131  102  147  112  118  125  ",
      "",
      "Notes :",
      "\f",
  };
  EXPECT_EQ(scoutReport(t.league.TeamBuffer, 8, stats), expected);
  EXPECT_EQ(scoutTitle(t.league.TeamBuffer), "Scouting Report For : " + name);
  EXPECT_EQ(scoutPrintedMessage("CH.SCT"), "Report Printed to File : CH.SCT");
}

TEST(ScoutReport, FillsAFiveDigitCellAndCutsALongerValue) {
  ScoutStatistics stats;
  stats.ratings[0].teamTotal = 11475;  // 45 players rated 255
  stats.ratings[1].teamTotal = 123456;
  const ReportLines lines = scoutReport(TeamRecord{}, 4, stats);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[3], "Position            : C ");
  // Each cell is five characters, left-aligned. 11475 fills its cell and touches the next one,
  // where 123456 keeps only its first five digits, so the later columns stay in place.
  EXPECT_EQ(lines[13], "Team:11475123450    0    0    0    0    0    ");
  // A five-character label and eight cells of five make 45.
  EXPECT_EQ(lines[7].size(), 45u);
}

}  // namespace
}  // namespace quorva
