/*
 * Checks the text of one line in the roster list, built either from two names and a position code
 * or from a whole player record. The names are joined by a blank, and the bracketed position is
 * then laid over the text from column 20. The result is 30 characters long, and code page 437
 * bytes come out as UTF-8.
 */
#include "teamedit/roster_line.h"

#include <gtest/gtest.h>

#include "league/builder.h"

namespace quorva::teamedit {
namespace {

TEST(RosterLine, NamesThenThePositionFromColumn20) {
  struct Case {
    std::string first, last;
    std::int16_t code;
    std::string line;
  };
  for (const Case& k : {
           Case{"John", "Smith", 0, "John Smith         (QB)       "},
           Case{"Abcdefghij", "Klmnopqrstuv", 3091, "Abcdefghij Klmnopqr(S)v       "},  // cut at 19
           Case{"Abcdefghij", "Klmnopqrstuv", 2835, "Abcdefghij Klmnopqr(CB)       "},
           Case{"Al", "Bo", 1, "Al Bo              ()         "},  // no position
           Case{"", "", 3598, "                   (P)        "},
           Case{"Abcdefghijklm", "Nopqrstuvwxyz", 1809, "Abcdefghijklm Nopqr(T)vwxyz   "},
           Case{std::string(13, 'a'), std::string(17, 'b'), 0, std::string(13, 'a') + " bbbbb(QB)bbbbbbb"},
           Case{"Ren\x82", "\x99z", 0, "Ren\u00e9 \u00d6z            (QB)       "},  // code page 437
       }) {
    EXPECT_EQ(rosterLine(k.first, k.last, k.code), k.line) << k.first << " " << k.last;
  }
}

TEST(RosterLine, ReadsTheNameFieldsOfAPlayerRecord) {
  const PlayerRecord p = makePlayer("Abcdefghijklm", "Nopqrstuvwxyz", "DT", 1, {}, {});
  // The brackets cover "stuv", so "wxyz" reappears behind them. Both names fill their 13-byte
  // fields.
  EXPECT_EQ(rosterLine(p), "Abcdefghijklm Nopqr(DT)wxyz   ");
  EXPECT_EQ(EmptySlotText, "EMPTY ROSTER SLOT");
}

}  // namespace
}  // namespace quorva::teamedit
