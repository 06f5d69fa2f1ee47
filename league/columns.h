#pragma once
// Lines built in fixed columns, the way the reports and lists lay out a player: start from a line
// of blanks and write each item from its column on.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorva {

// Writes text over the line from column (counted from 1) on.  The line keeps its length: what
// would reach past its end is dropped.  Pre: column >= 1.
inline void putAt(std::string& line, int column, std::string_view text) {
  const auto start = static_cast<std::size_t>(column - 1);
  for (std::size_t k = 0; k < text.size() && start + k < line.size(); ++k) line[start + k] = text[k];
}

// Every NUL byte of the line turned into a blank.
inline void blankNuls(std::string& line) {
  for (char& c : line)
    if (c == '\0') c = ' ';
}

// A text field's bytes up to and including its first NUL; all of them when it holds none.
// The lines that print names take them this way and blank the NUL afterwards.
inline std::string fieldThroughNul(std::span<const std::uint8_t> field) {
  std::string out;
  for (auto b : field) {
    out.push_back(static_cast<char>(b));
    if (b == 0) break;
  }
  return out;
}

}  // namespace quorva
