/*
 * Feeds scanMarkers byte strings with markers at chosen offsets and compares the table it fills,
 * the counts and the progress calls. Table entry k is the position of team k's record, counted
 * from 1 and five below the marker's own position, so a marker at offset 105 gives 101.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/league.h"

namespace quorva {
namespace {

// Markers are laid down in order, so a later one overwrites an earlier one it overlaps: {0, 4, 5}
// leaves markers at 0 and 5 only. Each needs four bytes from its offset on, or the string would
// grow.
std::string withMarkersAt(std::size_t length, std::vector<std::size_t> offsets) {
  std::string bytes(length, '\0');
  for (auto off : offsets) bytes.replace(off, 4, "T00:");
  return bytes;
}

TEST(MarkerScan, RecordStartsFiveBytesBeforeItsMarker) {
  const auto scan = scanMarkers(withMarkersAt(600, {105}));
  ASSERT_EQ(scan.result.teamCount, 1);
  EXPECT_EQ(scan.table[1], 101);  // marker at byte position 106: record read from offset 100
}

TEST(MarkerScan, FindsEveryMarkerInFileOrder) {
  struct Case {
    std::string bytes;
    std::vector<std::int64_t> positions;
  };
  // Records may overlap, as with the markers at offsets 6 and 10, which give 2 and 6.
  const Case cases[] = {
      {withMarkersAt(1000, {10, 304}), {6, 300}},
      {withMarkersAt(1000, {}), {}},
      {"header text with T00: inside it, then data", {13}},  // any occurrence counts
      {withMarkersAt(40, {0, 4, 5}), {1}},                    // first five bytes: no record position
      {"t00:T0O:T00;T00", {}},                                // exact and case-sensitive
      {"xxxxxxT00:T00:", {2, 6}},
      {withMarkersAt(700, {696}), {692}},                     // record runs past the end: still a team
  };
  for (const auto& c : cases) {
    const auto scan = scanMarkers(c.bytes);
    ASSERT_EQ(scan.result.teamCount, static_cast<int>(c.positions.size())) << c.bytes;
    for (std::size_t k = 0; k < c.positions.size(); ++k) EXPECT_EQ(scan.table[k + 1], c.positions[k]);
  }
}

TEST(MarkerScan, KeepsTheFirstThirtyAndCountsTheRest) {
  std::vector<std::size_t> offsets;
  for (std::size_t k = 0; k < 33; ++k) offsets.push_back(10 + 294 * k);
  const auto scan = scanMarkers(withMarkersAt(10 + 294 * 33, offsets));
  EXPECT_EQ(scan.result.teamCount, 30);
  EXPECT_EQ(scan.result.markersLeftOut, 3);
  // Marker 30 is at offset 10 + 8526 = 8536, so its record is at position 8532.
  EXPECT_EQ(scan.table[30], static_cast<std::int64_t>(10 + 294 * 29 + 1 - 5));
}

TEST(MarkerScan, ReportsProgressEveryHundredBytes) {
  struct Case {
    std::size_t length;
    long long maximum;
    int steps;
  };
  // The maximum is the length divided by 100, rounded down: 1099 bytes give 10 steps and the last
  // 99 bytes none. The minimum stays 1 even when the maximum is 0.
  for (const Case& c : {Case{1000, 10, 10}, Case{1099, 10, 10}, Case{99, 0, 0}, Case{0, 0, 0}, Case{40000, 400, 400}}) {
    long long max = -1, min = -1;
    std::vector<long long> values;
    ScanProgress progress{[&](long long mx, long long mn) { max = mx, min = mn; },
                          [&](long long v) { values.push_back(v); }};
    scanMarkers(withMarkersAt(c.length, {}), progress);
    EXPECT_EQ(max, c.maximum) << c.length;
    EXPECT_EQ(min, 1);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(c.steps)) << c.length;
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k], static_cast<long long>(k + 1));
  }
}

TEST(MarkerScan, HandlesFilesBeyondSixteenBitPositions) {
  const auto scan = scanMarkers(withMarkersAt(100000, {70000}));
  ASSERT_EQ(scan.result.teamCount, 1);
  EXPECT_EQ(scan.table[1], 69996);
}

}  // namespace
}  // namespace quorva
