#pragma once
// Reading the player a roster slot names, for the screens and reports that list a roster.
#include "league/league.h"

namespace quorva {

// Reads the player record that slot s (1 to 45) of the team names into `into`.  Returns false,
// and leaves `into` as it was, when the slot is empty or names a record that does not lie wholly
// inside the player file: such a slot is listed as invalid, never as a player made of zero bytes.
inline bool readSlotPlayer(const League& league, const TeamRecord& team, int s, PlayerRecord& into) {
  const auto n = slotPlayerNumber(team.slot(s));
  if (!n || *n > league.playerCount()) return false;
  return league.ReadPlayer(*n, into);
}

}  // namespace quorva
