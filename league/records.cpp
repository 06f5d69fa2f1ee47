/*
 * Reads and writes a player's ratings by display place, which RatingOffset maps to a byte: place 0
 * of the actual ratings is byte 20.
 */
#include "league/records.h"

#include "league/tables.h"

namespace quorva {

std::uint8_t PlayerRecord::rating(RatingKind kind, int place) const { return u8(RatingOffset(place, kind)); }

void PlayerRecord::setRating(RatingKind kind, int place, std::uint8_t v) { setU8(RatingOffset(place, kind), v); }

}  // namespace quorva
