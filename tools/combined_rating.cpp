/*
 * Adds block[k] for each ticked k, in int: eight bytes of 255 give 2040 without wrapping.
 */
#include "tools/combined_rating.h"

namespace quorva::tools {

int CombinedRating(const RosterEntry& entry, RatingKind kind, const CombinedTicks& ticks) {
  const auto& block = entry.block(kind);
  int sum = 0;
  for (std::size_t k = 0; k < ticks.size(); ++k)
    if (ticks[k]) sum += block[k];
  return sum;
}

}  // namespace quorva::tools
