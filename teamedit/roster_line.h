#pragma once
// The texts the roster editor shows ready-made: the roster lines of its list and its title.
// Everything here is a pure function of the records; the results are terminal text (UTF-8).
#include <string>
#include <string_view>

#include "league/records.h"

namespace quorva::teamedit {

// The line of a slot that holds no player.
inline constexpr std::string_view EmptySlotText = "EMPTY ROSTER SLOT";

// Width of an occupied slot's line, in characters.
inline constexpr std::size_t RosterListWidth = 30;
// Column (from 1) where the position text is written over the name.
inline constexpr std::size_t RosterListPositionColumn = 20;

// An occupied slot's line: 30 characters; the first name, a blank and the last name from
// column 1 (cut at column 30), then "(" + abbreviation + ")" written from column 20 over
// whatever stands there ("()" for a code that is no position).  Names are cp437 text.
std::string rosterLine(std::string_view firstName, std::string_view lastName, std::int16_t positionCode);
std::string rosterLine(const PlayerRecord& player);

// The editor's title: the team's 17-byte name field as stored (a NUL shows as a blank),
// without the blanks at its end.
std::string rosterTitle(const TeamRecord& team);

}  // namespace quorva::teamedit
