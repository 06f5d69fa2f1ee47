#pragma once
// The fixed tables shared by several screens: the fifteen positions and the eight ratings.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "league/records.h"

namespace quorva {

struct Position {
  std::int16_t code;
  std::string_view abbreviation;
};

// In list order: the order of the position box, the position check boxes and the code tables.
inline constexpr std::array<Position, 15> PositionTable{{
    {0, "QB"},
    {527, "HB"},
    {271, "FB"},
    {784, "TE"},
    {1040, "WR"},
    {1297, "C"},
    {1553, "G"},
    {1809, "T"},
    {2322, "DT"},
    {2066, "DE"},
    {2570, "LB"},
    {3091, "S"},
    {2835, "CB"},
    {3341, "K"},
    {3598, "P"},
}};

// The abbreviation of the first position with this code; nothing when no position has it.
constexpr std::optional<std::string_view> PositionName(std::int16_t code) {
  for (const auto& p : PositionTable)
    if (p.code == code) return p.abbreviation;
  return std::nullopt;
}

// The code of the first position whose abbreviation equals this text exactly (case and blanks count).
constexpr std::optional<std::int16_t> PositionCode(std::string_view abbreviation) {
  for (const auto& p : PositionTable)
    if (p.abbreviation == abbreviation) return p.code;
  return std::nullopt;
}

// The list place (0 to 14) of a position code, or nothing.
constexpr std::optional<int> PositionPlace(std::int16_t code) {
  for (std::size_t i = 0; i < PositionTable.size(); ++i)
    if (PositionTable[i].code == code) return static_cast<int>(i);
  return std::nullopt;
}

// The eight ratings in display order.
inline constexpr std::array<std::string_view, 8> RatingNames{"SP", "AC", "AG", "ST", "HA", "EN", "IN", "DI"};

// The ratings in storage order (the order of the bytes in a rating block).
inline constexpr std::array<std::string_view, 8> RatingStorageNames{"AC", "AG", "DI", "EN", "HA", "IN", "SP", "ST"};

// Where the rating shown in display place t lies inside a rating block.
inline constexpr std::array<std::size_t, 8> RatingBlockPlace{6, 0, 1, 7, 4, 3, 5, 2};

// The record offset of the rating in display place 0 to 7.
constexpr std::size_t RatingOffset(int place, RatingKind kind) {
  const std::size_t block = kind == RatingKind::Actual ? PlayerRecord::ActualBlock : PlayerRecord::PotentialBlock;
  return block + RatingBlockPlace.at(static_cast<std::size_t>(place));
}

static_assert(RatingOffset(0, RatingKind::Actual) == 20 && RatingOffset(0, RatingKind::Potential) == 12);
static_assert(RatingOffset(7, RatingKind::Actual) == 16);

}  // namespace quorva
