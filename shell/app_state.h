#pragma once
// The words every screen shares, in one object that the shell owns and hands to each screen by
// reference: the open league (files, TeamTable, TeamCount, TeamBuffer, PlayerBuffer) and the
// choices that pass between screens.
#include <array>
#include <cstdint>
#include <string>

#include "league/league.h"

namespace quorva {

struct AppState {
  League league;
  // The team chosen in the picker, 1 to TeamCount.
  int CurrentTeam = 0;
  // How a modal screen was left: 1 edit, 2 trade (set before the picker opens), 3 and 4 the
  // picker's OK and Cancel for the trade, 0 and 99 the tagging list's OK and Cancel.
  int ScreenMode = 0;
  // The loaded league file's full name: directory, "/", file name.
  std::string LeagueFileName;
  // Teams tagged in the tagging list, entries 1 to 30.
  std::array<bool, MaxTeams + 1> TeamTags{};
};

}  // namespace quorva
