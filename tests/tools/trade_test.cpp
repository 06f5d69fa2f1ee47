/*
 * Checks the trade from its listing and question texts through the position rule to the bytes it
 * leaves in the league and roster files. threeTeams() builds the league in memory; TradeLeague
 * writes it to a temporary directory, keeps the files' bytes as they were and opens the league.
 * traded() swaps the same two slots in a copy of the builder, which gives the bytes a good trade
 * must produce, and expectUnchanged() compares with the kept ones. FileSizeLimit makes writes fail
 * part way, for the tests of the undo.
 */
#include "tools/trade.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "league/builder.h"
#include "league/error.h"
#include "league/tables.h"
#include "league/text.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using test::TempDir;

// Columns count from 1 and both ends belong to the result: 16 to 19 takes four characters from
// index 15. A line shorter than from - 1 makes substr throw.
std::string columns(const std::string& line, int from, int to) {
  return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

PlayerRecord player(const char* first, const char* last, const char* position, Ratings actual = {}) {
  return makePlayer(first, last, position, 2, actual, {});
}

// Three teams with data of their own in every byte the trade does not interpret:
//   1 Chicago: QB slot 1 (#12), HB slot 4 (#22), WR slots 5 (#80) and 9 (#81), K slot 36 (#3)
//   2 Dallas:  QB slot 1 (#7), K slot 40 (#4), QB slot 41 (#15)
//   3 Miami:   QB slot 1 (#9)
LeagueBuilder threeTeams() {
  LeagueBuilder b;
  for (const char* name : {"Chicago", "Dallas", "Miami"}) {
    const int t = b.addTeam(name);
    // Each byte differs from team to team, so a trade that carried more than slots and jerseys
    // across would show in the file comparison: byte 118 holds 119, 120 and 121 for teams 1 to 3.
    for (std::size_t off = 118; off < 155; ++off) b.team(t).setU8(off, static_cast<std::uint8_t>(off + t));
    // The product is cut to its low byte: 245 * 2 = 490 is stored as 234.
    for (std::size_t off = 245; off < 249; ++off) b.team(t).setU8(off, static_cast<std::uint8_t>(off * t));
  }
  b.assign(1, 1, b.addPlayer(player("John", "Smith", "QB", {75, 70})), 12);
  b.assign(1, 4, b.addPlayer(player("Hal", "Back", "HB")), 22);
  b.assign(1, 5, b.addPlayer(player("Will", "Fifth", "WR")), 80);
  b.assign(1, 9, b.addPlayer(player("Wes", "Ninth", "WR")), 81);
  b.assign(1, 36, b.addPlayer(player("Kurt", "Kicker", "K")), 3);
  b.assign(2, 1, b.addPlayer(player("Quinn", "Dallas", "QB")), 7);
  b.assign(2, 40, b.addPlayer(player("Karl", "Boot", "K")), 4);
  b.assign(2, 41, b.addPlayer(player("Quentin", "Spare", "QB")), 15);
  b.assign(3, 1, b.addPlayer(player("Mike", "Miami", "QB")), 9);
  return b;
}

// The roster companion as the game keeps it: slots and jerseys in step with the team records,
// and data of its own in the bytes the trade does not interpret.
std::string rosterFileBytes(const LeagueBuilder& b) {
  std::string bytes = b.rosterBytes();
  for (std::size_t r = 0; r * 161 < bytes.size(); ++r) {
    // These offsets lie outside the slots (bytes 10 to 99) and the jerseys (104 to 148). Sums
    // above 255 keep their low byte: offset 160 of the first record gets 160 + 160 = 320, stored
    // as 64.
    for (std::size_t off : {0, 5, 9, 100, 103, 149, 160})
      bytes[r * 161 + off] = static_cast<char>(0xA0 + off + r);
  }
  return bytes;
}

struct TradeLeague {
  // Declared first, so it is destroyed last: the league that works on its files goes before it.
  TempDir dir;
  LeagueBuilder built = threeTeams();
  League league;
  std::string lge, pyr, rst;
  explicit TradeLeague(Access access = Access::ReadWrite) {
    built.write(dir / "L.LGE");
    writeFileBytes(dir / "L.RST", rosterFileBytes(built));
    // Read back before the league is opened, so these are the bytes of a league no trade has
    // touched.
    lge = readFileBytes(dir / "L.LGE");
    pyr = readFileBytes(dir / "L.PYR");
    rst = readFileBytes(dir / "L.RST");
    league.OpenLeague(dir / "L.LGE", access);
    league.ScanTeams();
  }
  // The builder's league with the two slots exchanged: what the files must hold after the trade.
  LeagueBuilder traded(TradeChoice a, TradeChoice b) const {
    LeagueBuilder after = built;
    // Both values of the first slot are saved before it is overwritten. The swap goes slot by
    // slot, so it also holds when a and b name the same team.
    const auto w1 = after.team(a.team).slot(a.slot);
    const auto j1 = after.team(a.team).jersey(a.slot);
    after.team(a.team).setSlot(a.slot, after.team(b.team).slot(b.slot));
    after.team(a.team).setJersey(a.slot, after.team(b.team).jersey(b.slot));
    after.team(b.team).setSlot(b.slot, w1);
    after.team(b.team).setJersey(b.slot, j1);
    return after;
  }
  void trade(TradeChoice a, TradeChoice b) {
    RosterFile rosters(dir / "L.RST", true);
    performTrade(league, rosters, a, b);
  }
  void expectUnchanged() const {
    EXPECT_EQ(readFileBytes(dir / "L.LGE"), lge);
    EXPECT_EQ(readFileBytes(dir / "L.RST"), rst);
    EXPECT_EQ(readFileBytes(dir / "L.PYR"), pyr);
  }
};

TEST(TradeRow, PlacesEachItemInItsColumns) {
  const PlayerRecord smith = player("John", "Smith", "QB", {75, 70, 60, 50, 65, 55, 80, 100});
  const PlayerRecord longName = player("Al", "Abcdefghijklm", "S", {5});
  PlayerRecord unknown = smith;
  unknown.setPositionCode(1);
  struct Case {
    const char* what;
    PlayerRecord player;
    std::uint8_t jersey;
    int from, to;
    std::string expected;
  };
  // Cells of the actual ratings are four columns apart: SP starts at column 25, and DI, the
  // eighth, at 25 + 7 * 4 = 53, so a value of 100 fills 53 to 55.
  const Case cases[] = {
      {"initial, blank, last name and its NUL", smith, 12, 1, 9, "J Smith  "},
      {"jersey number", smith, 12, 16, 19, " 12 "},
      {"position", smith, 12, 20, 23, " QB "},
      {"actual SP", smith, 12, 24, 27, " 75 "},
      {"actual DI of 100 fills its cell", smith, 12, 52, 56, " 100 "},
      {"a 13-letter last name", longName, 20, 1, 17, "A Abcdefghijklm 2"},
      {"the safety is S", longName, 20, 21, 22, "S "},
      {"a rating of 5", longName, 20, 24, 27, " 5  "},
      {"a code not in the table", unknown, 12, 21, 22, "  "},
  };
  for (const auto& c : cases) {
    const std::string row = tradeRow(c.player, c.jersey);
    ASSERT_EQ(row.size(), 102u) << c.what;
    EXPECT_EQ(row.find('\0'), std::string::npos) << c.what;
    EXPECT_EQ(columns(row, c.from, c.to), c.expected) << c.what;
  }
  EXPECT_EQ(TradeHeading.size(), 70u);
}

TEST(TradeQuestion, UsesShortNamesThatKeepTheNulAfterAShortLastName) {
  const PlayerRecord smith = player("John", "Smith", "QB");
  const PlayerRecord full = player("Kim", "Abcdefghijklm", "QB");
  PlayerRecord blanks = smith;
  for (auto& b : blanks.field(PlayerRecord::LastName)) b = ' ';
  std::copy_n("Lee", 3, blanks.field(PlayerRecord::LastName).begin());  // "Lee" and ten blanks, no NUL
  EXPECT_EQ(tradeShortName(smith), std::string("J Smith\0", 8));
  EXPECT_EQ(tradeShortName(full), "K Abcdefghijklm");
  EXPECT_EQ(tradeShortName(blanks), "J Lee");
  // The explicit length keeps the NUL inside the text, where a plain literal would end: 21
  // characters of opening words, 8 for "J Smith" and its NUL, 4 for "For " and 15 for the second
  // name make 48.
  EXPECT_EQ(tradeQuestion(smith, full), std::string("Do You Wish To Trade J Smith\0For K Abcdefghijklm", 48));
}

TEST(TradePositionRule, BindsAssignedSlotsOnly) {
  struct Case {
    int slot1;
    const char* pos1;
    int slot2;
    const char* pos2;
    bool allowed;
  };
  // Slots up to 34 are assigned and slots from 35 are free. One assigned slot is enough to require
  // equal positions, so 34 for 35 is refused with QB and K while 35 for 45 is allowed.
  const Case cases[] = {
      {1, "QB", 40, "K", false}, {40, "K", 1, "QB", false}, {34, "QB", 35, "K", false},
      {35, "QB", 45, "K", true}, {1, "QB", 1, "QB", true},  {40, "WR", 36, "WR", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        positionRuleAllows(c.slot1, PositionCode(c.pos1).value(), c.slot2, PositionCode(c.pos2).value()),
        c.allowed)
        << c.slot1 << " " << c.pos1 << " for " << c.slot2 << " " << c.pos2;
  }
}

TEST(TradeRefusal, NamesTheEmptySlotOrThePositionRule) {
  TradeLeague t;
  EXPECT_EQ(tradeRefusal(t.league, {1, 1}, {2, 40}), std::string(SamePositionMessage));  // QB for K
  EXPECT_EQ(tradeRefusal(t.league, {2, 40}, {1, 1}), std::string(SamePositionMessage));  // K for QB
  EXPECT_EQ(tradeRefusal(t.league, {1, 36}, {2, 41}), std::nullopt);  // K for QB, both free slots
  EXPECT_EQ(tradeRefusal(t.league, {1, 1}, {3, 1}), std::nullopt);
  const auto empty = tradeRefusal(t.league, {1, 2}, {2, 1});
  ASSERT_TRUE(empty.has_value());
  EXPECT_NE(empty->find("Slot 2 of team 1 (Chicago)"), std::string::npos) << *empty;
  t.expectUnchanged();
}

TEST(TradeSide, ListsTheFilledSlotsInSlotOrder) {
  TradeLeague t;
  const TradeSide side = readTradeSide(t.league, 1);
  EXPECT_EQ(side.team, 1);
  EXPECT_EQ(side.position, t.league.TeamTable[1]);
  // The whole 17-byte field comes back, 7 letters and 10 NULs, not the text cut at the first NUL.
  EXPECT_EQ(side.name, std::string("Chicago") + std::string(10, '\0'));
  ASSERT_EQ(side.rows.size(), 5u);
  EXPECT_EQ(side.rows[2].slot, 5) << "the third row stands for slot 5 (slots 2 and 3 are empty)";
  EXPECT_EQ(columns(side.rows[0].text, 1, 18), "J Smith         12");
  EXPECT_EQ(side.rows[4].player.positionCode(), PositionCode("K"));
  EXPECT_EQ(FieldText(t.league.TeamBuffer.field(TeamRecord::Name)), "Chicago");
}

TEST(PerformTrade, ExchangesSlotsAndJerseysInTeamAndRosterRecordsAndNothingElse) {
  struct Case {
    const char* what;
    TradeChoice a, b;
  };
  const Case cases[] = {
      {"two teams' quarterbacks in assigned slots", {1, 1}, {3, 1}},
      {"free slots regardless of position", {1, 36}, {2, 41}},
      {"the same team on both sides exchanges two slots", {1, 5}, {1, 9}},
      {"the second team first", {3, 1}, {1, 1}},
  };
  for (const auto& c : cases) {
    TradeLeague t;
    t.trade(c.a, c.b);
    const LeagueBuilder after = t.traded(c.a, c.b);
    EXPECT_EQ(readFileBytes(t.dir / "L.LGE"), after.leagueBytes()) << c.what;
    EXPECT_EQ(readFileBytes(t.dir / "L.RST"), rosterFileBytes(after)) << c.what;
    EXPECT_EQ(readFileBytes(t.dir / "L.PYR"), t.pyr) << c.what << ": player records are never written";
  }
}

TEST(PerformTrade, MovesTheJerseyNumbersWithThePlayers) {
  TradeLeague t;
  t.trade({1, 36}, {2, 41});
  const TradeSide chicago = readTradeSide(t.league, 1);
  const TradeSide dallas = readTradeSide(t.league, 2);
  // Chicago's last filled slot is 36, where Spare now stands with the 15 he wore in Dallas; Kicker
  // took his 3 to slot 41, the last in Dallas.
  EXPECT_EQ(columns(chicago.rows.back().text, 1, 22), "Q Spare         15  QB");
  EXPECT_EQ(columns(dallas.rows.back().text, 1, 22), "K Kicker        3   K ");
}

TEST(PerformTrade, CreatesAMissingRosterFileInStepWithTheTeamRecords) {
  TradeLeague t;
  std::filesystem::remove(t.dir / "L.RST");
  t.trade({1, 1}, {3, 1});
  LeagueBuilder after = t.traded({1, 1}, {3, 1});
  EXPECT_EQ(readFileBytes(t.dir / "L.LGE"), after.leagueBytes());
  // Every record up to the traded teams' holds its team's roster (team 2's too: no gap of zeros).
  EXPECT_EQ(readFileBytes(t.dir / "L.RST"), after.rosterBytes());
}

TEST(PerformTrade, ReadsAShortRosterRecordAsItsBytesWithItsTeamsRoster) {
  TradeLeague t;
  writeFileBytes(t.dir / "L.RST", t.rst.substr(0, 161 + 50));  // record 2 cut short after 50 bytes
  for (int s = 1; s <= 20; ++s) {                              // and its slots there hold junk
    t.rst[161 + RosterRecord::slotOffset(s)] = 'x';
  }
  t.trade({2, 1}, {1, 1});
  const std::string after = readFileBytes(t.dir / "L.RST");
  ASSERT_EQ(after.size(), 2u * 161);
  const std::string expected = rosterFileBytes(t.traded({2, 1}, {1, 1}));
  EXPECT_EQ(after.substr(0, 161), expected.substr(0, 161));
  EXPECT_EQ(after.substr(161, 10), t.rst.substr(161, 10)) << "the bytes that were there are kept";
  EXPECT_EQ(after.substr(161 + 10, 90), expected.substr(161 + 10, 90)) << "the slots of the team record";
  EXPECT_EQ(after.substr(161 + 104, 45), expected.substr(161 + 104, 45)) << "the jerseys of the team record";
  // Bytes 149 to 160 lay past the end of the cut file and come out as zeros.
  EXPECT_EQ(after.substr(161 + 149), std::string(12, '\0'));
}

// Lowers the file size limit for one scope: a write at or past `bytes` fails with "File too large"
// (a write across it is cut short there).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process; once it is ignored, the write itself fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft one
    // again without privileges.
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

std::string tradeFailure(TradeLeague& t, TradeChoice a, TradeChoice b, rlim_t limit) {
  RosterFile rosters(t.dir / "L.RST", true);
  try {
    // Lives inside the try block: the undo in performTrade still runs under the limit, and the
    // limit is lifted again before the handler runs and the test reads the files.
    FileSizeLimit cap(limit);
    performTrade(t.league, rosters, a, b);
  } catch (const LeagueError& e) {
    return e.what();
  }
  return "";
}

TEST(PerformTrade, AFailedWriteAfterTheFirstPutsBackWhatWasWritten) {
  TradeLeague t;
  // Team 1's record lies below 400 bytes into the league file, team 3's beyond.
  const std::string message = tradeFailure(t, {1, 1}, {3, 1}, 400);
  EXPECT_NE(message.find("File too large"), std::string::npos) << message;
  EXPECT_NE(message.find("Nothing was traded: the records already written were put back"), std::string::npos)
      << message;
  // Holds only because the put-back works under the same limit: team 1's record ends below 400.
  t.expectUnchanged();
}

TEST(PerformTrade, AWriteCutShortIsPutBackAndCheckedByReadingTheRecordAgain) {
  TradeLeague t;
  // Team 1's record runs across the limit: its write is cut short there, and so is putting it
  // back; reading it again shows that it holds its old bytes.
  const std::string message = tradeFailure(t, {1, 1}, {3, 1}, 200);
  EXPECT_NE(message.find("File too large. Nothing was traded."), std::string::npos) << message;
  // The put-back gets as far as the first write did, so the bytes below 200 are old again; those
  // from 200 on were never changed.
  t.expectUnchanged();
}

TEST(PerformTrade, AFirstWriteThatFailsChangesNothing) {
  TradeLeague t(Access::ReadOnly);
  RosterFile rosters(t.dir / "L.RST", true);
  try {
    performTrade(t.league, rosters, {1, 1}, {3, 1});
    // FAIL() returns from the test at once, so the checks below run only after a LeagueError.
    FAIL() << "traded in a league opened read-only";
  } catch (const LeagueError& e) {
    EXPECT_NE(std::string(e.what()).find("Nothing was traded."), std::string::npos) << e.what();
  }
  t.expectUnchanged();
}

TEST(PerformTrade, ARosterFileThatCannotGrowStopsTheTradeBeforeAnythingIsTraded) {
  TradeLeague t;
  std::filesystem::remove(t.dir / "L.RST");
  RosterFile rosters(t.dir / "L.RST", true);
  try {
    FileSizeLimit cap(161 + 20);  // room for record 1 only
    performTrade(t.league, rosters, {1, 1}, {3, 1});
    FAIL() << "traded without room for the roster records";
  } catch (const LeagueError& e) {
    EXPECT_NE(std::string(e.what()).find("Nothing was traded."), std::string::npos) << e.what();
  }
  EXPECT_EQ(readFileBytes(t.dir / "L.LGE"), t.lge);
  // Only record 1 is compared: the limit leaves room for 20 bytes of record 2, which may remain in
  // the file.
  EXPECT_EQ(readFileBytes(t.dir / "L.RST").substr(0, 161), t.built.rosterBytes().substr(0, 161));
}

}  // namespace
}  // namespace quorva
