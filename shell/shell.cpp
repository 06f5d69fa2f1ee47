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

// Each "&Edit Team" opens a fresh editor, so every visit starts with a fresh list and slot 1.
// When its opening fails (the reason already shown), the main menu stays.
void Shell::openRosterEditor() {
  auto editor = std::make_unique<teamedit::Players>(state_, host_, *this);
  editor->onLoad();
  if (!editor->opened()) {
    showMainMenu();
    return;
  }
  if (players_) host_.unload(*players_);  // nothing when its "e&Xit" unloaded it already
  players_ = std::move(editor);
  host_.hide(quorva_);
  host_.show(*players_);
}

void Shell::showRosterEditor() {
  if (players_) {
    host_.show(*players_);
  } else {
    showMainMenu();
  }
}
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
