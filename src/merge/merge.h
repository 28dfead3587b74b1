#ifndef MSREVERSE_MERGE_MERGE_H_
#define MSREVERSE_MERGE_MERGE_H_

// Mode 2: merging a translation into a changed conversation file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/output.h"
#include "base/reporter.h"

// Run mode 2: carries the dialog ids of a changed conversation file into the
// translated dialog lines. Reads conversation_old.txt, conversation_new.txt
// and dialogs.csv from the current directory, pairs the dialog lines of the
// two conversation files by content (see pair_sequences) and re-keys the csv
// with the pairs. A missing input file throws FatalError.
struct MergeResult {
  // dialogs.csv.new, the re-keyed csv, and dialogs.csv.untranslated, one
  // "id|text" line per new dialog that no csv line carries; both with the
  // line ends of dialogs.csv.
  std::vector<OutputFile> files;
  bool paired_by_position = false;  // the pairing stopped at its work limit
  size_t changed_ids = 0;
  size_t rekeyed_lines = 0;
  size_t removed_dialogs = 0;
  size_t untranslated = 0;
  size_t unmatched_changes = 0;  // changed ids that no csv line carries
};
MergeResult merge_conversation(Reporter& reporter);

// The names of the files that the merge writes.
std::span<const std::string_view> merge_file_names();

// Prints what the merge did: a notice when the pairing stopped at its work
// limit, then how many ids changed, csv lines were re-keyed, old dialogs
// were removed and new dialogs are untranslated.
void print_merge_counts(const MergeResult& merged, Reporter& reporter);

// One line of the old sequence paired with one line of the new sequence, by
// their positions, counted from 0.
struct LinePair {
  size_t old_index = 0;
  size_t new_index = 0;

  bool operator==(const LinePair&) const = default;
};

struct SequencePairing {
  std::vector<LinePair> pairs;  // increasing in both indices
  // Set when the work limit cut the search short: some lines that could
  // have matched were paired by position instead.
  bool work_limit_reached = false;
};

// The most steps that pair_sequences spends on one call before it pairs the
// lines still unmatched by position; a step takes a few nanoseconds. Two
// 10,000-line sequences with a few hundred changes need a few hundred
// thousand steps, with a few thousand changes a few million; two unrelated
// ones would need hundreds of millions.
constexpr uint64_t kPairingWorkLimit = 30'000'000;

// Pairs the elements of two sequences of keys (equal numbers stand for
// equal lines). Elements that belong to a longest common subsequence pair
// with each other; within each run of unmatched elements between two
// matches (or before the first, or after the last), the old and the new
// elements pair by position as far as both runs go; the rest pair with
// nothing. Of several longest common subsequences, one that keeps places is
// preferred: common leading and trailing elements match each other, and in
// every range that the search divides, position-by-position matches from
// the range's start are kept when they are as many as a longest common
// subsequence of the range holds. So two sequences of equal length that differ
// only in single elements pair position by position.
//
// Takes time about proportional to (size of both) x (number of
// differences), and memory proportional to the size of both. After
// `work_limit` steps it stops searching; the unmatched runs left then pair
// by position, and `work_limit_reached` is set.
SequencePairing pair_sequences(std::span<const uint32_t> old_keys,
                               std::span<const uint32_t> new_keys,
                               uint64_t work_limit = kPairingWorkLimit);

#endif  // MSREVERSE_MERGE_MERGE_H_
