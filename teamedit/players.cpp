// The events of the window "Players": opening, selecting a slot, entering and leaving the
// fields, the key filter, healing and saving, and the buttons that open other screens.
#include "teamedit/players.h"

#include <string>

#include "league/error.h"
#include "league/tables.h"
#include "league/text.h"
#include "teamedit/player_fields.h"
#include "teamedit/roster_line.h"

namespace quorva::teamedit {

namespace {

const ui::Title SystemMessage = ui::Title::of(" System Message ");

// Closes the progress window however the opening ends.
class ProgressShown {
 public:
  explicit ProgressShown(ProgressWindow& window) : window_(window) { window_.open(); }
  ~ProgressShown() { window_.close(); }
  ProgressShown(const ProgressShown&) = delete;
  ProgressShown& operator=(const ProgressShown&) = delete;

 private:
  ProgressWindow& window_;
};

std::string nameText(const PlayerRecord& p, TextField f) { return toTerminal(FieldText(p.field(f))); }

}  // namespace

void Players::report(std::string_view text) { host_.message(text, SystemMessage); }

// --- opening ------------------------------------------------------------------------------

void Players::onLoad() {
  // Cleared first, so each early return below leaves a window that savePlayer refuses to work on.
  opened_ = false;
  std::string problem;  // shown once the progress window is gone
  {
    ProgressShown shown(screens_.progress());
    ProgressWindow& progress = screens_.progress();
    progress.setMaximum(RosterSlots);
    progress.setMinimum(1);

    ui::Control& position = control("Combo1");
    // Emptied first, so that a second opening would not list the positions twice.
    position.items.clear();
    for (const auto& p : PositionTable) position.items.emplace_back(p.abbreviation);

    try {
      const bool complete = league().ReadTeam(state_.CurrentTeam);
      title = rosterTitle(league().TeamBuffer);
      if (complete) {
        fillRoster(&progress);
      } else {
        problem = "The record of team " + std::to_string(state_.CurrentTeam) + " runs past the end of " +
                  league().leagueFileName().string() +
                  "; the league file is damaged and the team cannot be edited.";
      }
    } catch (const LeagueError& e) {
      // Only kept here: the message is shown after the block ends, when ~ProgressShown has closed
      // the progress window.
      problem = e.what();
    }
  }
  if (!problem.empty()) {
    report(problem);
    return;
  }
  // Set before the first slot is selected: a player record that cannot be read is reported, but
  // the roster itself is usable and the window still counts as opened.
  opened_ = true;

  control("List1").listIndex = 0;
  try {
    selectSlot(1);
  } catch (const LeagueError& e) {
    report(e.what());
  }
  // Fills both totals even when slot 1 is empty or unreadable, since selectSlot then returns or
  // throws before it reaches its own pair of calls.
  enterAndLeave(box(1));
  enterAndLeave(box(9));
}

void Players::fillRoster(ProgressWindow* progress) {
  ui::Control& list = control("List1");
  list.items.clear();
  // The old selection is dropped with the old lines, so a caller that wants to keep it must note
  // listIndex beforehand, as savePlayer does.
  list.listIndex = -1;
  for (int s = 1; s <= RosterSlots; ++s) {
    // savePlayer passes nullptr, because it rebuilds the list without the progress window.
    if (progress != nullptr) progress->setValue(s);
    const auto n = league().SlotPlayer(s);
    if (!n) {
      list.items.emplace_back(EmptySlotText);
      continue;
    }
    // Reads into the league's shared PlayerBuffer, not into EditRecord, so building the list
    // leaves the record being edited alone.
    league().ReadPlayer(*n);  // a record past the end of the file reads as zeros
    list.items.push_back(rosterLine(league().PlayerBuffer));
  }
}

// --- selecting a slot ---------------------------------------------------------------------

void Players::onClick(ui::Control& c) {
  // One handler serves all the buttons: a LeagueError thrown by any branch, selectSlot's rethrown
  // one included, ends as a message here.
  try {
    if (c.is("List1")) {
      // List places count from 0 and roster slots from 1, so place 0 selects slot 1; an index of
      // -1 (no selection) is ignored.
      if (c.listIndex >= 0 && c.listIndex < RosterSlots) selectSlot(c.listIndex + 1);
    } else if (c.is("Custom1")) {
      clearInjury();
    } else if (c.is("Command1")) {
      savePlayer();
    } else if (c.is("Command3")) {
      exit();
    } else if (c.is("Command6")) {
      screens_.openRosterPrint();
    } else if (c.is("Command5")) {
      screens_.openTeamScout();
    } else if (c.is("Command2")) {
      screens_.openTeamData();
    } else if (c.is("Command4")) {
      screens_.openColours();
    } else if (c.is("Command7")) {
      screens_.openRosterViewer();
    }
  } catch (const LeagueError& e) {
    report(e.what());
  }
}

// Runs the same selection as a click. Selecting reads the record again, so edits not yet saved, an
// unsaved heal included, are replaced by what the file holds.
void Players::onDblClick(ui::Control& c) {
  if (c.is("List1")) onClick(c);
}

void Players::selectSlot(int slot) {
  // Forgotten before anything can fail, so that each early way out leaves no player for savePlayer
  // to write.
  selectedPlayer_.reset();
  const auto n = league().SlotPlayer(slot);
  if (!n) {
    showPlayerFields(false);
    return;
  }
  // Read into a local first: EditRecord changes only once a whole record has arrived, and never
  // holds half of one.
  PlayerRecord read;
  bool complete = false;
  try {
    complete = league().ReadPlayer(*n, read);
  } catch (const LeagueError&) {
    showPlayerFields(false);  // nothing of a record that could not be read may be saved
    throw;
  }
  if (!complete) {
    showPlayerFields(false);
    report("Player record " + std::to_string(*n) + " runs past the end of " +
           league().playerFileName().string() +
           "; the player file is damaged and this player cannot be edited.");
    return;
  }
  // EditRecord and selectedPlayer_ are set together; savePlayer relies on the record belonging to
  // that number.
  EditRecord = read;
  selectedPlayer_ = *n;
  showPlayerFields(true);
  fillFields(slot);
  // Decided after showPlayerFields, which can hide this button but never shows it: only an injured
  // player has something to heal.
  control("Custom1").visible = EditRecord.injured();
  // Box 1 stands for the actual block and box 9 for the potential one; passing through each brings
  // its total up to date with the new texts.
  enterAndLeave(box(1));
  enterAndLeave(box(9));
}

void Players::showPlayerFields(bool on) {
  for (ui::Control& c : controls()) {
    if (isPlayerField(c) || c.name == "Label4" || c.name == "Label5" || c.is("Command1")) c.visible = on;
  }
  // Hiding the fields takes the heal button along; showing them leaves it to selectSlot, which
  // knows whether the player is injured.
  if (!on) control("Custom1").visible = false;
}

void Players::fillFields(int slot) {
  control("Text1", 0).text = nameText(EditRecord, PlayerRecord::LastName);
  control("Text1", 1).text = nameText(EditRecord, PlayerRecord::FirstName);

  ui::Control& position = control("Combo1");
  const std::int16_t code = EditRecord.positionCode();
  // A code that is no position gives an empty text and no list selection, rather than keeping
  // those of the player shown before.
  position.text = std::string(PositionName(code).value_or(""));
  position.listIndex = PositionPlace(code).value_or(-1);

  // The jersey number belongs to the team's slot, not to the player, so it comes from TeamBuffer
  // while the other fields come from EditRecord.
  control("Text2").text = numberText(league().TeamBuffer.jersey(slot));
  box(YearsBox).text = numberText(EditRecord.years());
  for (int i = 1; i <= LastRatingBox; ++i)
    box(i).text = numberText(EditRecord.rating(blockOf(i), ratingPlace(i)));
}

// --- entering and leaving fields ----------------------------------------------------------

void Players::onGotFocus(ui::Control& c) { enterField(c); }
void Players::onLostFocus(ui::Control& c) { leaveField(c); }

void Players::enterField(ui::Control& c) {
  if (!isPlayerField(c)) return;
  c.backColor = 4;
  // The years box counts as part of the actual block, so entering it refreshes that total too,
  // though its own value is not added in.
  if (c.name == "Text3") updateTotal(blockOf(c.index));
}

void Players::leaveField(ui::Control& c) {
  if (!isPlayerField(c)) return;
  if (c.name == "Text3") {
    // Capped before the total is taken, so the sum matches the text on screen: "120" becomes "100"
    // and adds 100.
    if (boxValue(c.text) > 100) c.text = "100";
    updateTotal(blockOf(c.index));
  }
  c.backColor = 1;
}

// Runs both focus steps without moving the focus. The field ends in its normal colour, with its
// value capped and, for a Text3 box, its block's total renewed.
void Players::enterAndLeave(ui::Control& c) {
  enterField(c);
  leaveField(c);
}

void Players::updateTotal(RatingKind block) {
  long long total = 0;
  const int first = firstRatingBox(block);
  // Adds exactly eight boxes, 1 to 8 or 9 to 16. An empty box adds 0, so a total can be shown
  // while the user is still typing.
  for (int i = first; i < first + 8; ++i) total += boxValue(box(i).text);
  control("Label5", block == RatingKind::Actual ? 0 : 1).caption = std::to_string(total);
}

// --- keys ---------------------------------------------------------------------------------

bool Players::onKeyPress(ui::Control& c, char32_t key) {
  if (c.is("Combo1")) return false;  // a position is chosen from the list only
  // Let through before the filters below, so that text can be erased in each field but the
  // position, without a bell.
  if (key == ui::KeyBackspace || key == ui::KeyDelete) return true;
  if (c.name == "Text3") {
    const bool digit = key >= U'0' && key <= U'9';
    if (digit && decodeUtf8(c.text).size() <= 3) return true;
    host_.bell();
    return false;
  }
  if (c.name == "Text1") {
    // A name holds only characters the player file can store.
    if (key < 0x20 || cp437Byte(key)) return true;
    host_.bell();
    return false;
  }
  return true;
}

// --- "Clear Injury" -----------------------------------------------------------------------

void Players::clearInjury() {
  if (!host_.ask(" Are You Sure You Want To Heal Player? ", SystemMessage)) return;
  // Changes the record in memory only. The file keeps the injury until savePlayer writes
  // EditRecord, and selecting a slot before that drops the heal.
  EditRecord.heal();
  control("Custom1").visible = false;
  setFocus(control("Command1"));  // the focused button is gone; saving is the next step
}

// --- "&Save Player" -----------------------------------------------------------------------

std::optional<Players::Edit> Players::editFromFields() {
  // Reports the reason, moves the focus to the offending field and yields the empty result; the
  // checks stop at the first field refused.
  const auto refuse = [&](ui::Control& c, const std::string& why) {
    report(why + " The player was not saved.");
    setFocus(c);
    return std::nullopt;
  };
  // Works on a copy, so a refusal halfway through leaves EditRecord as it was.
  Edit edit{EditRecord, 0};
  PlayerRecord& player = edit.player;
  for (int k = 0; k < 2; ++k) {
    ui::Control& name = control("Text1", k);
    const TextField f = k == 0 ? PlayerRecord::LastName : PlayerRecord::FirstName;
    const auto stored = fromTerminal(name.text);
    if (!stored) {
      return refuse(name, std::string(k == 0 ? "The last name" : "The first name") +
                              " holds a character that the player file cannot store.");
    }
    // A name left as it was keeps its bytes, filler after the NUL included.
    if (*stored != FieldText(player.field(f))) storeName(player.field(f), *stored);
  }
  ui::Control& numberBox = control("Text2");
  // An empty Number is refused, while an empty years or rating box below is stored as 0.
  const auto number = storedByte(numberBox.text, false);
  if (!number) return refuse(numberBox, "The Number must be a whole number from 0 to 255.");
  edit.number = *number;
  for (int i = YearsBox; i <= LastRatingBox; ++i) {
    const auto value = storedByte(box(i).text, true);
    if (!value) return refuse(box(i), "The " + boxName(i) + " value must be a whole number from 0 to 255.");
    if (i == YearsBox) {
      player.setYears(*value);
    } else {
      player.setRating(blockOf(i), ratingPlace(i), *value);
    }
  }
  // A text that PositionCode does not know is stored as code 0.
  player.setPositionCode(PositionCode(control("Combo1").text).value_or(0));
  return edit;
}

std::optional<TeamRecord> Players::teamForSave(int slot, int n) {
  // The team record is read again right before it is changed, so that only the number byte can
  // differ from the file, whatever another screen left in TeamBuffer.
  TeamRecord onFile;
  try {
    if (!league().ReadTeam(state_.CurrentTeam, onFile)) {
      report("The record of team " + std::to_string(state_.CurrentTeam) + " runs past the end of " +
             league().leagueFileName().string() + ". The player was not saved.");
      return std::nullopt;
    }
  } catch (const LeagueError& e) {
    report(std::string(e.what()) + "\nThe player was not saved.");
    return std::nullopt;
  }
  // The slot must still hold the player read at selection. Without this test, a roster changed on
  // file in the meantime would get this player's jersey number put on someone else.
  if (slotPlayerNumber(onFile.slot(slot)) != n) {
    report("Slot " + std::to_string(slot) +
           " of this team no longer holds this player on file. The player was not saved.");
    return std::nullopt;
  }
  return onFile;
}

void Players::savePlayer() {
  ui::Control& list = control("List1");
  // Quietly does nothing unless the opening succeeded and a player was read for the selected slot.
  if (!opened_ || !selectedPlayer_ || list.listIndex < 0 || list.listIndex >= RosterSlots) return;
  const int slot = list.listIndex + 1;
  const int n = *selectedPlayer_;

  // Everything is checked before anything is written: a refused save writes nothing and leaves
  // the user's edits on screen.
  const auto edit = editFromFields();
  if (!edit) return;
  const auto onFile = teamForSave(slot, n);
  if (!onFile) return;
  // Changed in a copy, because onFile is still needed as it was if the team write fails.
  TeamRecord team = *onFile;
  team.setJersey(slot, edit->number);

  try {
    // The player goes first: if this write fails, the team record has not been touched and the
    // save ends here.
    league().WritePlayer(n, edit->player);
  } catch (const LeagueError& e) {
    report(std::string(e.what()) + "\nThe player was not saved.");
    return;
  }
  // Taken over before the team write, since the player's record is on file by now whatever happens
  // to the jersey number.
  EditRecord = edit->player;
  try {
    league().WriteTeam(state_.CurrentTeam, team);
    // Updated only after the write succeeded. fillRoster and fillFields below take the slots and
    // the jersey number from TeamBuffer, so it has to agree with the file.
    league().TeamBuffer = team;
  } catch (const LeagueError& e) {
    league().TeamBuffer = *onFile;  // as the file holds it
    report(std::string(e.what()) + "\nThe player record was saved, but his jersey number was not.");
  }

  // The list is built again from the files, and the same slot selected again.
  const int selected = list.listIndex;
  // Resets listIndex to -1, which is why the selection was noted above and is put back below.
  fillRoster(nullptr);
  list.listIndex = selected;
  selectSlot(selected + 1);
}

// --- leaving ------------------------------------------------------------------------------

void Players::exit() {
  // Unloading does not destroy this object: the shell owns it until the next editor replaces it,
  // so the call after this one still runs on a live form.
  host_.unload(*this);
  screens_.showMainMenu();
}

}  // namespace quorva::teamedit
