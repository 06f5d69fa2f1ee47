/*
 * Each navigation or progress request is turned into a line of text and appended to a log, which a
 * test can compare whole with an expected sequence. Code that is handed the object as a Screens
 * reaches the embedded window through progress(). The window and the outer object keep separate
 * logs, so the order between a screen request and a progress step is not recorded.
 */
#pragma once
// A Screens for the shell's tests: it records which screens were asked for and hands out a
// progress window that records its settings.
#include <string>
#include <vector>

#include "shell/screens.h"

namespace quorva::test {

class FakeScreens final : public Screens {
 public:
  // An argument follows its word after one blank, so setMaximum(45) leaves "max 45" and an empty
  // title leaves "title " with the blank kept.
  class Progress final : public ProgressWindow {
   public:
    void open() override { calls.push_back("open"); }
    void setTitle(const std::string& t) override { calls.push_back("title " + t); }
    void setLabel(const std::string& t) override { calls.push_back("label " + t); }
    void setMaximum(long long m) override { calls.push_back("max " + std::to_string(m)); }
    void setMinimum(long long m) override { calls.push_back("min " + std::to_string(m)); }
    void setValue(long long v) override { calls.push_back("value " + std::to_string(v)); }
    void close() override { calls.push_back("close"); }
    std::vector<std::string> calls;
  };

  // Hands out the same member on each call, so its log runs on over several openings and the
  // reference ends with this object.
  ProgressWindow& progress() override { return progressWindow; }
  void showMainMenu() override { calls.push_back("showMainMenu"); }
  void pickTeam() override { calls.push_back("pickTeam"); }
  void openRosterEditor() override { calls.push_back("openRosterEditor"); }
  void showRosterEditor() override { calls.push_back("showRosterEditor"); }
  void openRosterPrint() override { calls.push_back("openRosterPrint"); }
  void openTeamScout() override { calls.push_back("openTeamScout"); }
  void openTeamData() override { calls.push_back("openTeamData"); }
  void openColours() override { calls.push_back("openColours"); }
  void openRosterViewer() override { calls.push_back("openRosterViewer"); }
  void openRankings() override { calls.push_back("openRankings"); }
  void openTrade() override { calls.push_back("openTrade"); }
  void openGlobalEdit() override { calls.push_back("openGlobalEdit"); }

  Progress progressWindow;
  std::vector<std::string> calls;
};

}  // namespace quorva::test
