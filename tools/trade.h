#pragma once
// The player trade: one player of one team for one player of another (or of the same) team.
// The players keep their player records; what moves is the content of the two roster slots (the
// player reference) and the jersey number stored with each slot, in the two team records of the
// league file and in the two records of the roster companion file (.RST).
//
// The screen builds its lists with readTradeSide, checks the position rule on the players it
// listed, asks tradeQuestion, then calls performTrade and reads both sides again.  The batch
// command checks with tradeRefusal on records read from the files now.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

namespace quorva {

inline constexpr std::string_view TradeCaption = "No Frills Player Trading Facility - QUOrva-PRO v1.0";
// Both lists' column heading (the 58-column labels show its first 58 characters).
inline constexpr std::string_view TradeHeading =
    "Name              #    P  SP  AC  AG  ST  HA  EN  IN  DI              ";
inline constexpr std::string_view TradeMessageTitle = " System Message ";
inline constexpr std::string_view TwoTeamsMessage = "Two Teams Must Be Selected!";
inline constexpr std::string_view SamePositionMessage = "Players in Assigned Slots Must Play Same Position";
inline constexpr std::string_view TradeCompleteMessage = "Trade is Complete";
inline constexpr std::size_t TradeRowWidth = 102;

// Slots 1 to 34 are assigned to positions; slots 35 to 45 are free.
constexpr bool isAssignedSlot(int slot) { return slot >= 1 && slot <= 34; }

// The position rule: when either slot is an assigned one, both players must have the same
// position code.  Two players in free slots trade regardless of position.
constexpr bool positionRuleAllows(int slot1, std::int16_t code1, int slot2, std::int16_t code2) {
  return (!isAssignedSlot(slot1) && !isAssignedSlot(slot2)) || code1 == code2;
}

// A list row, 102 characters: the first letter of the first name, a blank and the last name;
// the slot's jersey number; the position; the eight actual ratings; every NUL turned into a blank.
std::string tradeRow(const PlayerRecord& player, std::uint8_t jersey);

// The confirmation's short name: the first letter of the first name, a blank, the last name up
// to and including its first NUL, trailing blanks removed (a NUL stays; it shows as a blank).
std::string tradeShortName(const PlayerRecord& player);
// "Do You Wish To Trade " + short name 1 + "For " + short name 2 (cp437 text).
std::string tradeQuestion(const PlayerRecord& player1, const PlayerRecord& player2);

struct TradeRow {
  int slot = 0;
  PlayerRecord player;  // as read when the side was picked (the screen's PlayerCache)
  std::string text;     // tradeRow, cp437
};

struct TradeSide {
  int team = 0;                // index in league order (the RosterFile record number); 0: none picked
  std::int64_t position = 0;   // byte position of the team record; 0 while no team is picked
  std::string name;            // the 17-byte team name field as stored
  std::vector<TradeRow> rows;  // one per filled slot, in slot order
};

// Reads team (1 to TeamCount) into TeamBuffer and the player of every filled slot, and builds
// the side's rows.  A slot naming a player record that is not in the player file is not listed.
TradeSide readTradeSide(League& league, int team);

struct TradeChoice {
  int team = 0;  // 1 to TeamCount
  int slot = 0;  // 1 to 45
};

// Why these two slots cannot be traded, read from the files now: an empty slot (or one naming a
// player record that is not in the player file), or the position rule (SamePositionMessage).
std::optional<std::string> tradeRefusal(const League& league, TradeChoice side1, TradeChoice side2);

// Exchanges the two slots' words and jersey numbers: in team side1.team's record (slot side1.slot
// gets side2's) and in team side2.team's record, then in the two RosterRecords of those teams.
// Each record is read again right before it is changed, so the same team on both sides exchanges
// two of its slots.  Player records are never written.
//
// A RosterRecord that is missing from the roster file, or cut short by its end, reads as the
// bytes that are there (the rest 0) with the slots and jersey numbers of its team's record as it
// stood before the trade: the companion then stays in step with the league.  Before anything is
// traded, the roster file is brought to the length the trade needs by writing each such missing
// record as it reads, so the file never holds a gap of zeros (which would read as empty rosters).
//
// Everything that can be checked is checked before the first write (both team records lie
// wholly inside the league file, the slots are 1 to 45).  When a write fails, the records already
// changed are written back as they were read; the LeagueError then says that nothing was traded,
// or, when a record could not be put back, exactly which records hold the trade and which not.
void performTrade(League& league, RosterFile& rosters, TradeChoice side1, TradeChoice side2);

}  // namespace quorva
