#pragma once
// The demo league: thirty made-up teams with full rosters, built the same way on every run.
#include "league/builder.h"

namespace quorva {

LeagueBuilder demoLeague();

}  // namespace quorva
