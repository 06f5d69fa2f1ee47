#include "tools/global_edit.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "league/error.h"
#include "league/tables.h"
#include "league/text.h"

namespace quorva::tools {

namespace {

constexpr long long DefaultUpper = 100;
constexpr long long DefaultLower = 1;
constexpr long long ByteMax = 255;

// A box's number, to the nearest integer with halves to the even neighbour.  Numbers far outside
// a byte are narrowed first, so that any text gives a value that can be refused.
long long boxValue(std::string_view text) {
  const double v = std::clamp(textValue(text), -1e6, 1e6);
  return roundHalfEven(v);
}

std::optional<std::string> limitRefusal(long long value, std::string_view box, const std::string& text) {
  if (value >= 0 && value <= ByteMax) return std::nullopt;
  return "\"" + std::string(box) + "\" must be a number from 0 to 255 (it holds \"" + toTerminal(text) +
         "\"); nothing was changed.";
}

std::string playersWritten(int written) {
  return written == 1 ? "1 player was already written."
                      : std::to_string(written) + " players were already written.";
}

std::string stoppedMessage(const std::string& why, int written) {
  return why + " The run stopped; " + playersWritten(written);
}

// One occupied roster slot of a team that takes part.
struct PlannedSlot {
  int team;
  int slot;
  int record;
};

struct Plan {
  std::vector<PlannedSlot> slots;      // in team order, then slot order
  std::vector<std::string> teamNames;  // entries 1 to TeamCount, for the teams that take part
};

// Reads every team that takes part and checks each occupied slot against the player file, so
// that a damaged league is refused before the first record is written.  Team records are not
// written during a run, so the slots read here are the slots the run works through.
Plan planRun(League& league, const GlobalEditSettings& settings, const TeamTagFlags& TeamTags) {
  Plan plan;
  plan.teamNames.resize(static_cast<std::size_t>(league.TeamCount) + 1);
  for (int i = 1; i <= league.TeamCount; ++i) {
    if (settings.teams == TeamsToProcess::Selected && !TeamTags.at(static_cast<std::size_t>(i))) continue;
    if (!league.ReadTeam(i)) {
      throw LeagueError("The record of team " + std::to_string(i) + " runs past the end of " +
                        league.leagueFileName().string() + ".");
    }
    const std::string& name = plan.teamNames[static_cast<std::size_t>(i)] =
        FieldText(league.TeamBuffer.field(TeamRecord::Name));
    for (int j = 1; j <= RosterSlots; ++j) {
      const auto n = league.SlotPlayer(j);
      if (!n) continue;
      if (*n > league.playerCount()) {
        throw LeagueError("Slot " + std::to_string(j) + " of team " + std::to_string(i) + " (" +
                          toTerminal(name) + ") names player record " + std::to_string(*n) +
                          ", which lies past the end of " + league.playerFileName().string() + ".");
      }
      plan.slots.push_back({i, j, *n});
    }
  }
  return plan;
}

// The codes of the ticked position boxes; none ticked matches no player.
std::vector<std::int16_t> tickedCodes(const GlobalEditSettings& settings) {
  std::vector<std::int16_t> codes;
  for (std::size_t k = 0; k < settings.positions.size(); ++k)
    if (settings.positions[k]) codes.push_back(PositionTable[k].code);
  return codes;
}

GlobalEditProgress progressOf(const PlayerRecord& player, int TotalUpdated) {
  return {"Changing - " + FieldText(player.field(PlayerRecord::FirstName)) + " " +
              FieldText(player.field(PlayerRecord::LastName)),
          "Total Updated" + numberText(TotalUpdated)};
}

}  // namespace

RatingLimits limitsOf(const GlobalEditSettings& settings) {
  RatingLimits limits;
  limits.upper = boxValue(settings.upperLimitText);
  if (limits.upper == 0) limits.upper = DefaultUpper;
  limits.lower = boxValue(settings.lowerLimitText);
  if (limits.lower == 0) limits.lower = DefaultLower;
  return limits;
}

std::optional<std::string> refusalOf(const GlobalEditSettings& settings) {
  const RatingLimits limits = limitsOf(settings);
  if (auto r = limitRefusal(limits.upper, "Do Not Increase Above:", settings.upperLimitText)) return r;
  if (auto r = limitRefusal(limits.lower, "Do Not Decrease Below", settings.lowerLimitText)) return r;
  for (std::size_t t = 0; t < settings.adjustments.size(); ++t) {
    const int a = settings.adjustments[t];
    if (a < -MaxAdjustment || a > MaxAdjustment) {
      return "The adjustment of " + std::string(RatingNames[t]) + " must lie between -100 and +100 (it is " +
             std::to_string(a) + "); nothing was changed.";
    }
  }
  return std::nullopt;
}

int adjustedRating(int rating, int adjustment, const RatingLimits& limits) {
  long long s = rating + adjustment;
  if (s > limits.upper) {
    s = limits.upper;
  } else if (s < limits.lower) {
    s = limits.lower;
  }
  return static_cast<int>(s);
}

GlobalEditResult runGlobalEdit(League& league, const GlobalEditSettings& settings,
                               const TeamTagFlags& TeamTags, const GlobalEditHooks& hooks, bool dryRun) {
  GlobalEditResult result;
  if (auto refusal = refusalOf(settings)) {
    result.outcome = GlobalEditOutcome::Refused;
    result.message = *refusal;
    return result;
  }
  Plan plan;
  try {
    plan = planRun(league, settings, TeamTags);
  } catch (const LeagueError& e) {
    result.outcome = GlobalEditOutcome::Refused;
    result.message = std::string(e.what()) + " Nothing was changed.";
    return result;
  }

  const RatingLimits limits = limitsOf(settings);
  const std::vector<std::int16_t> codes = tickedCodes(settings);
  // A dry run keeps what it would have written, so that a record met again reads as changed.
  std::unordered_map<int, PlayerRecord> notWritten;
  PlayerRecord& player = league.PlayerBuffer;
  for (const PlannedSlot& planned : plan.slots) {
    try {
      if (auto kept = notWritten.find(planned.record); kept != notWritten.end()) {
        player = kept->second;
      } else if (!league.ReadPlayer(planned.record)) {
        throw LeagueError("Player record " + std::to_string(planned.record) + " runs past the end of " +
                          league.playerFileName().string() + ".");
      }
    } catch (const LeagueError& e) {
      result.outcome = GlobalEditOutcome::Stopped;
      result.message = stoppedMessage(e.what(), result.written);
      return result;
    }
    if (std::find(codes.begin(), codes.end(), player.positionCode()) == codes.end()) continue;

    ++result.TotalUpdated;
    if (hooks.progress) hooks.progress(progressOf(player, result.TotalUpdated));
    const PlayerRecord before = player;
    for (int t = 0; t < 8; ++t) {
      const int adjustment = settings.adjustments[static_cast<std::size_t>(t)];
      player.setRating(
          settings.kind, t,
          static_cast<std::uint8_t>(adjustedRating(player.rating(settings.kind, t), adjustment, limits)));
    }
    if (hooks.change) {
      hooks.change({planned.team, plan.teamNames[static_cast<std::size_t>(planned.team)], planned.slot,
                    planned.record, before, player});
    }
    if (dryRun) {
      notWritten[planned.record] = player;
      continue;
    }
    try {
      league.WritePlayer(planned.record);
    } catch (const LeagueError& e) {
      result.outcome = GlobalEditOutcome::Stopped;
      result.message = stoppedMessage(e.what(), result.written);
      return result;
    }
    ++result.written;
  }
  return result;
}

}  // namespace quorva::tools
