#include "tools/trade.h"

#include <algorithm>
#include <functional>

#include "league/columns.h"
#include "league/error.h"
#include "league/slot_player.h"
#include "league/tables.h"
#include "league/text.h"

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

// The records a trade changes, and what to say about each when a write fails.
class TradeJournal {
 public:
  explicit TradeJournal(std::vector<std::string> labels) {
    for (auto& l : labels)
      if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.label == l; }))
        entries_.push_back({std::move(l), {}, false, false});
  }

  // Runs one step of the trade; when any read or write in it fails, the records changed so far
  // are put back and the LeagueError says what the files hold.
  void step(const std::function<void()>& body) {
    try {
      body();
    } catch (const LeagueError& err) {
      undo(err.what());
    }
  }
  // Inside a step, right before a record is written: restore puts back the bytes the record held
  // before the trade first changed it (only the first one given counts).
  void writing(const std::string& label, const std::function<void()>& restore) {
    Entry& e = entry(label);
    if (!e.restore) e.restore = restore;
    e.changed = true;
    e.complete = false;
  }
  void written(const std::string& label) { entry(label).complete = true; }

 private:
  struct Entry {
    std::string label;
    std::function<void()> restore;
    bool changed;   // a write of the trade was started on it and not undone
    bool complete;  // its last write went through whole
  };

  Entry& entry(const std::string& label) {
    return *std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.label == label; });
  }

  [[noreturn]] void undo(const std::string& reason) {
    bool anyPutBack = false;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (!it->changed) continue;
      try {
        it->restore();
        it->changed = false;
        anyPutBack = true;
      } catch (const LeagueError&) {
        // Reported below: the record keeps what the trade wrote.
      }
    }
    std::string message = reason;
    const bool allPutBack =
        std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.changed; });
    if (allPutBack) {
      message += anyPutBack ? ". Nothing was traded: the records already written were put back as they were."
                            : ". Nothing was traded.";
      throw LeagueError(message);
    }
    auto list = [&](auto pick) {
      std::string out;
      for (const auto& e : entries_)
        if (pick(e)) out += (out.empty() ? "" : ", ") + e.label;
      return out;
    };
    const auto traded = list([](const Entry& e) { return e.changed && e.complete; });
    const auto partly = list([](const Entry& e) { return e.changed && !e.complete; });
    const auto unchanged = list([](const Entry& e) { return !e.changed; });
    message += ". The trade is only partly made and could not be undone.";
    if (!traded.empty()) message += " Holding the trade: " + traded + ".";
    if (!partly.empty()) message += " Possibly half-written: " + partly + ".";
    if (!unchanged.empty()) message += " As before the trade: " + unchanged + ".";
    message += " Put these records right before using the league.";
    throw LeagueError(message);
  }

  std::vector<Entry> entries_;
};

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
  const std::string teamRecord1 = "the record of " + teamLabel(side1.team, before1) + lge;
  const std::string teamRecord2 = "the record of " + teamLabel(side2.team, before2) + lge;
  const std::string rosterRecord1 = "roster record " + std::to_string(side1.team) + rst;
  const std::string rosterRecord2 = "roster record " + std::to_string(side2.team) + rst;
  TradeJournal journal({teamRecord1, teamRecord2, rosterRecord1, rosterRecord2});

  // Steps 3 to 6, each record read again right before it is changed.
  auto changeTeam = [&](const std::string& label, int team, int slot, std::int16_t word,
                        std::uint8_t jersey) {
    journal.step([&] {
      const TeamRecord was = readWholeTeam(league, team);
      TeamRecord rec = was;
      rec.setSlot(slot, word);
      rec.setJersey(slot, jersey);
      journal.writing(label, [&league, team, was] { league.WriteTeam(team, was); });
      league.WriteTeam(team, rec);
      journal.written(label);
    });
  };
  auto changeRoster = [&](const std::string& label, int team, int slot, std::int16_t word,
                          std::uint8_t jersey) {
    journal.step([&] {
      RosterRecord was;
      if (!rosters.read(team, was))
        throw LeagueError("Cannot read roster record " + std::to_string(team) + rst);
      RosterRecord rec = was;
      rec.setSlot(slot, word);
      rec.setJersey(slot, jersey);
      journal.writing(label, [&rosters, team, was] { rosters.write(team, was); });
      rosters.write(team, rec);
      journal.written(label);
    });
  };
  changeTeam(teamRecord1, side1.team, side1.slot, word2, jersey2);
  changeTeam(teamRecord2, side2.team, side2.slot, word1, jersey1);
  changeRoster(rosterRecord1, side1.team, side1.slot, word2, jersey2);
  changeRoster(rosterRecord2, side2.team, side2.slot, word1, jersey1);
}

}  // namespace quorva
