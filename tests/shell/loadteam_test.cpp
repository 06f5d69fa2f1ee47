/*
 * Drives the team picker through a scripted host against a league written to a temporary
 * directory. Each test loads a league, opens the picker with a ScreenMode and a script of user
 * actions, then looks at what is left in AppState and in the fake screens' log. Mode 1 leads on to
 * another screen, the roster editor or the main menu. Mode 2 opens no screen and reports its end
 * in ScreenMode, 3 for OK and 4 for cancel.
 */
#include "shell/loadteam.h"

#include <gtest/gtest.h>

#include "league/builder.h"
#include "league/text.h"
#include "tests/support/fake_screens.h"
#include "tests/support/temp_dir.h"
#include "ui/scripted_host.h"

namespace quorva::shell {
namespace {

using test::FakeScreens;

class Picker : public ::testing::Test {
 protected:
  // The order counts: the league is opened before it is scanned, and the list is filled last, from
  // the scanned teams. An empty vector gives a league without teams.
  void load(const std::vector<std::string>& names) {
    LeagueBuilder b;
    for (const auto& n : names) b.addTeam(n);
    const auto file = dir / "PICK.LGE";
    b.write(file);
    state.league.OpenLeague(file);
    state.league.ScanTeams();
    picker.FillTeamList();
  }
  // Opens the picker as its callers do: ScreenMode set, then shown modally; the user's actions run
  // while it is shown.
  void open(int mode, std::function<void(ui::Form&)> user) {
    state.ScreenMode = mode;
    // The script has to be in place before showModal, which runs it while the form is up. It is
    // found by the form's name.
    host.modalScripts["Loadteam"] = std::move(user);
    host.showModal(picker);
  }

  test::TempDir dir;
  AppState state;
  ui::ScriptedHost host;
  FakeScreens screens;
  // Built from the three members above it, so it must stay below them: members are constructed in
  // the order of declaration and destroyed in reverse.
  Loadteam picker{state, host, screens};
};

TEST_F(Picker, ListsTheTeamNamesInLeagueOrder) {
  load({"Atlanta", "K\x94ln", "Seventeen Letters"});  // 0x94 is o-umlaut in code page 437
  EXPECT_EQ(picker.list().items, (std::vector<std::string>{"Atlanta", "Köln", "Seventeen Letters"}));
  EXPECT_EQ(picker.list().listIndex, -1);
  EXPECT_EQ(FieldText(state.league.TeamBuffer.field(TeamRecord::Name)), "Seventeen Letters");  // last read
}

TEST_F(Picker, OkWithoutSelectionChoosesTheFirstTeamAndOpensTheEditor) {
  load({"Atlanta", "Boston", "Chicago"});
  open(1, [&](ui::Form& f) { host.click(f, picker.okButton()); });
  EXPECT_EQ(state.CurrentTeam, 1);
  EXPECT_EQ(picker.list().listIndex, 0);
  EXPECT_FALSE(host.isShown(picker));
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"openRosterEditor"}));
}

TEST_F(Picker, DoubleClickOnATeamActsAsOk) {
  load({"Atlanta", "Boston", "Chicago"});
  open(1, [&](ui::Form& f) {
    // List items count from 0 and CurrentTeam from 1, so item 2 becomes team 3.
    host.select(f, picker.list(), 2);
    host.dblClick(f, picker.list());
  });
  EXPECT_EQ(state.CurrentTeam, 3);
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"openRosterEditor"}));
}

TEST_F(Picker, RemembersTheSelectionUntilTheNextFill) {
  load({"Atlanta", "Boston", "Chicago"});
  open(1, [&](ui::Form& f) {
    host.select(f, picker.list(), 1);
    host.click(f, picker.okButton());
  });
  // With the old choice wiped, the 2 expected below can only come from the selection that the list
  // kept, item 1.
  state.CurrentTeam = 0;
  open(1, [&](ui::Form& f) { host.click(f, picker.okButton()); });
  EXPECT_EQ(state.CurrentTeam, 2);
  picker.FillTeamList();
  EXPECT_EQ(picker.list().listIndex, -1);
}

TEST_F(Picker, CancelLeavesTheChoiceAsItWas) {
  load({"Atlanta", "Boston"});
  state.CurrentTeam = 2;
  open(1, [&](ui::Form& f) {
    // Item 0 would be team 1, so a cancel that took over the selection would show up against the 2
    // set above.
    host.select(f, picker.list(), 0);
    host.click(f, picker.cancelButton());
  });
  EXPECT_EQ(state.CurrentTeam, 2);
  EXPECT_EQ(state.ScreenMode, 1);
  EXPECT_FALSE(host.isShown(picker));
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"showMainMenu"}));
}

TEST_F(Picker, TellsATradeHowItEnded) {
  load({"Atlanta", "Boston"});
  open(2, [&](ui::Form& f) {
    host.select(f, picker.list(), 1);
    host.click(f, picker.okButton());
  });
  EXPECT_EQ(state.ScreenMode, 3);
  EXPECT_EQ(state.CurrentTeam, 2);

  // The list still has item 1 (team 2) selected from the first round, so a cancel that applied it
  // would change this 1.
  state.CurrentTeam = 1;
  open(2, [&](ui::Form& f) { host.click(f, picker.cancelButton()); });
  EXPECT_EQ(state.ScreenMode, 4);
  EXPECT_EQ(state.CurrentTeam, 1);
  EXPECT_TRUE(screens.calls.empty());  // a trade goes on by itself
}

TEST_F(Picker, EscapeActsAsCancel) {
  load({"Atlanta"});
  open(2, [&](ui::Form& f) { host.type(f, picker.list(), U"\x1b"); });
  EXPECT_EQ(state.ScreenMode, 4);
  EXPECT_FALSE(host.isShown(picker));
}

TEST_F(Picker, OkInALeagueWithoutTeamsSaysSoAndActsAsCancel) {
  load({});
  open(1, [&](ui::Form& f) { host.click(f, picker.okButton()); });
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "There is no team in this league.");
  EXPECT_EQ(state.CurrentTeam, 0);
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"showMainMenu"}));

  // A double click on the empty list takes the same way out as OK, here in trade mode, so it ends
  // in 4.
  open(2, [&](ui::Form& f) { host.dblClick(f, picker.list()); });
  EXPECT_EQ(state.ScreenMode, 4);
}

}  // namespace
}  // namespace quorva::shell
