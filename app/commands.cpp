/*
 * Wraps each command's action in a handler that turns its errors into messages and exit codes, and
 * after parsing hands back the wrapped action of the subcommand used.
 */
#include "app/commands.h"

#include <iostream>

#include "league/error.h"

namespace quorva::app {

CLI::App* Commands::add(const std::string& name, const std::string& description, std::function<int()> run) {
  CLI::App* sub = app_.add_subcommand(name, description);
  // Exceptions of other types pass through to the caller.
  auto guarded = [run = std::move(run), sub]() -> int {
    try {
      return run();
    } catch (const UsageError& e) {
      std::cerr << "quorva " << sub->get_name() << ": " << e.what() << "\n"
                << "usage: see quorva " << sub->get_name() << " --help\n";
      return 2;
    } catch (const LeagueError& e) {
      std::cerr << "quorva: " << e.what() << "\n";
      return 1;
    }
  };
  commands_.emplace_back(sub, std::move(guarded));
  return sub;
}

// Meaningful only after parsing; main takes an empty result as the request to start the editor.
std::optional<std::function<int()>> Commands::chosen() const {
  for (const auto& [sub, run] : commands_)
    if (sub->parsed()) return run;
  return std::nullopt;
}

}  // namespace quorva::app
