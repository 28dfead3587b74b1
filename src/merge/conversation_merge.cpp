// Run mode 2: re-keys dialogs.csv from the old dialog ids to the new ones.
//
// The two conversation files are paired line by line: the i-th dialog line of
// conversation_old.txt and the i-th of conversation_new.txt are the same
// line, possibly under another id. A csv line is keyed by its first field,
// the text before its first '|'. Every csv line is re-keyed once, against
// the old ids only: the k-th csv line keyed X takes the new id of the k-th
// dialog line whose old id is X. Matching whole fields in one pass keeps an
// id that is a leading part of another (dlga_x:y inside dlga_x:y.1) and a
// rename that reuses an id freed by another rename from touching the wrong
// line.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"
#include "base/platform.h"
#include "base/text.h"
#include "merge/merge.h"

namespace {

constexpr std::string_view kNewConversation = "conversation_new.txt";
constexpr std::string_view kOldConversation = "conversation_old.txt";
constexpr std::string_view kDialogTexts = "dialogs.csv";
constexpr std::string_view kMergedDialogTexts = "dialogs.csv.new";

TextFile read_input_file(std::string_view name) {
  TextFile file;
  if (!read_text_file(name, &file)) {
    throw fatal_error(FatalKind::kOpenFailure, name);
  }
  return file;
}

// The ids of the dialog lines of a compiled conversation file: the first
// token of every line after the two header lines, blank lines skipped. The
// tokens are taken from the line as it stands, not from its normalised
// form: splitting at blanks drops the outer blanks just the same, and the id
// must keep its bytes to match the csv and to be written into it.
std::vector<std::string> read_dialog_ids(TextFile& file) {
  std::vector<std::string> ids;
  std::string line;
  std::vector<std::string> tokens;
  for (int i = 0; i < 2; ++i) {
    if (!next_line(file, &line)) return ids;
  }
  while (next_line(file, &line)) {
    split_line(line, " ", &tokens);
    if (!tokens.empty()) ids.push_back(tokens[0]);
  }
  return ids;
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// The new ids of every old id, in the order in which the old id occurs.
using NewIdsByOldId =
    std::map<std::string, std::vector<std::string>, std::less<>>;
using LineCounts = std::map<std::string, size_t, std::less<>>;

NewIdsByOldId pair_ids(const std::vector<std::string>& old_ids,
                       const std::vector<std::string>& new_ids) {
  NewIdsByOldId pairs;
  for (size_t i = 0; i < old_ids.size(); ++i) {
    pairs[old_ids[i]].push_back(new_ids[i]);
  }
  return pairs;
}

// Re-keys every non-blank line of `csv` and returns the new csv text, each
// line followed by "\n"; everything but the first field passes unchanged.
// `keyed_lines` receives how many csv lines each old id keyed.
std::string rekey_csv(TextFile& csv, const NewIdsByOldId& pairs,
                      LineCounts* keyed_lines) {
  std::string merged;
  std::string line;
  while (next_line(csv, &line)) {
    if (is_blank(line)) continue;
    std::string_view view(line);
    std::string_view field = view.substr(0, view.find('|'));
    auto pair = pairs.find(field);
    if (pair != pairs.end()) {
      size_t occurrence = (*keyed_lines)[pair->first]++;
      if (occurrence < pair->second.size()) {
        merged.append(pair->second[occurrence]);
        merged.append(view.substr(field.size()));
        merged.push_back('\n');
        continue;
      }
    }
    merged.append(line);
    merged.push_back('\n');
  }
  return merged;
}

// The number of changed ids that found no csv line to re-key.
size_t count_unmatched_changes(const NewIdsByOldId& pairs,
                               const LineCounts& keyed) {
  size_t unmatched = 0;
  for (const auto& [old_id, new_ids] : pairs) {
    auto found = keyed.find(old_id);
    size_t matched = found == keyed.end() ? 0 : found->second;
    for (size_t k = matched; k < new_ids.size(); ++k) {
      if (new_ids[k] != old_id) ++unmatched;
    }
  }
  return unmatched;
}

}  // namespace

bool merge_conversation(Reporter& reporter) {
  // Every input is opened before any work, so that a missing file is
  // reported before anything else is said about the others.
  TextFile new_file = read_input_file(kNewConversation);
  TextFile old_file = read_input_file(kOldConversation);
  TextFile csv = read_input_file(kDialogTexts);

  std::vector<std::string> new_ids = read_dialog_ids(new_file);
  std::vector<std::string> old_ids = read_dialog_ids(old_file);
  if (new_ids.size() != old_ids.size()) {
    report(reporter, MessageId::kMergeLineCounts,
           {kNewConversation, new_ids.size(), kOldConversation,
            old_ids.size()});
    return false;
  }

  NewIdsByOldId pairs = pair_ids(old_ids, new_ids);
  LineCounts keyed_lines;
  std::string merged = rekey_csv(csv, pairs, &keyed_lines);

  make_directory("reversed");
  const std::string path = output_path(kMergedDialogTexts);
  if (int error = save_output_file(path, merged, /*python_source=*/false)) {
    report_write_failure(reporter, path, error);
    return false;
  }
  size_t unmatched = count_unmatched_changes(pairs, keyed_lines);
  if (unmatched > 0) {
    report(reporter, MessageId::kMergeSkipped, {unmatched, kDialogTexts});
  }
  return true;
}
