/*
 * Keeps what the code under test asked for in two forms: logs that hold the order of the calls,
 * and plain numbers for a quick check of the limits and of how often the window was opened and
 * closed. Screen requests go to the outer log, and progress settings to the window's own. Nothing
 * is ever reset, so a test that reuses the object sees the sum of all its uses.
 */
#pragma once
// A screen directory for the screens' tests: it records what was asked of it, and its
// progress window records every setting.
#include <string>
#include <vector>

#include "shell/screens.h"

namespace quorva::test {

class FakeProgress : public ProgressWindow {
 public:
  void open() override {
    calls.push_back("open");
    ++opens;
  }
  void setTitle(const std::string& t) override { calls.push_back("title " + t); }
  void setLabel(const std::string& t) override { calls.push_back("label " + t); }
  void setMaximum(long long m) override {
    maximum = m;
    calls.push_back("max " + std::to_string(m));
  }
  void setMinimum(long long m) override {
    minimum = m;
    calls.push_back("min " + std::to_string(m));
  }
  // Goes to values and not to calls, so the log stays short however many steps a job takes, but it
  // does not show where a value fell among the other settings.
  void setValue(long long v) override { values.push_back(v); }
  void close() override {
    calls.push_back("close");
    ++closes;
  }

  std::vector<std::string> calls;
  std::vector<long long> values;
  // -1 means never set, which a limit of 0 could not be told from otherwise. After several
  // settings the last one stands.
  long long maximum = -1, minimum = -1;
  int opens = 0, closes = 0;
};

class FakeScreens : public Screens {
 public:
  ProgressWindow& progress() override { return progressWindow; }
  void showMainMenu() override { calls.emplace_back("showMainMenu"); }
  void pickTeam() override { calls.emplace_back("pickTeam"); }
  void openRosterEditor() override { calls.emplace_back("openRosterEditor"); }
  void showRosterEditor() override { calls.emplace_back("showRosterEditor"); }
  void openRosterPrint() override { calls.emplace_back("openRosterPrint"); }
  void openTeamScout() override { calls.emplace_back("openTeamScout"); }
  void openTeamData() override { calls.emplace_back("openTeamData"); }
  void openColours() override { calls.emplace_back("openColours"); }
  void openRosterViewer() override { calls.emplace_back("openRosterViewer"); }
  void openRankings() override { calls.emplace_back("openRankings"); }
  void openTrade() override { calls.emplace_back("openTrade"); }
  void openGlobalEdit() override { calls.emplace_back("openGlobalEdit"); }

  FakeProgress progressWindow;
  std::vector<std::string> calls;
};

}  // namespace quorva::test
