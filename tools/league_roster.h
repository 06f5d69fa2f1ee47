#pragma once
// The whole league's rosters in memory, read once from the files when the rankings open: every
// later calculation works on this table and touches no file, so edits made elsewhere show the
// next time it is built.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/records.h"
#include "tools/gauge_progress.h"

namespace quorva::tools {

// One roster slot of the league.  An empty slot has occupied false and nothing else set.
struct RosterEntry {
  bool occupied = false;
  std::string teamAbbreviation;  // the team's abbreviation field, up to 5 characters (cp437)
  std::uint8_t teamIndex = 0;    // 1 to TeamCount
  std::int16_t positionCode = 0;
  // Both rating blocks as stored: AC, AG, DI, EN, HA, IN, SP, ST.
  std::array<std::uint8_t, 8> potential{};
  std::array<std::uint8_t, 8> actual{};
  std::string firstName;  // the name fields' text (cp437), up to 13 characters each
  std::string lastName;

  const std::array<std::uint8_t, 8>& block(RatingKind kind) const {
    return kind == RatingKind::Actual ? actual : potential;
  }
  // The rating in display place 0 to 7 (SP, AC, AG, ST, HA, EN, IN, DI) of one block.
  std::uint8_t rating(RatingKind kind, int place) const;
};

class LeagueRoster {
 public:
  // Reads every team record once (through TeamBuffer, which keeps the last team) and the player
  // record of every occupied slot once (into the entry, not through PlayerBuffer).  The gauge
  // runs from 1 to TeamCount, one step per team.
  // Throws LeagueError when a team or player record runs past the end of its file: rankings of a
  // damaged league would be silently wrong.
  static LeagueRoster build(League& league, const GaugeProgress& progress = {});

  int teamCount() const { return static_cast<int>(teamNames_.size()); }
  // Team i's slot j is entry (i - 1) * 45 + j; entries are numbered from 1.
  int entryCount() const { return static_cast<int>(entries_.size()); }
  const RosterEntry& entry(int e) const { return entries_.at(static_cast<std::size_t>(e - 1)); }
  const std::vector<RosterEntry>& entries() const { return entries_; }
  // The text of the first 16 bytes of team i's name field (cp437).
  const std::string& teamName(int i) const { return teamNames_.at(static_cast<std::size_t>(i - 1)); }

 private:
  std::vector<RosterEntry> entries_;
  std::vector<std::string> teamNames_;
};

}  // namespace quorva::tools
