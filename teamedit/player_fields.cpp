/*
 * Turns the editor's box texts into numbers and names the boxes for messages; boxValue reads
 * leniently for the totals, storedByte strictly for saving.
 */
#include "teamedit/player_fields.h"

#include "league/tables.h"
#include "league/text.h"

namespace quorva::teamedit {

std::string boxName(int box) {
  if (box == YearsBox) return "Yrs";
  const std::string kind = blockOf(box) == RatingKind::Actual ? "actual " : "potential ";
  return kind + std::string(RatingNames.at(static_cast<std::size_t>(ratingPlace(box))));
}

long long boxValue(std::string_view text) { return roundHalfEven(textValue(text)); }

std::optional<std::uint8_t> storedByte(std::string_view text, bool emptyIsZero) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return emptyIsZero ? std::optional<std::uint8_t>(0) : std::nullopt;
  const auto digits = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after each digit, so a long text cannot overflow: "256" is refused at 25 * 10 + 6.
    if (value > 255) return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace quorva::teamedit
