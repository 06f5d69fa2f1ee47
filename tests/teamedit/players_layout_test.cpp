// The window's controls: names, places (top, left, height x width), captions and tab orders.
#include <gtest/gtest.h>

#include <set>

#include "tests/teamedit/players_fixture.h"

namespace quorva::test {
namespace {

// One row of the expected layout. An index of -1 means that the control is not part of an array,
// and a tab order of -1 that it takes no place in the tab sequence. A place is written as top,
// left, height, width.
struct Expected {
  std::string name;
  int index;
  ui::Kind kind;
  ui::Place place;
  int tabOrder;
  std::string caption;
};

using K = ui::Kind;

const std::vector<Expected>& windowLayout() {
  // Built on the first call and then kept, so the returned reference stays valid. The rating grid
  // is given by samples, boxes 1, 4, 5, 7, 10 and 16 with their captions; the rest of it is
  // covered by the counts at the end of the test. As an example, box 4 has its top at 17 and its
  // caption "ST" at 18.
  static const std::vector<Expected> layout{
      {"Label1", -1, K::Label, {1, 2, 1, 22}, -1, "Players"},
      {"List1", -1, K::ListBox, {2, 0, 18, 27}, 0, ""},
      {"Label2", 0, K::Label, {1, 27, 1, 9}, -1, "LastName"},
      {"Text1", 0, K::TextBox, {0, 36, 3, 21}, 1, ""},
      {"Label2", 1, K::Label, {3, 27, 1, 9}, -1, "FirstName"},
      {"Text1", 1, K::TextBox, {2, 36, 3, 21}, 2, ""},
      {"Label6", -1, K::Label, {6, 27, 1, 8}, -1, "Position"},
      {"Combo1", -1, K::ComboBox, {6, 36, 1, 6}, 3, ""},
      {"Label3", -1, K::Label, {1, 64, 1, 6}, -1, "Number"},
      {"Text2", -1, K::TextBox, {0, 71, 3, 6}, 4, ""},
      {"Label9", -1, K::Label, {4, 64, 1, 6}, -1, "Yrs:"},
      {"Text3", 0, K::TextBox, {3, 71, 3, 6}, 5, ""},
      {"Custom1", -1, K::Button, {5, 48, 2, 21}, 55, "Clear Injury"},
      {"Label7", -1, K::Label, {7, 30, 1, 18}, -1, "Actual Ratings"},
      {"Label8", -1, K::Label, {7, 52, 1, 17}, -1, "Potential Ratings"},
      {"Label4", 1, K::Label, {10, 70, 2, 7}, -1, "Total Actual"},
      {"Label5", 0, K::DataLabel, {12, 71, 1, 4}, -1, ""},
      {"Label4", 0, K::Label, {14, 70, 2, 7}, -1, "Total Potent"},
      {"Label5", 1, K::DataLabel, {16, 71, 1, 4}, -1, ""},
      {"Command6", -1, K::Button, {20, 1, 3, 7}, 24, "&Print"},
      {"Command5", -1, K::Button, {20, 8, 3, 7}, 25, "S&cout Team"},
      {"Command2", -1, K::Button, {20, 15, 3, 7}, 26, "&Team Info"},
      {"Command4", -1, K::Button, {20, 22, 3, 7}, 56, "Co&lor"},
      {"Command7", -1, K::Button, {20, 29, 3, 8}, 57, "&Roster"},
      {"Command1", -1, K::Button, {20, 51, 3, 13}, 22, "&Save Player"},
      {"Command3", -1, K::Button, {20, 65, 3, 13}, 23, "e&Xit"},
      // The rating grid: caption one row below its box's top.
      {"Text3", 1, K::TextBox, {8, 30, 3, 6}, 6, ""},
      {"RatingLabel", 1, K::Label, {9, 27, 1, 3}, -1, "SP"},
      {"Text3", 4, K::TextBox, {17, 30, 3, 6}, 9, ""},
      {"RatingLabel", 4, K::Label, {18, 27, 1, 3}, -1, "ST"},
      {"Text3", 5, K::TextBox, {8, 42, 3, 6}, 10, ""},
      {"RatingLabel", 5, K::Label, {9, 38, 1, 3}, -1, "HA"},
      {"Text3", 7, K::TextBox, {14, 42, 3, 6}, 12, ""},
      {"RatingLabel", 7, K::Label, {15, 38, 1, 3}, -1, "IN"},
      {"Text3", 10, K::TextBox, {11, 52, 3, 6}, 15, ""},
      {"RatingLabel", 10, K::Label, {12, 49, 1, 3}, -1, "AC"},
      {"Text3", 16, K::TextBox, {17, 63, 3, 6}, 21, ""},
      {"RatingLabel", 16, K::Label, {18, 59, 1, 3}, -1, "DI"},
  };
  return layout;
}

TEST(PlayersWindow, LaysOutEveryControlAtItsPlace) {
  AppState state;
  ui::ScriptedHost host;
  FakeScreens screens;
  // No league is opened and onLoad is not called, so the layout must be complete after
  // construction.
  teamedit::Players players(state, host, screens);
  EXPECT_EQ(players.name(), "Players");
  EXPECT_EQ(players.place.height, 25);
  EXPECT_EQ(players.place.width, 80);
  for (const Expected& e : windowLayout()) {
    const ui::Control& c = players.control(e.name, e.index);
    // Names the control in a failure, for example "Text3(4)", as the loop would otherwise not tell
    // which row failed.
    const std::string what = e.name + "(" + std::to_string(e.index) + ")";
    EXPECT_EQ(c.kind, e.kind) << what;
    EXPECT_EQ(c.place.top, e.place.top) << what;
    EXPECT_EQ(c.place.left, e.place.left) << what;
    EXPECT_EQ(c.place.height, e.place.height) << what;
    EXPECT_EQ(c.place.width, e.place.width) << what;
    EXPECT_EQ(c.tabOrder, e.tabOrder) << what;
    EXPECT_EQ(c.caption, e.caption) << what;
    // The "Clear Injury" button is the one control in the table that starts hidden.
    EXPECT_EQ(c.visible, !c.is("Custom1")) << what;
  }
  // Every control has a distinct tab order, and there are 17 number boxes with 16 captions.
  std::set<int> tabs;
  int boxes = 0, captions = 0;
  for (const ui::Control& c : players.controls()) {
    // Labels share the order -1 and would count as duplicates, so they are passed over.
    if (c.tabOrder >= 0) {
      // insert gives false in second when the number is already in the set, which catches two
      // controls with the same order.
      EXPECT_TRUE(tabs.insert(c.tabOrder).second) << c.name << " " << c.tabOrder;
    }
    // The comparison adds 1 for a match and 0 otherwise.
    boxes += c.name == "Text3";
    captions += c.name == "RatingLabel";
    if (teamedit::isPlayerField(c)) {
      EXPECT_EQ(c.foreColor, 15) << c.name;
      EXPECT_EQ(c.backColor, 1) << c.name;
    }
  }
  EXPECT_EQ(boxes, 17);
  // One fewer than the boxes, because box 0 holds the years and has Label9 beside it instead of a
  // RatingLabel.
  EXPECT_EQ(captions, 16);
  // The 17 number boxes and 13 others: the list, two name boxes, the position box, the jersey box,
  // "Clear Injury" and the seven command buttons. The orders need not follow on from each other:
  // they run from 0 to 26 and then from 55 to 57.
  EXPECT_EQ(tabs.size(), 30u);
  EXPECT_TRUE(players.control("Combo1").readOnly);
}

}  // namespace
}  // namespace quorva::test
