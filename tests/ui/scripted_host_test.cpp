/*
 * Checks that a click through ScriptedHost chooses one option button per frame, not per form.
 */
#include "ui/scripted_host.h"

#include <gtest/gtest.h>

namespace quorva::ui {
namespace {

Control option(const char* frame, int index) {
  Control c;
  c.name = "Option1";
  c.index = index;
  c.kind = Kind::OptionButton;
  c.frame = frame;
  c.tabOrder = index;
  return c;
}

TEST(ScriptedHost, ChoosingAnOptionButtonClearsTheOthersOfItsFrame) {
  Form f("F", "", {0, 0, 10, 40});
  // a, b and other are used after later calls, so add() must not move controls it has already
  // placed.
  Control& a = f.add(option("Frame1", 0));
  Control& b = f.add(option("Frame1", 1));
  Control& other = f.add(option("Frame2", 2));
  a.value = 1;
  other.value = 1;
  ScriptedHost host;
  host.click(f, b);
  EXPECT_EQ(a.value, 0);
  EXPECT_EQ(b.value, 1);
  EXPECT_EQ(other.value, 1);  // another frame keeps its choice
}

}  // namespace
}  // namespace quorva::ui
