/*
 * Builds small leagues, writes and opens them through OpenFixture, and checks what
 * LeagueRoster::build makes of them. The first test follows one filled slot from the builder to
 * its roster entry and records the gauge calls made on the way. The second points a slot at a
 * player record that does not exist and expects a LeagueError.
 */
#include "tools/league_roster.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/builder.h"
#include "league/error.h"
#include "league/text.h"
#include "tests/tools/open_fixture.h"

namespace quorva::tools {
namespace {

using test::OpenFixture;

TEST(LeagueRoster, HoldsFortyFiveEntriesPerTeamInTeamAndSlotOrder) {
  LeagueBuilder b;
  b.addTeam("Chicago");
  b.addTeam("A Team Name Of 17");
  auto abbreviation = b.team(2).field(TeamRecord::Abbreviation);
  std::copy_n("DALLA", 5, abbreviation.begin());  // no NUL in the field
  b.assign(2, 3,
           b.addPlayer(makePlayer("ABCDEFGHIJKLM", "Smith", "CB", 3, {1, 2, 3, 4, 5, 6, 7, 8},
                                  {11, 12, 13, 14, 15, 16, 17, 18})),
           20);
  OpenFixture f(b);
  std::vector<long long> gauge;
  GaugeProgress progress{[&](long long max, long long min) {
                           gauge.insert(gauge.end(), {max, min});
                         },
                         [&](long long v) { gauge.push_back(v); }};
  const LeagueRoster roster = LeagueRoster::build(f.league, progress);
  EXPECT_EQ(gauge, (std::vector<long long>{2, 1, 1, 2}));
  ASSERT_EQ(roster.teamCount(), 2);
  ASSERT_EQ(roster.entryCount(), 90);
  EXPECT_EQ(roster.teamName(1), "Chicago");
  EXPECT_EQ(roster.teamName(2), "A Team Name Of 1");  // the first 16 bytes of the field
  // Entries count from 1 and each team takes 45, so slot s of team t is entry (t - 1) * 45 + s,
  // here 45 + 3 = 48.
  for (int e = 1; e <= 90; ++e) EXPECT_EQ(roster.entry(e).occupied, e == 45 + 3) << e;
  const RosterEntry& cb = roster.entry(48);
  EXPECT_EQ(cb.teamIndex, 2);
  EXPECT_EQ(cb.teamAbbreviation, "DALLA");
  EXPECT_EQ(cb.positionCode, 2835);
  EXPECT_EQ(cb.firstName, "ABCDEFGHIJKLM");
  EXPECT_EQ(cb.lastName, "Smith");
  // rating() takes the display place (SP 0, DI 7), while actual is in stored order. makePlayer
  // takes display order too, so its first value comes back from actual[6].
  EXPECT_EQ(cb.rating(RatingKind::Actual, 0), 1);      // SP
  EXPECT_EQ(cb.rating(RatingKind::Potential, 7), 18);  // DI
  EXPECT_EQ(cb.actual[6], 1);                          // SP sits at place 6 of the block
  // Reading leaves the last team in TeamBuffer and PlayerBuffer untouched.
  EXPECT_EQ(FieldText(f.league.TeamBuffer.field(TeamRecord::Name)), "A Team Name Of 17");
  EXPECT_EQ(f.league.PlayerBuffer, PlayerRecord{});
}

TEST(LeagueRoster, RefusesASlotThatNamesAMissingPlayerRecord) {
  LeagueBuilder b;
  b.addTeam("Chicago");
  // A slot holds the record number plus 99, so 106 names record 7. This league has no player
  // records.
  b.team(1).setSlot(4, 99 + 7);
  OpenFixture f(b);
  try {
    LeagueRoster::build(f.league);
    FAIL() << "no error";
  } catch (const LeagueError& e) {
    EXPECT_NE(std::string(e.what()).find("Slot 4 of team 1 (Chicago) names player record 7"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace quorva::tools
