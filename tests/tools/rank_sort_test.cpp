/*
 * Checks rankSort on two sides: the exact order it gives to records with equal keys, and the
 * descending order of random input without loss of records. The fixed cases go through
 * sortedNames, which turns the sorted records into one string.
 */
#include "tools/rank_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace quorva::tools {
namespace {

struct Named {
  std::string name;
  int key;
};

std::string sortedNames(std::vector<Named> records) {
  rankSort(records, [](const Named& r) { return r.key; });
  std::string out;
  for (const auto& r : records) out += r.name;
  return out;
}

TEST(RankSort, GivesEqualKeysTheOrderOfItsPartitioning) {
  EXPECT_EQ(sortedNames({{"A", 5}, {"B", 5}, {"C", 5}}), "CBA");
  // Neither a stable sort (BDCAE) nor its reverse on ties (DBCEA) passes: B stays before D, but E
  // comes before A.
  EXPECT_EQ(sortedNames({{"A", 1}, {"B", 3}, {"C", 2}, {"D", 3}, {"E", 1}}), "BDCEA");
  EXPECT_EQ(sortedNames({{"A", 1}, {"B", 2}}), "BA");
  EXPECT_EQ(sortedNames({{"A", 1}}), "A");
  EXPECT_EQ(sortedNames({}), "");
}

TEST(RankSort, SortsAnyKeysIntoDescendingOrderKeepingEveryRecord) {
  std::mt19937 dice(11);
  for (int round = 0; round < 200; ++round) {
    // Sizes run from 0 to 59, so empty and one-record lists can occur.
    const auto n = static_cast<std::size_t>(dice() % 60);
    const int spread = 1 + static_cast<int>(dice() % 8);  // few distinct keys: many ties
    std::vector<std::pair<int, int>> records;             // key, identity
    for (std::size_t k = 0; k < n; ++k)
      records.emplace_back(static_cast<int>(dice() % spread) - 3, static_cast<int>(k));
    auto sorted = records;
    rankSort(sorted, [](const auto& r) { return r.first; });
    EXPECT_TRUE(
        std::is_sorted(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first > b.first; }));
    // Sorting both lists by key and identity removes the tie order, so equality means no record
    // was lost or doubled. It must follow the order check, which it would spoil.
    std::sort(sorted.begin(), sorted.end());
    std::sort(records.begin(), records.end());
    EXPECT_EQ(sorted, records);
  }
}

}  // namespace
}  // namespace quorva::tools
