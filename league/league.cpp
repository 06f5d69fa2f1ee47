#include "league/league.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Calls found(offset) for every offset at which the marker starts, in ascending order.  Sixteen
// positions are tested at a time: the marker's first byte at p and its last byte at p + 3, and
// only the candidates are checked whole.
template <typename Found>
void forEachMarker(std::string_view bytes, Found&& found) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(TeamMarker[0]);
  const __m128i last = _mm_set1_epi8(TeamMarker[3]);
  for (; i + 16 + 3 <= n; i += 16) {
    __m128i a, b;
    std::memcpy(&a, p + i, 16);
    std::memcpy(&b, p + i + 3, 16);
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
    while (mask != 0) {
      const auto at = i + static_cast<std::size_t>(__builtin_ctz(mask));
      if (p[at + 1] == TeamMarker[1] && p[at + 2] == TeamMarker[2]) found(at);
      mask &= mask - 1;
    }
  }
#endif
  for (; i + TeamMarker.size() <= n; ++i)
    if (std::memcmp(p + i, TeamMarker.data(), TeamMarker.size()) == 0) found(i);
}

}  // namespace

MarkerScanner::MarkerScanner(long long length, const ScanProgress& progress) : length_(length), progress_(progress) {
  if (progress_.start) progress_.start(length / 100, 1);
}

// Progress is reported for each multiple of 100 passed before a marker is taken, so the effect is
// that of walking the bytes one by one in ascending order.
void MarkerScanner::reportUpTo(long long position) {
  if (progress_.step)
    for (long long k = reported_ + 1; k * 100 <= position; ++k) progress_.step(k);
  reported_ = std::max(reported_, position / 100);
}

void MarkerScanner::window(std::string_view bytes, std::int64_t offset) {
  forEachMarker(bytes, [&](std::size_t at) {
    const auto e = offset + static_cast<std::int64_t>(at) + 1;  // byte position of the marker
    reportUpTo(e);
    if (e <= 5) return;  // no record position before the file's first byte
    if (scan_.result.teamCount < MaxTeams) {
      scan_.table[static_cast<std::size_t>(++scan_.result.teamCount)] = e - 5;
    } else {
      ++scan_.result.markersLeftOut;
    }
  });
  // Every position whose four bytes lay inside the window has been tested.
  if (bytes.size() >= TeamMarker.size()) reportUpTo(offset + static_cast<std::int64_t>(bytes.size() - 3));
}

MarkerScan MarkerScanner::finish() {
  reportUpTo(length_);
  return scan_;
}

MarkerScan scanMarkers(std::string_view bytes, const ScanProgress& progress) {
  MarkerScanner scanner(static_cast<long long>(bytes.size()), progress);
  scanner.window(bytes, 0);
  return scanner.finish();
}

void League::OpenLeague(const std::filesystem::path& leagueFile, Access access) {
  CloseLeague();
  RecordFile lge(leagueFile, access);
  RecordFile pyr(quorva::playerFileName(leagueFile), access);
  leagueFile_ = std::move(lge);
  playerFile_ = std::move(pyr);
}

MarkerScan scanFile(const RecordFile& file, const ScanProgress& progress) {
  // One pass over the file through one buffer; the last three bytes of each piece are carried
  // to the front of the next, so a marker across two pieces is found once.
  constexpr std::size_t Piece = 1 << 20;
  constexpr std::size_t Carry = TeamMarker.size() - 1;
  MarkerScanner scanner(file.length(), progress);
  std::vector<std::uint8_t> buffer(Carry + Piece);
  std::int64_t offset = 0;
  std::size_t carried = 0;
  for (;;) {
    const std::size_t got = file.readAt(offset, std::span(buffer).subspan(carried, Piece));
    if (got == 0) break;
    const std::size_t held = carried + got;
    scanner.window(std::string_view(reinterpret_cast<const char*>(buffer.data()), held),  // NOLINT: bytes as chars
                   offset - static_cast<std::int64_t>(carried));
    offset += static_cast<std::int64_t>(got);
    carried = std::min(Carry, held);
    std::memmove(buffer.data(), buffer.data() + held - carried, carried);
    if (got < Piece) break;
  }
  return scanner.finish();
}

ScanResult League::ScanTeams(const ScanProgress& progress) {
  TeamCount = 0;
  TeamTable.fill(0);
  const MarkerScan scan = scanFile(leagueFile_, progress);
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
