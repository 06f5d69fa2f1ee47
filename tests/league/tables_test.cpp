/*
 * Checks the position and rating tables against literal codes and offsets and against each other,
 * so a changed entry or a lookup that works in one direction only fails.
 */
#include <gtest/gtest.h>

#include "league/tables.h"

namespace quorva {
namespace {

TEST(PositionTables, NamesAndCodesFollowTheTable) {
  EXPECT_EQ(PositionName(2322), "DT");
  EXPECT_EQ(PositionName(2066), "DE");
  EXPECT_EQ(PositionName(3091), "S");
  EXPECT_EQ(PositionName(0), "QB");
  EXPECT_FALSE(PositionName(1).has_value());
  EXPECT_EQ(PositionCode("CB"), 2835);
  // The match is exact: a trailing blank or lower case gives no code.
  EXPECT_FALSE(PositionCode("S ").has_value());
  EXPECT_FALSE(PositionCode("cb").has_value());
  EXPECT_EQ(PositionPlace(527), 1);
}

TEST(PositionTables, EveryCodeRoundTrips) {
  for (const auto& p : PositionTable) {
    EXPECT_EQ(PositionCode(p.abbreviation), p.code);
    EXPECT_EQ(PositionName(p.code), p.abbreviation);
  }
}

TEST(RatingTables, DisplayPlacesMapToRecordOffsets) {
  // The potential ratings lie eight bytes before the actual ones, in the same order: place 0 is at
  // 20 and at 12.
  const int actual[8] = {20, 14, 15, 21, 18, 17, 19, 16};
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(RatingOffset(t, RatingKind::Actual), static_cast<std::size_t>(actual[t])) << RatingNames[t];
    EXPECT_EQ(RatingOffset(t, RatingKind::Potential), static_cast<std::size_t>(actual[t] - 8)) << RatingNames[t];
    // The storage name at the block place is the display name.
    EXPECT_EQ(RatingStorageNames[RatingBlockPlace[t]], RatingNames[t]);
  }
}

}  // namespace
}  // namespace quorva
