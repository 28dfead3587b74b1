// Pairing two sequences of keys. A longest common subsequence is found with
// the linear-space form of the O(ND) difference algorithm (E. Myers, "An
// O(ND) Difference Algorithm and Its Variations", 1986): the middle of a
// shortest edit path splits a range into two smaller ones, until the ranges
// left have nothing in common. The runs between the matches then pair by
// position.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "merge/merge.h"

namespace {

using Index = int64_t;

// A range of the old keys and a range of the new keys, half open.
struct Range {
  Index old_begin = 0;
  Index old_end = 0;
  Index new_begin = 0;
  Index new_end = 0;
};

// Where a shortest edit path through a range passes its middle, counted from
// the range's start, and the length of that path.
struct Split {
  Index old_at = 0;
  Index new_at = 0;
  Index edits = 0;
};

struct Search {
  std::span<const uint32_t> old_keys;
  std::span<const uint32_t> new_keys;
  // The furthest old position reached on each diagonal, searching forwards
  // from the range's start and backwards from its end. Sized once for the
  // whole sequences and reused by every range, which is never larger.
  std::vector<Index> forward;
  std::vector<Index> backward;
  uint64_t work_left = 0;
  bool limit_reached = false;
  std::vector<LinePair> matches;  // in increasing order
};

// Finds the middle of a shortest edit path through `range`, whose first
// elements differ and whose last elements differ. Returns false when the
// two ranges have nothing in common, or when the work limit is reached
// first (then `limit_reached` is set).
bool find_split(Search& search, const Range& range, Split* split) {
  const uint32_t* a = search.old_keys.data() + range.old_begin;
  const uint32_t* b = search.new_keys.data() + range.new_begin;
  const Index n = range.old_end - range.old_begin;
  const Index m = range.new_end - range.new_begin;
  const Index delta = n - m;
  // With an odd delta the two searches meet while the forward one moves,
  // with an even delta while the backward one moves.
  const bool odd = delta % 2 != 0;
  const Index max_d = (n + m + 1) / 2;
  const Index offset = max_d;
  const Index length = 2 * max_d + 2;
  Index* forward = search.forward.data();
  Index* backward = search.backward.data();
  std::fill_n(forward, length, -1);
  std::fill_n(backward, length, -1);
  forward[offset + 1] = 0;
  backward[offset + 1] = 0;

  // Diagonals that ran off the ranges' ends are not searched again.
  Index forward_start = 0, forward_end = 0;
  Index backward_start = 0, backward_end = 0;
  uint64_t work = 0;
  for (Index d = 0; d < max_d; ++d) {
    if (work > search.work_left) {
      search.limit_reached = true;
      return false;
    }
    for (Index k = -d + forward_start; k <= d - forward_end; k += 2) {
      const Index at = offset + k;
      Index x = (k == -d || (k != d && forward[at - 1] < forward[at + 1]))
                    ? forward[at + 1]
                    : forward[at - 1] + 1;
      Index y = x - k;
      const Index start = x;
      while (x < n && y < m && a[x] == b[y]) {
        ++x;
        ++y;
      }
      work += 1 + static_cast<uint64_t>(x - start);
      forward[at] = x;
      if (x > n) {
        forward_end += 2;
      } else if (y > m) {
        forward_start += 2;
      } else if (odd) {
        const Index other = offset + delta - k;
        if (other >= 0 && other < length && backward[other] != -1 &&
            x >= n - backward[other]) {
          *split = {x, y, 2 * d - 1};
          search.work_left -= std::min(work, search.work_left);
          return true;
        }
      }
    }
    for (Index k = -d + backward_start; k <= d - backward_end; k += 2) {
      const Index at = offset + k;
      Index x = (k == -d || (k != d && backward[at - 1] < backward[at + 1]))
                    ? backward[at + 1]
                    : backward[at - 1] + 1;
      Index y = x - k;
      const Index start = x;
      while (x < n && y < m && a[n - x - 1] == b[m - y - 1]) {
        ++x;
        ++y;
      }
      work += 1 + static_cast<uint64_t>(x - start);
      backward[at] = x;
      if (x > n) {
        backward_end += 2;
      } else if (y > m) {
        backward_start += 2;
      } else if (!odd) {
        const Index other = offset + delta - k;
        if (other >= 0 && other < length && forward[other] != -1) {
          const Index forward_x = forward[other];
          if (forward_x >= n - x) {
            *split = {forward_x, forward_x - (other - offset), 2 * d};
            search.work_left -= std::min(work, search.work_left);
            return true;
          }
        }
      }
    }
  }
  search.work_left -= std::min(work, search.work_left);
  return false;
}

void match_range(Search& search, Range range);

// Matches a range whose first elements differ and whose last elements
// differ.
void match_middle(Search& search, const Range& range) {
  const Index n = range.old_end - range.old_begin;
  const Index m = range.new_end - range.new_begin;
  if (n == 0 || m == 0 || search.limit_reached) return;
  Split split;
  if (!find_split(search, range, &split)) return;
  // Position-by-position matches from the range's start that are as many
  // as a longest common subsequence holds are one: they are kept, so that
  // lines that only changed stay with the lines at their places.
  const Index shorter = std::min(n, m);
  Index in_place = 0;
  for (Index i = 0; i < shorter; ++i) {
    if (search.old_keys[range.old_begin + i] ==
        search.new_keys[range.new_begin + i]) {
      ++in_place;
    }
  }
  if (in_place > 0 && 2 * in_place == n + m - split.edits) {
    for (Index i = 0; i < shorter; ++i) {
      const size_t old_index = static_cast<size_t>(range.old_begin + i);
      const size_t new_index = static_cast<size_t>(range.new_begin + i);
      if (search.old_keys[old_index] == search.new_keys[new_index]) {
        search.matches.push_back({old_index, new_index});
      }
    }
    return;
  }
  match_range(search, {range.old_begin, range.old_begin + split.old_at,
                       range.new_begin, range.new_begin + split.new_at});
  match_range(search, {range.old_begin + split.old_at, range.old_end,
                       range.new_begin + split.new_at, range.new_end});
}

// Common leading and trailing elements match each other directly; what lies
// between them is searched.
void match_range(Search& search, Range range) {
  const std::span<const uint32_t> a = search.old_keys;
  const std::span<const uint32_t> b = search.new_keys;
  while (range.old_begin < range.old_end && range.new_begin < range.new_end &&
         a[range.old_begin] == b[range.new_begin]) {
    search.matches.push_back({static_cast<size_t>(range.old_begin),
                              static_cast<size_t>(range.new_begin)});
    ++range.old_begin;
    ++range.new_begin;
  }
  Index trailing = 0;
  while (range.old_begin < range.old_end - trailing &&
         range.new_begin < range.new_end - trailing &&
         a[range.old_end - 1 - trailing] == b[range.new_end - 1 - trailing]) {
    ++trailing;
  }
  range.old_end -= trailing;
  range.new_end -= trailing;
  match_middle(search, range);
  for (Index i = 0; i < trailing; ++i) {
    search.matches.push_back({static_cast<size_t>(range.old_end + i),
                              static_cast<size_t>(range.new_end + i)});
  }
}

}  // namespace

SequencePairing pair_sequences(std::span<const uint32_t> old_keys,
                               std::span<const uint32_t> new_keys,
                               uint64_t work_limit) {
  const Index n = static_cast<Index>(old_keys.size());
  const Index m = static_cast<Index>(new_keys.size());
  Search search;
  search.old_keys = old_keys;
  search.new_keys = new_keys;
  const size_t length = static_cast<size_t>(2 * ((n + m + 1) / 2) + 2);
  search.forward.resize(length);
  search.backward.resize(length);
  search.work_left = work_limit;
  match_range(search, {0, n, 0, m});

  SequencePairing pairing;
  pairing.work_limit_reached = search.limit_reached;
  size_t old_at = 0;
  size_t new_at = 0;
  // Pairs the run up to the next match by position and steps over the run.
  auto pair_run = [&](size_t old_end, size_t new_end) {
    while (old_at < old_end && new_at < new_end) {
      pairing.pairs.push_back({old_at++, new_at++});
    }
    old_at = old_end;
    new_at = new_end;
  };
  for (const LinePair& match : search.matches) {
    pair_run(match.old_index, match.new_index);
    pairing.pairs.push_back(match);
    ++old_at;
    ++new_at;
  }
  pair_run(old_keys.size(), new_keys.size());
  return pairing;
}
