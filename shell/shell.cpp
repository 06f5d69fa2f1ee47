#include "shell/shell.h"

namespace quorva::shell {

Shell::Shell(ui::Host& host)
    : host_(host), plswait_(host), loadteam_(state_, host, *this), quorva_(state_, host, *this, loadteam_) {}

Shell::~Shell() { state_.league.CloseLeague(); }

void Shell::start(const std::string& leagueFile) {
  quorva_.onLoad();
  host_.show(quorva_);
  if (!leagueFile.empty()) quorva_.loadGivenLeague(leagueFile);
}

void Shell::showMainMenu() { host_.show(quorva_); }

void Shell::pickTeam() { host_.showModal(loadteam_); }

void Shell::notAvailable(const std::string& screen) {
  host_.message("The " + screen + " is not available yet.", ui::Title::of("System Message"));
}

// FIXME: the roster editor (teamedit::Players) is not on this branch yet; its button says so.
void Shell::openRosterEditor() { notAvailable("roster editor"); }
// FIXME: the roster editor is not on this branch yet, so there is nothing to show again.
void Shell::showRosterEditor() { showMainMenu(); }
// FIXME: the screens below are built by later work; until then each says it is not available.
void Shell::openRosterPrint() { notAvailable("roster print"); }
void Shell::openTeamScout() { notAvailable("team scouting report"); }
void Shell::openTeamData() { notAvailable("team data editor"); }
void Shell::openColours() { notAvailable("uniform colour editor"); }
void Shell::openRosterViewer() { notAvailable("roster viewer"); }
void Shell::openRankings() { notAvailable("league rankings screen"); }
void Shell::openTrade() { notAvailable("player trade screen"); }
void Shell::openGlobalEdit() { notAvailable("global rating edit"); }

}  // namespace quorva::shell
