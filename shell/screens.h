#pragma once
// How a screen opens a screen that it does not own, and the shared progress window.  The shell
// implements both (it creates, shows and unloads every screen); a screen's logic calls them
// instead of knowing the other screen.
#include <string>

namespace quorva {

// The shared progress window "Plswait": each open() starts a fresh window with the title
// "System Message" and the label "System Processing, Please Wait"; close() unloads it.
// The gauge draws the share (value - minimum) / (maximum - minimum) and redraws only when the
// visible fill changes, so a caller may set the value as often as it likes.
class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
  virtual void open() = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual void setLabel(const std::string& text) = 0;
  virtual void setMaximum(long long maximum) = 0;
  virtual void setMinimum(long long minimum) = 0;
  virtual void setValue(long long value) = 0;
  virtual void close() = 0;
};

class Screens {
 public:
  virtual ~Screens() = default;
  virtual ProgressWindow& progress() = 0;
  // Shows the main menu again (a full-screen tool closing).
  virtual void showMainMenu() = 0;
  // Shows the team picker modally; the caller has set ScreenMode.  Returns when the picker is
  // hidden (ScreenMode and CurrentTeam tell the result).
  virtual void pickTeam() = 0;
  // Opens a fresh roster editor on CurrentTeam: runs its opening, hides the main menu, shows it.
  virtual void openRosterEditor() = 0;
  // Shows the roster editor again after a tool that it opened closes.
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
