/*
 * Composes the roster list's lines and the window title from stored cp437 text. Columns are laid
 * out while each character is still one byte; toTerminal comes last, as UTF-8 could shift them.
 */
#include "teamedit/roster_line.h"

#include <algorithm>

#include "league/tables.h"
#include "league/text.h"

namespace quorva::teamedit {

std::string rosterLine(std::string_view firstName, std::string_view lastName, std::int16_t positionCode) {
  std::string line(RosterListWidth, ' ');
  const std::string name = std::string(firstName) + " " + std::string(lastName);
  std::copy_n(name.begin(), std::min(name.size(), line.size()), line.begin());

  const std::string position = "(" + std::string(PositionName(positionCode).value_or("")) + ")";
  const std::size_t from = RosterListPositionColumn - 1;
  // From column 20 there is room for 30 - 19 = 11 characters; a two-letter abbreviation with its
  // brackets takes columns 20 to 23.
  std::copy_n(position.begin(), std::min(position.size(), line.size() - from),
              line.begin() + static_cast<long>(from));
  return toTerminal(line);
}

std::string rosterLine(const PlayerRecord& player) {
  return rosterLine(FieldText(player.field(PlayerRecord::FirstName)),
                    FieldText(player.field(PlayerRecord::LastName)), player.positionCode());
}

std::string rosterTitle(const TeamRecord& team) {
  const auto field = team.field(TeamRecord::Name);
  // Copied at full length, so only blanks and NULs at the end are cut.
  std::string stored(field.begin(), field.end());
  while (!stored.empty() && (stored.back() == ' ' || stored.back() == '\0')) stored.pop_back();
  return toTerminal(stored);
}

}  // namespace quorva::teamedit
