#pragma once
// Text set in fixed columns, as the list lines and reports lay it out: text left-justified in a
// cell, or a line started from blanks with each item written from its column on.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorva {

// The text left-justified in width columns: cut to width characters, or filled with blanks.
inline std::string leftJustified(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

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
