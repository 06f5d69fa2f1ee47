/*
 * Builds the demo league in memory and follows it as a reader of the files would: scanMarkers
 * finds the teams, their slots name the players, and the player numbers index the player bytes.
 */
#include <gtest/gtest.h>

#include <set>

#include "league/demo.h"
#include "league/league.h"
#include "league/tables.h"
#include "league/text.h"

namespace quorva {
namespace {

TEST(DemoLeague, HoldsThirtyTeamsWithFullPlausibleRosters) {
  const LeagueBuilder demo = demoLeague();
  const std::string bytes = demo.leagueBytes();
  const auto scan = scanMarkers(bytes);
  ASSERT_EQ(scan.result.teamCount, 30);
  EXPECT_EQ(scan.result.markersLeftOut, 0);
  EXPECT_NE(scan.table[1], 1);  // data of its own before the first team
  EXPECT_NE(scan.table[2] - scan.table[1], 294);  // and between the teams

  const std::string players = demo.playerBytes();
  int injured = 0, empty = 0;
  std::set<std::string> names;
  for (int i = 1; i <= 30; ++i) {
    TeamRecord t;
    // Table positions count from 1, so one is taken off to get the offset of the 294-byte record.
    std::copy_n(bytes.begin() + scan.table[static_cast<std::size_t>(i)] - 1, 294, t.bytes().begin());
    names.insert(FieldText(t.field(TeamRecord::Name)));
    for (int s = 1; s <= 45; ++s) {
      const auto n = slotPlayerNumber(t.slot(s));
      if (!n) {
        ++empty;
        continue;
      }
      PlayerRecord p;
      // Player n ends just before offset n * 51, so this bound has to hold before the copy below;
      // ASSERT ends the test where EXPECT would go on.
      ASSERT_LE(static_cast<std::size_t>(*n) * 51, players.size());
      std::copy_n(players.begin() + (*n - 1) * 51, 51, p.bytes().begin());
      EXPECT_TRUE(PositionName(p.positionCode()).has_value());
      if (s == 1) {
        EXPECT_EQ(p.positionCode(), 0);  // a quarterback leads the roster
      }
      injured += p.injured();
    }
  }
  EXPECT_EQ(names.size(), 30u);
  EXPECT_GT(injured, 0);
  EXPECT_GT(empty, 0);
  EXPECT_EQ(demo.leagueBytes(), demoLeague().leagueBytes());  // the same on every run
}

}  // namespace
}  // namespace quorva
