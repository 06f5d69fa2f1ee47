/*
 * Converts text between UTF-8 and the widgets' wide characters; substitutions made on the way out
 * are not undone by fromScreen().
 */
#include "ui/finalcut/screen_text.h"

#include <wchar.h>

#include "league/text.h"

namespace quorva::ui::view {

wchar_t screenChar(char32_t ch) {
  if (ch < 0x20 || ch == 0x7F) return static_cast<wchar_t>(cp437Glyph(static_cast<std::uint8_t>(ch)));
  if (ch >= 0x80 && ch < 0xA0) return L'?';  // C1 controls
  if (ch > 0x10FFFF) return L'?';
  const auto w = static_cast<wchar_t>(ch);
  // wcwidth() gives 2 for wide characters, 0 for combining marks and -1 for unprintable ones, so
  // each of these becomes '?'.
  if (::wcwidth(w) != 1) return L'?';  // the locale is UTF-8 (useUtf8Locale)
  return w;
}

finalcut::FString screenText(std::string_view utf8) {
  std::wstring out;
  for (char32_t ch : decodeUtf8(utf8)) out.push_back(screenChar(ch));
  return finalcut::FString{out};
}

std::string fromScreen(const finalcut::FString& text) {
  std::u32string out;
  for (wchar_t ch : text.toWString()) out.push_back(static_cast<char32_t>(ch));
  return encodeUtf8(out);
}

}  // namespace quorva::ui::view
