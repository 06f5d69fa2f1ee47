#pragma once
// The records a trade changes, kept so that a failed read or write never leaves the league
// half-traded without saying so.  Each change reads its record right before it is changed; the
// bytes it held before the first change are kept.  When anything fails, every record changed so
// far is written back as it was, latest first, and read again to see what it holds; the
// LeagueError then says that nothing was traded, or exactly which records hold what the trade
// wrote, which are as before and which could not be told.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

class TradeJournal {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // One record: how to read it whole as the file holds it now and how to write it back.  Both
  // throw LeagueError on failure.  label names it in messages ("roster record 2 in L.RST").
  struct Record {
    std::string label;
    std::function<Bytes()> read;
    std::function<void(const Bytes&)> write;
  };

  // Records with the same label are one record (the same team on both sides of a trade).
  explicit TradeJournal(std::vector<Record> records);

  // Reads the record, lets edit change the bytes and writes them.  Pre: label was given.
  // Throws LeagueError (after undoing) when the read or the write fails.
  void change(const std::string& label, const std::function<void(Bytes&)>& edit);

 private:
  struct Entry {
    Record record;
    std::optional<Bytes> before;   // as read for its first change
    std::optional<Bytes> written;  // its last write that went through
    bool touched = false;          // a write was started on it
  };
  Entry& entry(const std::string& label);
  [[noreturn]] void undo(const std::string& reason);

  std::vector<Entry> entries_;
};

}  // namespace quorva
