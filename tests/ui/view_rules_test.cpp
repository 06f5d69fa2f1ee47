// The rules of the terminal view that do not need a terminal: captions, text on screen, the
// file dialog's patterns and entries, message lines.
#include <gtest/gtest.h>

#include "ui/finalcut/application.h"
#include "ui/finalcut/caption.h"
#include "ui/finalcut/dialogs.h"
#include "ui/finalcut/screen_text.h"

namespace quorva::ui::view {
namespace {

TEST(Caption, TheFirstFreeMarkedLetterIsTheAccelerator) {
  std::set<wchar_t> taken;
  // L is entered in taken here, so the order of the calls decides which caption gets a letter.
  const Caption load = parseCaption("&Load League File", taken);
  EXPECT_EQ(load.text, L"Load League File");
  EXPECT_EQ(load.key, L'l');
  EXPECT_EQ(load.hotkey, 0u);
  const Caption scouting = parseCaption("&League &Scouting Reports", taken);
  EXPECT_EQ(scouting.text, L"League Scouting Reports");
  EXPECT_EQ(scouting.key, L's');  // Alt+L belongs to the button before it
  // hotkey counts from 0 in the text without its marks: S stands after the seven characters of
  // "League ".
  EXPECT_EQ(scouting.hotkey, 7u);
  EXPECT_EQ(scouting.marked(), finalcut::FString{L"League &Scouting Reports"});
  const Caption exit = parseCaption("e&Xit to DOS", taken);
  EXPECT_EQ(exit.key, L'x');
  EXPECT_EQ(exit.hotkey, 1u);
  const Caption digit = parseCaption("Select Team &1", taken);
  EXPECT_EQ(digit.key, L'1');
  EXPECT_EQ(altKey(digit.key), finalcut::FKey::Meta_1);
  const Caption none = parseCaption("Cancel", taken);
  EXPECT_EQ(none.key, 0);
  EXPECT_EQ(none.hotkey, std::wstring::npos);
  // A doubled mark stands for one ampersand in the text and names no key.
  const Caption amp = parseCaption("A&&B", taken);
  EXPECT_EQ(amp.text, L"A&B");
  EXPECT_EQ(amp.key, 0);
}

TEST(Caption, AltKeysAreTheOnlyAcceleratorKeys) {
  EXPECT_TRUE(isAltCharacter(finalcut::FKey::Meta_x));
  EXPECT_TRUE(isAltCharacter(finalcut::FKey::Meta_1));
  EXPECT_FALSE(isAltCharacter(finalcut::FKey('x')));
  EXPECT_FALSE(isAltCharacter(finalcut::FKey::Meta_up));
}

TEST(ScreenText, NoControlCharacterReachesTheTerminal) {
  useUtf8Locale();  // as the program runs: the width of a character depends on it
  // The literal is split because \x takes as many hex digits as follow: \x01B would be read as one
  // character.
  EXPECT_EQ(screenText("A\x01" "B\x7f").toWString(), L"A\u263aB\u2302");  // their code page 437 glyphs
  EXPECT_EQ(screenText(std::string("N\0L", 3)).toWString(), L"N L");
  EXPECT_EQ(screenText("\xc2\x85").toWString(), L"?");            // a C1 control
  EXPECT_EQ(screenText("K\xc3\xb6ln").toWString(), L"K\u00f6ln");  // UTF-8 text stays
  // A wide character would push what follows it one cell to the right; "?" keeps to one cell.
  EXPECT_EQ(screenText("\xe6\xbc\xa2").toWString(), L"?");         // two cells wide
  EXPECT_EQ(fromScreen(finalcut::FString{L"K\u00f6ln"}), "K\xc3\xb6ln");
}

TEST(FileDialog, PatternsMatchEitherCase) {
  EXPECT_EQ(caseBlindPattern("*.LGE"), "*.[Ll][Gg][Ee]");
  EXPECT_EQ(caseBlindPattern("*.*"), "*.*");
  EXPECT_EQ(caseBlindPattern("A?1"), "[Aa]?1");
}

TEST(FileDialog, AnEntryNamesADirectoryAndAFile) {
  struct Case {
    const char* shown;
    const char* typed;
    const char* directory;
    const char* name;
  };
  // The typed path is taken from the shown directory unless it starts at the root, and ".." is
  // resolved: /games/sub/ with ../C.LGE gives /games. The slash at the end goes, except for the
  // root itself.
  const Case cases[] = {
      {"/games/", "LEAGUE1.LGE", "/games", "LEAGUE1.LGE"},
      {"/", "A.LGE", "/", "A.LGE"},
      {"/games/", "sub/B.LGE", "/games/sub", "B.LGE"},
      {"/games/sub/", "../C.LGE", "/games", "C.LGE"},
      {"/games/", "/other/D.LGE", "/other", "D.LGE"},
  };
  for (const Case& c : cases) {
    const FileChoice choice = choiceOf(c.shown, c.typed);
    EXPECT_EQ(choice.directory, c.directory) << c.typed;
    EXPECT_EQ(choice.fileName, c.name) << c.typed;
  }
}

TEST(MessageBox, LongLinesBreakAtBlanks) {
  EXPECT_EQ(wrapLines("Invalid League File", 60), "Invalid League File");
  // The width itself is still allowed: "aaa bbb" is exactly 7 wide. The blank at the break is
  // replaced by the line break.
  EXPECT_EQ(wrapLines("aaa bbb ccc", 7), "aaa bbb\nccc");
  EXPECT_EQ(wrapLines("one\ntwo", 7), "one\ntwo");
  // With no blank to break at, the 32 characters are cut after every 10, which leaves 2 for the
  // last line.
  EXPECT_EQ(wrapLines("/a/very/long/path/without/blanks", 10), "/a/very/lo\nng/path/wi\nthout/blan\nks");
}

}  // namespace
}  // namespace quorva::ui::view
