// The window "Players": every control at its place (cells inside the window), with its caption
// and tab order.
#include <array>
#include <string>

#include "league/tables.h"
#include "teamedit/player_fields.h"
#include "teamedit/players.h"

namespace quorva::teamedit {

namespace {

using ui::Control;
using ui::Kind;
using ui::Place;

// Fields show white text on blue; the focused field turns red (see Players::enterField).
constexpr int FieldForeColor = 15;
// The same value as leaveField sets, so a field looks alike before its first visit and after each
// one.
constexpr int FieldBackColor = 1;

// Index -1 is given to controls that stand alone, 0 and up to those sharing a name; tab order -1
// is used for the labels.
Control make(std::string name, int index, Kind kind, Place place, int tabOrder = -1,
             std::string caption = {}) {
  Control c;
  c.name = std::move(name);
  c.index = index;
  c.kind = kind;
  c.place = place;
  c.tabOrder = tabOrder;
  c.caption = std::move(caption);
  return c;
}

// A control in the field colours. Those made here are the ones isPlayerField names, so a new kind
// of field has to be added in both places.
Control field(std::string name, int index, Kind kind, Place place, int tabOrder) {
  Control c = make(std::move(name), index, kind, place, tabOrder);
  c.foreColor = FieldForeColor;
  c.backColor = FieldBackColor;
  return c;
}

// The rating grid: four columns of four boxes; each caption lies one row below its box's top,
// level with the box's text row.
struct GridColumn {
  int captionLeft;
  int fieldLeft;
  int firstBox;  // Text3 index of the column's top box
};
// The second entry, for example, puts captions at column 38 and boxes 5 to 8 at column 42.
constexpr std::array<GridColumn, 4> RatingGrid{{{27, 30, 1}, {38, 42, 5}, {49, 52, 9}, {59, 63, 13}}};
// Boxes are three rows high, so tops three rows apart stack them without a gap: 8 to 10, 11 to 13
// and so on.
constexpr std::array<int, 4> FieldRows{8, 11, 14, 17};

}  // namespace

// Goes by name alone, so it covers both name boxes and all seventeen Text3 boxes. Showing, hiding
// and the focus colours depend on it; labels and buttons are left out.
bool isPlayerField(const ui::Control& c) {
  return c.name == "Text1" || c.name == "Combo1" || c.name == "Text2" || c.name == "Text3";
}

Players::Players(AppState& state, ui::Host& host, Screens& screens)
    : ui::Form("Players", "", Place{0, 0, 25, 80}), state_(state), host_(host), screens_(screens) {
  add(make("Label1", -1, Kind::Label, {1, 2, 1, 22}, -1, "Players"));
  add(make("List1", -1, Kind::ListBox, {2, 0, 18, 27}, 0));

  add(make("Label2", 0, Kind::Label, {1, 27, 1, 9}, -1, "LastName"));
  add(field("Text1", 0, Kind::TextBox, {0, 36, 3, 21}, 1));
  add(make("Label2", 1, Kind::Label, {3, 27, 1, 9}, -1, "FirstName"));
  add(field("Text1", 1, Kind::TextBox, {2, 36, 3, 21}, 2));

  add(make("Label6", -1, Kind::Label, {6, 27, 1, 8}, -1, "Position"));
  Control& position = add(field("Combo1", -1, Kind::ComboBox, {6, 36, 1, 6}, 3));
  position.readOnly = true;  // a position is chosen from the list only

  add(make("Label3", -1, Kind::Label, {1, 64, 1, 6}, -1, "Number"));
  add(field("Text2", -1, Kind::TextBox, {0, 71, 3, 6}, 4));
  add(make("Label9", -1, Kind::Label, {4, 64, 1, 6}, -1, "Yrs:"));
  add(field("Text3", YearsBox, Kind::TextBox, {3, 71, 3, 6}, 5));

  Control& heal = add(make("Custom1", -1, Kind::Button, {5, 48, 2, 21}, 55, "Clear Injury"));
  // Hidden until selectSlot finds an injured player.
  heal.visible = false;

  add(make("Label7", -1, Kind::Label, {7, 30, 1, 18}, -1, "Actual Ratings"));
  add(make("Label8", -1, Kind::Label, {7, 52, 1, 17}, -1, "Potential Ratings"));
  for (const GridColumn& column : RatingGrid) {
    for (int row = 0; row < 4; ++row) {
      // Third column, third row: 9 + 2 gives box 11, its top at row 14, its caption at row 15, and
      // ratingPlace(11) = 2 picks the third rating name.
      const int i = column.firstBox + row;
      const int top = FieldRows[static_cast<std::size_t>(row)];
      const auto caption = std::string(RatingNames[static_cast<std::size_t>(ratingPlace(i))]);
      add(make("RatingLabel", i, Kind::Label, {top + 1, column.captionLeft, 1, 3}, -1, caption));
      // Tab order 5 + i runs from 6 to 21, following the years box at 5 and ending just before
      // "&Save Player" at 22.
      add(field("Text3", i, Kind::TextBox, {top, column.fieldLeft, 3, 6}, 5 + i));
    }
  }

  // The two indexes run opposite ways: the caption "Total Actual" is Label4(1), but its figure is
  // Label5(0), the one updateTotal fills for the actual block.
  add(make("Label4", 1, Kind::Label, {10, 70, 2, 7}, -1, "Total Actual"));
  add(make("Label5", 0, Kind::DataLabel, {12, 71, 1, 4}));
  add(make("Label4", 0, Kind::Label, {14, 70, 2, 7}, -1, "Total Potent"));
  add(make("Label5", 1, Kind::DataLabel, {16, 71, 1, 4}));

  // The names are what onClick tells the buttons apart by. The tab order differs from the order on
  // screen: saving (22) and leaving (23) come right after the ratings.
  add(make("Command6", -1, Kind::Button, {20, 1, 3, 7}, 24, "&Print"));
  add(make("Command5", -1, Kind::Button, {20, 8, 3, 7}, 25, "S&cout Team"));
  add(make("Command2", -1, Kind::Button, {20, 15, 3, 7}, 26, "&Team Info"));
  add(make("Command4", -1, Kind::Button, {20, 22, 3, 7}, 56, "Co&lor"));
  add(make("Command7", -1, Kind::Button, {20, 29, 3, 8}, 57, "&Roster"));
  add(make("Command1", -1, Kind::Button, {20, 51, 3, 13}, 22, "&Save Player"));
  add(make("Command3", -1, Kind::Button, {20, 65, 3, 13}, 23, "e&Xit"));
}

}  // namespace quorva::teamedit
