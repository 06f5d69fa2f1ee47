/*
 * Builds the whole table in a single pass over the league. For each team, ReadTeam fills the
 * shared TeamBuffer, from which the name and abbreviation are taken, and then the slots are walked
 * in order and each named player record is read and copied into an entry. A failed read throws
 * before the roster is returned, so a caller gets a complete table or none.
 */
#include "tools/league_roster.h"

#include <span>

#include "league/error.h"
#include "league/tables.h"
#include "league/text.h"

namespace quorva::tools {

namespace {

constexpr std::size_t TeamNameShown = 16;

// Keeps the bytes in stored order; the change to display order happens only in
// RosterEntry::rating.
std::array<std::uint8_t, 8> ratingBlock(const PlayerRecord& p, std::size_t start) {
  std::array<std::uint8_t, 8> block{};
  for (std::size_t k = 0; k < block.size(); ++k) block[k] = p.u8(start + k);
  return block;
}

std::string teamNameOf(const TeamRecord& t) {
  return FieldText(t.field(TeamRecord::Name).first(TeamNameShown));
}

RosterEntry rosterEntry(const PlayerRecord& player, const std::string& teamAbbreviation, int teamIndex) {
  RosterEntry e;
  e.occupied = true;
  e.teamAbbreviation = teamAbbreviation;
  e.teamIndex = static_cast<std::uint8_t>(teamIndex);
  e.positionCode = player.positionCode();
  e.potential = ratingBlock(player, PlayerRecord::PotentialBlock);
  e.actual = ratingBlock(player, PlayerRecord::ActualBlock);
  e.firstName = FieldText(player.field(PlayerRecord::FirstName));
  e.lastName = FieldText(player.field(PlayerRecord::LastName));
  return e;
}

}  // namespace

// In the stored order SP is byte 6, so display place 0 has to map to 6. A negative place becomes a
// huge index in the cast and makes at() throw.
std::uint8_t RosterEntry::rating(RatingKind kind, int place) const {
  return block(kind).at(RatingBlockPlace.at(static_cast<std::size_t>(place)));
}

LeagueRoster LeagueRoster::build(League& league, const GaugeProgress& progress) {
  LeagueRoster roster;
  const int teams = league.TeamCount;
  roster.entries_.reserve(static_cast<std::size_t>(teams) * RosterSlots);
  roster.teamNames_.reserve(static_cast<std::size_t>(teams));
  progress.begin(teams, 1);
  PlayerRecord player;
  for (int i = 1; i <= teams; ++i) {
    progress.advance(i);
    if (!league.ReadTeam(i)) {
      throw LeagueError("The record of team " + std::to_string(i) + " runs past the end of " +
                        league.leagueFileName().string() + "; the league cannot be ranked");
    }
    const TeamRecord& team = league.TeamBuffer;
    roster.teamNames_.push_back(teamNameOf(team));
    const std::string abbreviation = FieldText(team.field(TeamRecord::Abbreviation));
    for (int j = 1; j <= RosterSlots; ++j) {
      const auto n = league.SlotPlayer(j);
      if (!n) {
        // An empty slot still takes an entry, because entries are found by arithmetic: team 2's
        // slot 1 must be entry (2 - 1) * 45 + 1 = 46.
        roster.entries_.emplace_back();
        continue;
      }
      if (!league.ReadPlayer(*n, player)) {
        throw LeagueError("Slot " + std::to_string(j) + " of team " + std::to_string(i) + " (" +
                          toTerminal(roster.teamNames_.back()) + ") names player record " +
                          std::to_string(*n) + ", which lies past the end of " +
                          league.playerFileName().string() + "; the league cannot be ranked");
      }
      roster.entries_.push_back(rosterEntry(player, abbreviation, i));
    }
  }
  return roster;
}

}  // namespace quorva::tools
