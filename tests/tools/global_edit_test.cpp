/*
 * Checks the bulk edit that adjusts one kind of rating for all players at the ticked positions and
 * keeps the results within two limits. A run takes an open league, the settings and the team tags,
 * and reports through two hooks: one for progress and one for each change. Settings and league are
 * checked before the first write, so a refusal leaves the player file untouched, while a failing
 * write stops the run halfway. The tests compare whole files before and after, since the league
 * file must never change and the player file only in the chosen ratings.
 */
#include "tools/global_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "league/builder.h"
#include "league/tables.h"
#include "league/text.h"
#include "tests/tools/open_fixture.h"

namespace quorva::tools {
namespace {

using test::OpenFixture;

// These ratings lie within the default limits of 1 and 100, so a run without adjustments leaves
// them as they are.
constexpr Ratings Some{50, 50, 50, 50, 50, 50, 50, 50};

GlobalEditSettings ticking(std::string_view position) {
  GlobalEditSettings s;
  // The name is turned into a code and the code into its place in the position table, which is the
  // index of the tick. Both lookups are dereferenced unchecked, so the name must be one from the
  // table.
  s.positions.at(static_cast<std::size_t>(*PositionPlace(*PositionCode(position)))) = true;
  return s;
}

// Two teams: Chicago with a QB (record 1) and a WR (record 2), Dallas with a QB (record 3).
LeagueBuilder twoTeams() {
  LeagueBuilder b;
  b.addTeam("Chicago");
  b.addTeam("Dallas");
  b.assign(1, 1, b.addPlayer(makePlayer("John", "Smith", "QB", 3, {75, 70, 60, 50, 65, 55, 80, 60}, Some)),
           12);
  b.assign(1, 2, b.addPlayer(makePlayer("Tim", "Brown", "WR", 2, Some, Some)), 81);
  // Several of these ratings lie outside 1 to 100, so even a run without adjustments visibly
  // changes this player.
  b.assign(2, 5, b.addPlayer(makePlayer("Al", "Jones", "QB", 4, {120, 0, 55, 100, 1, 255, 99, 2}, Some)), 7);
  return b;
}

struct RatingCase {
  const char* name;
  // Places left out of a list are 0, so {10} adjusts SP alone.
  std::array<int, 8> adjustments;
  const char* upper;
  const char* lower;
  RatingKind kind;
  Ratings actual, potential;  // display order
  Ratings actualAfter, potentialAfter;
};

// Each rating is adjusted first and limited afterwards, and the limits apply even where the
// adjustment is 0. With +10 and an upper limit of 80, 75 becomes 85 and then 80. With upper 60 and
// lower 70, 65 is above the upper limit and ends at 60, while 60 is not above it but is below 70
// and ends at 70. Testing the lower limit first would turn 65 into 70.
const RatingCase RatingCases[] = {
    {"all zero brings every rating into 1..100",
     {},
     "",
     "",
     RatingKind::Actual,
     {120, 0, 55, 100, 1, 255, 99, 2},
     {200, 0, 0, 0, 0, 0, 0, 0},
     {100, 1, 55, 100, 1, 100, 99, 2},
     {200, 0, 0, 0, 0, 0, 0, 0}},
    {"+10 on SP with upper 80: 75 ends at 80, the rest clamped into 1..80",
     {10},
     "80",
     "",
     RatingKind::Actual,
     {75, 90, 0, 50, 80, 81, 10, 79},
     Some,
     {80, 80, 1, 50, 80, 80, 10, 79},
     Some},
    {"+10 on SP with upper 80: 50 ends at 60",
     {10},
     "80",
     "",
     RatingKind::Actual,
     Some,
     Some,
     {60, 50, 50, 50, 50, 50, 50, 50},
     Some},
    {"potential only touches the potential block",
     {5, 5, 5, 5, 5, 5, 5, 5},
     "",
     "",
     RatingKind::Potential,
     {120, 0, 1, 2, 3, 4, 5, 6},
     {10, 20, 30, 40, 95, 96, 0, 100},
     {120, 0, 1, 2, 3, 4, 5, 6},
     {15, 25, 35, 45, 100, 100, 5, 100}},
    {"upper 60 with lower 70: the upper limit is tested first",
     {},
     "60",
     "70",
     RatingKind::Actual,
     {65, 50, 70, 60, 100, 0, 69, 61},
     Some,
     {60, 70, 60, 70, 60, 70, 60, 60},
     Some},
    {"limits typed as 0 give the defaults",
     {},
     "0",
     "0",
     RatingKind::Actual,
     {101, 0, 7, 7, 7, 7, 7, 7},
     Some,
     {100, 1, 7, 7, 7, 7, 7, 7},
     Some},
    {"non-numeric limits give the defaults; a leading number counts",
     {},
     "abc",
     " 3x",
     RatingKind::Actual,
     {101, 0, 7, 2, 7, 7, 7, 7},
     Some,
     {100, 3, 7, 3, 7, 7, 7, 7},
     Some},
    {"limits round halves to even: 80.5 is 80, 2.5 is 2",
     {},
     "80.5",
     "2.5",
     RatingKind::Actual,
     {90, 1, 80, 81, 2, 3, 7, 7},
     Some,
     {80, 2, 80, 80, 2, 3, 7, 7},
     Some},
    {"-100 brings ratings to the lower limit, +100 to the upper",
     {-100, 100, 0, 0, 0, 0, 0, 0},
     "255",
     "",
     RatingKind::Actual,
     {100, 155, 7, 7, 7, 7, 7, 7},
     Some,
     {1, 255, 7, 7, 7, 7, 7, 7},
     Some},
};

TEST(GlobalEdit, RewritesEveryRatingOfTheChosenKindWithinTheLimits) {
  for (const auto& c : RatingCases) {
    SCOPED_TRACE(c.name);
    LeagueBuilder b;
    b.addTeam("Chicago");
    b.assign(1, 1, b.addPlayer(makePlayer("John", "Smith", "QB", 3, c.actual, c.potential)), 12);
    OpenFixture f(b);
    GlobalEditSettings s = ticking("QB");
    s.adjustments = c.adjustments;
    s.upperLimitText = c.upper;
    s.lowerLimitText = c.lower;
    s.kind = c.kind;
    // The empty tags do no harm here, because by default the run takes all teams and ignores them.
    const auto result = runGlobalEdit(f.league, s, {});
    ASSERT_EQ(result.outcome, GlobalEditOutcome::Done) << result.message;
    EXPECT_EQ(result.TotalUpdated, 1);
    const PlayerRecord after = f.playerInFile(1);
    // Both kinds are compared, so a change that strays into the block that was not chosen fails
    // too.
    for (int t = 0; t < 8; ++t) {
      EXPECT_EQ(after.rating(RatingKind::Actual, t), c.actualAfter[static_cast<std::size_t>(t)])
          << RatingNames[t];
      EXPECT_EQ(after.rating(RatingKind::Potential, t), c.potentialAfter[static_cast<std::size_t>(t)])
          << RatingNames[t];
    }
  }
}

TEST(GlobalEdit, CountsAndWritesOnlyMatchingPlayersAndNeverWritesTheLeagueFile) {
  OpenFixture f(twoTeams());
  const auto lgeBefore = readFileBytes(f.lge());
  const PlayerRecord receiver = f.playerInFile(2);
  std::vector<GlobalEditProgress> shown;
  // The second hook, the one for changes, is left empty. A run must work with either of them
  // missing.
  const auto result = runGlobalEdit(f.league, ticking("QB"), {},
                                    {[&](const GlobalEditProgress& p) { shown.push_back(p); }, {}});
  EXPECT_EQ(result.outcome, GlobalEditOutcome::Done);
  EXPECT_EQ(result.TotalUpdated, 2);
  EXPECT_EQ(result.written, 2);
  EXPECT_EQ(f.playerInFile(2), receiver);
  // The 120 was over the default upper limit, so 100 proves that the record was written although
  // no adjustment was set.
  EXPECT_EQ(f.playerInFile(3).rating(RatingKind::Actual, 0), 100);
  EXPECT_EQ(readFileBytes(f.lge()), lgeBefore);
  ASSERT_EQ(shown.size(), 2u);
  // The count already includes the player being named, so the first message says 1 and not 0.
  EXPECT_EQ(shown[0].changing, "Changing - John Smith");
  EXPECT_EQ(shown[0].totalUpdated, "Total Updated 1");
  EXPECT_EQ(shown[1].changing, "Changing - Al Jones");
  EXPECT_EQ(shown[1].totalUpdated, "Total Updated 2");
  // The buffers keep the last team and player processed.
  EXPECT_EQ(FieldText(f.league.TeamBuffer.field(TeamRecord::Name)), "Dallas");
  EXPECT_EQ(f.league.PlayerBuffer, f.playerInFile(3));
}

TEST(GlobalEdit, ProgressShowsFullThirteenCharacterNamesAndTheCountAfterTwelve) {
  LeagueBuilder b;
  b.addTeam("Chicago");
  // Names of 13 letters fill their fields and leave no NUL to end them, so reading must stop at
  // the end of the field.
  for (int s = 1; s <= 12; ++s)
    b.assign(1, s, b.addPlayer(makePlayer("ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "K", 1, Some, Some)), 1);
  OpenFixture f(b);
  GlobalEditProgress last;
  runGlobalEdit(f.league, ticking("K"), {}, {[&](const GlobalEditProgress& p) { last = p; }, {}});
  EXPECT_EQ(last.changing, "Changing - ABCDEFGHIJKLM NOPQRSTUVWXYZ");
  EXPECT_EQ(last.totalUpdated, "Total Updated 12");
}

TEST(GlobalEdit, SelectedTeamsTakesOnlyTaggedTeamsAndNoTagReadsNoTeam) {
  {
    OpenFixture f(twoTeams());
    const auto before = readFileBytes(f.pyr());
    GlobalEditSettings s = ticking("QB");
    s.teams = TeamsToProcess::Selected;
    const auto result = runGlobalEdit(f.league, s, {});
    EXPECT_EQ(result.TotalUpdated, 0);
    EXPECT_EQ(readFileBytes(f.pyr()), before);
    // A buffer that still equals a fresh record shows that untagged teams are skipped before they
    // are read, not merely left unchanged.
    EXPECT_EQ(f.league.TeamBuffer, TeamRecord{});  // no team was read
  }
  {
    OpenFixture f(twoTeams());
    const PlayerRecord chicagoQb = f.playerInFile(1);
    GlobalEditSettings s = ticking("QB");
    s.teams = TeamsToProcess::Selected;
    TeamTagFlags tags{};
    // Tags are indexed by team number, so this is Dallas. Chicago's quarterback matches the
    // position but must stay the same.
    tags[2] = true;
    const auto result = runGlobalEdit(f.league, s, tags);
    EXPECT_EQ(result.TotalUpdated, 1);
    EXPECT_EQ(f.playerInFile(1), chicagoQb);
    EXPECT_EQ(f.playerInFile(3).rating(RatingKind::Actual, 0), 100);
  }
}

TEST(GlobalEdit, NoPositionTickedMatchesNobody) {
  OpenFixture f(twoTeams());
  const auto before = readFileBytes(f.pyr());
  const auto result = runGlobalEdit(f.league, GlobalEditSettings{}, {});
  EXPECT_EQ(result.outcome, GlobalEditOutcome::Done);
  EXPECT_EQ(result.TotalUpdated, 0);
  EXPECT_EQ(readFileBytes(f.pyr()), before);
}

TEST(GlobalEdit, SlotsOf99OrLessAreSkippedAnd100IsRecordOne) {
  LeagueBuilder b;
  b.addTeam("Chicago");
  b.addPlayer(makePlayer("John", "Smith", "QB", 3, {120, 0, 0, 0, 0, 0, 0, 0}, Some));
  // A slot holds the record number plus 99. The values 99, 0 and -1 therefore name no record, and
  // 100 names record 1.
  b.team(1).setSlot(1, 99);
  b.team(1).setSlot(2, 0);
  b.team(1).setSlot(3, -1);
  b.team(1).setSlot(4, 100);
  OpenFixture f(b);
  const auto result = runGlobalEdit(f.league, ticking("QB"), {});
  EXPECT_EQ(result.TotalUpdated, 1);
  EXPECT_EQ(f.playerInFile(1).rating(RatingKind::Actual, 0), 100);
}

TEST(GlobalEdit, KeepsEveryByteItDoesNotInterpret) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 dice(7);
  LeagueBuilder b;
  b.addTeam("Chicago");
  for (int s = 1; s <= 45; ++s) {
    PlayerRecord p;
    for (auto& byte : p.bytes()) byte = static_cast<std::uint8_t>(dice());
    // The code is set after the random fill, so that exactly the odd slots hold quarterbacks: 23
    // of the 45.
    p.setPositionCode(s % 2 ? PositionTable[0].code : PositionTable[1].code);  // QB and HB by turns
    b.assign(1, s, b.addPlayer(p), 1);
  }
  OpenFixture f(b);
  const auto lgeBefore = readFileBytes(f.lge());
  const auto pyrBefore = readFileBytes(f.pyr());
  GlobalEditSettings s = ticking("QB");
  s.adjustments = {3, -3, 7, -7, 0, 1, -1, 100};
  s.kind = RatingKind::Potential;
  ASSERT_EQ(runGlobalEdit(f.league, s, {}).TotalUpdated, 23);
  const auto pyrAfter = readFileBytes(f.pyr());
  ASSERT_EQ(pyrAfter.size(), pyrBefore.size());
  for (std::size_t k = 0; k < pyrAfter.size(); ++k) {
    // Records are 51 bytes long with the potential ratings at offsets 6 to 13. Every other byte
    // must survive in all records, the edited ones included.
    const auto offset = k % 51;
    if (offset >= 6 && offset <= 13) continue;  // the potential block
    ASSERT_EQ(pyrAfter[k], pyrBefore[k]) << "byte " << offset << " of record " << k / 51 + 1;
  }
  // Without this, a run that wrote nothing would pass the loop above.
  EXPECT_NE(pyrAfter, pyrBefore);
  EXPECT_EQ(readFileBytes(f.lge()), lgeBefore);
}

struct RefusalCase {
  const char* upper;
  const char* lower;
  int adjustment;
  const char* says;
};

TEST(GlobalEdit, RefusesLimitsAndAdjustmentsThatDoNotFitBeforeWritingAnything) {
  // 255.5 is refused because it rounds to the even number 256, which is over the top. The long row
  // of nines would not fit a 64-bit integer and must still end in the same refusal. Each text is
  // only a part of the message that has to appear.
  const RefusalCase cases[] = {
      {"256", "", 0, "\"Do Not Increase Above:\" must be a number from 0 to 255 (it holds \"256\")"},
      {"255.5", "", 0, "\"Do Not Increase Above:\" must be a number from 0 to 255"},
      {"99999999999999999999999", "", 0, "0 to 255"},
      {"", "-1", 0, "\"Do Not Decrease Below\" must be a number from 0 to 255 (it holds \"-1\")"},
      {"", "", 101, "The adjustment of SP must lie between -100 and +100 (it is 101)"},
      {"", "", -101, "(it is -101)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    OpenFixture f(twoTeams());
    const auto before = readFileBytes(f.pyr());
    GlobalEditSettings s = ticking("QB");
    s.upperLimitText = c.upper;
    s.lowerLimitText = c.lower;
    s.adjustments[0] = c.adjustment;
    const auto result = runGlobalEdit(f.league, s, {});
    EXPECT_EQ(result.outcome, GlobalEditOutcome::Refused);
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("nothing was changed"), std::string::npos) << result.message;
    EXPECT_EQ(result.TotalUpdated, 0);
    EXPECT_EQ(readFileBytes(f.pyr()), before);
  }
  // The outermost allowed values, 255 and -100, must pass, which pins the bounds from the inside.
  GlobalEditSettings edge;
  edge.upperLimitText = "255";
  edge.adjustments.fill(-100);
  EXPECT_FALSE(refusalOf(edge).has_value());
}

TEST(GlobalEdit, RefusesADamagedLeagueBeforeWritingAnything) {
  LeagueBuilder b = twoTeams();
  // The value 149 names record 50, but the file holds three. Chicago comes first and is intact, so
  // a check made team by team during the run would already have written its quarterback.
  b.team(2).setSlot(9, 99 + 50);  // a record the player file does not hold
  OpenFixture f(b);
  const auto before = readFileBytes(f.pyr());
  const auto result = runGlobalEdit(f.league, ticking("QB"), {});
  EXPECT_EQ(result.outcome, GlobalEditOutcome::Refused);
  EXPECT_NE(result.message.find("Slot 9 of team 2 (Dallas) names player record 50"), std::string::npos)
      << result.message;
  EXPECT_NE(result.message.find("Nothing was changed."), std::string::npos);
  EXPECT_EQ(readFileBytes(f.pyr()), before);  // Chicago's quarterback was not written either
}

TEST(GlobalEdit, AFailingWriteStopsTheRunAndSaysHowManyPlayersWereWritten) {
  LeagueBuilder b;
  b.addTeam("Chicago");
  for (int s = 1; s <= 5; ++s) b.assign(1, s, b.addPlayer(makePlayer("A", "B", "QB", 1, Some, Some)), 1);
  OpenFixture f(b);
  int changes = 0;
  GlobalEditHooks hooks;
  hooks.change = [&](const GlobalEditChange&) {
    // The hook runs before the record is written. Cutting the file to two records during the third
    // change makes that write fail, while the first two stay in place.
    if (++changes == 3) std::filesystem::resize_file(f.pyr(), 2 * 51);  // the disk loses the rest
  };
  GlobalEditSettings s = ticking("QB");
  s.adjustments[0] = 1;
  const auto result = runGlobalEdit(f.league, s, {}, hooks);
  EXPECT_EQ(result.outcome, GlobalEditOutcome::Stopped);
  EXPECT_EQ(result.written, 2);
  EXPECT_NE(result.message.find("The run stopped; 2 players were already written."), std::string::npos)
      << result.message;
  // The 51 is 50 + 1: what was written before the stop is kept and not rolled back.
  EXPECT_EQ(f.playerInFile(2).rating(RatingKind::Actual, 0), 51);
}

TEST(GlobalEdit, DryRunReportsTheSameChangesAndWritesNothing) {
  LeagueBuilder b = twoTeams();
  // Record 1 now comes up twice, in slot 1 of Chicago and in slot 6 of Dallas, so the second
  // change has to build on the first.
  b.assign(2, 6, 1, 12);  // John Smith stands on both rosters: a real run changes him twice
  GlobalEditSettings s = ticking("QB");
  s.adjustments[0] = 10;

  auto runOn = [&](bool dryRun, std::vector<GlobalEditChange>& changes) {
    // Each run gets its own files from the same builder, so the real run can't influence the dry
    // one.
    OpenFixture f(b);
    const auto before = readFileBytes(f.pyr());
    GlobalEditHooks hooks;
    hooks.change = [&](const GlobalEditChange& c) { changes.push_back(c); };
    const auto result = runGlobalEdit(f.league, s, {}, hooks, dryRun);
    // One line covers both directions: the file must be unchanged after a dry run and changed
    // after a real one.
    EXPECT_EQ(readFileBytes(f.pyr()) == before, dryRun);
    return result;
  };
  std::vector<GlobalEditChange> real, dry;
  const auto realResult = runOn(false, real);
  const auto dryResult = runOn(true, dry);
  EXPECT_EQ(realResult.TotalUpdated, 3);
  EXPECT_EQ(dryResult.TotalUpdated, 3);
  EXPECT_EQ(realResult.written, 3);
  EXPECT_EQ(dryResult.written, 0);
  ASSERT_EQ(dry.size(), real.size());
  for (std::size_t k = 0; k < dry.size(); ++k) {
    EXPECT_EQ(dry[k].team, real[k].team);
    EXPECT_EQ(dry[k].teamName, real[k].teamName);
    EXPECT_EQ(dry[k].record, real[k].record);
    EXPECT_EQ(dry[k].before, real[k].before);
    EXPECT_EQ(dry[k].after, real[k].after);
  }
  EXPECT_EQ(dry[2].record, 1);
  // A dry run writes nothing, so it has to remember its own earlier changes. Reading the file
  // again would give 75 + 10 = 85 here instead of 95.
  EXPECT_EQ(dry[2].after.rating(RatingKind::Actual, 0), 95);  // 75 + 10 + 10
}

}  // namespace
}  // namespace quorva::tools
