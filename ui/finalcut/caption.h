#pragma once
// Captions with accelerators.  A '&' marks the next character as the caption's accelerator
// (Alt+that letter); the caption shows without its '&'s.  A caption may mark several letters:
// the first one that no earlier control of the form uses becomes its accelerator.
#include <final/final.h>

#include <set>
#include <string_view>

namespace quorva::ui::view {

struct Caption {
  std::wstring text;                        // as shown, every '&' removed ("&&" shows one '&')
  std::size_t hotkey = std::wstring::npos;  // position in text of the accelerator
  wchar_t key = 0;                          // the accelerator, lower case; 0 for none

  // The text with only the accelerator's '&' left, for FINAL CUT widgets that mark it themselves.
  finalcut::FString marked() const;
};

// Reads a caption; `taken` holds the accelerators used so far in the form and receives this one.
Caption parseCaption(std::string_view utf8, std::set<wchar_t>& taken);
// The Alt key of an accelerator letter or digit.
finalcut::FKey altKey(wchar_t key);
// Alt plus a printable character, as the keyboard reports it.
bool isAltCharacter(finalcut::FKey key);

}  // namespace quorva::ui::view
