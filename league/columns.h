#pragma once
// Text set in fixed columns, as the list lines and reports lay it out.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorva {

// The text left-justified in width columns: cut to width characters, or filled with blanks.
inline std::string leftJustified(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace quorva
