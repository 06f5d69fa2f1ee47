// Batch commands across the league: rankings, global rating edit.
#include "app/commands.h"

namespace quorva::app {

void addLeagueToolCommands(Commands&) {}

}  // namespace quorva::app
