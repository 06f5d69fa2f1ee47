#pragma once
// The team picker "Loadteam": a modal window listing the loaded league's teams by name.  Its
// caller sets ScreenMode (1 edit, 2 trade) and shows it modally; OK (or a double click on a team)
// sets CurrentTeam, Cancel does not, and ScreenMode tells a trade how it ended (3 OK, 4 Cancel).
// For an edit, OK opens the roster editor itself.
//
// The list is filled after each league load and keeps its items and its selection until the
// next fill, so OK right away picks the team picked last time.
#include "shell/app_state.h"
#include "shell/screens.h"
#include "ui/form.h"
#include "ui/host.h"

namespace quorva::shell {

class Loadteam final : public ui::Form {
 public:
  Loadteam(AppState& state, ui::Host& host, Screens& screens);

  // Fills the list with the names of teams 1 to TeamCount (this leaves the last team's record in
  // TeamBuffer).  Throws LeagueError when a team record cannot be read.
  void FillTeamList();

  void onClick(ui::Control& c) override;
  void onDblClick(ui::Control& c) override;
  bool onKeyPress(ui::Control& c, char32_t key) override;

  ui::Control& list() { return *list1_; }
  ui::Control& cancelButton() { return *command2_; }
  ui::Control& okButton() { return *command3_; }

 private:
  void ok();
  void cancel();
  AppState& state_;
  ui::Host& host_;
  Screens& screens_;
  ui::Control* list1_;
  ui::Control* command2_;
  ui::Control* command3_;
};

}  // namespace quorva::shell
