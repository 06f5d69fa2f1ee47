#pragma once
// The global rating edit: one kind of rating (actual or potential) of every player of the chosen
// positions, on every team or only the tagged ones, moved by a fixed amount per rating and held
// within an upper and a lower limit.  Team records are only read; each matching player record is
// read whole and written back whole to the same record number.  A run cannot be undone.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "league/league.h"
#include "league/records.h"
#include "shell/app_state.h"

namespace quorva::tools {

// The tag flags of the tagging list (AppState::TeamTags): entry i is set for a tagged team i.
using TeamTagFlags = decltype(AppState::TeamTags);

enum class TeamsToProcess { All, Selected };

inline constexpr int MaxAdjustment = 100;

// The settings of one run, as the screen holds them.
struct GlobalEditSettings {
  std::array<int, 8> adjustments{};  // display order SP, AC, AG, ST, HA, EN, IN, DI; -100 to +100
  RatingKind kind = RatingKind::Actual;
  std::array<bool, 15> positions{};  // the position check boxes, in PositionTable order
  TeamsToProcess teams = TeamsToProcess::All;
  std::string upperLimitText;  // the "Do Not Increase Above:" box's text (cp437)
  std::string lowerLimitText;  // the "Do Not Decrease Below" box's text (cp437)
};

struct RatingLimits {
  long long upper = 100;
  long long lower = 1;
};

// The limits the boxes give: a box's leading number, to the nearest integer with halves to the
// even neighbour; 0 (also for empty or non-numeric text) gives 100 for the upper limit and 1 for
// the lower one.
RatingLimits limitsOf(const GlobalEditSettings& settings);

// Why a run with these settings must not start (a limit outside 0 to 255, an adjustment outside
// -100 to +100), as a message for the user; nothing when it may.  A rating is one byte, so a limit
// that does not fit one is refused before anything is written.
std::optional<std::string> refusalOf(const GlobalEditSettings& settings);

// A rating of the chosen kind after a run: rating + adjustment, brought down to the upper limit
// when above it, otherwise brought up to the lower limit when below it.
int adjustedRating(int rating, int adjustment, const RatingLimits& limits);

// What a run shows while it works (cp437): "Changing - " with the player's names, and
// "Total Updated" with the running count.
struct GlobalEditProgress {
  std::string changing;
  std::string totalUpdated;
};

// One matching player, with the record as read and as (to be) written back.
struct GlobalEditChange {
  int team = 0;          // team index
  std::string teamName;  // its name field's text (cp437)
  int slot = 0;          // roster slot 1 to 45
  int record = 0;        // player record number
  PlayerRecord before;
  PlayerRecord after;
};

struct GlobalEditHooks {
  std::function<void(const GlobalEditProgress&)> progress;  // after each matching player is counted
  std::function<void(const GlobalEditChange&)> change;      // before its record is written
};

enum class GlobalEditOutcome { Done, Refused, Stopped };

struct GlobalEditResult {
  GlobalEditOutcome outcome = GlobalEditOutcome::Done;
  std::string message;   // why the run was refused or stopped (terminal text); empty when done
  int TotalUpdated = 0;  // matching players counted
  int written = 0;       // player records written to the player file
};

// A run over the teams of the league.  TeamTags is read for TeamsToProcess::Selected only.
// The run checks first that every record it will touch lies whole inside its file; a damaged
// league is refused with nothing written.  A read or write that still fails stops the run, and
// the message says how many players were already written.
// A dry run writes nothing: it reports the same progress and changes as a real run (a record met
// twice is changed twice, as a real run would do) and counts no record as written.
// TeamBuffer and PlayerBuffer keep the last team and player processed.
GlobalEditResult runGlobalEdit(League& league, const GlobalEditSettings& settings,
                               const TeamTagFlags& TeamTags, const GlobalEditHooks& hooks = {},
                               bool dryRun = false);

}  // namespace quorva::tools
