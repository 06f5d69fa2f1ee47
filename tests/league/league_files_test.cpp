/*
 * Runs League and RosterFile against real files in a temporary directory. LeagueBuilder writes a
 * league, the test opens it and moves records through TeamBuffer and PlayerBuffer, and the bytes
 * on disk are then compared with what was there before. Team numbers index the table that
 * ScanTeams fills, so the scan precedes ReadTeam and WriteTeam; players are found by number alone.
 * Where league files are read back after edits, CloseLeague comes first.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "league/builder.h"
#include "league/error.h"
#include "league/league.h"
#include "league/text.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using test::TempDir;

// One player, number 1, sits in slot 1 of team 1 with jersey 12; no other slot is assigned. write
// also puts the .PYR and .RST files beside the .LGE.
LeagueBuilder threeTeams() {
  LeagueBuilder b;
  for (const char* name : {"Chicago", "Dallas", "Miami"}) b.addTeam(name);
  const int n = b.addPlayer(makePlayer("John", "Smith", "QB", 3, {75, 70, 60, 50, 65, 55, 80, 60}, {}));
  b.assign(1, 1, n, 12);
  return b;
}

bool runningAsRoot() { return ::geteuid() == 0; }

TEST(PlayerFileName, ReplacesTheExtension) {
  EXPECT_EQ(playerFileName("/games/LEAGUE1.LGE"), "/games/LEAGUE1.PYR");
  EXPECT_EQ(rosterFileName("/games/LEAGUE1.LGE"), "/games/LEAGUE1.RST");
}

TEST(LeagueFiles, OpensScansAndReadsTeamsAndPlayers) {
  TempDir dir;
  threeTeams().write(dir / "L.LGE");
  League league;
  league.OpenLeague(dir / "L.LGE");
  EXPECT_EQ(league.ScanTeams().teamCount, 3);
  ASSERT_TRUE(league.ReadTeam(2));
  EXPECT_EQ(FieldText(league.TeamBuffer.field(TeamRecord::Name)), "Dallas");
  // SlotPlayer looks in the team last read, so team 1 has to replace Dallas in TeamBuffer first.
  ASSERT_TRUE(league.ReadTeam(1));
  EXPECT_EQ(league.SlotPlayer(1), 1);
  EXPECT_FALSE(league.SlotPlayer(2).has_value());
  ASSERT_TRUE(league.ReadPlayer(1));
  EXPECT_EQ(FieldText(league.PlayerBuffer.field(PlayerRecord::LastName)), "Smith");
  EXPECT_EQ(league.PlayerBuffer.rating(RatingKind::Actual, 0), 75);
}

TEST(LeagueFiles, WritesPutTheSameBytesBackAndKeepTheFileSize) {
  TempDir dir;
  auto b = threeTeams();
  b.write(dir / "L.LGE");
  const auto before = readFileBytes(dir / "L.LGE");
  League league;
  league.OpenLeague(dir / "L.LGE");
  league.ScanTeams();
  league.ReadTeam(3);
  league.TeamBuffer.setJersey(45, 99);
  league.WriteTeam(3);
  league.ReadPlayer(1);
  league.PlayerBuffer.setYears(9);
  league.WritePlayer(1);
  league.CloseLeague();

  auto after = readFileBytes(dir / "L.LGE");
  ASSERT_EQ(after.size(), before.size());
  // The name lies 38 bytes into the record and jersey s at 248 + s, so this is offset 293, the
  // last byte of the record.
  const auto jerseyAt = static_cast<std::size_t>(b.leagueBytes().find("Miami") - 38 + 248 + 45);
  EXPECT_EQ(static_cast<unsigned char>(after[jerseyAt]), 99);
  // With the one changed byte put back, equality shows that no other byte moved.
  after[jerseyAt] = before[jerseyAt];
  EXPECT_EQ(after, before);
  EXPECT_EQ(readFileBytes(dir / "L.PYR").size(), 51u);
  EXPECT_EQ(static_cast<unsigned char>(readFileBytes(dir / "L.PYR")[22]), 9);
}

TEST(LeagueFiles, EveryRecordReadAndWrittenBackLeavesTheFilesUnchanged) {
  TempDir dir;
  std::mt19937 random(7);
  auto noise = [&](std::size_t n) {
    std::string s;
    for (std::size_t k = 0; k < n; ++k) {
      char c = static_cast<char>(random() & 0xFF);
      // Without a capital T, no "T00:" can begin in the lead or the gap and add a team to the
      // scan.
      s.push_back(c == 'T' ? 't' : c);
    }
    return s;
  };
  LeagueBuilder b;
  b.setLead(noise(333));
  b.setGap(noise(57));
  for (int i = 0; i < 30; ++i) {
    const int t = b.addTeam("Team");
    // Offsets 5 to 8 are left alone because they hold the marker that the scan looks for.
    for (std::size_t off : {0, 1, 2, 3, 4}) b.team(t).setU8(off, static_cast<std::uint8_t>(random()));
    for (std::size_t off = 9; off < 294; ++off) b.team(t).setU8(off, static_cast<std::uint8_t>(random()));
  }
  for (int n = 0; n < 200; ++n) {
    PlayerRecord p;
    for (auto& byte : p.bytes()) byte = static_cast<std::uint8_t>(random());
    b.addPlayer(p);
  }
  b.write(dir / "R.LGE");
  const auto lge = readFileBytes(dir / "R.LGE");
  const auto pyr = readFileBytes(dir / "R.PYR");

  League league;
  league.OpenLeague(dir / "R.LGE");
  ASSERT_EQ(league.ScanTeams().teamCount, 30);
  for (int i = 1; i <= 30; ++i) {
    ASSERT_TRUE(league.ReadTeam(i));
    league.WriteTeam(i);
  }
  for (int n = 1; n <= 200; ++n) {
    ASSERT_TRUE(league.ReadPlayer(n));
    league.WritePlayer(n);
  }
  league.CloseLeague();
  EXPECT_EQ(readFileBytes(dir / "R.LGE"), lge);
  EXPECT_EQ(readFileBytes(dir / "R.PYR"), pyr);
}

TEST(LeagueFiles, RecordPastTheEndReadsIncompleteAndIsNeverWritten) {
  TempDir dir;
  std::string bytes(200, 'x');
  bytes.replace(150, 4, "T00:");  // record from offset 145 runs 239 bytes past the end
  writeFileBytes(dir / "S.LGE", bytes);
  writeFileBytes(dir / "S.PYR", std::string(60, 'p'));  // one whole record and nine bytes
  League league;
  league.OpenLeague(dir / "S.LGE");
  ASSERT_EQ(league.ScanTeams().teamCount, 1);
  EXPECT_FALSE(league.ReadTeam(1));
  // The file has 200 - 145 = 55 bytes for this record, so offsets 0 to 54 come from it and the
  // rest is zero.
  EXPECT_EQ(league.TeamBuffer.u8(54), 'x');
  EXPECT_EQ(league.TeamBuffer.u8(55), 0);
  EXPECT_THROW(league.WriteTeam(1), LeagueError);
  EXPECT_TRUE(league.ReadPlayer(1));
  EXPECT_FALSE(league.ReadPlayer(2));
  // Player 2 starts at offset 51, which leaves nine bytes, 0 to 8.
  EXPECT_EQ(league.PlayerBuffer.u8(8), 'p');
  EXPECT_EQ(league.PlayerBuffer.u8(9), 0);
  EXPECT_THROW(league.WritePlayer(2), LeagueError);
  // Player 40 would start at 39 * 51 = 1989, beyond the whole file.
  EXPECT_FALSE(league.ReadPlayer(40));
  EXPECT_THROW(league.WritePlayer(40), LeagueError);
  league.CloseLeague();
  EXPECT_EQ(readFileBytes(dir / "S.LGE"), bytes);
  EXPECT_EQ(readFileBytes(dir / "S.PYR"), std::string(60, 'p'));
}

TEST(LeagueFiles, ScanOfTheFileFindsMarkersAcrossItsReadPieces) {
  TempDir dir;
  std::string bytes((3u << 20) + 123, '\0');
  // Markers straddling the 1 MiB pieces the file is read in, one at each possible split.
  const std::size_t piece = 1u << 20;
  // The first three leave 3, 2 and 1 bytes of the marker in the earlier piece; the fourth lies
  // whole in the short last piece.
  const std::vector<std::size_t> at{piece - 3, 2 * piece - 2, 3 * piece - 1, 3 * piece + 100};
  for (auto off : at) bytes.replace(off, 4, "T00:");
  writeFileBytes(dir / "BIG.LGE", bytes);
  writeFileBytes(dir / "BIG.PYR", "");
  League league;
  league.OpenLeague(dir / "BIG.LGE");
  std::vector<long long> steps;
  const auto result = league.ScanTeams({nullptr, [&](long long v) { steps.push_back(v); }});
  ASSERT_EQ(result.teamCount, 4);
  for (std::size_t k = 0; k < at.size(); ++k) EXPECT_EQ(league.TeamTable[k + 1], static_cast<std::int64_t>(at[k]) - 4);
  // One step for each full 100 bytes: 3145851 bytes give 31458.
  ASSERT_EQ(steps.size(), bytes.size() / 100);
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_EQ(steps.back(), static_cast<long long>(bytes.size() / 100));
}

TEST(LeagueFiles, OpenErrorsNameTheFileAndLeaveNothingOpen) {
  TempDir dir;
  threeTeams().write(dir / "L.LGE");
  std::filesystem::remove(dir / "L.PYR");
  League league;
  try {
    league.OpenLeague(dir / "L.LGE");
    FAIL() << "opened a league without its player file";
  } catch (const LeagueError& e) {
    EXPECT_NE(std::string(e.what()).find("L.PYR"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
  }
  // The .LGE was there, so this also shows that a failure on the second file undoes the open.
  EXPECT_FALSE(league.isOpen());
  EXPECT_THROW(league.OpenLeague(dir / "NONE.LGE"), LeagueError);
  EXPECT_FALSE(league.isOpen());
}

// Runs the check as the user "nobody" when the test runs as root (root may write a read-only
// file); returns whether it passed.
template <typename Check>
bool asOrdinaryUser(Check check) {
  if (!runningAsRoot()) return check();
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once the user is no longer root, it could not be changed. A failure
    // exits with 2, which the parent counts as a failed check. _exit ends the child without
    // running the test program's exit handlers.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The directory is opened to other users so that the user "nobody" can reach the files, and these
// lose their write permission only after the builder has written them.
TEST(LeagueFiles, ReadOnlyLeagueIsRefusedForEditing) {
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  threeTeams().write(dir / "L.LGE");
  ::chmod((dir / "L.LGE").c_str(), 0444);
  ::chmod((dir / "L.PYR").c_str(), 0444);
  // The check returns a bool instead of using EXPECT, since a failure recorded in the forked child
  // would not reach this process.
  EXPECT_TRUE(asOrdinaryUser([&] {
    League league;
    try {
      league.OpenLeague(dir / "L.LGE");
      return false;  // opened a read-only league for writing
    } catch (const LeagueError& e) {
      const std::string what = e.what();
      if (what.find("L.LGE") == std::string::npos || what.find("writ") == std::string::npos) return false;
    }
    if (league.isOpen()) return false;
    league.OpenLeague(dir / "L.LGE", Access::ReadOnly);  // reports may still read it
    return league.ScanTeams().teamCount == 3;
  }));
}

TEST(RosterFileAccess, ReadsWritesAndGrowsOnlyWhenAllowed) {
  TempDir dir;
  threeTeams().write(dir / "L.LGE");
  RosterFile roster(dir / "L.RST", false);
  EXPECT_EQ(roster.length(), 3 * 161);
  RosterRecord r;
  ASSERT_TRUE(roster.read(1, r));
  EXPECT_EQ(r.slot(1), 100);
  EXPECT_EQ(r.jersey(1), 12);
  r.setJersey(1, 13);
  roster.write(1, r);
  // Record 4 would lengthen the file, which write refuses unless its third argument allows it.
  EXPECT_THROW(roster.write(4, r), LeagueError);
  EXPECT_EQ(roster.length(), 3 * 161);

  RosterFile fresh(dir / "NEW.RST", true);
  EXPECT_EQ(fresh.length(), 0);
  EXPECT_FALSE(fresh.read(2, r));
  fresh.write(2, r, true);
  // Writing record 2 of an empty file makes room for record 1 as well, so the length is 322.
  EXPECT_EQ(fresh.length(), 2 * 161);
}

}  // namespace
}  // namespace quorva
