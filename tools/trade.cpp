#include "tools/trade.h"

#include <algorithm>

#include "league/columns.h"
#include "league/error.h"
#include "league/slot_player.h"
#include "league/tables.h"
#include "league/text.h"
#include "tools/trade_journal.h"

namespace quorva {

namespace {

constexpr int NameColumn = 1;
constexpr int JerseyColumn = 17;
constexpr int PositionColumn = 21;
constexpr int RatingColumn = 24;  // SP; then every four columns

// The first letter of the first name, a blank, the last name through its first NUL.
std::string initialAndLastName(const PlayerRecord& player) {
  std::string out(1, static_cast<char>(player.field(PlayerRecord::FirstName)[0]));
  out += ' ';
  out += fieldThroughNul(player.field(PlayerRecord::LastName));
  return out;
}

std::string teamLabel(int team, const TeamRecord& rec) {
  return "team " + std::to_string(team) + " (" + toTerminal(FieldText(rec.field(TeamRecord::Name))) + ")";
}

void checkSlot(int slot) {
  if (slot < 1 || slot > RosterSlots) throw LeagueError("There is no roster slot " + std::to_string(slot));
}

TeamRecord readWholeTeam(const League& league, int team) {
  TeamRecord rec;
  if (!league.ReadTeam(team, rec)) {
    throw LeagueError("The record of " + teamLabel(team, rec) + " runs past the end of " +
                      league.leagueFileName().string());
  }
  return rec;
}

// A roster record as the trade reads it: when it is missing or cut short, the bytes that are
// there with the slots and jersey numbers of the team's record.
RosterRecord readRoster(const RosterFile& rosters, int team, const TeamRecord& teamRecord) {
  RosterRecord rec;
  if (rosters.read(team, rec)) return rec;
  for (int s = 1; s <= RosterSlots; ++s) {
    rec.setSlot(s, teamRecord.slot(s));
    rec.setJersey(s, teamRecord.jersey(s));
  }
  return rec;
}

template <typename R>
TradeJournal::Bytes bytesOf(const R& rec) {
  return TradeJournal::Bytes(rec.bytes().begin(), rec.bytes().end());
}

template <typename R>
R recordFrom(const TradeJournal::Bytes& bytes) {
  R rec;
  std::copy_n(bytes.begin(), std::min(bytes.size(), R::Size), rec.bytes().begin());
  return rec;
}

// Puts a slot word and its jersey number into a team or roster record's bytes.
template <typename R>
std::function<void(TradeJournal::Bytes&)> slotChange(int slot, std::int16_t word, std::uint8_t jersey) {
  return [=](TradeJournal::Bytes& bytes) {
    R rec = recordFrom<R>(bytes);
    rec.setSlot(slot, word);
    rec.setJersey(slot, jersey);
    bytes = bytesOf(rec);
  };
}

// Writes every roster record from the file's last whole record up to record `upTo` that the file
// does not hold whole, each as it reads (its team's roster), so that the trade overwrites records
// in place and the file holds no gap of zeros.
void lengthenRosterFile(const League& league, RosterFile& rosters, int upTo) {
  const int whole = static_cast<int>(rosters.length() / static_cast<std::int64_t>(RosterRecord::Size));
  int added = 0;
  try {
    for (int i = whole + 1; i <= upTo; ++i) {
      TeamRecord team;
      league.ReadTeam(i, team);  // a record cut short reads its missing bytes as 0
      rosters.write(i, readRoster(rosters, i, team), /*mayExtend=*/true);
      ++added;
    }
  } catch (const LeagueError& err) {
    std::string message = std::string(err.what()) + ". Nothing was traded.";
    if (added > 0) {
      message += " " + rosters.path().string() + " gained " + std::to_string(added) +
                 " record(s) of teams that had none, each a copy of its team's roster.";
    }
    throw LeagueError(message);
  }
}

}  // namespace

std::string tradeRow(const PlayerRecord& player, std::uint8_t jersey) {
  std::string row(TradeRowWidth, ' ');
  putAt(row, NameColumn, initialAndLastName(player));
  putAt(row, JerseyColumn, std::to_string(jersey));
  if (auto label = PositionName(player.positionCode())) putAt(row, PositionColumn, *label);
  for (int t = 0; t < 8; ++t)
    putAt(row, RatingColumn + 4 * t, numberText(player.rating(RatingKind::Actual, t)));
  blankNuls(row);
  return row;
}

std::string tradeShortName(const PlayerRecord& player) {
  std::string name = initialAndLastName(player);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string tradeQuestion(const PlayerRecord& player1, const PlayerRecord& player2) {
  return "Do You Wish To Trade " + tradeShortName(player1) + "For " + tradeShortName(player2);
}

TradeSide readTradeSide(League& league, int team) {
  TradeSide side;
  side.team = team;
  side.position = league.teamPosition(team);
  league.ReadTeam(team);
  const TeamRecord& rec = league.TeamBuffer;
  const auto name = rec.field(TeamRecord::Name);
  side.name.assign(name.begin(), name.end());
  for (int s = 1; s <= RosterSlots; ++s) {
    TradeRow row;
    if (!readSlotPlayer(league, rec, s, row.player)) continue;
    row.slot = s;
    row.text = tradeRow(row.player, rec.jersey(s));
    side.rows.push_back(std::move(row));
  }
  return side;
}

std::optional<std::string> tradeRefusal(const League& league, TradeChoice side1, TradeChoice side2) {
  checkSlot(side1.slot);
  checkSlot(side2.slot);
  const TeamRecord team1 = readWholeTeam(league, side1.team);
  const TeamRecord team2 = readWholeTeam(league, side2.team);
  PlayerRecord player1, player2;
  const bool filled1 = readSlotPlayer(league, team1, side1.slot, player1);
  const bool filled2 = readSlotPlayer(league, team2, side2.slot, player2);
  auto emptySlot = [&](const TradeChoice& c, const TeamRecord& rec) {
    return "Slot " + std::to_string(c.slot) + " of " + teamLabel(c.team, rec) +
           " holds no player, so there is nobody to trade";
  };
  if (!filled1) return emptySlot(side1, team1);
  if (!filled2) return emptySlot(side2, team2);
  if (!positionRuleAllows(side1.slot, player1.positionCode(), side2.slot, player2.positionCode()))
    return std::string(SamePositionMessage);
  return std::nullopt;
}

void performTrade(League& league, RosterFile& rosters, TradeChoice side1, TradeChoice side2) {
  checkSlot(side1.slot);
  checkSlot(side2.slot);
  // Steps 1 and 2: what each slot holds now.
  TeamRecord before1, before2;
  try {
    before1 = readWholeTeam(league, side1.team);
    before2 = readWholeTeam(league, side2.team);
  } catch (const LeagueError& err) {
    throw LeagueError(std::string(err.what()) + ". Nothing was traded.");
  }
  const std::int16_t word1 = before1.slot(side1.slot);
  const std::uint8_t jersey1 = before1.jersey(side1.slot);
  const std::int16_t word2 = before2.slot(side2.slot);
  const std::uint8_t jersey2 = before2.jersey(side2.slot);

  // The only writes that lengthen a file come first, before anything is traded.
  lengthenRosterFile(league, rosters, std::max(side1.team, side2.team));

  const std::string lge = " in " + league.leagueFileName().string();
  const std::string rst = " in " + rosters.path().string();
  auto teamRecord = [&](int team, const TeamRecord& rec) {
    return TradeJournal::Record{"the record of " + teamLabel(team, rec) + lge,
                                [&league, team] { return bytesOf(readWholeTeam(league, team)); },
                                [&league, team](const TradeJournal::Bytes& bytes) {
                                  league.WriteTeam(team, recordFrom<TeamRecord>(bytes));
                                }};
  };
  auto rosterRecord = [&](int team) {
    const std::string label = "roster record " + std::to_string(team) + rst;
    return TradeJournal::Record{label,
                                [&rosters, team, label] {
                                  RosterRecord now;
                                  if (!rosters.read(team, now))
                                    throw LeagueError("Cannot read all of " + label);
                                  return bytesOf(now);
                                },
                                [&rosters, team](const TradeJournal::Bytes& bytes) {
                                  rosters.write(team, recordFrom<RosterRecord>(bytes));
                                }};
  };
  const auto team1 = teamRecord(side1.team, before1);
  const auto team2 = teamRecord(side2.team, before2);
  const auto roster1 = rosterRecord(side1.team);
  const auto roster2 = rosterRecord(side2.team);
  TradeJournal journal({team1, team2, roster1, roster2});

  // Steps 3 to 6, each record read again right before it is changed.
  journal.change(team1.label, slotChange<TeamRecord>(side1.slot, word2, jersey2));
  journal.change(team2.label, slotChange<TeamRecord>(side2.slot, word1, jersey1));
  journal.change(roster1.label, slotChange<RosterRecord>(side1.slot, word2, jersey2));
  journal.change(roster2.label, slotChange<RosterRecord>(side2.slot, word1, jersey1));
}

}  // namespace quorva
