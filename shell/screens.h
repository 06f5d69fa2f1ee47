#pragma once
// How a screen opens a screen that it does not own.  The shell implements it (it creates, shows
// and unloads every screen); a screen's logic calls it instead of knowing the other screen.
namespace quorva {

class Screens {
 public:
  virtual ~Screens() = default;
  // Shows the main menu again (a full-screen tool closing).
  virtual void showMainMenu() = 0;
  // Shows the team picker modally with ScreenMode already set by the caller; returns when the
  // picker is hidden (ScreenMode and CurrentTeam tell the result).
  virtual void pickTeam() = 0;
  // Opens the roster editor on CurrentTeam (hiding the main menu).
  virtual void openRosterEditor() = 0;
  // Shows the roster editor again after a tool it opened closes.
  virtual void showRosterEditor() = 0;
  // Screens opened from the roster editor, on the team in TeamBuffer.
  virtual void openRosterPrint() = 0;
  virtual void openTeamScout() = 0;
  virtual void openTeamData() = 0;
  virtual void openColours() = 0;
  virtual void openRosterViewer() = 0;
  // Screens opened from the main menu.
  virtual void openRankings() = 0;
  virtual void openTrade() = 0;
  virtual void openGlobalEdit() = 0;
};

}  // namespace quorva
