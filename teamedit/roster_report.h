#pragma once
// The roster of one team as text: the roster report written by "&Print" and the roster viewer's
// text.  Both have a five-line header, one line per roster slot 1 to 45 and a closing form-feed
// line; they differ only in the title line and in the safety's abbreviation ("SS" in the viewer).
//
// The functions read the team from a TeamRecord (the roster editor's TeamBuffer) and each listed
// player into the league's PlayerBuffer, so PlayerBuffer holds the last listed player afterwards.
// Nothing is written: the report's bytes go through writeReportFile or printReport, and the
// viewer's text is built in memory (no temporary file).
#include <cstdint>
#include <string>
#include <string_view>

#include "league/league.h"
#include "league/report.h"

namespace quorva {

enum class RosterLayout { Report, Viewer };

inline constexpr std::string_view EmptySlotLine = "<<Invalid Or Empty Roster Slot >>";
inline constexpr std::size_t RosterLineWidth = 102;

// The file name "&Print" suggests: the team name's first two bytes (or first one) and ".RST".
std::string rosterReportFileName(const TeamRecord& team);

// The line of an occupied slot: 102 characters, names, jersey number, position and the eight
// actual and eight potential ratings in display order, every NUL turned into a blank.
std::string rosterSlotLine(const PlayerRecord& player, std::uint8_t jersey, RosterLayout layout);

// The whole text, 51 lines, as cp437 byte strings.  A slot that is empty, or names a player
// record that is not in the player file, gives EmptySlotLine.
ReportLines rosterLines(League& league, const TeamRecord& team, RosterLayout layout);

// The roster report (the report file's lines).
inline ReportLines rosterReport(League& league, const TeamRecord& team) {
  return rosterLines(league, team, RosterLayout::Report);
}
// The roster viewer's lines.
inline ReportLines rosterViewLines(League& league, const TeamRecord& team) {
  return rosterLines(league, team, RosterLayout::Viewer);
}
// The viewer's text box contents: each line followed by one carriage return (code 13).
std::string rosterViewText(const ReportLines& lines);

// The message "&Print" shows when the report is written.
std::string rosterPrintedMessage(std::string_view fileName);

}  // namespace quorva
