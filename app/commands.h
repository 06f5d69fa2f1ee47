#pragma once
// The batch commands: each file cmd_*.cpp registers its commands here.  A command runs on the
// same engines as the screens, prints its result and returns the exit code: 0 done, 1 failed
// (a clear message on standard error), 2 wrong arguments (usage on standard error).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace quorva::app {

class Commands {
 public:
  explicit Commands(CLI::App& app) : app_(app) {}
  // Registers a subcommand; run is called when it is chosen, inside a handler that turns a
  // LeagueError into its message and exit code 1.
  CLI::App* add(const std::string& name, const std::string& description, std::function<int()> run);
  // The chosen command's action, when one was chosen.
  std::optional<std::function<int()>> chosen() const;

 private:
  CLI::App& app_;
  std::vector<std::pair<CLI::App*, std::function<int()>>> commands_;
};

// Raised by a command for a wrong argument found after parsing (exit code 2).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void addLeagueCommands(Commands& commands);      // teams, demo
void addTeamReportCommands(Commands& commands);  // roster, scout, trade
void addLeagueToolCommands(Commands& commands);  // rank, global-edit

// Starts the editor, with a league file to load first when one is given.
int runEditor(const std::string& leagueFile);

}  // namespace quorva::app
