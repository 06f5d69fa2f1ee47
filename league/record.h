#pragma once
// A record is its bytes.  Every accessor reads or writes single bytes with shifts; nothing is
// overlaid on the bytes, so a byte that no accessor names is carried exactly as it was read.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorva {

// A fixed-width text field inside a record.
struct TextField {
  std::size_t offset;
  std::size_t width;
};

template <std::size_t N>
class Record {
 public:
  static constexpr std::size_t Size = N;

  std::uint8_t u8(std::size_t off) const { return bytes_.at(off); }
  void setU8(std::size_t off, std::uint8_t v) { bytes_.at(off) = v; }

  // Signed 16-bit little-endian word.
  std::int16_t i16(std::size_t off) const {
    const auto lo = static_cast<std::uint16_t>(bytes_.at(off));
    const auto hi = static_cast<std::uint16_t>(bytes_.at(off + 1));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  void setI16(std::size_t off, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes_.at(off) = static_cast<std::uint8_t>(u & 0xFF);
    bytes_.at(off + 1) = static_cast<std::uint8_t>(u >> 8);
  }

  std::span<const std::uint8_t> field(TextField f) const {
    return std::span<const std::uint8_t>(bytes_).subspan(f.offset, f.width);
  }
  std::span<std::uint8_t> field(TextField f) { return std::span<std::uint8_t>(bytes_).subspan(f.offset, f.width); }

  std::array<std::uint8_t, N>& bytes() { return bytes_; }
  const std::array<std::uint8_t, N>& bytes() const { return bytes_; }

  friend bool operator==(const Record&, const Record&) = default;

 private:
  std::array<std::uint8_t, N> bytes_{};
};

// A roster slot value names player record v - 99; 99 or less (0 and negatives too) is an empty slot.
constexpr int SlotValueOffset = 99;
constexpr int RosterSlots = 45;

}  // namespace quorva
