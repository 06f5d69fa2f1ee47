// quorva: the league file editor, or one of its batch commands.
#include <iostream>

#include "app/commands.h"

int main(int argc, char** argv) {
  CLI::App cli{"QUORVA-PRO v1.0: an editor for football league files (.LGE with its .PYR beside it)."};
  cli.set_version_flag("--version", "quorva (QUORVA-PRO) 1.0");
  std::string leagueFile;
  cli.add_option("LEAGUE.LGE", leagueFile, "League file to load when the editor starts");
  // No subcommand is allowed too: that case starts the editor.
  cli.require_subcommand(0, 1);

  quorva::app::Commands commands(cli);
  // Commands must be registered before parse, which would not know them otherwise.
  quorva::app::addLeagueCommands(commands);
  quorva::app::addTeamReportCommands(commands);
  quorva::app::addLeagueToolCommands(commands);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    // Success derives from ParseError, so its handler has to come first; exit prints the help or
    // version text and returns 0.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "quorva: " << e.what() << "\n"
              << "usage: quorva [LEAGUE.LGE] | quorva COMMAND ... (quorva --help lists the commands)\n";
    return 2;
  }
  // The action already returns an exit code, which becomes the program's.
  if (auto run = commands.chosen()) return (*run)();
  return quorva::app::runEditor(leagueFile);
}
