#pragma once
// The main window "Quorva": it loads a league (asks for the league file, opens it with its player
// file, scans for the teams with the progress window running, fills the picker's list) and starts
// each tool.  It is the first and the last screen; the program ends only through "e&Xit to DOS".
//
// The frame shows the league state: empty before the first choice, "Current League File : " and
// the file after a load, "Current League File : NO LEAGUE LOADED" after a cancelled choice or a
// league that could not be loaded.  The four tool buttons are enabled exactly while a league is
// loaded.
#include <string>

#include "shell/app_state.h"
#include "shell/loadteam.h"
#include "shell/screens.h"
#include "ui/form.h"
#include "ui/host.h"

namespace quorva::shell {

class Quorva final : public ui::Form {
 public:
  // The indices of the control array Command1.
  enum Button { LoadLeague = 0, EditTeam = 1, LeagueScouting = 2, Trades = 3, GlobalEdits = 4, Exit = 6 };

  Quorva(AppState& state, ui::Host& host, Screens& screens, Loadteam& picker);

  // Start: no league, empty frame title, only "&Load League File" and "e&Xit to DOS" enabled.
  void onLoad() override;
  void onClick(ui::Control& c) override;

  // "&Load League File": closes the league, asks for a file until one ending in ".LGE" is given
  // or the dialog is cancelled, then loads it.
  void chooseLeague();
  // Loads the league file of this full name as an accepted choice does: frame title, files,
  // scan with progress, picker list, tool buttons.  A league that cannot be loaded is reported
  // in a message box and leaves no league loaded.  Returns whether the league was loaded.
  bool loadLeague(const std::string& fullName);
  // Loads a league file named on the command line: its name goes through the same check as a
  // dialog's choice and it is loaded under its full name (directory, "/", file name).
  bool loadGivenLeague(const std::string& fileName);

  // Whether a dialog's file name is accepted as a league file: its last four characters are
  // exactly ".LGE".
  static bool isLeagueFileName(const std::string& fileName);

  ui::Control& frame() { return *frame1_; }
  ui::Control& button(Button b) { return control("Command1", b); }

 private:
  void setToolButtons(bool enabled);
  void noLeague();
  void runScan();
  AppState& state_;
  ui::Host& host_;
  Screens& screens_;
  Loadteam& picker_;
  ui::Control* frame1_;
  // The name the next file dialog starts with: empty the first time, then the last full name.
  std::string fileName_;
};

}  // namespace quorva::shell
