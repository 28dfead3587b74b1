// postfx.txt -> reversed/module_postfx.py
#include "converters/postfx.h"

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "postfx.txt";
constexpr std::string_view kHeader = "postfx_paramsfile version 1";
// Each group is an empty field (its two blanks) and four numbers.
constexpr size_t kGroupFields = 5;
constexpr size_t kGroupsFields = 3 * kGroupFields;

}  // namespace

std::vector<PostfxRecord> load_postfx(const LoadContext& /*context*/) {
  TextFile file = open_module_file(kFileName);
  read_header_line(file, kHeader);
  const int64_t count = read_count_line(file);
  std::vector<PostfxRecord> entries;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    const size_t n = fields.size();
    if (n < kGroupsFields + 3 || !fields[0].starts_with("pfx_")) {
      throw_malformed(file);
    }
    const size_t groups = n - kGroupsFields;
    PostfxRecord entry;
    for (size_t g = 0; g < 3; ++g) {
      const size_t start = groups + g * kGroupFields;
      if (!fields[start].empty()) throw_malformed(file);
      for (size_t k = 0; k < 4; ++k) {
        std::string_view value = fields[start + 1 + k];
        if (!is_fixed6(value)) throw_malformed(file);
        entry.parameters[g][k] = value;
      }
    }
    if (!is_decimal(fields[groups - 2]) || !is_decimal(fields[groups - 1])) {
      throw_malformed(file);
    }
    entry.id = join_fields(std::span(fields).first(groups - 2)).substr(4);
    entry.flags = fields[groups - 2];
    entry.tone_map_operator = fields[groups - 1];
    entries.push_back(std::move(entry));
  }
  expect_end_of_file(file);
  return entries;
}

OutputFile write_module_postfx(const std::vector<PostfxRecord>& entries,
                               const WriteContext& /*context*/) {
  std::string out("postfx_params = [\n");
  for (const PostfxRecord& entry : entries) {
    out.append("  (");
    append_quoted_bytes(out, entry.id);
    out.append(", ").append(entry.flags);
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
