// postfx.txt -> reversed/module_postfx.py
#include "converters/postfx.h"

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

// Turns the counted entries of a text table into the source of a Python list, with the numbers
// kept as text from reading to writing. load_postfx passes read_postfx to the counted loader as
// its reader; that tries the line layout first and falls back to tokens. The writer works from the
// finished records alone and takes nothing from its context.
constexpr std::string_view kFileName = "postfx.txt";
constexpr std::string_view kHeader = "postfx_paramsfile version 1";
constexpr std::string_view kPrefix = "pfx_";
// Each group is an empty field (its two blanks) and four numbers.
constexpr size_t kGroupFields = 5;
constexpr size_t kGroupsFields = 3 * kGroupFields;

// An entry line as the compiler lays it out, "pfx_ID FLAGS OPERATOR" and
// three groups of four "%f" numbers, two blanks before each group: the id
// is raw and may hold blanks, so the line is read from its right end.
LineFit fit_postfx_line(std::string_view line, PostfxRecord* entry) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  // The 3 stands for the least that precedes the groups: one id field, the flags and the operator.
  // It keeps groups - 2 at 1 or more, so the id is never without a field.
  if (n < kGroupsFields + 3 || !fields[0].starts_with(kPrefix)) {
    return LineFit::kNo;
  }
  // For "pfx_a b" n is 19, so groups is 4: the id takes fields 0 and 1, the flags 2, the operator
  // 3, and the groups start at 4, 9 and 14.
  const size_t groups = n - kGroupsFields;
  for (size_t g = 0; g < 3; ++g) {
    const size_t start = groups + g * kGroupFields;
    if (!fields[start].empty()) return LineFit::kNo;
    for (size_t k = 0; k < 4; ++k) {
      std::string_view value = fields[start + 1 + k];
      if (!is_fixed6(value)) return LineFit::kNo;
      entry->parameters[g][k] = value;
    }
  }
  if (!is_decimal(fields[groups - 2]) || !is_decimal(fields[groups - 1])) {
    return LineFit::kNo;
  }
  entry->id =
      join_fields(std::span(fields).first(groups - 2)).substr(kPrefix.size());
  entry->flags = fields[groups - 2];
  entry->tone_map_operator = fields[groups - 1];
  return LineFit::kYes;
}

PostfxRecord read_postfx(TokenReader& reader) {
  PostfxRecord entry;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_postfx_line(line, &entry);
      })) {
    return entry;
  }
  // A fit that fails at a late number has already stored earlier parameters, so the token reading
  // starts from a fresh record.
  entry = PostfxRecord();
  entry.id = read_prefixed(reader, kPrefix);
  entry.flags = read_integer(reader);
  entry.tone_map_operator = read_integer(reader);
  for (auto& group : entry.parameters) {
    for (std::string& value : group) value = read_fixed6(reader);
  }
  return entry;
}

}  // namespace

std::vector<PostfxRecord> load_postfx(const LoadContext& context) {
  return load_counted_records<PostfxRecord>(
      {.name = kFileName, .header = kHeader}, *context.reporter, read_postfx);
}

OutputFile write_module_postfx(const std::vector<PostfxRecord>& entries,
                               const WriteContext& /*context*/) {
  std::string out;
  append_imports(out, {"header_postfx"}, ImportsEnd::kBlankLine,
                 "postfx_params = [\n");
  for (const PostfxRecord& entry : entries) {
    out.append("    (");
    append_quoted_bytes(out, entry.id);
    out.append(", ");
    append_flags_by_names(out, entry.flags, RecordField::kPostfxFlags);
    out.append(", ").append(entry.tone_map_operator);
    for (const auto& group : entry.parameters) {
      out.append(", [");
      for (size_t k = 0; k < group.size(); ++k) {
        if (k > 0) out.append(", ");
        append_float_literal(out, group[k]);
      }
      out.push_back(']');
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_postfx.py", std::move(out)};
}
