#pragma once
// The combined rating of the rankings: the sum of the ratings the user ticked, taken from the
// actual or the potential block.
#include <array>

#include "league/records.h"
#include "tools/league_roster.h"

namespace quorva::tools {

// The eight check boxes, in storage order: box k stands for the rating at place k of a block,
// captioned by RatingStorageNames[k] (AC, AG, DI, EN, HA, IN, SP, ST).  None ticked at first.
using CombinedTicks = std::array<bool, 8>;

// The sum of the ticked ratings of one block; at most 8 x 255.
int CombinedRating(const RosterEntry& entry, RatingKind kind, const CombinedTicks& ticks);

}  // namespace quorva::tools
