/*
 * Checks joinPath with four directories: plain, root, with a trailing separator, and empty.
 */
#include "ui/host.h"

#include <gtest/gtest.h>

namespace quorva::ui {
namespace {

TEST(JoinPath, PutsOneSeparatorBetweenDirectoryAndName) {
  struct Case {
    const char* directory;
    const char* name;
    const char* full;
  };
  // An empty directory adds no separator, which would turn A.LGE into a path from the root.
  for (const Case& c : {Case{"/games", "LEAGUE1.LGE", "/games/LEAGUE1.LGE"}, Case{"/", "A.LGE", "/A.LGE"},
                        Case{"/games/", "A.LGE", "/games/A.LGE"}, Case{"", "A.LGE", "A.LGE"}})
    EXPECT_EQ(joinPath(c.directory, c.name), c.full) << c.directory << " + " << c.name;
}

}  // namespace
}  // namespace quorva::ui
