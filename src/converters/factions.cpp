// factions.txt -> reversed/module_factions.py
#include "converters/factions.h"

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "factions.txt";
constexpr std::string_view kDefaultColour = "11184810";  // 0xAAAAAA
constexpr std::string_view kNoRelation = "0.000000";

// The fields of a faction's first line: "fac_ID NAME FLAGS COLOUR " (the
// empty field after the closing blank included).
constexpr size_t kFactionFields = 5;

// Reads the ranks that open `fields`: "%d " and " %s " per rank, followed by
// `rest` more fields; throws the malformed-line error when the fields do not
// fit that reading.
std::vector<std::string> read_ranks(const TextFile& file,
                                    std::span<const std::string_view> fields,
                                    size_t rest) {
  if (fields.size() < 1 + rest || (fields.size() - 1 - rest) % 2 != 0) {
    throw_malformed(file);
  }
  const size_t count = (fields.size() - 1 - rest) / 2;
  if (fields[0] != std::to_string(count)) throw_malformed(file);
  std::vector<std::string> ranks;
  for (size_t k = 0; k < count; ++k) {
    if (!fields[1 + 2 * k].empty()) throw_malformed(file);
    ranks.emplace_back(fields[2 + 2 * k]);
  }
  return ranks;
}

FactionRecord parse_faction_line(const TextFile& file,
                                 std::span<const std::string_view> fields) {
  if (fields.size() != kFactionFields || !fields[0].starts_with("fac_") ||
      !is_decimal(fields[2]) || !is_decimal(fields[3]) ||
      !fields[4].empty()) {
    throw_malformed(file);
  }
  FactionRecord faction;
  faction.id = fields[0].substr(4);
  faction.name = fields[1];
  faction.flags = fields[2];
  faction.colour = fields[3];
  return faction;
}

// A row of the relation matrix: " %f " per faction, so blanks around every
// value and two between neighbours.
std::vector<std::string> read_relation_row(TextFile& file, size_t count) {
  std::string line;
  std::vector<std::string_view> fields = read_fields(file, &line);
  if (fields.size() != 2 * count + 1) throw_malformed(file);
  std::vector<std::string> row;
  row.reserve(count);
  for (size_t k = 0; k < count; ++k) {
    if (!fields[2 * k].empty() || !is_fixed6(fields[2 * k + 1])) {
      throw_malformed(file);
    }
    row.emplace_back(fields[2 * k + 1]);
  }
  if (!fields[2 * count].empty()) throw_malformed(file);
  return row;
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
        report(reporter, MessageId::kFactionRelationsDiffer,
               {MessageArg::input(factions[i].id),
                MessageArg::input(factions[j].id), value, rows[j][i]});
      }
      if (value == kNoRelation) continue;
      if (reaches(j)) {
        factions[i].relations.push_back({factions[j].id, value});
      } else if (reaches(i)) {
        factions[j].relations.push_back({factions[i].id, value});
      } else {
        report(reporter, MessageId::kFactionRelationLost,
               {MessageArg::input(factions[i].id),
                MessageArg::input(factions[j].id)});
      }
    }
  }
}

}  // namespace

std::vector<FactionRecord> load_factions(const LoadContext& context) {
  TextFile file = open_module_file(kFileName);
  read_header_line(file, "factionsfile version 1");
  const int64_t count = read_count_line(file);
  std::vector<FactionRecord> factions;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    std::span<const std::string_view> own(fields);
    if (i > 0) {
      // The previous faction's ranks open the line.
      factions.back().ranks = read_ranks(file, fields, kFactionFields);
      own = own.last(kFactionFields);
    }
    factions.push_back(parse_faction_line(file, own));
    rows.push_back(read_relation_row(file, static_cast<size_t>(count)));
    factions.back().coherence = rows.back()[static_cast<size_t>(i)];
  }
  if (count > 0) {
    // The last ranks end the file: "%d " and the ranks, no line end.
    std::vector<std::string_view> fields = read_fields(file, &line);
    factions.back().ranks = read_ranks(file, fields, 1);
    if (!fields.back().empty()) throw_malformed(file);
  }
  expect_end_of_file(file);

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
  std::string out("factions = [\n");
  for (const FactionRecord& faction : factions) {
    out.append("  (");
    append_quoted_bytes(out, faction.id);
    out.append(", ");
    append_quoted_bytes(out, faction.name);
    out.append(", ").append(faction.flags).append(", ");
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
    out.append("], [");
    for (size_t k = 0; k < faction.ranks.size(); ++k) {
      if (k > 0) out.append(", ");
      append_quoted_bytes(out, faction.ranks[k]);
    }
    out.push_back(']');
    if (faction.colour != kDefaultColour) {
      out.append(", ").append(faction.colour);
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_factions.py", std::move(out)};
}
