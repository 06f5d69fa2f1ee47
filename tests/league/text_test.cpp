/*
 * Checks how names are kept in fixed-width fields, how code page 437 bytes and terminal text turn
 * into each other, and how numbers are written, rounded and read. Names and characters are tested
 * in both directions, so that what is stored can be shown again unchanged.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "league/text.h"

namespace quorva {
namespace {

std::string bytesOf(std::span<const std::uint8_t> s) { return std::string(s.begin(), s.end()); }

TEST(FieldText, EndsBeforeTheFirstNulOrFillsTheField) {
  const std::array<std::uint8_t, 13> full{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'};
  EXPECT_EQ(FieldText(full), "ABCDEFGHIJKLM");
  const std::array<std::uint8_t, 5> empty{0, 'X', 'Y', 0, 0};
  EXPECT_EQ(FieldText(empty), "");
  const std::array<std::uint8_t, 6> filler{'B', 'o', 'b', 0, ' ', 'Z'};
  EXPECT_EQ(FieldText(filler), "Bob");
}

TEST(StoreName, FollowsTheRosterEditorRule) {
  struct Case {
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"Smith", std::string("Smith\0       ", 13)},
      {"Abcdefghijklmn", "Abcdefghijklm"},           // 14 letters: cut to 13, no NUL
      {"Abcdefghijklm", "Abcdefghijklm"},            // exactly 13: no NUL
      {"Bob   ", std::string("Bob\0         ", 13)},  // trailing blanks do not count
      {"", std::string("\0            ", 13)},
      {"Van Dyke", std::string("Van Dyke\0    ", 13)},
  };
  for (const auto& c : cases) {
    std::array<std::uint8_t, 13> field{};
    // A filler that appears in no expected result, so a byte that storeName leaves alone shows up.
    field.fill(0xAA);
    storeName(field, c.text);
    EXPECT_EQ(bytesOf(field), c.stored) << "text \"" << c.text << "\"";
    // For empty text find_last_not_of gives npos, and npos + 1 wraps to 0, so the expected name is
    // empty; for "Bob" with trailing blanks it gives 2 + 1 = 3.
    EXPECT_EQ(FieldText(field), c.text.substr(0, std::min<std::size_t>(c.text.find_last_not_of(' ') + 1, 13)))
        << c.text;
  }
}

TEST(CodePage437, EveryByteShowsAsAPrintableCharacterAndComesBack) {
  // Starts at 1 because byte 0 shows as a blank and so cannot come back as 0.
  for (int b = 1; b < 256; ++b) {
    const char32_t g = cp437Glyph(static_cast<std::uint8_t>(b));
    EXPECT_FALSE(g < 0x20 || g == 0x7F || (g >= 0x80 && g < 0xA0)) << "byte " << b;
    EXPECT_EQ(cp437Byte(g), static_cast<std::uint8_t>(b)) << "byte " << b;
  }
  EXPECT_EQ(cp437Glyph(0), U' ');
  EXPECT_EQ(toTerminal(std::string("\x81\x01\x7f\x0c", 4)), "ü☺⌂♀");
  // The explicit length keeps the NUL and the B after it in the string.
  EXPECT_EQ(toTerminal(std::string("A\0B", 3)), "A B");
}

TEST(CodePage437, TypedTextIsStoredOrRefusedNeverChanged) {
  EXPECT_EQ(fromTerminal("Müller"), std::string("M\x81ller"));
  // The literal is split because the first letter of "and" would otherwise be read as part of the
  // hex escape.
  EXPECT_EQ(fromTerminal("Ñandú"), std::string("\xa5" "and\xa3"));
  EXPECT_FALSE(fromTerminal("Zoë€").has_value());  // no byte for the euro sign
  EXPECT_FALSE(fromTerminal("Łukasz").has_value());
  EXPECT_FALSE(fromTerminal("a\tb").has_value());  // controls cannot be stored
  EXPECT_FALSE(cp437Byte(U'\0').has_value());
}

TEST(Numbers, TextHasALeadingBlankUnlessNegative) {
  EXPECT_EQ(numberText(75), " 75");
  EXPECT_EQ(numberText(0), " 0");
  EXPECT_EQ(numberText(-3), "-3");
}

TEST(Numbers, RoundingTakesHalvesToTheEvenNeighbour) {
  struct Case {
    double value;
    long long rounded;
  };
  // Only exact halves go to the even neighbour: 62.5 gives 62 and 63.5 gives 64, while 70.6 goes
  // to the nearest, 71.
  for (const Case& c : {Case{62.5, 62}, Case{63.5, 64}, Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{-3.5, -4},
                        Case{70.4, 70}, Case{70.6, 71}, Case{-0.4, 0}}) {
    EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
  }
  struct Division {
    long long num, den, rounded;
  };
  // The same rule on whole numbers: 10 / 4 = 2.5 gives 2, and 14 / 4 = 3.5 gives 4.
  for (const Division& d : {Division{125, 2, 62}, Division{127, 2, 64}, Division{141, 2, 70}, Division{143, 2, 72},
                            Division{10, 4, 2}, Division{14, 4, 4}, Division{7, 3, 2}, Division{-5, 2, -2}}) {
    EXPECT_EQ(divideHalfEven(d.num, d.den), d.rounded) << d.num << "/" << d.den;
  }
}

TEST(Numbers, TextValueReadsLeadingNumber) {
  EXPECT_DOUBLE_EQ(textValue(""), 0);
  EXPECT_DOUBLE_EQ(textValue("abc"), 0);
  // The leading blank is what numberText writes, so its output can be read back.
  EXPECT_DOUBLE_EQ(textValue(" 80"), 80);
  EXPECT_DOUBLE_EQ(textValue("62.5x"), 62.5);
  EXPECT_DOUBLE_EQ(textValue("-7"), -7);
}

}  // namespace
}  // namespace quorva
