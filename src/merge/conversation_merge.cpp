// Run mode 2: re-keys dialogs.csv from the old dialog ids to the new ones.
//
// The dialog lines of the two conversation files are paired by content: a
// line's key is its partner and its text, the two fields that an update
// leaves alone when it merely renames states (which changes the id) or
// renumbers what the statement blocks refer to. The two sequences of keys
// are aligned as a diff aligns two texts (pair_sequences), so that lines
// added or removed by the update shift nothing: the lines around them keep
// their partners, and a line whose text changed pairs with the line at its
// place.
//
// A csv line is keyed by its first field, the text before its first '|'.
// Every csv line is re-keyed once, against the old ids only: the k-th csv
// line keyed X takes the new id of the k-th old dialog line with id X, or
// stays as it is when that line was removed. Matching whole fields in one
// pass keeps an id that is a leading part of another (dlga_x:y inside
// dlga_x:y.1) and a rename that reuses an id freed by another rename from
// touching the wrong line.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"
#include "base/platform.h"
#include "base/text.h"
#include "base/tokens.h"
#include "converters/dialogs.h"
#include "merge/merge.h"
#include "statements/statements.h"

namespace {

constexpr std::string_view kNewConversation = "conversation_new.txt";
constexpr std::string_view kOldConversation = "conversation_old.txt";
constexpr std::string_view kDialogTexts = "dialogs.csv";
constexpr std::string_view kMergedDialogTexts = "dialogs.csv.new";
constexpr std::string_view kUntranslatedDialogs = "dialogs.csv.untranslated";

// Hashes texts and views alike, so that a view finds a text without a copy.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};
template <typename Value>
using TextMap =
    std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

TextFile read_input_file(std::string_view name) {
  TextFile file;
  if (!read_text_file(name, &file)) {
    FatalError error = fatal_error(FatalKind::kOpenFailure, name);
    // The translation is the user's own file, not one of the mod's.
    if (name == kDialogTexts) error.expected = MessageId::kHintTranslationFile;
    throw error;
  }
  return file;
}

// The line ends that `text` holds: those of its first line; CR LF, as the
// game's own files have them, when it has none.
LineEnds line_ends_of(std::string_view text) {
  const size_t feed = text.find('\n');
  return feed == std::string_view::npos || (feed > 0 && text[feed - 1] == '\r')
             ? LineEnds::kCrLf
             : LineEnds::kLf;
}

// A dialog line as the merge sees it. The id and the text keep the bytes of
// the file: the id to match the csv and to be written into it, the text to
// be shown to the translator as the game holds it.
struct DialogLine {
  std::string id;
  std::string text;  // empty when the line cannot be read this far
  uint32_t key = 0;  // equal keys: equal partner and text
};

// Numbers the keys of both files, so that the diff compares numbers.
struct KeyNumbers {
  TextMap<uint32_t> numbers;
  uint32_t next = 0;
};

// Moves past the next token and every other token of its line.
void skip_rest_of_line(TokenReader& reader) {
  Token token;
  do {
    next_token(reader, &token);
  } while (!at_end(reader) && !at_line_start(reader));
}

// Finds the partner and the text of a dialog line: id, partner, start state,
// conditions block, text, ... Returns false when the conditions block cannot
// be read or the line ends before the text; never reads past `tokens`.
bool find_key_fields(std::span<const std::string_view> tokens,
                     std::string_view* partner, std::string_view* text) {
  if (tokens.size() < 5) return false;
  StatementBlock conditions;
  const std::optional<size_t> used = take_block(tokens.subspan(3), &conditions);
  if (!used) return false;
  const size_t position = 3 + *used;
  if (position >= tokens.size()) return false;
  *partner = tokens[1];
  *text = tokens[position];
  return true;
}

// Gives `dialog` the key of its partner and text, the same for every line
// of both files with that partner and text.
void key_by_content(DialogLine& dialog, std::string_view partner,
                    std::string_view text, KeyNumbers& keys) {
  dialog.text = text;
  // The partner by its value, as the game reads it.
  std::string key;
  if (!append_integer(key, partner)) key.assign(partner);
  key.append(" ").append(text);
  auto [entry, added] = keys.numbers.try_emplace(std::move(key), keys.next);
  if (added) ++keys.next;
  dialog.key = entry->second;
}

// Moves past the header of a conversation file: "dialogsfile version 2",
// or else the first line, whatever it holds (hand-edited files have their
// own, and the merge reads files of any version); then the count, or else
// the line where it should stand. Returns false when the header names
// another version, whose lines have another layout.
bool skip_header(TokenReader& reader) {
  TokenReader header = reader;
  Token token;
  std::string_view words[3];
  for (std::string_view& word : words) {
    if (next_token(header, &token)) word = token.text;
  }
  const bool other_version =
      words[0] == "dialogsfile" && words[1] == "version" &&
      !words[2].empty() && words[2] != "2" &&
      words[2].find_first_not_of("0123456789") == std::string_view::npos;
  if (words[0] == "dialogsfile" && words[1] == "version" && words[2] == "2") {
    reader = header;
  } else if (!at_end(reader)) {
    skip_rest_of_line(reader);
  }
  std::string count;
  if (peek_token(reader, &token) && !append_integer(count, token.text)) {
    skip_rest_of_line(reader);
  } else if (!count.empty()) {
    next_token(reader, &token);
  }
  return !other_version;
}

// The dialog line that starts at the next token, read from its line alone:
// the rest of that line is the dialog line, its first token the id, and its
// partner and text are found when the line holds them; without them the
// line gets a key of its own, which matches no other line, so it pairs by
// its position only.
DialogLine read_by_its_line(TokenReader& reader, KeyNumbers& keys,
                            std::vector<std::string_view>& tokens) {
  tokens.clear();
  Token token;
  do {
    next_token(reader, &token);
    tokens.push_back(token.text);
  } while (!at_end(reader) && !at_line_start(reader));
  DialogLine dialog;
  dialog.id = tokens[0];
  std::string_view partner;
  std::string_view text;
  if (find_key_fields(tokens, &partner, &text)) {
    key_by_content(dialog, partner, text, keys);
  } else {
    dialog.key = keys.next++;
  }
  return dialog;
}

// The dialog lines of a compiled conversation file, read as the loader
// reads them (a byte-order mark skipped, tokens in any layout), to the end
// of the file: the merge serves files edited by hand, whose count is often
// not kept up, and a line past the count pairs and re-keys its csv line as
// any other. The id and the text keep the bytes of the file.
//
// A dialog line that the loader cannot read (a token that is not what the
// line needs, or the end of the file inside it) is read by its line
// instead (see read_by_its_line), and so is every line of a file whose
// header names another version; the next line starts the next dialog line.
// So every file merges: a file that the game reads is read as the game
// reads it, and any other pairs as far as its lines allow.
std::vector<DialogLine> read_dialog_lines(const TextFile& file,
                                          KeyNumbers& keys) {
  std::vector<DialogLine> lines;
  TokenReader reader = token_reader(file);
  const bool by_tokens = skip_header(reader);
  std::vector<std::string_view> tokens;
  while (!at_end(reader)) {
    DialogLineTokens record;
    if (by_tokens && try_reading(reader, [&](TokenReader& r) {
          read_dialog_line(r, &record);
        })) {
      DialogLine dialog;
      dialog.id = record.id;
      key_by_content(dialog, record.partner, record.text, keys);
      lines.push_back(std::move(dialog));
      continue;
    }
    lines.push_back(read_by_its_line(reader, keys, tokens));
  }
  return lines;
}

std::vector<uint32_t> keys_of(const std::vector<DialogLine>& lines) {
  std::vector<uint32_t> keys;
  keys.reserve(lines.size());
  for (const DialogLine& line : lines) keys.push_back(line.key);
  return keys;
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view first_field(std::string_view line) {
  return line.substr(0, line.find('|'));
}

// What the csv needs to know of one old id: the new line of each old line
// with that id, in the order of the old file (null for an old line that was
// removed), and how many csv lines the id keyed.
struct OldIdUse {
  std::vector<const DialogLine*> new_lines;
  size_t csv_lines = 0;
};
using OldIdUses = TextMap<OldIdUse>;

OldIdUses pair_ids(const std::vector<DialogLine>& old_lines,
                   const std::vector<DialogLine>& new_lines,
                   const std::vector<LinePair>& pairs) {
  OldIdUses ids;
  size_t next_pair = 0;
  for (size_t i = 0; i < old_lines.size(); ++i) {
    const DialogLine* new_line = nullptr;
    if (next_pair < pairs.size() && pairs[next_pair].old_index == i) {
      new_line = &new_lines[pairs[next_pair++].new_index];
    }
    ids[old_lines[i].id].new_lines.push_back(new_line);
  }
  return ids;
}

// For every id of the new file, whether a line of the re-keyed csv carries
// it. The views point into the new file's lines.
using NewIdMarks = std::unordered_map<std::string_view, bool>;

NewIdMarks new_id_marks(const std::vector<DialogLine>& new_lines) {
  NewIdMarks marks;
  marks.reserve(new_lines.size());
  for (const DialogLine& line : new_lines) marks.try_emplace(line.id, false);
  return marks;
}

// Re-keys every non-blank line of `csv` and returns the new csv text, each
// line followed by "\n"; everything but the first field passes unchanged.
// The k-th line keyed X belongs to the k-th old line with id X: it takes
// that line's new id, or stays as it is when that line was removed. Counts
// the csv lines of every old id into `ids` and the lines whose first field
// changed into `changed_lines`, and marks the new ids that a line carries.
std::string rekey_csv(TextFile& csv, OldIdUses& ids, NewIdMarks& translated,
                      size_t* changed_lines) {
  std::string merged;
  std::string line;
  auto mark = [&](std::string_view id) {
    auto found = translated.find(id);
    if (found != translated.end()) found->second = true;
  };
  while (next_line(csv, &line)) {
    if (is_blank(line)) continue;
    std::string_view view(line);
    std::string_view field = first_field(view);
    auto use = ids.find(field);
    if (use != ids.end()) {
      const size_t occurrence = use->second.csv_lines++;
      const std::vector<const DialogLine*>& new_lines = use->second.new_lines;
      if (occurrence < new_lines.size() && new_lines[occurrence] != nullptr) {
        const std::string& new_id = new_lines[occurrence]->id;
        if (new_id != field) ++*changed_lines;
        mark(new_id);
        merged.append(new_id);
        merged.append(view.substr(field.size()));
        merged.push_back('\n');
        continue;
      }
    }
    mark(field);
    merged.append(line);
    merged.push_back('\n');
  }
  return merged;
}

// The number of changed ids that found no csv line to re-key.
size_t count_unmatched_changes(const OldIdUses& ids) {
  size_t unmatched = 0;
  for (const auto& [old_id, use] : ids) {
    for (size_t k = use.csv_lines; k < use.new_lines.size(); ++k) {
      const DialogLine* new_line = use.new_lines[k];
      if (new_line != nullptr && new_line->id != old_id) ++unmatched;
    }
  }
  return unmatched;
}

size_t count_changed_ids(const std::vector<DialogLine>& old_lines,
                         const std::vector<DialogLine>& new_lines,
                         const std::vector<LinePair>& pairs) {
  size_t changed = 0;
  for (const LinePair& pair : pairs) {
    if (old_lines[pair.old_index].id != new_lines[pair.new_index].id) {
      ++changed;
    }
  }
  return changed;
}

// The new dialogs whose id is the first field of no line of the re-keyed
// csv, as "id|text" lines in the order of the new file, each id once (a
// listed id is marked as done).
std::string list_untranslated(const std::vector<DialogLine>& new_lines,
                              NewIdMarks& translated, size_t* count) {
  std::string list;
  *count = 0;
  for (const DialogLine& line : new_lines) {
    bool& done = translated.find(line.id)->second;
    if (done) continue;
    done = true;
    ++*count;
    list.append(line.id).append("|").append(line.text).append("\n");
  }
  return list;
}

constexpr std::string_view kWrittenFiles[] = {kMergedDialogTexts,
                                              kUntranslatedDialogs};

}  // namespace

std::span<const std::string_view> merge_file_names() { return kWrittenFiles; }

MergeResult merge_conversation(Reporter& /*reporter*/) {
  // Every input is opened before any work, so that a missing file is
  // reported before anything else is said about the others.
  TextFile new_file = read_input_file(kNewConversation);
  TextFile old_file = read_input_file(kOldConversation);
  TextFile csv = read_input_file(kDialogTexts);

  KeyNumbers keys;
  std::vector<DialogLine> new_lines = read_dialog_lines(new_file, keys);
  std::vector<DialogLine> old_lines = read_dialog_lines(old_file, keys);
  SequencePairing pairing =
      pair_sequences(keys_of(old_lines), keys_of(new_lines));

  MergeResult merged;
  OldIdUses ids = pair_ids(old_lines, new_lines, pairing.pairs);
  NewIdMarks translated = new_id_marks(new_lines);
  const LineEnds line_ends = line_ends_of(csv.content);
  std::string rekeyed = rekey_csv(csv, ids, translated, &merged.rekeyed_lines);
  std::string untranslated_list =
      list_untranslated(new_lines, translated, &merged.untranslated);
  merged.files.push_back({std::string(kMergedDialogTexts), std::move(rekeyed),
                          /*python_source=*/false, line_ends});
  merged.files.push_back({std::string(kUntranslatedDialogs),
                          std::move(untranslated_list),
                          /*python_source=*/false, line_ends});
  merged.paired_by_position = pairing.work_limit_reached;
  merged.changed_ids = count_changed_ids(old_lines, new_lines, pairing.pairs);
  merged.removed_dialogs = old_lines.size() - pairing.pairs.size();
  merged.unmatched_changes = count_unmatched_changes(ids);
  return merged;
}

void print_merge_counts(const MergeResult& merged, Reporter& reporter) {
  if (merged.paired_by_position) {
    report(reporter, MessageId::kMergePairedByPosition);
  }
  print(MessageId::kMergeChangedIds, {merged.changed_ids});
  print(MessageId::kMergeRekeyedLines, {merged.rekeyed_lines});
  print(MessageId::kMergeRemovedDialogs, {merged.removed_dialogs});
  print(MessageId::kMergeUntranslated, {merged.untranslated});
  if (merged.unmatched_changes > 0) {
    report(reporter, MessageId::kMergeSkipped,
           {merged.unmatched_changes, kDialogTexts});
  }
}
