/*
 * Lays one team's roster out as fixed-width text. rosterLines goes through the slots in order,
 * loads each player into the league's shared PlayerBuffer and passes it to rosterSlotLine, which
 * overlays the fields on a blank line. The layout reaches down to positionLabel and otherwise
 * changes only the title. rosterViewText then joins finished lines for the viewer.
 */
#include "teamedit/roster_report.h"

#include "league/columns.h"
#include "league/report_name.h"
#include "league/slot_player.h"
#include "league/tables.h"
#include "league/text.h"

namespace quorva {

namespace {

constexpr std::string_view ReportTitle = "QUOrva-PRO v1.0";
constexpr std::string_view ViewerTitle = "QUORVA-PRO v1.0";
constexpr std::string_view HeaderActualPotential =
    "                                     |------------Actual----------|  |---------Potential----------|";
constexpr std::string_view HeaderColumns =
    "Player Name                #   POS   SP  AC  AG  ST  HA  EN  IN  DI  SP  AC  AG  ST  HA  EN  IN  DI";
constexpr int FirstNameColumn = 1;
constexpr int LastNameColumn = 15;
constexpr int JerseyColumn = 28;
constexpr int PositionColumn = 32;
// numberText puts a blank before a number that is not negative, so 75 written at column 37 has its
// digits in 38 and 39, under the header's SP.
constexpr int ActualColumn = 37;     // SP; then every four columns
constexpr int PotentialColumn = 69;  // SP; then every four columns

// The viewer keeps a table of its own that names the safety "SS".
std::optional<std::string_view> positionLabel(std::int16_t code, RosterLayout layout) {
  if (layout == RosterLayout::Viewer && code == 3091) return "SS";
  return PositionName(code);
}

}  // namespace

std::string rosterReportFileName(const TeamRecord& team) { return defaultReportName(team, ".RST"); }

std::string rosterSlotLine(const PlayerRecord& player, std::uint8_t jersey, RosterLayout layout) {
  std::string line(RosterLineWidth, ' ');
  putAt(line, FirstNameColumn, fieldThroughNul(player.field(PlayerRecord::FirstName)));
  putAt(line, LastNameColumn, fieldThroughNul(player.field(PlayerRecord::LastName)));
  putAt(line, JerseyColumn, std::to_string(jersey));
  // A code that is not in the table leaves the position column blank.
  if (auto label = positionLabel(player.positionCode(), layout)) putAt(line, PositionColumn, *label);
  for (int t = 0; t < 8; ++t) {
    putAt(line, ActualColumn + 4 * t, numberText(player.rating(RatingKind::Actual, t)));
    putAt(line, PotentialColumn + 4 * t, numberText(player.rating(RatingKind::Potential, t)));
  }
  // Comes after the last putAt, since a NUL can arrive with either name.
  blankNuls(line);
  return line;
}

ReportLines rosterLines(League& league, const TeamRecord& team, RosterLayout layout) {
  ReportLines lines;
  // Five header lines, 45 slots and the form feed.
  lines.reserve(51);
  const auto name = team.field(TeamRecord::Name);
  // The name goes in at its full field width, not cut at a NUL, so the report title starts in the
  // same column for every team.
  lines.push_back("Team Roster For : " + std::string(name.begin(), name.end()) + std::string(31, ' ') +
                  std::string(layout == RosterLayout::Report ? ReportTitle : ViewerTitle));
  lines.emplace_back();
  lines.emplace_back(HeaderActualPotential);
  lines.emplace_back(HeaderColumns);
  lines.emplace_back(99, '-');
  for (int s = 1; s <= RosterSlots; ++s) {
    if (readSlotPlayer(league, team, s, league.PlayerBuffer)) {
      lines.push_back(rosterSlotLine(league.PlayerBuffer, team.jersey(s), layout));
    } else {
      lines.emplace_back(EmptySlotLine);
    }
  }
  lines.emplace_back("\f");
  return lines;
}

std::string rosterViewText(const ReportLines& lines) {
  std::string text;
  for (const auto& l : lines) {
    text += l;
    text += '\r';
  }
  return text;
}

std::string rosterPrintedMessage(std::string_view fileName) {
  return "Roster Printed to File : " + std::string(fileName);
}

}  // namespace quorva
