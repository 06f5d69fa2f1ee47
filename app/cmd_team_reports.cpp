// Batch commands on one team: roster report, scouting report, trade.
#include "app/commands.h"

namespace quorva::app {

void addTeamReportCommands(Commands&) {}

}  // namespace quorva::app
