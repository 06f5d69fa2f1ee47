/*
 * Runs the whole shell on a scripted host and checks how the main menu loads, refuses and unloads
 * league files. A test writes files to a temporary directory, queues one answer for each file
 * dialog it expects, and then clicks the load button, which uses up the answers in order. The
 * result is read from the frame's caption, the enabled buttons, the messages and the league in the
 * shell's state. A load that is cancelled or fails ends with no league, even if one was open
 * before.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "league/builder.h"
#include "shell/shell.h"
#include "tests/support/temp_dir.h"
#include "ui/scripted_host.h"

namespace quorva::shell {
namespace {

constexpr const char* NoLeague = "Current League File : NO LEAGUE LOADED";

class MainMenu : public ::testing::Test {
 protected:
  // The shell is started here without a file name, so each test begins with the menu on screen and
  // no league.
  MainMenu() { shell.start(); }

  // The builder also writes the player file beside the league, with the same stem and the ending
  // PYR.
  std::string writeLeague(const std::string& name, const std::vector<std::string>& teams) {
    LeagueBuilder b;
    for (const auto& t : teams) b.addTeam(t);
    b.write(dir / name);
    return name;
  }
  // Must be queued before the click that opens the dialog. The name and the directory are given
  // apart, and the shell is expected to join them, as full() does.
  void answer(const std::string& fileName) { host.fileAnswers.push_back(ui::FileChoice{fileName, dir.path()}); }
  void answerCancel() { host.fileAnswers.push_back(std::nullopt); }
  void clickLoad() { host.click(menu(), menu().button(Quorva::LoadLeague)); }
  Quorva& menu() { return shell.mainMenu(); }
  std::string title() { return menu().frame().caption; }
  std::vector<bool> enabledButtons() {
    std::vector<bool> on;
    // Button 5 is left out, so the result has six entries and its last one stands for button 6.
    for (int b : {0, 1, 2, 3, 4, 6}) on.push_back(menu().button(static_cast<Quorva::Button>(b)).enabled);
    return on;
  }
  std::string full(const std::string& name) { return (dir / name).string(); }

  test::TempDir dir;
  ui::ScriptedHost host;
  // Takes the host by its constructor, so it has to be declared after it.
  Shell shell{host};
  const std::vector<bool> noLeagueButtons{true, false, false, false, false, true};
  const std::vector<bool> leagueButtons{true, true, true, true, true, true};
};

TEST_F(MainMenu, StartsWithNoLeagueAndOnlyLoadAndExitEnabled) {
  EXPECT_TRUE(host.isShown(menu()));
  EXPECT_EQ(menu().title, " QUORVA - PRO v1.0");
  // The frame's caption is not the window title: it stays empty until a first load attempt has
  // ended.
  EXPECT_EQ(title(), "");
  EXPECT_EQ(enabledButtons(), noLeagueButtons);
  EXPECT_EQ(menu().button(Quorva::Exit).caption, "e&Xit to DOS");
}

TEST_F(MainMenu, CancellingTheFirstDialogSaysNoLeagueIsLoaded) {
  answerCancel();
  clickLoad();
  ASSERT_EQ(host.fileRequests.size(), 1u);
  EXPECT_EQ(host.fileRequests[0].fileName, "");
  EXPECT_EQ(host.fileRequests[0].pattern, "*.LGE");
  EXPECT_EQ(host.fileRequests[0].title, "Choose League File");
  EXPECT_EQ(title(), NoLeague);
  EXPECT_EQ(enabledButtons(), noLeagueButtons);
}

TEST_F(MainMenu, LoadsALeagueAndShowsItsFile) {
  writeLeague("LEAGUE1.LGE", {"Atlanta", "Boston"});
  answer("LEAGUE1.LGE");
  clickLoad();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(shell.state().LeagueFileName, full("LEAGUE1.LGE"));
  EXPECT_EQ(title(), "Current League File : " + full("LEAGUE1.LGE"));
  EXPECT_EQ(enabledButtons(), leagueButtons);
  EXPECT_TRUE(shell.state().league.isOpen());
  EXPECT_EQ(shell.state().league.TeamCount, 2);
  EXPECT_EQ(shell.picker().list().items, (std::vector<std::string>{"Atlanta", "Boston"}));
}

TEST_F(MainMenu, RefusesNamesNotEndingInUpperCaseLgeAndAsksAgain) {
  writeLeague("GOOD.LGE", {"Atlanta"});
  // This file exists and holds a valid league, so its refusal can only come from the lower-case
  // ending. LEAGUE.TXT was never written and gets the same message, so the name is judged before
  // the file is opened.
  writeLeague("league.lge", {"Atlanta"});
  answer("LEAGUE.TXT");
  answer("league.lge");
  answer("GOOD.LGE");
  clickLoad();
  ASSERT_EQ(host.messages.size(), 2u);
  for (const auto& m : host.messages) {
    EXPECT_EQ(m.text, "Invalid League File");
    EXPECT_EQ(m.title.kind, ui::Title::Kind::None);
    EXPECT_FALSE(m.question);
  }
  // All three requests come from one click: a refused name leads back to the dialog until a name
  // is accepted or the user cancels.
  ASSERT_EQ(host.fileRequests.size(), 3u);
  EXPECT_EQ(host.fileRequests[1].fileName, full("LEAGUE.TXT"));  // asks again with the full name
  EXPECT_EQ(host.fileRequests[2].fileName, full("league.lge"));
  EXPECT_EQ(title(), "Current League File : " + full("GOOD.LGE"));
  EXPECT_EQ(enabledButtons(), leagueButtons);
}

TEST_F(MainMenu, CancelAfterARefusalLeavesNoLeague) {
  answer("LEAGUE.TXT");
  answerCancel();
  clickLoad();
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(title(), NoLeague);
  EXPECT_FALSE(shell.state().league.isOpen());
}

TEST_F(MainMenu, CancellingWhileALeagueIsLoadedUnloadsIt) {
  writeLeague("A.LGE", {"Atlanta"});
  answer("A.LGE");
  clickLoad();
  ASSERT_TRUE(shell.state().league.isOpen());
  // The second dialog is cancelled with A.LGE still open. This does not keep the old league: it is
  // closed and its team count goes back to 0.
  answerCancel();
  clickLoad();
  EXPECT_EQ(host.fileRequests.back().fileName, full("A.LGE"));  // the dialog starts at the last league
  EXPECT_FALSE(shell.state().league.isOpen());
  EXPECT_EQ(shell.state().league.TeamCount, 0);
  EXPECT_EQ(title(), NoLeague);
  EXPECT_EQ(enabledButtons(), noLeagueButtons);
}

TEST_F(MainMenu, ScansWithTheProgressWindowOneStepPerHundredBytes) {
  struct Shot {
    bool shown;
    int min, max, value;
    bool operator==(const Shot&) const = default;
  };
  std::vector<Shot> shots;
  // The hook takes a picture of the gauge at each refresh, so the steps can be checked after the
  // load has finished and the window is gone.
  host.onRefresh = [&] {
    const auto& g = shell.progressWindow().gauge();
    shots.push_back({host.isShown(shell.progressWindow()), g.min, g.max, g.value});
  };
  // 1000 bytes make 1000 / 100 = 10 steps. The filler holds no team marker, so the scan finds no
  // team.
  writeFileBytes(dir / "K.LGE", std::string(1000, 'x'));
  // The player file may be empty but has to exist, as a missing one makes the load fail.
  writeFileBytes(dir / "K.PYR", "");
  answer("K.LGE");
  clickLoad();
  ASSERT_EQ(shots.size(), 13u);  // shown, maximum, minimum, ten values
  EXPECT_EQ(shots[0], (Shot{true, 0, 100, 0}));
  EXPECT_EQ(shots[1], (Shot{true, 0, 10, 0}));
  EXPECT_EQ(shots[2], (Shot{true, 1, 10, 0}));
  // Shots 0 to 2 belong to the opening and the two limits, so value k is shot 2 + k: value 1 is
  // shot 3 and value 10 is shot 12, the last.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(shots[static_cast<std::size_t>(2 + k)], (Shot{true, 1, 10, k}));
  EXPECT_FALSE(host.isShown(shell.progressWindow()));
  EXPECT_EQ(host.events.back(), "unload Plswait");
  EXPECT_EQ(enabledButtons(), leagueButtons);  // a league without teams loads all the same
  EXPECT_EQ(shell.state().league.TeamCount, 0);
}

TEST_F(MainMenu, AFileShorterThanAHundredBytesLoadsWithoutSteps) {
  std::vector<int> values;
  host.onRefresh = [&] { values.push_back(shell.progressWindow().gauge().value); };
  // The text is 9 bytes long, and 9 / 100 is 0 in whole numbers, so the maximum is 0 and no value
  // is ever set.
  writeFileBytes(dir / "S.LGE", "xxxxxT00:");  // one marker whose record runs past the end
  writeFileBytes(dir / "S.PYR", "");
  answer("S.LGE");
  clickLoad();
  EXPECT_EQ(values, (std::vector<int>{0, 0, 0}));  // shown, maximum 0, minimum 1
  EXPECT_EQ(shell.state().league.TeamCount, 1);
  // The marker alone counts as a team, so the list gets a row for it, with an empty name.
  EXPECT_EQ(shell.picker().list().items, (std::vector<std::string>{""}));
  EXPECT_EQ(enabledButtons(), leagueButtons);
}

TEST_F(MainMenu, ALeagueThatCannotBeLoadedIsReportedAndLeavesNoLeague) {
  writeLeague("GOOD.LGE", {"Atlanta"});
  writeLeague("NOPYR.LGE", {"Atlanta"});
  // Leaves the league file in place without its player file, so the message has to name the PYR
  // file.
  std::filesystem::remove(dir / "NOPYR.PYR");
  {
    LeagueBuilder b;
    // 33 is above the limit of 30, and the message gives the number found, so all the records are
    // counted before the league is refused.
    for (int i = 0; i < 33; ++i) b.addTeam("Team " + std::to_string(i));
    b.write(dir / "MANY.LGE");
  }
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"NOPYR.LGE", "Cannot open " + full("NOPYR.PYR") + ": the file does not exist"},
      {"GONE.LGE", "Cannot open " + full("GONE.LGE") + ": the file does not exist"},
      {"MANY.LGE", full("MANY.LGE") + " holds 33 team records; a league holds at most 30"},
  };
  for (const auto& c : cases) {
    // A good league is loaded first in each round, so the checks below prove that a failed load
    // takes away the open league and its file name and does not merely leave an empty state empty.
    answer("GOOD.LGE");
    clickLoad();
    ASSERT_TRUE(shell.state().league.isOpen());
    // Drops anything said so far, so that the count of one below belongs to the failing load.
    host.messages.clear();
    answer(c.file);
    clickLoad();
    ASSERT_EQ(host.messages.size(), 1u) << c.file;
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title.text, "System Message");
    EXPECT_EQ(title(), NoLeague) << c.file;
    EXPECT_EQ(enabledButtons(), noLeagueButtons) << c.file;
    EXPECT_FALSE(shell.state().league.isOpen()) << c.file;
    EXPECT_EQ(shell.state().LeagueFileName, "");
    // The progress window must not stay up when a load breaks off.
    EXPECT_FALSE(host.isShown(shell.progressWindow())) << c.file;
  }
}

TEST_F(MainMenu, AReadOnlyLeagueIsReported) {
  // Permission bits do not hold root back, so the load would succeed and the test would fail for
  // no reason.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  writeLeague("RO.LGE", {"Atlanta"});
  // Replaces all the permission bits, leaving no right to write. The file can still be removed
  // afterwards, since that depends on the directory's permissions.
  std::filesystem::permissions(dir / "RO.LGE", std::filesystem::perms::owner_read);
  answer("RO.LGE");
  clickLoad();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find(full("RO.LGE")), std::string::npos) << host.messages[0].text;
  EXPECT_EQ(title(), NoLeague);
}

TEST_F(MainMenu, ALeagueGivenAtStartLoadsAsAnAcceptedChoice) {
  writeLeague("START.LGE", {"Atlanta", "Boston", "Chicago"});
  // The fixture's own shell was already started without a file, so a start with one needs a new
  // host and shell.
  ui::ScriptedHost host2;
  Shell shell2{host2};
  shell2.start(full("START.LGE"));
  EXPECT_TRUE(host2.fileRequests.empty());
  EXPECT_EQ(shell2.mainMenu().frame().caption, "Current League File : " + full("START.LGE"));
  EXPECT_EQ(shell2.picker().list().items.size(), 3u);
  EXPECT_TRUE(shell2.mainMenu().button(Quorva::Trades).enabled);
  EXPECT_NE(std::find(host2.events.begin(), host2.events.end(), "show Plswait"), host2.events.end());

  // The first name has the right ending but no file behind it; the second has a file but the wrong
  // ending. Both give one message and the no-league state.
  for (const std::string bad : {"MISSING.LGE", "start.lge"}) {
    writeLeague("start.lge", {"Atlanta"});
    ui::ScriptedHost host3;
    Shell shell3{host3};
    shell3.start(full(bad));
    ASSERT_EQ(host3.messages.size(), 1u) << bad;
    if (bad == "start.lge") {
      EXPECT_EQ(host3.messages[0].text, "Invalid League File");
    }
    EXPECT_EQ(shell3.mainMenu().frame().caption, NoLeague) << bad;
    EXPECT_FALSE(shell3.mainMenu().button(Quorva::EditTeam).enabled) << bad;
    EXPECT_FALSE(shell3.state().league.isOpen()) << bad;
  }
}

TEST_F(MainMenu, EditTeamOpensThePickerForAnEdit) {
  writeLeague("A.LGE", {"Atlanta", "Boston"});
  answer("A.LGE");
  clickLoad();
  // Starts at 0 so that a picker that never opened fails the check for 1. The mode is read inside
  // the script, while the picker is up.
  int modeSeen = 0;
  host.modalScripts["Loadteam"] = [&](ui::Form& f) {
    modeSeen = shell.state().ScreenMode;
    host.click(f, shell.picker().cancelButton());
  };
  host.click(menu(), menu().button(Quorva::EditTeam));
  EXPECT_EQ(modeSeen, 1);
  EXPECT_TRUE(host.isShown(menu()));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MainMenu, ExitClosesTheLeagueAndEnds) {
  writeLeague("A.LGE", {"Atlanta"});
  answer("A.LGE");
  clickLoad();
  host.click(menu(), menu().button(Quorva::Exit));
  EXPECT_TRUE(host.quitRequested);
  EXPECT_FALSE(shell.state().league.isOpen());
  EXPECT_TRUE(host.messages.empty());  // no question
}

}  // namespace
}  // namespace quorva::shell
