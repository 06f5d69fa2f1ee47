#pragma once
// The three records of a league: the team record of the league file (.LGE), the player record of
// the player file (.PYR) and the roster record of the roster companion file (.RST).
#include <cstdint>
#include <optional>

#include "league/record.h"

namespace quorva {

enum class RatingKind { Actual, Potential };

// One uniform colour block: red, green, blue, each 0 to 63 in the game.
enum class UniformPart { Helmet = 0, LightJersey = 1, DarkJersey = 2, LightPants = 3, DarkPants = 4 };

class TeamRecord : public Record<294> {
 public:
  static constexpr TextField Marker{5, 4};
  static constexpr TextField Name{38, 17};
  static constexpr TextField Nickname{55, 17};
  static constexpr TextField Abbreviation{72, 5};
  static constexpr TextField Stadium{77, 17};
  static constexpr TextField Coach{94, 24};
  static constexpr std::size_t CityOffset = 17;
  static constexpr std::size_t SurfaceOffset = 18;
  static constexpr std::size_t OwnershipOffset = 19;
  static constexpr std::size_t ColourOffset = 23;

  std::uint8_t city() const { return u8(CityOffset); }
  void setCity(std::uint8_t v) { setU8(CityOffset, v); }
  std::uint8_t surface() const { return u8(SurfaceOffset); }
  void setSurface(std::uint8_t v) { setU8(SurfaceOffset, v); }
  std::uint8_t ownership() const { return u8(OwnershipOffset); }
  void setOwnership(std::uint8_t v) { setU8(OwnershipOffset, v); }

  // component: 0 red, 1 green, 2 blue.
  static constexpr std::size_t colourOffset(UniformPart part, int component) {
    return ColourOffset + 3 * static_cast<std::size_t>(part) + static_cast<std::size_t>(component);
  }
  std::uint8_t colour(UniformPart part, int component) const { return u8(colourOffset(part, component)); }
  void setColour(UniformPart part, int component, std::uint8_t v) { setU8(colourOffset(part, component), v); }

  // Slots are numbered 1 to 45.
  static constexpr std::size_t slotOffset(int s) { return 153 + 2 * static_cast<std::size_t>(s); }
  static constexpr std::size_t jerseyOffset(int s) { return 248 + static_cast<std::size_t>(s); }
  std::int16_t slot(int s) const { return i16(slotOffset(s)); }
  void setSlot(int s, std::int16_t v) { setI16(slotOffset(s), v); }
  std::uint8_t jersey(int s) const { return u8(jerseyOffset(s)); }
  void setJersey(int s, std::uint8_t v) { setU8(jerseyOffset(s), v); }
};

class PlayerRecord : public Record<51> {
 public:
  static constexpr TextField FirstName{25, 13};
  static constexpr TextField LastName{38, 13};
  static constexpr std::size_t InjuryOffset = 2;  // two bytes, 2 and 3
  static constexpr std::size_t PotentialBlock = 6;
  static constexpr std::size_t ActualBlock = 14;
  static constexpr std::size_t YearsOffset = 22;
  static constexpr std::size_t PositionOffset = 23;

  bool injured() const { return u8(2) != 0 || u8(3) != 0; }
  void heal() {
    setU8(2, 0);
    setU8(3, 0);
  }
  std::uint8_t years() const { return u8(YearsOffset); }
  void setYears(std::uint8_t v) { setU8(YearsOffset, v); }
  std::int16_t positionCode() const { return i16(PositionOffset); }
  void setPositionCode(std::int16_t v) { setI16(PositionOffset, v); }

  // place is the display place 0 to 7 (SP, AC, AG, ST, HA, EN, IN, DI).
  std::uint8_t rating(RatingKind kind, int place) const;
  void setRating(RatingKind kind, int place, std::uint8_t v);
};

class RosterRecord : public Record<161> {
 public:
  static constexpr std::size_t slotOffset(int s) { return 8 + 2 * static_cast<std::size_t>(s); }
  static constexpr std::size_t jerseyOffset(int s) { return 103 + static_cast<std::size_t>(s); }
  std::int16_t slot(int s) const { return i16(slotOffset(s)); }
  void setSlot(int s, std::int16_t v) { setI16(slotOffset(s), v); }
  std::uint8_t jersey(int s) const { return u8(jerseyOffset(s)); }
  void setJersey(int s, std::uint8_t v) { setU8(jerseyOffset(s), v); }
};

static_assert(TeamRecord::Size == 294);
static_assert(PlayerRecord::Size == 51);
static_assert(RosterRecord::Size == 161);
static_assert(TeamRecord::slotOffset(1) == 155 && TeamRecord::slotOffset(45) == 243);
static_assert(TeamRecord::jerseyOffset(1) == 249 && TeamRecord::jerseyOffset(45) == 293);
static_assert(RosterRecord::slotOffset(1) == 10 && RosterRecord::jerseyOffset(45) == 148);

// The player record number a slot value names, or nothing for an empty slot.
constexpr std::optional<int> slotPlayerNumber(std::int16_t v) {
  if (v - SlotValueOffset <= 0) return std::nullopt;
  return v - SlotValueOffset;
}

}  // namespace quorva
