/*
 * Builds the team picker, fills its list from the league and turns the user's choice into
 * CurrentTeam and ScreenMode. A button click, a double click on the list or Escape leads to ok or
 * cancel, which hide the window and then branch on ScreenMode: 1 goes on to another screen, while
 * any other value is replaced by a result for the caller to read.
 */
#include "shell/loadteam.h"

#include "league/text.h"

namespace quorva::shell {

namespace {

ui::Control design(const char* name, ui::Kind kind, ui::Place place, int tabOrder, const char* caption = "") {
  ui::Control c;
  c.name = name;
  c.kind = kind;
  c.place = place;
  c.tabOrder = tabOrder;
  c.caption = caption;
  return c;
}

}  // namespace

Loadteam::Loadteam(AppState& state, ui::Host& host, Screens& screens)
    : Form("Loadteam", "Select Team", {1, 24, 18, 29}), state_(state), host_(host), screens_(screens) {
  list1_ = &add(design("List1", ui::Kind::ListBox, {0, 1, 13, 25}, 0));
  command2_ = &add(design("Command2", ui::Kind::Button, {13, 1, 3, 12}, 1, "Cancel"));
  command3_ = &add(design("Command3", ui::Kind::Button, {13, 14, 3, 12}, 2, "OK"));
}

void Loadteam::FillTeamList() {
  list1_->items.clear();
  // The selection is dropped with the items, as its index would refer to the previous list.
  list1_->listIndex = -1;
  for (int i = 1; i <= state_.league.TeamCount; ++i) {
    state_.league.ReadTeam(i);
    list1_->items.push_back(toTerminal(FieldText(state_.league.TeamBuffer.field(TeamRecord::Name))));
  }
}

void Loadteam::onClick(ui::Control& c) {
  if (&c == command3_) ok();
  if (&c == command2_) cancel();
}

void Loadteam::onDblClick(ui::Control& c) {
  if (&c == list1_) ok();
}

// Escape leaves the picker as Cancel does.
bool Loadteam::onKeyPress(ui::Control&, char32_t key) {
  if (key != ui::KeyEscape) return true;
  cancel();
  return false;
}

void Loadteam::ok() {
  if (list1_->items.empty()) {
    // A league without teams: nothing can be chosen, so OK ends the picker as Cancel does.
    host_.message("There is no team in this league.", ui::Title::of("System Message"));
    cancel();
    return;
  }
  // With no row selected, or an index past the end, the first team is taken.
  if (list1_->listIndex < 0 || list1_->listIndex >= static_cast<int>(list1_->items.size())) list1_->listIndex = 0;
  // List rows count from 0 and teams from 1, so row 4 is team 5.
  state_.CurrentTeam = list1_->listIndex + 1;
  host_.hide(*this);
  if (state_.ScreenMode == 1) {
    screens_.openRosterEditor();
  } else {
    state_.ScreenMode = 3;
  }
}

void Loadteam::cancel() {
  host_.hide(*this);
  if (state_.ScreenMode == 1) {
    screens_.showMainMenu();
  } else {
    state_.ScreenMode = 4;
  }
}

}  // namespace quorva::shell
