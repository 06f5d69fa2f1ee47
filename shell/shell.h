#pragma once
// The shell: it owns the application state and every screen's form, and opens each screen for
// the others (Screens).  start() loads and shows the main window; with a league file name it
// then loads that league exactly as an accepted dialog choice would.
#include <memory>
#include <string>

#include "shell/app_state.h"
#include "shell/loadteam.h"
#include "shell/main_menu.h"
#include "shell/plswait.h"
#include "shell/screens.h"
#include "teamedit/players.h"
#include "ui/host.h"

namespace quorva::shell {

class Shell final : public Screens {
 public:
  explicit Shell(ui::Host& host);
  ~Shell() override;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  void start(const std::string& leagueFile = {});

  AppState& state() { return state_; }
  Quorva& mainMenu() { return quorva_; }
  Loadteam& picker() { return loadteam_; }
  Plswait& progressWindow() { return plswait_; }
  // The roster editor of the last "&Edit Team", or nothing before the first one.
  teamedit::Players* rosterEditor() { return players_.get(); }

  // --- Screens ---
  ProgressWindow& progress() override { return plswait_; }
  void showMainMenu() override;
  void pickTeam() override;
  void openRosterEditor() override;
  void showRosterEditor() override;
  void openRosterPrint() override;
  void openTeamScout() override;
  void openTeamData() override;
  void openColours() override;
  void openRosterViewer() override;
  void openRankings() override;
  void openTrade() override;
  void openGlobalEdit() override;

 private:
  void notAvailable(const std::string& screen);
  ui::Host& host_;
  AppState state_;
  Plswait plswait_;
  Loadteam loadteam_;
  Quorva quorva_;
  // Replaced by each opening; the previous one was unloaded by its "e&Xit".
  std::unique_ptr<teamedit::Players> players_;
};

}  // namespace quorva::shell
