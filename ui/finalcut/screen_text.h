#pragma once
// Text on its way to and from the terminal.  Every text a form shows passes screenText(): a
// control character becomes its code page 437 glyph (so no control byte of a file ever reaches
// the terminal) and a character that does not take exactly one cell becomes '?', so every
// control keeps its width in cells.
#include <final/final.h>

#include <string>
#include <string_view>

namespace quorva::ui::view {

finalcut::FString screenText(std::string_view utf8);
// Typed text back as UTF-8.
std::string fromScreen(const finalcut::FString& text);
// The character shown for one code point (see screenText).
wchar_t screenChar(char32_t ch);

}  // namespace quorva::ui::view
