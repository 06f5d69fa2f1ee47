#pragma once
// A fixture league written to a fresh directory and opened, as the tool screens find it after a load.
#include <filesystem>

#include "league/builder.h"
#include "league/league.h"
#include "tests/support/temp_dir.h"

namespace quorva::test {

class OpenFixture {
 public:
  explicit OpenFixture(const LeagueBuilder& builder, Access access = Access::ReadWrite) {
    builder.write(lge());
    league.OpenLeague(lge(), access);
    league.ScanTeams();
  }
  std::filesystem::path lge() const { return dir / "L.LGE"; }
  std::filesystem::path pyr() const { return dir / "L.PYR"; }
  // Player record n as it is in the file now.
  PlayerRecord playerInFile(int n) const {
    PlayerRecord p;
    const std::string bytes = readFileBytes(pyr());
    std::copy_n(bytes.begin() + (n - 1) * 51, 51, p.bytes().begin());
    return p;
  }

  TempDir dir;
  League league;
};

}  // namespace quorva::test
