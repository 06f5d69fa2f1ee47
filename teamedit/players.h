#pragma once
// The roster and player editor: the full-screen window "Players" on the team chosen in the
// picker.  It lists the team's 45 roster slots, lets the user select a player, edit his names,
// position, jersey number, years and ratings, heal him, and save him; it is also the hub from
// which the team's other screens open.
//
// The window holds its controls as plain data (ui::Form) and reaches the world only through the
// league, the application state, the host and the screen directory; it knows no toolkit.
//
// How it is opened: create a fresh Players, call onLoad(), and when opened() is true hide the
// main menu and show it (not modal).  "e&Xit" unloads it and shows the main menu again.
//
// What is written: "&Save Player" writes the selected player's record and then the team record,
// each whole and at the place it was read from.  Only the bytes of the fields on screen (and a
// confirmed heal) can differ from what was read; a name left as it was keeps its bytes exactly.
#include <cstdint>
#include <optional>
#include <string_view>

#include "league/records.h"
#include "shell/app_state.h"
#include "shell/screens.h"
#include "ui/form.h"
#include "ui/host.h"

namespace quorva::teamedit {

class Players final : public ui::Form {
 public:
  // Lays out every control of the window; nothing is read until onLoad().
  Players(AppState& state, ui::Host& host, Screens& screens);

  // The opening: reads the team record of CurrentTeam into TeamBuffer and the 45 roster slots,
  // with the progress window, and selects slot 1.
  void onLoad() override;
  void onClick(ui::Control& c) override;
  void onDblClick(ui::Control& c) override;
  bool onKeyPress(ui::Control& c, char32_t key) override;
  void onGotFocus(ui::Control& c) override;
  void onLostFocus(ui::Control& c) override;

  // False when the opening failed (a read error, already shown to the user); the window must
  // then not be shown, and it refuses to save.
  bool opened() const { return opened_; }

  // The selected player's record as read, changed by a confirmed heal, written by a save.
  PlayerRecord EditRecord;

 private:
  League& league() { return state_.league; }
  ui::Control& box(int i) { return control("Text3", i); }

  // The roster lines of TeamBuffer's 45 slots; gauge values 1 to 45 when a progress window is given.
  void fillRoster(ProgressWindow* progress);
  void selectSlot(int slot);
  void showPlayerFields(bool on);
  void fillFields(int slot);
  void enterField(ui::Control& c);
  void leaveField(ui::Control& c);
  void enterAndLeave(ui::Control& c);
  void updateTotal(RatingKind block);
  void clearInjury();
  // What "&Save Player" stores: the player record completed with the fields, and the number.
  struct Edit {
    PlayerRecord player;
    std::uint8_t number;
  };
  // The fields as a record, or nothing (the reason shown, the field focused) when one of them
  // cannot be stored.
  std::optional<Edit> editFromFields();
  // The team record as the file holds it now, when its slot still holds player n.
  std::optional<TeamRecord> teamForSave(int slot, int n);
  void savePlayer();
  void exit();
  // Shows an error in the window's message box.
  void report(std::string_view text);

  AppState& state_;
  ui::Host& host_;
  Screens& screens_;
  bool opened_ = false;
  // The player record number of the selected slot, when it holds a player that was read.
  std::optional<int> selectedPlayer_;
};

// The player fields: the controls that are hidden for an empty slot and take the focus colours.
bool isPlayerField(const ui::Control& c);

}  // namespace quorva::teamedit
