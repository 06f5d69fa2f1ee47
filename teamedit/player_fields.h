#pragma once
// The roster editor's number boxes: which record byte each one shows, and how their texts are
// read.  Text3(0) is the years box; Text3(1) to (8) are the actual ratings and Text3(9) to (16)
// the potential ratings, each block in display order SP, AC, AG, ST, HA, EN, IN, DI.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "league/records.h"

namespace quorva::teamedit {

inline constexpr int YearsBox = 0;
inline constexpr int LastRatingBox = 16;

// The block a box belongs to: the years box and the actual ratings make the actual block.
constexpr RatingKind blockOf(int box) { return box <= 8 ? RatingKind::Actual : RatingKind::Potential; }
// The first of a block's eight rating boxes.
constexpr int firstRatingBox(RatingKind block) { return block == RatingKind::Actual ? 1 : 9; }
// The display place (0 to 7) of rating box 1 to 16.
constexpr int ratingPlace(int box) { return (box - 1) % 8; }

// What the user calls a box in a message: "Yrs", "actual SP", "potential DI".
std::string boxName(int box);

// A box's value as the screen reads it: the text as a decimal number, rounded to the nearest
// integer (halves to even); an empty or non-numeric text is 0.
long long boxValue(std::string_view text);

// The byte a box stores: its text must be a whole number from 0 to 255, blanks around it
// allowed.  An empty (or all-blank) text is 0 when emptyIsZero is set, refused otherwise.
std::optional<std::uint8_t> storedByte(std::string_view text, bool emptyIsZero);

}  // namespace quorva::teamedit
