/*
 * Drives a TradeJournal over records held in memory and checks both the bytes left behind and the
 * exact text of the error. trade() hands the journal read and write callbacks from FakeFiles,
 * makes four changes in a fixed order and returns the error's text, or an empty string when they
 * all go through. Write attempts are numbered across the changes and the undo alike, so a test
 * picks the point of failure by setting failing and partial before it calls trade(), or by asking
 * for reads to fail after the first change.
 */
#include "tools/trade_journal.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "league/error.h"

namespace quorva {
namespace {

using Bytes = TradeJournal::Bytes;

// Records held in memory.  Writes are counted from 1; the listed ones fail, after spoiling the
// record's first byte when partial is set.  Reads fail once readsFail is set.
struct FakeFiles {
  std::map<std::string, Bytes> records{{"A", {1, 1}}, {"B", {2, 2}}, {"C", {3, 3}}};
  int writes = 0;
  std::set<int> failing;
  bool partial = false;
  bool readsFail = false;

  // The callbacks hold a pointer to this object, so it must outlive the journal and stay where it
  // is.
  TradeJournal::Record record(const std::string& label) {
    return {label,
            [this, label] {
              if (readsFail) throw LeagueError("Cannot read " + label);
              return records.at(label);
            },
            [this, label](const Bytes& bytes) {
              // Counts the attempt before looking it up, so a failed write uses up a number too:
              // with 2, 3 and 4 failing, B's write is 2 and the undo's are 3 and 4.
              if (failing.count(++writes) > 0) {
                if (partial) records.at(label)[0] = 0xEE;
                throw LeagueError("Cannot write " + label);
              }
              records.at(label) = bytes;
            }};
  }
};

auto setFirst(std::uint8_t v) {
  return [v](Bytes& b) { b[0] = v; };
}

// Changes A, B, A again and C (writes 1 to 4); the undo's writes follow, latest record first.
std::string trade(FakeFiles& files, bool readsFailAfterFirst = false) {
  TradeJournal journal({files.record("A"), files.record("B"), files.record("A"), files.record("C")});
  try {
    journal.change("A", setFirst(10));
    // The next read is B's, so the journal fails with A already written and has to undo from what
    // it kept.
    files.readsFail = readsFailAfterFirst;
    journal.change("B", setFirst(20));
    journal.change("A", [](Bytes& b) { b[1] = 11; });  // read again: keeps the first change
    journal.change("C", setFirst(30));
  } catch (const LeagueError& e) {
    return e.what();
  }
  return "";
}

TEST(TradeJournal, ChangesEachRecordAsReadRightBeforeTheChange) {
  FakeFiles files;
  EXPECT_EQ(trade(files), "");
  EXPECT_EQ(files.records["A"], (Bytes{10, 11}));
  EXPECT_EQ(files.records["B"], (Bytes{20, 2}));
  EXPECT_EQ(files.records["C"], (Bytes{30, 3}));
}

TEST(TradeJournal, SaysExactlyWhatEachRecordHoldsAfterAFailure) {
  const std::string partly = ". The trade is only partly made and could not be undone.";
  const std::string advice = " Put these records right before using the league.";
  struct Case {
    const char* what;
    std::set<int> failing;
    bool partial;
    bool readsFail;
    std::string message;
  };
  // In the last case A's old bytes can neither be written (write 2 fails) nor read back, so A
  // counts as possibly half-written, while B, whose read failed, was never written.
  const Case cases[] = {
      {"the first write fails", {1}, false, false, "Cannot write A. Nothing was traded."},
      {"the last write fails",
       {4},
       false,
       false,
       "Cannot write C. Nothing was traded: the records already written were put back as they were."},
      {"a read fails",
       {},
       false,
       true,
       "Cannot read B. Nothing was traded: the records already written were put back as they were."},
      {"putting back fails too",
       {4, 5, 6, 7},
       false,
       false,
       "Cannot write C" + partly + " Written by the trade: A, B. As before the trade: C." + advice},
      {"failed writes spoil their records",
       {2, 3, 4},
       true,
       false,
       "Cannot write B" + partly + " Possibly half-written: A, B. As before the trade: C." + advice},
      {"nothing can be read back",
       {2},
       false,
       true,
       "Cannot read B" + partly + " Possibly half-written: A. As before the trade: B, C." + advice},
  };
  for (const auto& c : cases) {
    FakeFiles files;
    files.failing = c.failing;
    files.partial = c.partial;
    EXPECT_EQ(trade(files, c.readsFail), c.message) << c.what;
    if (c.message.find("Nothing was traded") != std::string::npos) {
      EXPECT_EQ(files.records["A"], (Bytes{1, 1})) << c.what;
      EXPECT_EQ(files.records["B"], (Bytes{2, 2})) << c.what;
      EXPECT_EQ(files.records["C"], (Bytes{3, 3})) << c.what;
    }
  }
}

}  // namespace
}  // namespace quorva
