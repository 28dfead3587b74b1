// factions.txt -> reversed/module_factions.py
#include "converters/factions.h"

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "tables/header_helpers.h"

namespace {

constexpr std::string_view kFileName = "factions.txt";
constexpr std::string_view kDefaultColour = "11184810";  // 0xAAAAAA
constexpr std::string_view kNoRelation = "0.000000";
constexpr std::string_view kHeader = "factionsfile version 1";
constexpr std::string_view kPrefix = "fac_";

// Where the window of max_player_rating(r) begins in the flags.
constexpr int kMaxRatingShift = 8;

bool spell_faction_window(std::string& out, FieldWindow window,
                          uint64_t value) {
  return window == FieldWindow::kFactionMaxRating &&
         append_window_helper(out, WindowHelper::kMaxPlayerRating,
                              value << kMaxRatingShift) != 0;
}

// The fields of a faction's first line: "fac_ID NAME FLAGS COLOUR " (the
// empty field after the closing blank included).
constexpr size_t kHeadFields = 5;

// A faction's name and ranks may be empty (the compiler writes an empty
// text as a doubled blank) or hold a carriage return, which the game reads
// otherwise than the compiler meant. So the lines that hold them are read
// by the compiler's layout where they keep to it, and as tokens otherwise.

// Reads `fields` as a faction's first line into `faction`; false when they
// are not that line.
bool fit_head(std::span<const std::string_view> fields,
              FactionRecord* faction) {
  if (fields.size() != kHeadFields || !fields[0].starts_with(kPrefix) ||
      !is_decimal(fields[2]) || !is_decimal(fields[3]) ||
      !fields[4].empty()) {
    return false;
  }
  faction->id = fields[0].substr(kPrefix.size());
  faction->name = fields[1];
  faction->flags = fields[2];
  faction->colour = fields[3];
  return true;
}

void read_head(TokenReader& reader, FactionRecord* faction) {
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_head(split_fields(line), faction) ? LineFit::kYes
                                                     : LineFit::kNo;
      })) {
    return;
  }
  *faction = FactionRecord();
  faction->id = read_prefixed(reader, kPrefix);
  faction->name = read_token(reader);
  faction->flags = read_integer(reader);
  faction->colour = read_integer(reader);
}

// Reads the ranks that open `fields`, "%d " and " %s " per rank, followed by
// `rest` more fields; false when the fields do not fit that reading.
bool fit_ranks(std::span<const std::string_view> fields, size_t rest,
               std::vector<std::string>* ranks) {
  if (fields.size() < 1 + rest || (fields.size() - 1 - rest) % 2 != 0) {
    return false;
  }
  const size_t count = (fields.size() - 1 - rest) / 2;
  if (fields[0] != std::to_string(count)) return false;
  ranks->clear();
  for (size_t k = 0; k < count; ++k) {
    if (!fields[1 + 2 * k].empty()) return false;
    ranks->emplace_back(fields[2 + 2 * k]);
  }
  return true;
}

// A line that holds a faction's ranks as the compiler lays it out: the
// ranks, then the next faction's first line where `next` may follow (not
// after the last faction of the count), or a closing blank. An empty rank
// that ends the line may be a rank moved to the next line, and is taken
// only where the line ends its record.
LineFit fit_ranks_line(std::string_view line, bool next_may_follow,
                       std::vector<std::string>* ranks,
                       std::optional<FactionRecord>* next) {
  std::vector<std::string_view> fields = split_fields(line);
  std::span<const std::string_view> all(fields);
  FactionRecord head;
  if (next_may_follow && fields.size() > kHeadFields &&
      fit_head(all.last(kHeadFields), &head) &&
      fit_ranks(all, kHeadFields, ranks)) {
    *next = std::move(head);
    return LineFit::kYes;
  }
  if (!fields.back().empty() || !fit_ranks(all, 1, ranks)) {
    return LineFit::kNo;
  }
  return !ranks->empty() && ranks->back().empty() ? LineFit::kWithEmptyText
                                                  : LineFit::kYes;
}

// Reads a faction's ranks. When the compiler's layout puts the next
// faction's first line after them, that faction goes to `next`.
void read_ranks(TokenReader& reader, bool next_may_follow,
                FactionRecord* faction, std::optional<FactionRecord>* next) {
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_ranks_line(line, next_may_follow, &faction->ranks, next);
      })) {
    return;
  }
  faction->ranks.clear();
  next->reset();
  const int64_t ranks = read_count(reader);
  for (int64_t k = 0; k < ranks; ++k) {
    faction->ranks.emplace_back(read_token(reader));
  }
}

// Reads the faction that is the reader's record, its row of the relation
// matrix (a number per faction) into `rows`. Its first line may have been
// read already, with the ranks before it, into `next`; the first line of
// the faction after it may be read with its ranks, into `next` again.
FactionRecord read_faction(TokenReader& reader,
                           std::optional<FactionRecord>* next,
                           std::vector<std::vector<std::string>>* rows) {
  const int64_t count = reader.record_count;
  const int64_t i = reader.record - 1;
  FactionRecord faction;
  if (*next) {
    faction = std::move(**next);
    next->reset();
  } else {
    read_head(reader, &faction);
  }
  std::vector<std::string> row;
  row.reserve(most_records(reader, count));
  for (int64_t k = 0; k < count; ++k) row.push_back(read_fixed6(reader));
  faction.coherence = row[static_cast<size_t>(i)];
  read_ranks(reader, i + 1 < count, &faction, next);
  rows->push_back(std::move(row));
  return faction;
}

// Lists each pair of the matrix once, under a faction whose list names the
// other one by an id that reaches it: relations look the id up exactly, and
// the last faction with it wins.
void list_relations(std::vector<FactionRecord>& factions,
                    const std::vector<std::vector<std::string>>& rows,
                    Reporter& reporter) {
  std::unordered_map<std::string_view, size_t> last;
  for (size_t i = 0; i < factions.size(); ++i) last[factions[i].id] = i;
  auto reaches = [&](size_t index) {
    return last[factions[index].id] == index;
  };
  for (size_t i = 0; i < factions.size(); ++i) {
    for (size_t j = i + 1; j < factions.size(); ++j) {
      const std::string& value = rows[i][j];
      if (rows[j][i] != value) {
        report_once_per_kind(reporter, MessageId::kFactionRelationsDiffer,
               {MessageArg::input(factions[i].id),
                MessageArg::input(factions[j].id), value, rows[j][i]});
      }
      if (value == kNoRelation) continue;
      if (reaches(j)) {
        factions[i].relations.push_back({factions[j].id, value});
      } else if (reaches(i)) {
        factions[j].relations.push_back({factions[i].id, value});
      } else {
        report_once_per_kind(reporter, MessageId::kFactionRelationLost,
               {MessageArg::input(factions[i].id),
                MessageArg::input(factions[j].id)});
      }
    }
  }
}

}  // namespace

std::vector<FactionRecord> load_factions(const LoadContext& context) {
  std::vector<std::vector<std::string>> rows;  // the relation matrix
  std::optional<FactionRecord> next;  // read with the ranks before it
  std::vector<FactionRecord> factions = load_counted_records<FactionRecord>(
      {.name = kFileName, .header = kHeader}, *context.reporter,
      [&](TokenReader& reader) { return read_faction(reader, &next, &rows); });

  for (const FactionRecord& faction : factions) {
    if (identifier_rule(faction.id) != faction.id) {
      report(*context.reporter, MessageId::kIdOutsideIdentifierRule,
             {kFileName, MessageArg::input("fac_" + faction.id)});
      break;
    }
  }
  list_relations(factions, rows, *context.reporter);
  return factions;
}

OutputFile write_module_factions(const std::vector<FactionRecord>& factions,
                                 const WriteContext& /*context*/) {
  std::string out;
  append_imports(out, {"header_factions"}, ImportsEnd::kBlankLine,
                 "factions = [\n");
  for (const FactionRecord& faction : factions) {
    out.append("    (");
    append_quoted_bytes(out, faction.id);
    out.append(", ");
    append_quoted_bytes_with_blanks(out, faction.name);
    out.append(", ");
    append_flags_by_names(out, faction.flags, RecordField::kFactionFlags,
                          {.spell_window = spell_faction_window});
    out.append(", ");
    append_float_literal(out, faction.coherence);
    out.append(", [");
    for (size_t k = 0; k < faction.relations.size(); ++k) {
      if (k > 0) out.append(", ");
      out.push_back('(');
      append_quoted_bytes(out, faction.relations[k].other_id);
      out.append(", ");
      append_float_literal(out, faction.relations[k].value);
      out.push_back(')');
    }
    // The ranks are always written, so that the colour can follow them.
    out.append("], ");
    append_quoted_list(out, faction.ranks, Underscores::kAsBlanks);
    if (faction.colour != kDefaultColour) {
      out.append(", ").append(faction.colour);
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_factions.py", std::move(out)};
}
