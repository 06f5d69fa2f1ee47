#pragma once
// The text rules shared by every screen and report: reading and storing fixed-width text fields,
// code page 437 (the bytes of the files and reports) against the terminal's characters (UTF-8),
// and numbers turned into text.
//
// Byte strings of code page 437 are held in std::string ("cp437 text"); terminal text is UTF-8.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorva {

// The text of a field: its bytes before the first NUL, or all of them when it holds no NUL.
std::string FieldText(std::span<const std::uint8_t> field);

// The roster editor's store rule: the text left-aligned and filled with blanks to the field's
// width (cut when longer); when the text without its trailing blanks is shorter than the field,
// a NUL follows its last non-blank character.
void storeName(std::span<std::uint8_t> field, std::string_view cp437Text);

// --- code page 437 -------------------------------------------------------------------------

// The character a byte shows as on screen.  NUL shows as a blank; 1 to 31 and 127 show as their
// glyphs, so no byte of a file ever reaches the terminal as a control character.
char32_t cp437Glyph(std::uint8_t byte);

// The byte that stores a typed character, or nothing when code page 437 has none for it.
// Control characters and NUL have none (they cannot be typed into a field).
std::optional<std::uint8_t> cp437Byte(char32_t ch);

// cp437 text as the terminal shows it (UTF-8).
std::string toTerminal(std::string_view cp437Text);
// Terminal text (UTF-8) as cp437 bytes; nothing when a character has no byte or the UTF-8 is bad.
std::optional<std::string> fromTerminal(std::string_view utf8);

// UTF-8 helpers for the screens.
std::u32string decodeUtf8(std::string_view utf8);  // bad sequences become U+FFFD
std::string encodeUtf8(std::u32string_view text);
std::string encodeUtf8(char32_t ch);

// --- numbers -------------------------------------------------------------------------------

// A number as text: a leading blank when it is not negative, a minus sign when it is.
std::string numberText(long long value);

// The nearest integer, halves to the even neighbour.
long long roundHalfEven(double value);
// numerator / denominator to the nearest integer, halves to the even neighbour.  Pre: denominator > 0.
long long divideHalfEven(long long numerator, long long denominator);

// A field's text read as a number the way the screens read a box: leading blanks skipped, then
// an optional sign and digits, with an optional fraction; anything else after it is ignored.
// Empty or non-numeric text reads as 0.
double textValue(std::string_view text);

}  // namespace quorva
