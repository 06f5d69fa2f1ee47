#pragma once
// An open league: the league file (file 1) and its player file (file 2), the team table found by
// the marker scan, and the two shared record buffers every screen reads into and writes from.
//
// A record is read whole and written back whole at the same place; no write changes a file's
// length.  Every failure throws a LeagueError that names the file and the reason.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "league/file.h"
#include "league/records.h"

namespace quorva {

constexpr int MaxTeams = 30;
constexpr std::string_view TeamMarker = "T00:";

// The player file beside a league file: its extension ".LGE" replaced by ".PYR".
std::filesystem::path playerFileName(const std::filesystem::path& leagueFile);
// The roster companion beside a league file: the name's last three characters replaced by "RST".
std::filesystem::path rosterFileName(const std::filesystem::path& leagueFile);

// What the marker scan found.
struct ScanResult {
  int teamCount = 0;
  int markersLeftOut = 0;  // markers after the 30th, not kept
};

// The scan's progress: the maximum (file length / 100, rounded down) and minimum (1) come first,
// then the value 1, 2, ... at byte positions 100, 200, ...
struct ScanProgress {
  std::function<void(long long maximum, long long minimum)> start;
  std::function<void(long long value)> step;
};

// The marker scan over a league file's bytes: team record positions (from 1) in file order.
// A marker whose first byte lies in the first five bytes gives no record position and is no team.
struct MarkerScan {
  std::array<std::int64_t, MaxTeams + 1> table{};  // entries 1 to 30
  ScanResult result;
};
MarkerScan scanMarkers(std::string_view bytes, const ScanProgress& progress = {});

// The scan of a whole file, read piece by piece through one buffer.
MarkerScan scanFile(const RecordFile& file, const ScanProgress& progress = {});

// The same scan fed piece by piece: window() takes consecutive stretches of the file (each may
// repeat up to three bytes of the one before, so that a marker across two pieces is seen whole).
class MarkerScanner {
 public:
  MarkerScanner(long long length, const ScanProgress& progress);
  // bytes start at file offset `offset` (from 0).
  void window(std::string_view bytes, std::int64_t offset);
  MarkerScan finish();

 private:
  void reportUpTo(long long position);
  long long length_;
  const ScanProgress& progress_;
  long long reported_ = 0;
  MarkerScan scan_;
};

class League {
 public:
  League() = default;
  League(const League&) = delete;
  League& operator=(const League&) = delete;

  // Opens the league file and its player file.  Pre: no league open.  On failure nothing stays open.
  void OpenLeague(const std::filesystem::path& leagueFile, Access access = Access::ReadWrite);
  // Fills TeamTable and TeamCount from the markers of the league file.
  ScanResult ScanTeams(const ScanProgress& progress = {});
  void CloseLeague();
  bool isOpen() const { return leagueFile_.isOpen(); }

  // Each read fills the whole buffer and returns false when the record ran past the end of its
  // file (the missing bytes read as 0).  Pre: 1 <= i <= TeamCount; n >= 1.
  bool ReadTeam(int i);
  bool ReadTeam(int i, TeamRecord& into) const;
  void WriteTeam(int i);
  void WriteTeam(int i, const TeamRecord& from);
  bool ReadPlayer(int n);
  bool ReadPlayer(int n, PlayerRecord& into) const;
  void WritePlayer(int n);
  void WritePlayer(int n, const PlayerRecord& from);

  // The player record number of slot s (1 to 45) of TeamBuffer, or nothing when the slot is empty.
  std::optional<int> SlotPlayer(int s) const { return slotPlayerNumber(TeamBuffer.slot(s)); }

  // Byte position (from 1) of team i's record.
  std::int64_t teamPosition(int i) const;
  std::int64_t leagueFileLength() const { return leagueFile_.length(); }
  std::int64_t playerFileLength() const { return playerFile_.length(); }
  const std::filesystem::path& leagueFileName() const { return leagueFile_.path(); }
  const std::filesystem::path& playerFileName() const { return playerFile_.path(); }
  // Number of whole player records in the player file.
  int playerCount() const { return static_cast<int>(playerFile_.length() / PlayerRecord::Size); }

  std::array<std::int64_t, MaxTeams + 1> TeamTable{};  // entries 1 to TeamCount
  int TeamCount = 0;
  TeamRecord TeamBuffer;
  PlayerRecord PlayerBuffer;

 private:
  void checkTeam(int i) const;
  static void checkPlayer(int n);
  RecordFile leagueFile_;
  RecordFile playerFile_;
};

// Record access to a league's roster companion file (.RST): record i belongs to team i.
class RosterFile {
 public:
  // Opens the roster file, creating it empty when it does not exist and create is set.
  RosterFile(const std::filesystem::path& path, bool create);
  // Returns false when the record ran past the end of the file (the missing bytes read as 0).
  bool read(int i, RosterRecord& into) const;
  // Writes record i.  A write past the end of the file is refused unless mayExtend is set (a
  // newly created file grows record by record).
  void write(int i, const RosterRecord& from, bool mayExtend = false);
  std::int64_t length() const { return file_.length(); }
  const std::filesystem::path& path() const { return file_.path(); }

 private:
  RecordFile file_;
};

}  // namespace quorva
