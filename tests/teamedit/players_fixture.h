#pragma once
// A small league on disk and a roster editor opened on one of its teams, driven through the
// scripted host as a user would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "league/builder.h"
#include "league/text.h"
#include "shell/app_state.h"
#include "teamedit/players.h"
#include "tests/support/temp_dir.h"
#include "tests/support/fake_screens.h"
#include "ui/scripted_host.h"

namespace quorva::test {

// Team 2 "Dallas" of three: slot 1 John Smith (QB, jersey 12), slot 2 empty, slot 3 Ann Lee
// (injured: byte 2 = 0, byte 3 = 3; CB; jersey 7) with actual SP 120 and AC 150.
inline LeagueBuilder smallLeague() {
  LeagueBuilder b;
  for (const char* name : {"Chicago", "Dallas", "Miami"}) b.addTeam(name);
  const int john = b.addPlayer(makePlayer("John", "Smith", "QB", 3, {75, 70, 60, 50, 65, 55, 80, 60},
                                          {80, 75, 65, 55, 70, 60, 85, 65}));
  PlayerRecord ann =
      makePlayer("Ann", "Lee", "CB", 101, {120, 150, 40, 30, 20, 10, 5, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
  ann.setU8(3, 3);
  const int lee = b.addPlayer(ann);
  b.assign(2, 1, john, 12);
  b.assign(2, 3, lee, 7);
  return b;
}

class PlayersTest : public ::testing::Test {
 protected:
  // Writes the league, opens it and opens the editor on team `team`.
  void open(const LeagueBuilder& b, int team = 2, Access access = Access::ReadWrite) {
    b.write(file());
    state.league.OpenLeague(file(), access);
    state.league.ScanTeams();
    state.CurrentTeam = team;
    players = std::make_unique<teamedit::Players>(state, host, screens);
    players->onLoad();
  }
  std::filesystem::path file() const { return dir / "L.LGE"; }
  std::string leagueBytes() const { return readFileBytes(file()); }
  std::string playerBytes() const { return readFileBytes(dir / "L.PYR"); }

  ui::Control& c(std::string_view name, int index = -1) { return players->control(name, index); }
  ui::Control& box(int i) { return c("Text3", i); }
  void select(int slot) { host.select(*players, c("List1"), slot - 1); }
  void click(std::string_view name, int index = -1) { host.click(*players, c(name, index)); }
  // Clears a box with backspaces and types the text, as a user would.
  void retype(ui::Control& box, std::u32string_view text) {
    std::u32string keys(decodeUtf8(box.text).size(), ui::KeyBackspace);
    keys += text;
    host.type(*players, box, keys);
  }
  // Moves the focus to the list, so that the focused field is left.
  void leave() { host.focus(*players, c("List1")); }

  TempDir dir;
  AppState state;
  ui::ScriptedHost host;
  FakeScreens screens;
  std::unique_ptr<teamedit::Players> players;
};

}  // namespace quorva::test
