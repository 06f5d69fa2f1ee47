/*
 * Applies a trade's record changes one at a time and rolls them back when one fails. change reads
 * a record, keeps its first bytes, edits and writes; a LeagueError on the way goes to undo, which
 * restores the touched entries and always throws. The entries hold the state both share, so one
 * journal must serve the whole trade.
 */
#include "tools/trade_journal.h"

#include <algorithm>

#include "league/error.h"

namespace quorva {

TradeJournal::TradeJournal(std::vector<Record> records) {
  for (auto& r : records) {
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const Entry& e) { return e.record.label == r.label; });
    if (!known) entries_.push_back({std::move(r), std::nullopt, std::nullopt, false});
  }
}

TradeJournal::Entry& TradeJournal::entry(const std::string& label) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.record.label == label; });
  if (it == entries_.end()) throw std::logic_error("trade journal: no record " + label);
  return *it;
}

void TradeJournal::change(const std::string& label, const std::function<void(Bytes&)>& edit) {
  Entry& e = entry(label);
  try {
    Bytes bytes = e.record.read();
    // A second change to the same record keeps the first copy, so undo goes back to before the
    // whole trade.
    if (!e.before) e.before = bytes;
    edit(bytes);
    // Set before the write, because a write that throws may have altered part of the record and
    // must be put back too.
    e.touched = true;
    e.record.write(bytes);
    e.written = std::move(bytes);
  } catch (const LeagueError& err) {
    undo(err.what());
  }
}

void TradeJournal::undo(const std::string& reason) {
  enum class State { AsBefore, Written, Unknown };
  std::vector<State> states(entries_.size(), State::AsBefore);
  bool putBack = false;
  for (std::size_t k = entries_.size(); k-- > 0;) {
    Entry& e = entries_[k];
    if (!e.touched) continue;
    try {
      e.record.write(*e.before);
      // Stays false when only the failed write itself was restored; the message then doesn't speak
      // of records already written.
      putBack = putBack || e.written.has_value();
      continue;
    } catch (const LeagueError&) {
      // Look at what the record holds now.
    }
    // Reached only when putting back failed: the bytes held now decide the state, and a failed
    // read leaves it Unknown.
    try {
      const Bytes now = e.record.read();
      states[k] = now == *e.before ? State::AsBefore
                                   : (e.written && now == *e.written ? State::Written : State::Unknown);
    } catch (const LeagueError&) {
      states[k] = State::Unknown;
    }
  }

  std::string message = reason;
  if (std::all_of(states.begin(), states.end(), [](State s) { return s == State::AsBefore; })) {
    message += putBack ? ". Nothing was traded: the records already written were put back as they were."
                       : ". Nothing was traded.";
    throw LeagueError(message);
  }
  auto list = [&](State wanted) {
    std::string out;
    for (std::size_t k = 0; k < entries_.size(); ++k)
      if (states[k] == wanted) out += (out.empty() ? "" : ", ") + entries_[k].record.label;
    return out;
  };
  message += ". The trade is only partly made and could not be undone.";
  if (auto s = list(State::Written); !s.empty()) message += " Written by the trade: " + s + ".";
  if (auto s = list(State::Unknown); !s.empty()) message += " Possibly half-written: " + s + ".";
  if (auto s = list(State::AsBefore); !s.empty()) message += " As before the trade: " + s + ".";
  message += " Put these records right before using the league.";
  throw LeagueError(message);
}

}  // namespace quorva
