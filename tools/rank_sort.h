#pragma once
// The one sort of the rankings: records in descending order of a key, the whole record moving
// with its key.  It is a partition exchange whose pivot position follows the pivot record when it
// is swapped; it is not stable, and the order it gives equal keys is part of what the user sees
// (three equal players A, B, C in roster order come out C, B, A), so it must not be replaced by a
// library sort.
#include <cstddef>
#include <utility>
#include <vector>

namespace quorva::tools {

namespace detail {

template <class Record, class Key>
void rankSortRange(std::vector<Record>& r, const Key& key, std::ptrdiff_t lo, std::ptrdiff_t hi) {
  if (lo == hi) return;
  std::ptrdiff_t i = lo;
  std::ptrdiff_t j = hi;
  std::ptrdiff_t p = (lo + hi) / 2;  // lo, hi >= 0, so this rounds down
  auto k = [&](std::ptrdiff_t x) { return key(r[static_cast<std::size_t>(x)]); };
  do {
    while (k(i) > k(p) && i < hi) ++i;
    while (k(j) < k(p) && j > lo) --j;
    if (i > j) break;
    if (i < j) {
      if (i == p) {
        p = j;
      } else if (j == p) {
        p = i;
      }
      std::swap(r[static_cast<std::size_t>(i)], r[static_cast<std::size_t>(j)]);
    }
    ++i;
    --j;
  } while (i <= j);
  if (lo < j) rankSortRange(r, key, lo, j);
  if (i < hi) rankSortRange(r, key, i, hi);
}

}  // namespace detail

// Sorts records in descending order of key(record).
template <class Record, class Key>
void rankSort(std::vector<Record>& records, const Key& key) {
  if (records.size() < 2) return;
  detail::rankSortRange(records, key, 0, static_cast<std::ptrdiff_t>(records.size()) - 1);
}

}  // namespace quorva::tools
