/*
 * Checks the printed roster report and the on-screen roster viewer, which share one line layout of
 * 102 columns. The tests start with single slot lines, go on to whole reports of 51 lines and end
 * with the viewer's text. A league has to be opened, scanned and its team read into the team
 * buffer before a report can be built. Building one reads the players through the league's shared
 * player buffer, so that buffer is changed afterwards.
 */
#include "teamedit/roster_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "league/builder.h"
#include "league/report.h"
#include "league/text.h"
#include "tests/support/temp_dir.h"

namespace quorva {
namespace {

using test::TempDir;

// The headings are written out in full rather than taken from the code under test, so a shifted
// column shows up as a difference.
const std::string Header3 =
    "                                     |------------Actual----------|  |---------Potential----------|";
const std::string Header4 =
    "Player Name                #   POS   SP  AC  AG  ST  HA  EN  IN  DI  SP  AC  AG  ST  HA  EN  IN  DI";

// Columns counted from 1, as the report's layout gives them.
std::string columns(const std::string& line, int from, int to) {
  // Both ends are included: columns 27 to 30 become offset 26 and length 4.
  return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

PlayerRecord johnSmith() {
  // The first list holds the actual ratings and the second the potential ones, both in the order
  // of the headings from SP to DI.
  return makePlayer("John", "Smith", "QB", 3, {75, 70, 60, 50, 65, 55, 80, 60},
                    {90, 85, 75, 70, 80, 70, 95, 75});
}

TEST(RosterSlotLine, PlacesEachItemInItsColumns) {
  PlayerRecord rated100 = johnSmith();
  rated100.setRating(RatingKind::Actual, 0, 100);
  PlayerRecord rated5 = johnSmith();
  rated5.setRating(RatingKind::Actual, 0, 5);
  const PlayerRecord longFirst = makePlayer("Maximilianous", "Lee", "K", 1, {}, {});
  PlayerRecord junkAfterNul = johnSmith();
  junkAfterNul.field(PlayerRecord::FirstName)[6] = 'X';  // "John", NUL, blank, X: filler, never shown
  PlayerRecord unknownCode = johnSmith();
  // Code 1 belongs to no position, so the line must keep its width with the position columns left
  // blank.
  unknownCode.setPositionCode(1);
  const PlayerRecord safety = makePlayer("Al", "Safe", "S", 1, {}, {});

  struct Case {
    const char* what;
    PlayerRecord player;
    std::uint8_t jersey;
    RosterLayout layout;
    int from, to;
    std::string expected;
  };
  // Most ranges reach past the item itself, so an item that is one column off or too wide fails as
  // well. SP, for example, starts in column 38 under its heading and is read from column 37 on. A
  // rating of 5 is set to the left, not the right, of its three columns.
  const Case cases[] = {
      {"first name and a blank", johnSmith(), 12, RosterLayout::Report, 1, 5, "John "},
      {"last name and a blank", johnSmith(), 12, RosterLayout::Report, 15, 20, "Smith "},
      {"jersey number without blanks", johnSmith(), 12, RosterLayout::Report, 27, 30, " 12 "},
      {"position", johnSmith(), 12, RosterLayout::Report, 31, 34, " QB "},
      {"actual SP under its heading", johnSmith(), 12, RosterLayout::Report, 37, 40, " 75 "},
      {"actual DI", johnSmith(), 12, RosterLayout::Report, 65, 68, " 60 "},
      {"potential SP", johnSmith(), 12, RosterLayout::Report, 69, 72, " 90 "},
      {"potential DI ends the ratings", johnSmith(), 12, RosterLayout::Report, 97, 102, " 75   "},
      {"a rating of 100 fills columns 38 to 40", rated100, 12, RosterLayout::Report, 37, 41, " 100 "},
      {"a rating of 5 stands alone in column 38", rated5, 12, RosterLayout::Report, 37, 40, " 5  "},
      {"a 13-letter first name without NUL", longFirst, 7, RosterLayout::Report, 1, 15, "Maximilianous L"},
      {"bytes after the NUL are not shown", junkAfterNul, 12, RosterLayout::Report, 1, 14, "John          "},
      {"jersey 255", johnSmith(), 255, RosterLayout::Report, 28, 31, "255 "},
      {"jersey 0", johnSmith(), 0, RosterLayout::Report, 28, 29, "0 "},
      {"a code not in the table leaves the position blank", unknownCode, 12, RosterLayout::Report, 32, 33,
       "  "},
      {"the report names the safety S", safety, 20, RosterLayout::Report, 32, 33, "S "},
      {"the viewer names the safety SS", safety, 20, RosterLayout::Viewer, 32, 33, "SS"},
      {"the viewer shows the rest as the report", johnSmith(), 12, RosterLayout::Viewer, 1, 40,
       "John          Smith        12  QB    75 "},
  };
  for (const auto& c : cases) {
    const std::string line = rosterSlotLine(c.player, c.jersey, c.layout);
    // The width is the same for every case, whatever the lengths of the names and numbers. The NUL
    // bytes that fill up short names must have become blanks.
    ASSERT_EQ(line.size(), 102u) << c.what;
    EXPECT_EQ(line.find('\0'), std::string::npos) << c.what;
    EXPECT_EQ(columns(line, c.from, c.to), c.expected) << c.what;
  }
}

TEST(RosterSlotLine, KeepsCodePage437BytesAsStored) {
  const PlayerRecord p = makePlayer("J\x81rgen", "M\x94ller", "G", 1, {}, {});  // Jürgen Möller
  const std::string line = rosterSlotLine(p, 64, RosterLayout::Report);
  // Each accented letter is a single byte here, so the last name still starts in column 15. A
  // conversion to UTF-8 would move everything after it.
  EXPECT_EQ(columns(line, 1, 7), "J\x81rgen ");
  EXPECT_EQ(columns(line, 15, 21), "M\x94ller ");
}

// A league with one team: John Smith in slot 1, a safety in slot 3, a slot naming a player record
// past the end of the player file in slot 5, the rest empty (0 and negative values among them).
struct OneTeam {
  // The directory is declared before the league and so is destroyed after it, when the league has
  // let go of its file.
  TempDir dir;
  League league;
  OneTeam() {
    LeagueBuilder b;
    b.addTeam("Chicago");
    b.assign(1, 1, b.addPlayer(johnSmith()), 12);
    b.assign(1, 3, b.addPlayer(makePlayer("Al", "Safe", "S", 1, {61}, {62})), 20);
    // Only two players were added, so record 40 does not exist. The calls to setSlot below store
    // raw values, whereas assign takes a record number.
    b.assign(1, 5, 40, 9);
    b.team(1).setSlot(7, -5);
    b.team(1).setSlot(8, 99);
    b.write(dir / "C.LGE");
    // The order matters: opening comes first, then the scan, then reading team 1 into TeamBuffer,
    // which the tests pass to the report.
    league.OpenLeague(dir / "C.LGE", Access::ReadOnly);
    league.ScanTeams();
    league.ReadTeam(1);
  }
};

TEST(RosterReport, HasTheHeaderASlotLineForEachSlotAndTheFormFeed) {
  OneTeam t;
  const ReportLines lines = rosterReport(t.league, t.league.TeamBuffer);
  // Five header lines, 45 slots and the form feed make 51 lines. Slot s therefore stands at index
  // s + 4, which puts slot 5 at index 9 and slot 8 at index 12.
  ASSERT_EQ(lines.size(), 51u);
  // The name field is printed with all its 17 bytes: "Chicago" and ten NULs. The explicit length
  // 25 covers the heading and the seven letters.
  EXPECT_EQ(lines[0], std::string("Team Roster For : Chicago", 25) + std::string(10, '\0') +
                          std::string(31, ' ') + "QUOrva-PRO v1.0");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], Header3);
  EXPECT_EQ(lines[3], Header4);
  EXPECT_EQ(lines[4], std::string(99, '-'));
  EXPECT_EQ(lines[5], rosterSlotLine(johnSmith(), 12, RosterLayout::Report));
  EXPECT_EQ(lines[6], EmptySlotLine);
  EXPECT_EQ(columns(lines[7], 1, 33), "Al            Safe         20  S ");
  EXPECT_EQ(lines[9], EmptySlotLine) << "a slot naming a player record that is not in the player file";
  EXPECT_EQ(lines[11], EmptySlotLine) << "a negative slot value";
  EXPECT_EQ(lines[12], EmptySlotLine) << "slot value 99";
  EXPECT_EQ(lines[49], EmptySlotLine);
  EXPECT_EQ(lines[50], "\f");
  // The last listed player stays in the shared buffer.
  EXPECT_EQ(FieldText(t.league.PlayerBuffer.field(PlayerRecord::LastName)), "Safe");
}

TEST(RosterReport, OfAnEmptyRosterPrintsTheHeaderFortyFiveEmptySlotsAndTheFormFeed) {
  TempDir dir;
  LeagueBuilder b;
  b.addTeam("Empty City");
  b.write(dir / "E.LGE");
  League league;
  league.OpenLeague(dir / "E.LGE", Access::ReadOnly);
  league.ScanTeams();
  league.ReadTeam(1);
  writeReportFile(dir / "E.RPT", rosterReport(league, league.TeamBuffer));

  // "Empty City" has ten letters, which leaves seven NULs of the 17-byte field. In the file each
  // line ends with CR and LF, the form feed included.
  std::string expected = "Team Roster For : Empty City" + std::string(7, '\0') + std::string(31, ' ') +
                         "QUOrva-PRO v1.0\r\n\r\n" + Header3 + "\r\n" + Header4 + "\r\n" +
                         std::string(99, '-') + "\r\n";
  for (int s = 0; s < 45; ++s) expected += "<<Invalid Or Empty Roster Slot >>\r\n";
  expected += "\f\r\n";
  EXPECT_EQ(readFileBytes(dir / "E.RPT"), expected);
}

TEST(RosterReport, SuggestsTheTeamNamesFirstTwoCharactersOrItsFirstOne) {
  struct Case {
    std::string field;  // the 17 bytes of the name field
    std::string expected;
  };
  // What follows the letters decides the result: NY filled up with blanks gives only N, but filled
  // up with NULs it gives both letters.
  const Case cases[] = {
      {std::string("Chicago") + std::string(10, '\0'), "Ch.RST"},
      {"NY" + std::string(15, ' '), "N.RST"},    // two letters and blanks
      {"NY" + std::string(15, '\0'), "NY.RST"},  // NUL bytes are not blanks
      {"B" + std::string(16, ' '), "B.RST"},
      {"Abcdefghijklmnopq", "Ab.RST"},         // a full field without NUL
      {"N" + std::string(16, '\0'), "N.RST"},  // no NUL inside a file name
  };
  for (const auto& c : cases) {
    TeamRecord team;
    // The field is overwritten as a whole, so each case controls the filler bytes as well as the
    // letters.
    std::copy(c.field.begin(), c.field.end(), team.field(TeamRecord::Name).begin());
    EXPECT_EQ(rosterReportFileName(team), c.expected) << c.field;
  }
  EXPECT_EQ(rosterPrintedMessage("CH.RST"), "Roster Printed to File : CH.RST");
}

TEST(RosterViewer, DiffersFromTheReportOnlyInTheTitleAndTheSafety) {
  OneTeam t;
  const ReportLines report = rosterReport(t.league, t.league.TeamBuffer);
  const ReportLines view = rosterViewLines(t.league, t.league.TeamBuffer);
  ASSERT_EQ(view.size(), 51u);
  // The two program names differ only in the case of their letters and are both 15 characters
  // long, so cutting that many leaves the common part.
  EXPECT_EQ(view[0], report[0].substr(0, report[0].size() - 15) + "QUORVA-PRO v1.0");
  EXPECT_EQ(columns(view[7], 32, 33), "SS");
  for (std::size_t k = 1; k < view.size(); ++k) {
    // Index 7 is slot 3, the safety, whose position reads SS in the viewer and S in the report.
    // Its columns are checked above.
    if (k == 7) continue;
    EXPECT_EQ(view[k], report[k]) << "line " << k + 1;
  }
  std::string text;
  // The viewer's text ends each line with a CR alone, unlike the report file with its CR and LF.
  for (const auto& l : view) text += l + "\r";
  EXPECT_EQ(rosterViewText(view), text);
}

TEST(RosterViewer, BuildsItsTextWithoutTouchingAFileNamedVwTmp) {
  OneTeam t;
  const auto cwd = std::filesystem::current_path();
  // The name is relative, so the test moves into the temporary directory, where a scratch file of
  // that name would overwrite this one.
  std::filesystem::current_path(t.dir.path());
  writeFileBytes("vw.tmp", "keep me");
  const auto filesBefore = std::distance(std::filesystem::directory_iterator("."), {});
  const std::string text = rosterViewText(rosterViewLines(t.league, t.league.TeamBuffer));
  // The file and the directory are read before the old working directory is restored, because both
  // paths are relative. The equal counts also rule out a leftover file with another name.
  const std::string kept = readFileBytes("vw.tmp");
  const auto filesAfter = std::distance(std::filesystem::directory_iterator("."), {});
  std::filesystem::current_path(cwd);
  EXPECT_EQ(kept, "keep me");
  EXPECT_EQ(filesAfter, filesBefore);
  EXPECT_FALSE(text.empty());
}

}  // namespace
}  // namespace quorva
