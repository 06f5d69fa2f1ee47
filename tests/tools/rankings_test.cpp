/*
 * Follows a ranking from settings to printed lines: which players a position item selects, what
 * value a rank type gives an entry, how equal values are ordered, and how player and team lines
 * are laid out. Most ranking tests build their league through Ranked, which writes and opens it
 * and then takes a LeagueRoster from it. calculateRankings works from that roster and a
 * RankSettings alone, so the league can be closed by then. The last test wraps finished lines in
 * the report header.
 */
#include "tools/rankings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/builder.h"
#include "league/report.h"
#include "tests/tools/open_fixture.h"

namespace quorva::tools {
namespace {

using test::OpenFixture;

// Adds up to 80, the total behind many of the expected values below.
constexpr Ratings Tens{10, 10, 10, 10, 10, 10, 10, 10};

struct Player {
  const char* first;
  const char* position;
  Ratings actual;
  Ratings potential = Tens;
};

// A league whose team t holds the players of teams[t] in slots 1, 2, ...; its roster as the
// rankings build it.
struct Ranked {
  // The league has to be written, opened and scanned before the roster can be built, so fixture is
  // set in the initializer list and roster in the body.
  explicit Ranked(const std::vector<std::vector<Player>>& teams) : fixture(make(teams)) {
    roster = LeagueRoster::build(fixture.league);
  }
  // Static because it runs in the initializer list, before fixture and roster exist.
  static LeagueBuilder make(const std::vector<std::vector<Player>>& teams) {
    LeagueBuilder b;
    for (std::size_t t = 0; t < teams.size(); ++t) {
      const int i = b.addTeam("Team " + std::to_string(t + 1));
      // Raised before use, so the first player of a team lands in slot 1. Slots after the last
      // player stay empty.
      int slot = 0;
      for (const auto& p : teams[t])
        b.assign(i, ++slot, b.addPlayer(makePlayer(p.first, "Last", p.position, 1, p.actual, p.potential)),
                 1);
    }
    return b;
  }
  ReportLines lines(RankScope scope, std::string_view position, std::string_view type,
                    RatingKind kind = RatingKind::Actual, CombinedTicks ticks = {}) const {
    RankSettings s;
    s.scope = scope;
    // positionItem and rankTypeItem return an empty optional for an unknown text, so callers must
    // pass the exact item texts.
    s.position = *positionItem(position);
    s.rankType = *rankTypeItem(type);
    s.kind = kind;
    s.combined = ticks;
    return calculateRankings(roster, s).RankLines;
  }
  // The first names of a player ranking, in list order.
  std::string order(std::string_view position, std::string_view type) const {
    std::string out;
    // The rank takes columns 0 to 3 and the first name starts at column 4, ending at the next
    // blank. A first name with a blank in it would be cut there.
    for (const auto& line : lines(RankScope::Player, position, type))
      out += line.substr(4, line.find(' ', 4) - 4) + " ";
    return out;
  }
  OpenFixture fixture;
  LeagueRoster roster;
};

// SP comes first in display order. The other seven ratings stay at 10, so the total is sp + 70.
Ratings withSp(std::uint8_t sp) { return {sp, 10, 10, 10, 10, 10, 10, 10}; }

TEST(PositionSelection, SelectsSinglePositionsExactlyAndGroupsByTheirMembers) {
  struct Case {
    const char* item;
    const char* position;
    bool selected;
  };
  const Case cases[] = {
      {"QB", "QB", true},        {"S", "S", true},          {"S", "CB", false},
      {"Off Line", "G", true},   {"Off Line", "C", true},   {"Off Line", "T", true},
      {"Off Line", "TE", false}, {"Def Line", "DE", true},  {"Def Line", "DT", true},
      {"Def Line", "LB", false}, {"R Backs", "FB", true},   {"R Backs", "HB", true},
      {"R Backs", "QB", false},  {"Def Backs", "CB", true}, {"Def Backs", "S", true},
      {"Recievers", "WR", true}, {"Recievers", "TE", true}, {"Recievers", "HB", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(positionSelected(*positionItem(c.item), c.position), c.selected) << c.item << " " << c.position;
  // Without a position there is nothing to match, so even item 0 selects no player.
  EXPECT_FALSE(positionSelected(0, std::nullopt));  // a code outside the position table
  // The lookup compares the whole text, case included, and the list spells this item "Recievers".
  EXPECT_FALSE(positionItem("Receivers").has_value());
  EXPECT_FALSE(positionItem("qb").has_value());
}

TEST(RankValue, GivesEachRankTypeItsValue) {
  RosterEntry e;
  e.occupied = true;
  e.positionCode = 0;                     // QB: key ratings ST and IN
  // The eight values add up to 163 and the potential ones to 116, which are the totals expected
  // below. SP is 7 because it sits at place 6, not at the front.
  e.actual = {1, 2, 3, 4, 5, 70, 7, 71};  // stored AC AG DI EN HA IN SP ST
  e.potential = {11, 12, 13, 14, 15, 16, 17, 18};
  struct Case {
    const char* type;
    RatingKind kind;
    CombinedTicks ticks;
    int value;
  };
  // Ticks follow the stored order of the ratings, not the display order: places 0 and 7 are AC and
  // ST, so acSt on the potential block gives 11 + 18 = 29.
  const CombinedTicks none{}, all{true, true, true, true, true, true, true, true},
      acSt{true, false, false, false, false, false, false, true};
  const Case cases[] = {
      {"SP", RatingKind::Actual, none, 7},
      {"DI", RatingKind::Actual, none, 3},
      {"ST", RatingKind::Potential, none, 18},
      {"KEY RATINGS", RatingKind::Actual, none, 70},  // 70 and 71
      {"TOTAL", RatingKind::Actual, none, 163},
      {"TEAM TOT", RatingKind::Potential, none, 116},
      {"COMBINED", RatingKind::Actual, none, 0},
      {"COMBINED", RatingKind::Actual, all, 163},
      {"COMBINED", RatingKind::Potential, acSt, 29},
  };
  for (const auto& c : cases) {
    RankSettings s;
    s.rankType = *rankTypeItem(c.type);
    s.kind = c.kind;
    s.combined = c.ticks;
    EXPECT_EQ(rankValue(e, s), c.value) << c.type;
  }
}

// Both simpler roundings fail here: rounding halves up would turn 70.5 into 71, and cutting the
// fraction would turn 71.5 into 71. The last case sums to 509, more than a byte holds, before it
// is halved to 254.5 and rounded to 254.
TEST(RankValue, KeyRatingsRoundHalvesToTheEvenNeighbour) {
  struct Case {
    std::uint8_t st, in;
    int value;
  };
  for (const Case c :
       {Case{70, 71, 70}, Case{71, 72, 72}, Case{80, 91, 86}, Case{80, 89, 84}, Case{255, 254, 254}}) {
    RosterEntry e;
    // Places 7 and 5 are ST and IN in stored order, the key ratings of the position a default
    // entry has.
    e.actual[7] = c.st;
    e.actual[5] = c.in;
    RankSettings s;
    s.rankType = RankType::KeyRatings;
    // The casts make the message show numbers; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(rankValue(e, s), c.value) << int(c.st) << " " << int(c.in);
  }
}

TEST(Rankings, ListsEqualValuesInTheOrderTheSortGives) {
  const Ranked same({{{"A", "QB", withSp(50)}, {"B", "QB", withSp(50)}, {"C", "QB", withSp(50)}}});
  EXPECT_EQ(same.order("QB", "SP"), "C B A ");
  // The keys 1, 3, 2, 3, 1 are those of the mixed case in the rankSort test, so the same order
  // must come through the whole ranking.
  const Ranked mixed({{{"A", "QB", withSp(1)},
                       {"B", "QB", withSp(3)},
                       {"C", "QB", withSp(2)},
                       {"D", "QB", withSp(3)},
                       {"E", "QB", withSp(1)}}});
  EXPECT_EQ(mixed.order("QB", "SP"), "B D C E A ");
}

TEST(Rankings, PlayerLinesSetNamesPositionTeamAndValueInColumns) {
  LeagueBuilder b;
  b.addTeam("Atlanta");
  std::copy_n("ATL", 3, b.team(1).field(TeamRecord::Abbreviation).begin());
  b.assign(1, 1, b.addPlayer(makePlayer("John", "Smith", "QB", 1, withSp(85), Tens)), 1);
  b.addTeam("Dallas");
  std::copy_n("DALLA", 5, b.team(2).field(TeamRecord::Abbreviation).begin());
  // Names of 13 characters leave one blank in their 14 columns, while the abbreviation is cut to
  // four characters: DALLA becomes DALL.
  b.assign(2, 1, b.addPlayer(makePlayer("ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "QB", 1, withSp(0), Tens)), 1);
  OpenFixture f(b);
  const auto lines = calculateRankings(LeagueRoster::build(f.league), RankSettings{}).RankLines;
  ASSERT_EQ(lines.size(), 2u);
  // The columns are rank 4, first name 14, last name 14, position 2 and a blank, abbreviation 4
  // and a blank, then the value left-aligned from column 40. With a two-digit value that makes 42
  // characters.
  EXPECT_EQ(lines[0], "1   John          Smith         QB ATL  85");
  EXPECT_EQ(lines[0].size(), 42u);
  EXPECT_EQ(lines[1], "2   ABCDEFGHIJKLM NOPQRSTUVWXYZ QB DALL 0");
}

TEST(Rankings, RanksFrom1000OnFillTheirFourColumns) {
  LeagueBuilder b;
  int players = 0;
  // A team has 45 slots, so it takes 23 full teams to pass 1000 players: 23 * 45 = 1035.
  for (int i = 1; i <= 23; ++i) {
    b.addTeam("T");
    for (int s = 1; s <= 45; ++s)
      b.assign(i, s,
               b.addPlayer(
                   makePlayer("Al", "B", "QB", 1, withSp(static_cast<std::uint8_t>(++players % 200)), Tens)),
               1);
  }
  OpenFixture f(b);
  const auto lines = calculateRankings(LeagueRoster::build(f.league), RankSettings{}).RankLines;
  ASSERT_EQ(lines.size(), 1035u);
  EXPECT_EQ(lines[998].substr(0, 6), "999 Al");
  // A four-digit rank uses up its columns, so the name follows without a blank.
  EXPECT_EQ(lines[999].substr(0, 6), "1000Al");
  EXPECT_EQ(lines[1034].substr(0, 6), "1035Al");
}

TEST(Rankings, TeamLinesShowTotalCountAndTheAverageRoundedDown) {
  // The name is padded to 17 columns. 1234 / 45 is 27.4 and shows as 27.
  EXPECT_EQ(teamLine({1234, 45, "Atlanta"}), "Atlanta          1234 Players = 45 AVG (27)");
  // With no players there is no average to divide out, so N/A follows the total directly.
  EXPECT_EQ(teamLine({0, 0, "Atlanta"}), "Atlanta          0N/A");
  EXPECT_EQ(teamLine({40000, 45, "Sixteen Letters!"}), "Sixteen Letters! 40000 Players = 45 AVG (888)");

  // Team 1 gives 33 + 33 + 34 = 100, and 100 / 3 shows as 33. Team 2 has no QB but still gets its
  // line, with a total of 0.
  const Ranked r({{{"A", "QB", withSp(33)}, {"B", "QB", withSp(33)}, {"C", "QB", withSp(34)}},
                  {{"D", "HB", withSp(99)}}});
  EXPECT_EQ(r.lines(RankScope::Team, "QB", "SP"),
            (ReportLines{"Team 1           100 Players = 3 AVG (33)", "Team 2           0N/A"}));
}

TEST(Rankings, TeamTotalSelectsEveryPlayerInTeamScopeAndEqualsTotalForPlayers) {
  const Ranked r({{{"A", "QB", Tens}, {"B", "K", Tens}, {"C", "QB", {0, 0, 0, 0, 0, 0, 0, 1}}},
                  {{"D", "WR", {255, 255, 255, 255, 255, 255, 255, 255}}}});
  // TEAM TOT ignores the chosen position in team scope, so the K counts: 80 + 80 + 1 = 161, and
  // 161 / 3 shows as 53. Team 2 leads with 8 * 255 = 2040.
  EXPECT_EQ(r.lines(RankScope::Team, "QB", "TEAM TOT"),
            (ReportLines{"Team 2           2040 Players = 1 AVG (2040)",
                         "Team 1           161 Players = 3 AVG (53)"}));
  // TOTAL keeps to the position, leaving the two QBs: 80 + 1 = 81, average 40.
  EXPECT_EQ(r.lines(RankScope::Team, "QB", "TOTAL"),
            (ReportLines{"Team 1           81 Players = 2 AVG (40)", "Team 2           0N/A"}));
  // In player scope the position applies to TEAM TOT as well, so the K is left out of both lists.
  EXPECT_EQ(r.lines(RankScope::Player, "QB", "TEAM TOT"), r.lines(RankScope::Player, "QB", "TOTAL"));
  EXPECT_EQ(r.lines(RankScope::Player, "QB", "TOTAL").size(), 2u);
}

TEST(Rankings, TeamTotalsPassTheSixteenBitRange) {
  std::vector<Player> strong(45, Player{"A", "G", {255, 255, 255, 255, 255, 255, 255, 255}});
  const Ranked r({strong});
  // 45 players at 2040 make 91800, above the 65535 an unsigned 16-bit sum could hold. They are all
  // G, yet count although QB is chosen.
  EXPECT_EQ(r.lines(RankScope::Team, "QB", "TEAM TOT"),
            (ReportLines{"Team 1           91800 Players = 45 AVG (2040)"}));
}

TEST(Rankings, CombinedAddsTheTickedRatingsOfTheChosenBlock) {
  const Ranked r({{{"A", "QB", {1, 2, 3, 4, 5, 6, 7, 8}, {10, 20, 30, 40, 50, 60, 70, 80}}}});
  const CombinedTicks all{true, true, true, true, true, true, true, true};
  CombinedTicks st{};
  // Place 7 is ST in the tick order. Its potential value is the fourth one given above, 40,
  // because makePlayer takes display order.
  st[7] = true;
  // Column 39 is the blank before the value. Without ticks the value is 0, but the player is still
  // listed.
  EXPECT_EQ(r.lines(RankScope::Player, "QB", "COMBINED")[0].substr(39), " 0");
  EXPECT_EQ(r.lines(RankScope::Player, "QB", "COMBINED", RatingKind::Actual, all)[0].substr(39), " 36");
  EXPECT_EQ(r.lines(RankScope::Player, "QB", "COMBINED", RatingKind::Actual, all),
            r.lines(RankScope::Player, "QB", "TOTAL"));
  EXPECT_EQ(r.lines(RankScope::Player, "QB", "COMBINED", RatingKind::Potential, st)[0].substr(39),
            " 40");  // ST
  EXPECT_EQ(r.lines(RankScope::Team, "QB", "COMBINED")[0], "Team 1           0 Players = 1 AVG (0)");
}

TEST(Rankings, EmptySlotsAndUnselectedPlayersGiveNoLine) {
  LeagueBuilder b;
  b.addTeam("Chicago");
  b.assign(1, 7, b.addPlayer(makePlayer("A", "B", "QB", 1, Tens, Tens)), 1);
  b.assign(1, 9, b.addPlayer(makePlayer("C", "D", "", 1, Tens, Tens)), 1);
  // Replaces the code that makePlayer set for the second player, so that player belongs to no
  // position item.
  b.player(2).setPositionCode(1);  // no position of the table
  OpenFixture f(b);
  const LeagueRoster roster = LeagueRoster::build(f.league);
  RankSettings s;
  s.position = *positionItem("P");
  EXPECT_TRUE(calculateRankings(roster, s).RankLines.empty());
  s.position = *positionItem("QB");
  EXPECT_EQ(calculateRankings(roster, s).RankLines.size(), 1u);
  s.scope = RankScope::Team;
  s.rankType = RankType::TeamTotal;
  // TEAM TOT needs no position, so the player with the unknown code is counted here: 80 + 80 =
  // 160. The empty slots are not.
  EXPECT_EQ(calculateRankings(roster, s).RankLines,
            (ReportLines{"Chicago          160 Players = 2 AVG (80)"}));
}

TEST(Rankings, CalculatingTouchesNoFileAndMovesTheGaugeEvery50Entries) {
  Ranked r({{{"A", "QB", Tens}}, {{"B", "QB", Tens}}, {{"C", "QB", Tens}}});
  // Closed before the calculation, which therefore has only the roster to work from.
  r.fixture.league.CloseLeague();
  std::vector<long long> gauge;
  GaugeProgress progress{[&](long long max, long long min) {
                           gauge.insert(gauge.end(), {max, min});
                         },
                         [&](long long v) { gauge.push_back(v); }};
  EXPECT_EQ(calculateRankings(r.roster, RankSettings{}, progress).RankLines.size(), 3u);
  // The gauge gets its maximum 135 / 50 = 2 and minimum 1 first, then the steps 1 and 2.
  EXPECT_EQ(gauge, (std::vector<long long>{2, 1, 1, 2}));  // 135 entries

  const Ranked one({{{"A", "QB", Tens}}});
  gauge.clear();
  calculateRankings(one.roster, RankSettings{}, progress);
  // 45 entries do not reach the first step, so the range is set with a maximum of 0 and no
  // position follows.
  EXPECT_EQ(gauge, (std::vector<long long>{0, 1}));
}

TEST(RankingsReport, WritesNineHeaderLinesTheLinesAndAClosingEmptyLine) {
  const std::string rule(80, '\xCD');
  EXPECT_EQ(
      rankingsReport(RankSettings{}, {}),
      (ReportLines{"League Scouting Report - QUOrva-PRO v1.0", "----------------------------------------",
                   " ", "Ranking Scope : Player Rankings", "Position      : QB", "Rank Type     : SP",
                   "Rating Type   : Actual", rule, " ", ""}));
  // The four settings shown in the header all differ from their defaults, so a header line that
  // ignored its setting would fail.
  RankSettings shown;
  shown.scope = RankScope::Team;
  shown.position = *positionItem("Recievers");
  shown.rankType = RankType::TeamTotal;
  shown.kind = RatingKind::Potential;
  // The report takes the lines as they are passed and does not calculate them again, so they need
  // not match the settings.
  const ReportLines report = rankingsReport(shown, {"earlier line 1", "earlier line 2"});
  EXPECT_EQ(report,
            (ReportLines{"League Scouting Report - QUOrva-PRO v1.0",
                         "----------------------------------------", " ", "Ranking Scope : Team Rankings",
                         "Position      : Recievers", "Rank Type     : TEAM TOT", "Rating Type   : Potential",
                         rule, " ", "earlier line 1", "earlier line 2", ""}));
  const std::string bytes = reportBytes(report);
  // Each line ends in CR LF. The closing empty line adds a second pair after the last text line.
  const std::string tail = "earlier line 2\r\n\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

}  // namespace
}  // namespace quorva::tools
