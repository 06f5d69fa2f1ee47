// The editor on the terminal: the shell's screens shown by the terminal host.
#include "app/commands.h"
#include "shell/shell.h"
#include "ui/finalcut/terminal_host.h"

namespace quorva::app {

int runEditor(const std::string& leagueFile) {
  ui::view::TerminalHost host;
  int rc = 0;
  {
    shell::Shell shell(host);
    shell.start(leagueFile);
    rc = host.run();
    // The league files are closed before the terminal is given back (a signal's end included).
    shell.state().league.CloseLeague();
    host.unloadAll();  // the windows go before the forms they show
  }
  return rc;
}

}  // namespace quorva::app
