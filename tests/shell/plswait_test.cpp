/*
 * Changes the title, label and gauge of one progress window, closes it and opens it again, to show
 * that nothing of the first use is carried over.
 */
#include "shell/plswait.h"

#include <gtest/gtest.h>

#include "ui/scripted_host.h"

namespace quorva::shell {
namespace {

TEST(ProgressWindow, EveryOpeningStartsFromTheDesign) {
  ui::ScriptedHost host;
  Plswait w{host};
  w.open();
  w.setTitle("Sorting");
  w.setLabel("Sorting the players");
  w.setMaximum(45);
  w.setMinimum(1);
  w.setValue(30);
  EXPECT_EQ(w.title, "Sorting");
  EXPECT_EQ(w.label().caption, "Sorting the players");
  w.close();
  EXPECT_FALSE(host.isShown(w));
  w.open();
  EXPECT_TRUE(host.isShown(w));
  EXPECT_EQ(w.title, "System Message");
  EXPECT_EQ(w.label().caption, "System Processing, Please Wait");
  EXPECT_EQ(w.gauge().value, 0);
  // Only showing and unloading reach the host's event list; the five settings in between leave no
  // entry.
  EXPECT_EQ((std::vector<std::string>(host.events.begin(), host.events.end())),
            (std::vector<std::string>{"show Plswait", "unload Plswait", "show Plswait"}));
  EXPECT_EQ(w.place.top, 8);
  EXPECT_EQ(w.place.left, 20);
  EXPECT_EQ(w.gauge().place.width, 37);
}

}  // namespace
}  // namespace quorva::shell
