// The roster editor on screen: opening, selecting slots, the fields, the key filter, the
// totals and the heal, driven through the scripted host.
#include "tests/teamedit/players_fixture.h"

namespace quorva::test {
namespace {

TEST_F(PlayersTest, OpeningReadsTheRosterWithTheProgressWindowAndSelectsSlotOne) {
  open(smallLeague());
  ASSERT_TRUE(players->opened());
  const FakeProgress& progress = screens.progressWindow;
  // The window must get its maximum and minimum before the first value, and it is closed before
  // the test looks. The values are logged apart from the calls, one for each of the 45 slots.
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"open", "max 45", "min 1", "close"}));
  ASSERT_EQ(progress.values.size(), 45u);
  EXPECT_EQ(progress.values.front(), 1);
  EXPECT_EQ(progress.values.back(), 45);

  EXPECT_EQ(players->title, "Dallas");
  const auto& items = c("List1").items;
  ASSERT_EQ(items.size(), 45u);
  // A used slot gives a line of 30 characters: 19 for the name, then the position in brackets,
  // then blanks. An empty slot gives the bare text without padding.
  EXPECT_EQ(items[0], "John Smith         (QB)       ");
  EXPECT_EQ(items[1], "EMPTY ROSTER SLOT");
  EXPECT_EQ(items[2], "Ann Lee            (CB)       ");
  EXPECT_EQ(items[44], "EMPTY ROSTER SLOT");
  EXPECT_EQ(c("Combo1").items, (std::vector<std::string>{"QB", "HB", "FB", "TE", "WR", "C", "G", "T", "DT",
                                                         "DE", "LB", "S", "CB", "K", "P"}));

  EXPECT_EQ(c("List1").listIndex, 0);
  EXPECT_EQ(c("Text1", 0).text, "Smith");
  EXPECT_EQ(c("Text1", 1).text, "John");
  EXPECT_EQ(c("Combo1").text, "QB");
  EXPECT_EQ(c("Combo1").listIndex, 0);
  // Loaded numbers carry a leading blank where a minus sign would stand, so 12 becomes " 12".
  // Later tests depend on this, because that blank counts towards the four characters a box can
  // hold.
  EXPECT_EQ(c("Text2").text, " 12");
  // The index runs through three groups: 0 holds the years, 1 to 8 the actual ratings and 9 to 16
  // the potential ones. Label5 follows the same split, with 0 for the actual total and 1 for the
  // potential total.
  EXPECT_EQ(box(0).text, " 3");
  EXPECT_EQ(box(1).text, " 75");  // actual SP
  EXPECT_EQ(box(8).text, " 60");  // actual DI
  EXPECT_EQ(box(9).text, " 80");  // potential SP
  EXPECT_EQ(c("Label5", 0).caption, "515");
  EXPECT_EQ(c("Label5", 1).caption, "555");
  EXPECT_FALSE(c("Custom1").visible);
  EXPECT_TRUE(c("Command1").visible);
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(box(i).backColor, 1) << "Text3(" << i << ")";
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PlayersTest, TheTitleIsTheStoredNameFieldWithNulsAsBlanks) {
  auto b = smallLeague();
  auto name = b.team(2).field(TeamRecord::Name);
  // The length is given explicitly because a plain literal would end at its first NUL. The NUL
  // inside becomes a blank, while those at the end leave nothing behind in the title.
  const std::string stored("Dal\0las\0", 8);  // bytes after the first NUL are shown too
  std::copy(stored.begin(), stored.end(), name.begin());
  open(b);
  EXPECT_EQ(players->title, "Dal las");
}

TEST_F(PlayersTest, SelectingAnEmptySlotHidesThePlayerFieldsAndKeepsTheirTexts) {
  open(smallLeague());
  // Slot 3 comes first because its player shows the heal button. Moving to the empty slot then has
  // something to hide, and texts to keep that differ from those of slot 1.
  select(3);
  ASSERT_TRUE(c("Custom1").visible);
  select(2);
  for (const auto& ctl : players->controls()) {
    // These are the controls that make sense only with a player. The comparison works both ways:
    // each of them must be hidden, and every other control must stay visible.
    const bool player = teamedit::isPlayerField(ctl) || ctl.name == "Label4" || ctl.name == "Label5" ||
                        ctl.is("Command1") || ctl.is("Custom1");
    EXPECT_EQ(ctl.visible, !player) << ctl.name << "(" << ctl.index << ")";
  }
  EXPECT_EQ(c("Text1", 0).text, "Lee");  // kept while hidden
  EXPECT_EQ(c("Label5", 0).caption, "356");

  // Going back to a filled slot must show everything again except the heal button, which the
  // player in slot 1 does not need.
  select(1);
  for (const auto& ctl : players->controls())
    EXPECT_EQ(ctl.visible, !ctl.is("Custom1")) << ctl.name << "(" << ctl.index << ")";
  EXPECT_EQ(c("Text1", 0).text, "Smith");
}

TEST_F(PlayersTest, DoubleClickSelectsAsAClickDoes) {
  open(smallLeague());
  // The list index counts from 0, so 2 is slot 3. It is set by hand so that the double click is
  // the only event that can load the fields.
  c("List1").listIndex = 2;
  host.dblClick(*players, c("List1"));
  EXPECT_EQ(c("Text1", 1).text, "Ann");
  EXPECT_TRUE(c("Custom1").visible);
}

TEST_F(PlayersTest, LoadedSpAbove100ShowsAs100WhileOtherLoadedValuesStay) {
  open(smallLeague());
  select(3);
  // Loading cuts only the SP box to 100. The total of 356 is summed from the boxes, so it counts
  // SP as 100 but AC still as 150.
  EXPECT_EQ(box(1).text, "100");             // actual SP 120
  EXPECT_EQ(box(2).text, " 150");            // actual AC stays until its box is left
  EXPECT_EQ(box(0).text, " 101");            // years too
  EXPECT_EQ(c("Label5", 0).caption, "356");  // 100 + 150 + 40 + 30 + 20 + 10 + 5 + 1
  EXPECT_EQ(c("Label5", 1).caption, "36");
  EXPECT_EQ(c("Combo1").text, "CB");
  EXPECT_EQ(c("Text2").text, " 7");

  // Leaving the box applies the limit that loading did not: AC drops from 150 to 100 and the total
  // from 356 to 306. The rewritten text has no leading blank.
  host.focus(*players, box(2));
  leave();
  EXPECT_EQ(box(2).text, "100");
  EXPECT_EQ(c("Label5", 0).caption, "306");
  host.focus(*players, box(0));
  leave();
  EXPECT_EQ(box(0).text, "100");
  EXPECT_EQ(c("Label5", 0).caption, "306");  // years are not in the total
}

TEST_F(PlayersTest, LeavingARatingAt250Shows100AndUpdatesItsBlockTotal) {
  open(smallLeague());
  // While the box has the focus, 250 stands as typed. The limit and the new total come only when
  // it is left.
  retype(box(12), U"250");  // potential ST, was 55
  EXPECT_EQ(box(12).text, "250");
  EXPECT_EQ(box(12).backColor, 4);
  leave();
  EXPECT_EQ(box(12).text, "100");
  EXPECT_EQ(box(12).backColor, 1);
  EXPECT_EQ(c("Label5", 1).caption, "600");  // 555 - 55 + 100
  EXPECT_EQ(c("Label5", 0).caption, "515");

  // The box held 50, so the total falls from 515 to 465. The text stays empty and is not rewritten
  // as 0.
  retype(box(4), U"");  // an empty box counts 0
  leave();
  EXPECT_EQ(box(4).text, "");
  EXPECT_EQ(c("Label5", 0).caption, "465");
}

TEST_F(PlayersTest, EnteringANumberBoxRecomputesItsBlockTotal) {
  open(smallLeague());
  // The total is stale until a number box gets the focus: 515 - 65 + 99 = 549. Box 0 sets off the
  // sum of the actual block although the years are not part of it.
  box(5).text = " 99";  // changed without an event, as a paste would
  host.focus(*players, box(0));
  EXPECT_EQ(c("Label5", 0).caption, "549");
  EXPECT_EQ(c("Label5", 1).caption, "555");
}

TEST_F(PlayersTest, FocusedFieldIsRedAndTurnsBlueWhenLeft) {
  open(smallLeague());
  // One control of each kind is tried, with both ends of the number boxes. Colour 4 is the red
  // background, 1 the blue one and 15 the text colour during focus.
  for (ui::Control* f : {&c("Text1", 0), &c("Text1", 1), &c("Combo1"), &c("Text2"), &box(0), &box(16)}) {
    host.focus(*players, *f);
    EXPECT_EQ(f->backColor, 4) << f->name << "(" << f->index << ")";
    EXPECT_EQ(f->foreColor, 15);
    leave();
    EXPECT_EQ(f->backColor, 1) << f->name << "(" << f->index << ")";
  }
}

TEST_F(PlayersTest, NumberBoxesTakeDigitsOnlyAndAtMostFour) {
  open(smallLeague());
  struct Case {
    std::u32string keys;
    std::string text;
    int bells;
  };
  // Each case starts again from " 75", three characters with the blank, so one more fits. Three
  // backspaces empty the box and the fourth does nothing, without a bell. Character 127 also
  // passes silently and deletes nothing. In the last case there is still room, so the five bells
  // come from the kind of character and not from the length.
  for (const Case& k : {
           Case{U"a", " 75", 1},               // a letter
           Case{U"1", " 751", 0},              // the fourth character
           Case{U"12", " 751", 1},             // a fifth character
           Case{U"\b\b\b\b1234", "1234", 0},   // four digits
           Case{U"\b\b\b\b12345", "1234", 1},  // a fifth digit
           Case{U"\b\u007f", " 7", 0},         // backspace and 127
           Case{U" -.+\r", " 75", 5},          // blank, sign, point, Enter
       }) {
    box(1).text = " 75";
    host.bells = 0;
    host.type(*players, box(1), k.keys);
    EXPECT_EQ(box(1).text, k.text) << encodeUtf8(k.keys);
    EXPECT_EQ(host.bells, k.bells) << encodeUtf8(k.keys);
  }
}

TEST_F(PlayersTest, ThePositionBoxRefusesTypedCharacters) {
  open(smallLeague());
  // Unlike the number boxes, this one swallows keys without a bell. Even the backspace has no
  // effect, so the position can't be cleared from the keyboard.
  host.type(*players, c("Combo1"), U"WR\b");
  EXPECT_EQ(c("Combo1").text, "QB");
  EXPECT_EQ(host.bells, 0);
}

TEST_F(PlayersTest, NamesTakeOnlyCharactersOfThePlayerFile) {
  open(smallLeague());
  // The characters that pass are those with a place in code page 437, such as ü and ░. The euro
  // sign and the CJK letter have none, so each is dropped with a bell.
  host.type(*players, c("Text1", 0), U"-\u00fc\u20ac\u4e2d\u2591");  // dash, ü, euro, a CJK letter, ░
  EXPECT_EQ(c("Text1", 0).text, "Smith-\u00fc\u2591");
  EXPECT_EQ(host.bells, 2);
  host.type(*players, c("Text2"), U"x");  // the number box takes any text
  EXPECT_EQ(c("Text2").text, " 12x");
}

TEST_F(PlayersTest, HealAnsweredNoChangesNothing) {
  open(smallLeague());
  select(3);
  // The answer has to be queued before the click, since the question is asked and answered within
  // it.
  host.answers.push_back(false);
  click("Custom1");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.messages[0].question);
  EXPECT_EQ(host.messages[0].text, " Are You Sure You Want To Heal Player? ");
  EXPECT_EQ(host.messages[0].title.text, " System Message ");
  EXPECT_TRUE(c("Custom1").visible);
  EXPECT_EQ(players->EditRecord.u8(3), 3);
}

TEST_F(PlayersTest, HealAnsweredYesIsSavedOnlyBySavePlayer) {
  open(smallLeague());
  select(3);
  const auto before = playerBytes();
  host.answers.push_back(true);
  click("Custom1");
  EXPECT_FALSE(c("Custom1").visible);
  // The heal clears bytes 2 and 3 of the record in memory and hides its button, but the player
  // file stays as it was until Command1 is clicked.
  EXPECT_EQ(players->EditRecord.u8(2), 0);
  EXPECT_EQ(players->EditRecord.u8(3), 0);
  EXPECT_EQ(playerBytes(), before);  // nothing written yet

  // Selecting a slot reads its record from the file again, which replaces the edited copy. That is
  // why the button is back.
  select(1);
  select(3);  // an unsaved heal is dropped
  EXPECT_TRUE(c("Custom1").visible);

  host.answers.push_back(true);
  click("Custom1");
  click("Command1");
  const auto after = playerBytes();
  // Records are 51 bytes long and slot 3 names the second one, so its bytes 2 and 3 lie at 53 and
  // 54 in the file.
  EXPECT_EQ(after[51 + 2], 0);
  EXPECT_EQ(after[51 + 3], 0);
  EXPECT_FALSE(c("Custom1").visible);  // the reselection read the healed record
  select(1);
  select(3);
  EXPECT_FALSE(c("Custom1").visible);
}

TEST_F(PlayersTest, ButtonsOpenTheirScreensAndExitReturnsToTheMainMenu) {
  open(smallLeague());
  host.show(*players);
  for (const char* name : {"Command6", "Command5", "Command2", "Command4", "Command7"}) click(name);
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"openRosterPrint", "openTeamScout", "openTeamData",
                                                     "openColours", "openRosterViewer"}));
  screens.calls.clear();
  const auto before = playerBytes();
  // This leaves an unsaved change in a box, so that the comparison below proves that leaving the
  // screen drops it.
  retype(box(1), U"1");
  click("Command3");
  EXPECT_FALSE(host.isShown(*players));
  EXPECT_EQ(host.events.back(), "unload Players");
  EXPECT_EQ(screens.calls, std::vector<std::string>{"showMainMenu"});
  EXPECT_EQ(playerBytes(), before);  // nothing saved
}

TEST_F(PlayersTest, ASlotPastTheEndOfThePlayerFileCannotBeEdited) {
  auto b = smallLeague();
  b.assign(2, 4, 9, 40);  // the player file holds two records
  open(b);
  // The list still shows a line for such a slot, with blank names and position code 0, which reads
  // as QB. Only selecting the slot reports the missing record and hides the fields.
  EXPECT_EQ(c("List1").items[3], std::string(19, ' ') + "(QB)" + std::string(7, ' '));
  select(4);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("Player record 9 runs past the end of"), std::string::npos);
  EXPECT_FALSE(c("Command1").visible);
  EXPECT_FALSE(c("Text1", 0).visible);
}

TEST_F(PlayersTest, ATeamRecordPastTheEndOfTheLeagueFileIsNotOpened) {
  auto b = smallLeague();
  b.write(file());
  auto bytes = leagueBytes();
  // The file is cut after the builder has written it whole. Opening and scanning come before the
  // screen is created, so the failure belongs to onLoad, which must still close the progress
  // window exactly once.
  bytes.resize(bytes.size() - 10);  // the last team's record is cut short
  writeFileBytes(file(), bytes);
  state.league.OpenLeague(file());
  state.league.ScanTeams();
  state.CurrentTeam = 3;
  players = std::make_unique<teamedit::Players>(state, host, screens);
  players->onLoad();
  EXPECT_FALSE(players->opened());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("runs past the end of"), std::string::npos);
  EXPECT_EQ(screens.progressWindow.closes, 1);
  EXPECT_TRUE(c("List1").items.empty());
  host.click(*players, c("Command1"));  // refused: nothing to save
  EXPECT_EQ(leagueBytes(), bytes);
}

}  // namespace
}  // namespace quorva::test
