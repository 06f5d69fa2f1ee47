/*
 * Lays out the main window, dispatches its buttons and runs the load of a league. A file name from
 * the dialog or from loadGivenLeague must pass isLeagueFileName before loadLeague opens the
 * league, scans it and fills the picker. The tool buttons are enabled last, once all three steps
 * have succeeded. An exception from any of them ends in noLeague, which resets the league, its
 * name, the buttons and the caption together, and then in a message box.
 */
#include "shell/main_menu.h"

#include <exception>
#include <filesystem>

#include "league/error.h"

namespace quorva::shell {

namespace {

constexpr const char* TitlePrefix = "Current League File : ";
constexpr const char* NoLeagueTitle = "Current League File : NO LEAGUE LOADED";
constexpr const char* ToolButtons[] = {"&Edit Team", "&League &Scouting Reports", "&Trades", "&Global Edits"};

}  // namespace

Quorva::Quorva(AppState& state, ui::Host& host, Screens& screens, Loadteam& picker)
    : Form("Quorva", " QUORVA - PRO v1.0", {0, 0, 25, 80}),
      state_(state),
      host_(host),
      screens_(screens),
      picker_(picker) {
  ui::Control frame;
  frame.name = "Frame1";
  frame.kind = ui::Kind::Frame;
  frame.place = {1, 2, 11, 74};
  frame.tabOrder = 6;
  frame1_ = &add(frame);
  struct ButtonDesign {
    int index;
    ui::Place place;
    const char* caption;
    int tabOrder;
  };
  // The index identifies a button in onClick and is separate from the tab order: Exit has index 6
  // but tab place 5.
  const ButtonDesign buttons[] = {
      {LoadLeague, {0, 0, 3, 25}, "&Load League File", 0}, {EditTeam, {3, 0, 3, 25}, ToolButtons[0], 1},
      {LeagueScouting, {6, 0, 3, 25}, ToolButtons[1], 2},  {Trades, {0, 47, 3, 25}, ToolButtons[2], 3},
      {GlobalEdits, {3, 47, 3, 25}, ToolButtons[3], 4},    {Exit, {6, 47, 3, 25}, "e&Xit to DOS", 5},
  };
  for (const auto& b : buttons) {
    ui::Control c;
    c.name = "Command1";
    c.index = b.index;
    c.kind = ui::Kind::Button;
    c.place = b.place;
    c.frame = "Frame1";
    c.tabOrder = b.tabOrder;
    c.caption = b.caption;
    add(c);
  }
}

void Quorva::onLoad() {
  frame1_->caption.clear();
  setToolButtons(false);
}

bool Quorva::isLeagueFileName(const std::string& fileName) {
  // The length check keeps size() - 4 from wrapping on short names. Case counts, so "a.LGE" passes
  // and "a.lge" does not.
  return fileName.size() >= 4 && fileName.compare(fileName.size() - 4, 4, ".LGE") == 0;
}

void Quorva::setToolButtons(bool enabled) {
  // LoadLeague and Exit are left out, so this never disables them.
  for (int b : {EditTeam, LeagueScouting, Trades, GlobalEdits}) button(static_cast<Button>(b)).enabled = enabled;
}

void Quorva::noLeague() {
  state_.league.CloseLeague();
  state_.LeagueFileName.clear();
  setToolButtons(false);
  frame1_->caption = NoLeagueTitle;
}

void Quorva::onClick(ui::Control& c) {
  if (!c.is("Command1", c.index)) return;
  switch (c.index) {
    case LoadLeague:
      chooseLeague();
      break;
    case EditTeam:
      // Set before the picker opens, because its OK and Cancel read the mode to decide where to
      // go.
      state_.ScreenMode = 1;
      screens_.pickTeam();
      break;
    case LeagueScouting:
      screens_.openRankings();
      break;
    case Trades:
      screens_.openTrade();
      break;
    case GlobalEdits:
      screens_.openGlobalEdit();
      break;
    case Exit:
      state_.league.CloseLeague();
      host_.quit();
      break;
    default:
      break;
  }
}

void Quorva::chooseLeague() {
  state_.league.CloseLeague();  // from here on no league is loaded, whatever the outcome
  for (;;) {
    ui::FileRequest request;
    request.fileName = fileName_;
    request.pattern = "*.LGE";
    request.title = "Choose League File";
    auto choice = host_.fileOpen(request);
    if (!choice) {
      noLeague();
      return;
    }
    const bool accepted = isLeagueFileName(choice->fileName);
    if (!accepted) host_.message("Invalid League File", ui::Title::none());
    // Remembered even when rejected, so the next dialog starts from the name just given.
    fileName_ = ui::joinPath(choice->directory, choice->fileName);
    if (accepted) break;
  }
  loadLeague(fileName_);
}

bool Quorva::loadGivenLeague(const std::string& fileName) {
  std::error_code ec;
  // This overload reports failure through ec and an empty path, which the name check below then
  // rejects. Normalising turns "/a/../b.LGE" into "/b.LGE".
  const auto full = std::filesystem::absolute(fileName, ec).lexically_normal();
  const std::string name = full.filename().string();
  fileName_ = ui::joinPath(full.parent_path().string(), name);
  if (!isLeagueFileName(name)) {
    host_.message("Invalid League File", ui::Title::none());
    noLeague();
    return false;
  }
  return loadLeague(fileName_);
}

bool Quorva::loadLeague(const std::string& fullName) {
  state_.league.CloseLeague();
  // fullName may refer to fileName_ itself. noLeague clears LeagueFileName but not fileName_, so
  // the name is still intact for the message below.
  fileName_ = fullName;
  state_.LeagueFileName = fullName;
  frame1_->caption = TitlePrefix + fullName;
  try {
    state_.league.OpenLeague(fullName);
    runScan();
    picker_.FillTeamList();
  } catch (const std::exception& e) {
    // A throw during the scan skips the close in runScan, so the window is closed here.
    screens_.progress().close();
    noLeague();
    // LeagueError names the file and the reason; anything else (memory for a huge file) is
    // reported with the file's name.
    const bool named = dynamic_cast<const LeagueError*>(&e) != nullptr;
    host_.message(named ? std::string(e.what()) : "Cannot load " + fullName + ": " + e.what(),
                  ui::Title::of("System Message"));
    return false;
  }
  setToolButtons(true);
  return true;
}

void Quorva::runScan() {
  ProgressWindow& progress = screens_.progress();
  progress.open();
  const ScanResult result = state_.league.ScanTeams({
      .start =
          [&](long long maximum, long long minimum) {
            progress.setMaximum(maximum);
            progress.setMinimum(minimum);
          },
      .step = [&](long long value) { progress.setValue(value); },
  });
  progress.close();
  // Checked after the window is closed; the throw lands in loadLeague, which drops the league.
  // With 2 markers left out, the message counts MaxTeams + 2 records.
  if (result.markersLeftOut > 0)
    throw LeagueError(state_.LeagueFileName + " holds " + std::to_string(MaxTeams + result.markersLeftOut) +
                      " team records; a league holds at most " + std::to_string(MaxTeams));
}

}  // namespace quorva::shell
