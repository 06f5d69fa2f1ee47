#pragma once
// The file name a report suggests for a team: the first two bytes of the team name field and the
// report's extension; the first byte only when the name, without its trailing blanks, is two
// characters long or shorter.  NUL bytes are not blanks: "Chicago" followed by NULs gives "Ch".
#include <string>
#include <string_view>

#include "league/records.h"

namespace quorva {

// cp437 text.  A file name cannot hold a NUL byte, so the name part ends at the first NUL
// (a name field starting with NUL gives the bare extension).
inline std::string defaultReportName(const TeamRecord& team, std::string_view extension) {
  const auto name = team.field(TeamRecord::Name);
  std::size_t trimmed = name.size();
  while (trimmed > 0 && name[trimmed - 1] == ' ') --trimmed;
  const std::size_t take = trimmed > 2 ? 2 : 1;
  std::string out;
  for (std::size_t k = 0; k < take && name[k] != 0; ++k) out.push_back(static_cast<char>(name[k]));
  return out + std::string(extension);
}

}  // namespace quorva
