#include "league/league.h"

#include <cstring>

#include "league/error.h"

namespace quorva {

namespace {

std::filesystem::path replaceTail(const std::filesystem::path& p, std::string_view tail) {
  std::string s = p.string();
  if (s.size() < tail.size()) return s + std::string(tail);
  return s.replace(s.size() - tail.size(), tail.size(), tail);
}

}  // namespace

std::filesystem::path playerFileName(const std::filesystem::path& leagueFile) {
  return replaceTail(leagueFile, ".PYR");
}

std::filesystem::path rosterFileName(const std::filesystem::path& leagueFile) {
  return replaceTail(leagueFile, "RST");
}

MarkerScan scanMarkers(std::string_view bytes, const ScanProgress& progress) {
  MarkerScan scan;
  const auto length = static_cast<long long>(bytes.size());
  if (progress.start) progress.start(length / 100, 1);

  // Markers are found with memmem and progress is reported for each multiple of 100 passed; the
  // effect is that of walking the bytes one by one in ascending order.
  long long reported = 0;
  auto reportUpTo = [&](long long position) {  // report every multiple of 100 <= position
    if (!progress.step) return;
    for (long long k = reported + 1; k * 100 <= position; ++k) progress.step(k);
    reported = std::max(reported, position / 100);
  };
  const char* base = bytes.data();
  std::size_t from = 0;
  while (from + TeamMarker.size() <= bytes.size()) {
    const void* hit = ::memmem(base + from, bytes.size() - from, TeamMarker.data(), TeamMarker.size());
    if (hit == nullptr) break;
    const auto offset = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
    const auto e = static_cast<std::int64_t>(offset) + 1;  // byte position of the marker
    reportUpTo(e);
    if (e > 5) {
      if (scan.result.teamCount < MaxTeams) {
        scan.table[static_cast<std::size_t>(++scan.result.teamCount)] = e - 5;
      } else {
        ++scan.result.markersLeftOut;
      }
    }
    from = offset + 1;
  }
  reportUpTo(length);
  return scan;
}

void League::OpenLeague(const std::filesystem::path& leagueFile, Access access) {
  CloseLeague();
  RecordFile lge(leagueFile, access);
  RecordFile pyr(quorva::playerFileName(leagueFile), access);
  leagueFile_ = std::move(lge);
  playerFile_ = std::move(pyr);
}

ScanResult League::ScanTeams(const ScanProgress& progress) {
  TeamCount = 0;
  TeamTable.fill(0);
  const std::string bytes = leagueFile_.readAll();
  const MarkerScan scan = scanMarkers(bytes, progress);
  TeamTable = scan.table;
  TeamCount = scan.result.teamCount;
  return scan.result;
}

void League::CloseLeague() {
  leagueFile_.close();
  playerFile_.close();
  TeamCount = 0;
  TeamTable.fill(0);
}

void League::checkTeam(int i) const {
  if (i < 1 || i > TeamCount) throw LeagueError("There is no team " + std::to_string(i) + " in this league");
}

void League::checkPlayer(int n) {
  if (n < 1) throw LeagueError("There is no player record " + std::to_string(n));
}

std::int64_t League::teamPosition(int i) const {
  checkTeam(i);
  return TeamTable[static_cast<std::size_t>(i)];
}

bool League::ReadTeam(int i) { return ReadTeam(i, TeamBuffer); }

bool League::ReadTeam(int i, TeamRecord& into) const {
  return leagueFile_.readAt(teamPosition(i) - 1, into.bytes()) == TeamRecord::Size;
}

void League::WriteTeam(int i) { WriteTeam(i, TeamBuffer); }

void League::WriteTeam(int i, const TeamRecord& from) { leagueFile_.writeAt(teamPosition(i) - 1, from.bytes()); }

bool League::ReadPlayer(int n) { return ReadPlayer(n, PlayerBuffer); }

bool League::ReadPlayer(int n, PlayerRecord& into) const {
  checkPlayer(n);
  return playerFile_.readAt(static_cast<std::int64_t>(n - 1) * PlayerRecord::Size, into.bytes()) ==
         PlayerRecord::Size;
}

void League::WritePlayer(int n) { WritePlayer(n, PlayerBuffer); }

void League::WritePlayer(int n, const PlayerRecord& from) {
  checkPlayer(n);
  playerFile_.writeAt(static_cast<std::int64_t>(n - 1) * PlayerRecord::Size, from.bytes());
}

RosterFile::RosterFile(const std::filesystem::path& path, bool create)
    : file_(create ? RecordFile::openOrCreate(path) : RecordFile(path, Access::ReadWrite)) {}

bool RosterFile::read(int i, RosterRecord& into) const {
  if (i < 1) throw LeagueError("There is no roster record " + std::to_string(i));
  return file_.readAt(static_cast<std::int64_t>(i - 1) * RosterRecord::Size, into.bytes()) == RosterRecord::Size;
}

void RosterFile::write(int i, const RosterRecord& from, bool mayExtend) {
  if (i < 1) throw LeagueError("There is no roster record " + std::to_string(i));
  file_.writeAt(static_cast<std::int64_t>(i - 1) * RosterRecord::Size, from.bytes(), mayExtend);
}

}  // namespace quorva
