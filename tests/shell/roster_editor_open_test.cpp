// "&Edit Team" and the picker's OK open the roster editor on the chosen team; its "e&Xit"
// returns to the main menu, and the next visit starts afresh.
#include <gtest/gtest.h>

#include "league/builder.h"
#include "shell/shell.h"
#include "tests/support/temp_dir.h"
#include "ui/scripted_host.h"

namespace quorva::shell {
namespace {

class RosterEditorOpening : public ::testing::Test {
 protected:
  // The file must be on disk and the answer queued before the click, because the click runs the
  // dialog and the load at once.
  void load(const LeagueBuilder& b) {
    b.write(dir / "L.LGE");
    shell.start();
    host.fileAnswers.push_back(ui::FileChoice{"L.LGE", dir.path()});
    host.click(shell.mainMenu(), shell.mainMenu().button(Quorva::LoadLeague));
  }
  // "&Edit Team", then OK on the picker's item k (from 0).
  void editTeam(int k) {
    // Set before the menu button is clicked, since that click shows the picker and runs the
    // script. Item k is team k + 1.
    host.modalScripts["Loadteam"] = [this, k](ui::Form& picker) {
      host.select(picker, shell.picker().list(), k);
      host.click(picker, shell.picker().okButton());
    };
    host.click(shell.mainMenu(), shell.mainMenu().button(Quorva::EditTeam));
  }

  test::TempDir dir;
  ui::ScriptedHost host;
  Shell shell{host};
};

LeagueBuilder twoTeams() {
  LeagueBuilder b;
  b.addTeam("Atlanta");
  b.addTeam("Boston");
  // The player goes to team 2, slot 1, with jersey 12. Atlanta keeps an empty roster, so the name
  // "Smith" in the editor proves that Boston was opened.
  b.assign(2, 1, b.addPlayer(makePlayer("John", "Smith", "QB", 3, {}, {})), 12);
  return b;
}

TEST_F(RosterEditorOpening, OkOpensTheEditorOnTheChosenTeamAndExitReturns) {
  load(twoTeams());
  editTeam(1);
  teamedit::Players* editor = shell.rosterEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(host.isShown(*editor));
  EXPECT_FALSE(host.isShown(shell.mainMenu()));
  EXPECT_EQ(shell.state().CurrentTeam, 2);
  EXPECT_EQ(editor->title, "Boston");
  EXPECT_EQ(editor->control("Text1", 0).text, "Smith");
  EXPECT_TRUE(host.messages.empty());

  // Moves the selection off its start, so that a state kept from this visit would show as 4 where
  // 0 is expected on the next.
  editor->control("List1").listIndex = 4;
  host.click(*editor, editor->control("Command3"));
  EXPECT_FALSE(host.isShown(*editor));
  EXPECT_TRUE(host.isShown(shell.mainMenu()));

  editTeam(0);
  // The editor is fetched again after the second opening instead of using the earlier pointer.
  ASSERT_NE(shell.rosterEditor(), nullptr);
  EXPECT_EQ(shell.rosterEditor()->title, "Atlanta");
  EXPECT_EQ(shell.rosterEditor()->control("List1").listIndex, 0);  // a fresh visit
  EXPECT_TRUE(host.isShown(*shell.rosterEditor()));
}

TEST_F(RosterEditorOpening, AnOpeningThatFailsLeavesTheMainMenu) {
  auto b = twoTeams();
  // Without gap bytes Boston's record ends exactly where the file ends, so cutting one byte cuts
  // into the record.
  b.setGap("");
  b.write(dir / "L.LGE");
  auto bytes = readFileBytes(dir / "L.LGE");
  bytes.resize(bytes.size() - 1);  // Boston's record is one byte short
  writeFileBytes(dir / "L.LGE", bytes);
  // load() cannot be used here, because it would write the league again and undo the cut.
  shell.start();
  host.fileAnswers.push_back(ui::FileChoice{"L.LGE", dir.path()});
  host.click(shell.mainMenu(), shell.mainMenu().button(Quorva::LoadLeague));
  // The league itself still loads with the short record; the failure comes when the editor is
  // opened on team 2.
  editTeam(1);
  EXPECT_EQ(shell.rosterEditor(), nullptr);
  EXPECT_TRUE(host.isShown(shell.mainMenu()));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("runs past the end of"), std::string::npos);
}

}  // namespace
}  // namespace quorva::shell
