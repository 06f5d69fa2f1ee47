#pragma once
// Builds league files in memory and writes them: the demo league and the tests' fixture leagues.
// Team records are placed with data of their own around them, so a reader must find them by
// their markers.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/records.h"

namespace quorva {

// Ratings in display order: SP, AC, AG, ST, HA, EN, IN, DI.
using Ratings = std::array<std::uint8_t, 8>;

// A player record with names (cp437 text, stored by the roster editor's rule), position
// abbreviation (empty or unknown: code 0), years and both rating blocks.
PlayerRecord makePlayer(std::string_view first, std::string_view last, std::string_view position,
                        std::uint8_t years, const Ratings& actual, const Ratings& potential);

class LeagueBuilder {
 public:
  // Appends a team record carrying the marker and the name; returns its index (from 1).
  int addTeam(std::string_view name);
  TeamRecord& team(int i) { return teams_.at(static_cast<std::size_t>(i - 1)); }
  // Appends a player record; returns its record number (from 1).
  int addPlayer(const PlayerRecord& p);
  PlayerRecord& player(int n) { return players_.at(static_cast<std::size_t>(n - 1)); }
  // Puts player record n into slot s (1 to 45) of team i with a jersey number.
  void assign(int i, int s, int n, std::uint8_t jersey);

  // Bytes before the first team record and after each team record (default: a few of each).
  void setLead(std::string bytes) { lead_ = std::move(bytes); }
  void setGap(std::string bytes) { gap_ = std::move(bytes); }
  // Write a roster companion file (.RST) too (on by default).
  void setWriteRoster(bool on) { writeRoster_ = on; }

  std::string leagueBytes() const;
  std::string playerBytes() const;
  // The roster record of each team: the slots and jerseys of its team record, the rest zero.
  std::string rosterBytes() const;
  // Writes the league file and, beside it, the player file and (when set) the roster file.
  void write(const std::filesystem::path& leagueFile) const;

 private:
  std::vector<TeamRecord> teams_;
  std::vector<PlayerRecord> players_;
  std::string lead_ = std::string("LEAGUE\x1a\0\0", 9);
  std::string gap_ = std::string("\0\0\0\0", 4);
  bool writeRoster_ = true;
};

// Writes bytes to a file, creating or replacing it.  Throws LeagueError on failure.
void writeFileBytes(const std::filesystem::path& path, std::string_view bytes);
// Reads a whole file.  Throws LeagueError on failure.
std::string readFileBytes(const std::filesystem::path& path);

}  // namespace quorva
