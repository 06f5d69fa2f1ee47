/*
 * Builds a league in memory and writes it out as a league file, a player file and, if wanted, a
 * roster file. Teams and players are appended to two lists, and the number returned for each is
 * its place counted from 1. assign links them by storing a player's number in a team's slot, so
 * both must be added first. The byte methods then lay the records out in the order they were
 * added.
 */
#include "league/builder.h"

#include <fstream>
#include <iterator>

#include "league/error.h"
#include "league/league.h"
#include "league/tables.h"
#include "league/text.h"

namespace quorva {

PlayerRecord makePlayer(std::string_view first, std::string_view last, std::string_view position,
                        std::uint8_t years, const Ratings& actual, const Ratings& potential) {
  PlayerRecord p;
  storeName(p.field(PlayerRecord::FirstName), first);
  storeName(p.field(PlayerRecord::LastName), last);
  // An unknown position is not an error: it is stored as code 0.
  p.setPositionCode(PositionCode(position).value_or(0));
  p.setYears(years);
  for (int t = 0; t < 8; ++t) {
    p.setRating(RatingKind::Actual, t, actual[static_cast<std::size_t>(t)]);
    p.setRating(RatingKind::Potential, t, potential[static_cast<std::size_t>(t)]);
  }
  return p;
}

int LeagueBuilder::addTeam(std::string_view name) {
  TeamRecord t;
  for (std::size_t k = 0; k < TeamMarker.size(); ++k)
    t.setU8(TeamRecord::Marker.offset + k, static_cast<std::uint8_t>(TeamMarker[k]));
  auto f = t.field(TeamRecord::Name);
  // A name longer than the field is cut, and a shorter one is filled up with NULs.
  for (std::size_t k = 0; k < f.size(); ++k) f[k] = k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0;
  teams_.push_back(t);
  return static_cast<int>(teams_.size());
}

int LeagueBuilder::addPlayer(const PlayerRecord& p) {
  players_.push_back(p);
  return static_cast<int>(players_.size());
}

void LeagueBuilder::assign(int i, int s, int n, std::uint8_t jersey) {
  // The slot holds the player number shifted by SlotValueOffset, narrowed to 16 bits.
  team(i).setSlot(s, static_cast<std::int16_t>(n + SlotValueOffset));
  team(i).setJersey(s, jersey);
}

std::string LeagueBuilder::leagueBytes() const {
  std::string out = lead_;
  for (const auto& t : teams_) {
    out.append(t.bytes().begin(), t.bytes().end());
    // The gap follows every team, the last one included; lead_ appears once, at the start.
    out += gap_;
  }
  return out;
}

std::string LeagueBuilder::playerBytes() const {
  std::string out;
  for (const auto& p : players_) out.append(p.bytes().begin(), p.bytes().end());
  return out;
}

std::string LeagueBuilder::rosterBytes() const {
  std::string out;
  for (const auto& t : teams_) {
    RosterRecord r;
    for (int s = 1; s <= RosterSlots; ++s) {
      // Slots and jerseys are copied from the team records, so the roster file agrees with the
      // league file.
      r.setSlot(s, t.slot(s));
      r.setJersey(s, t.jersey(s));
    }
    out.append(r.bytes().begin(), r.bytes().end());
  }
  return out;
}

void LeagueBuilder::write(const std::filesystem::path& leagueFile) const {
  writeFileBytes(leagueFile, leagueBytes());
  writeFileBytes(playerFileName(leagueFile), playerBytes());
  if (writeRoster_) writeFileBytes(rosterFileName(leagueFile), rosterBytes());
}

void writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // then.
  out.close();
  if (!out) throw LeagueError("Cannot write " + path.string());
}

std::string readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LeagueError("Cannot open " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quorva
