/*
 * Splits a form caption into shown text and accelerator, and rebuilds the '&' notation for FINAL
 * CUT. Controls compete for letters through the shared set, so the order of the parseCaption calls
 * decides who gets which.
 */
#include "ui/finalcut/caption.h"

#include <cwctype>
#include <vector>

#include "league/text.h"
#include "ui/finalcut/screen_text.h"

namespace quorva::ui::view {

finalcut::FString Caption::marked() const {
  std::wstring out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == hotkey) out.push_back(L'&');
    if (text[i] == L'&') out.push_back(L'&');  // "&&" shows one '&'
    out.push_back(text[i]);
  }
  return finalcut::FString{out};
}

Caption parseCaption(std::string_view utf8, std::set<wchar_t>& taken) {
  Caption c;
  std::vector<std::size_t> marks;
  const std::u32string in = decodeUtf8(utf8);
  for (std::size_t i = 0; i < in.size(); ++i) {
    // A '&' at the very end has nothing to mark and stays as text.
    if (in[i] == U'&' && i + 1 < in.size()) {
      ++i;
      if (in[i] != U'&') marks.push_back(c.text.size());
    }
    c.text.push_back(screenChar(in[i]));
  }
  // With 's' taken, "&Save &As" gives marks 0 and 5 in "Save As" and ends with hotkey 5, key 'a'.
  for (std::size_t pos : marks) {
    const auto k = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c.text[pos])));
    if (!std::iswalnum(static_cast<wint_t>(k)) || k > 0x7E || taken.contains(k)) continue;
    c.hotkey = pos;
    c.key = k;
    taken.insert(k);
    break;
  }
  return c;
}

finalcut::FKey altKey(wchar_t key) {
  return finalcut::FKey::Meta_offset + finalcut::FKey(static_cast<std::uint32_t>(key));
}

bool isAltCharacter(finalcut::FKey key) {
  return key >= finalcut::FKey::Meta_offset + finalcut::FKey(0x20) &&
         key <= finalcut::FKey::Meta_offset + finalcut::FKey(0x7E);
}

}  // namespace quorva::ui::view
