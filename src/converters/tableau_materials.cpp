// tableau_materials.txt -> reversed/module_tableau_materials.py
#include "converters/tableau_materials.h"

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kPrefix = "tab_";
constexpr size_t kSizeFields = 6;  // width, height and the two corners

// Reads one tableau line into `tableau`; returns false when it has no
// reading. The fields end with the empty one after the block's last blank.
bool parse_tableau(std::span<const std::string_view> fields,
                   TableauMaterialRecord* tableau) {
  const size_t n = fields.size();
  if (n < 1 + 1 + 1 + 1 + kSizeFields + 1 || !fields[0].starts_with(kPrefix) ||
      !fields[n - 1].empty()) {
    return false;
  }
  size_t flags = 1;
  while (flags < n && !is_decimal(fields[flags])) ++flags;
  size_t material_end = flags + 1;  // the material's last field
  for (size_t i = n - 1; i-- > flags + 1;) {
    if (!is_decimal(fields[i])) {
      material_end = i;
      break;
    }
  }
  const size_t block_start = material_end + 1 + kSizeFields;
  if (block_start >= n - 1) return false;
  std::span<const std::string_view> block_tokens =
      fields.subspan(block_start, n - 1 - block_start);
  std::optional<size_t> used = take_block(block_tokens, &tableau->block);
  if (!used || *used != block_tokens.size() ||
      tableau->block.statement_count() !=
          static_cast<size_t>(tableau->block.count)) {
    return false;
  }
  tableau->id = join_fields(fields.first(flags)).substr(kPrefix.size());
  tableau->flags = fields[flags];
  tableau->sample_material = join_fields(
      fields.subspan(flags + 1, material_end - flags));
  std::string* sizes[kSizeFields] = {&tableau->width, &tableau->height,
                                     &tableau->min_x, &tableau->min_y,
                                     &tableau->max_x, &tableau->max_y};
  for (size_t k = 0; k < kSizeFields; ++k) {
    *sizes[k] = fields[material_end + 1 + k];
  }
  return true;
}

}  // namespace

std::vector<TableauMaterialRecord> load_tableau_materials(
    const LoadContext& /*context*/) {
  TextFile file = open_module_file("tableau_materials.txt");
  const int64_t count = read_count_line(file);
  std::vector<TableauMaterialRecord> tableaus;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    TableauMaterialRecord tableau;
    if (!parse_tableau(fields, &tableau)) throw_malformed(file);
    tableaus.push_back(std::move(tableau));
  }
  expect_end_of_file(file);
  return tableaus;
}

void resolve_tableau_materials(std::vector<TableauMaterialRecord>& tableaus,
                               const ResolveContext& context) {
  for (TableauMaterialRecord& tableau : tableaus) {
    resolve_block(tableau.block, context);
  }
}

OutputFile write_module_tableau_materials(
    const std::vector<TableauMaterialRecord>& tableaus,
    const WriteContext& /*context*/) {
  size_t estimate = 256;
  for (const TableauMaterialRecord& tableau : tableaus) {
    estimate += 64 + tableau.id.size() + tableau.sample_material.size() +
                written_size_estimate(tableau.block);
  }
  std::string out;
  out.reserve(estimate);
  out.append(
      "from header_common import *\n"
      "from header_operations import *\n"
      "from header_triggers import *\n"
      "from module_constants import *\n"
      "\n"
      "from marvek_constant import *\n"
      "\n"
      "\n"
      "tableaus = [\n");
  for (const TableauMaterialRecord& tableau : tableaus) {
    out.append("  (");
    append_quoted_bytes(out, tableau.id);
    out.append(", ").append(tableau.flags).append(", ");
    append_quoted_bytes(out, tableau.sample_material);
    for (const std::string* size :
         {&tableau.width, &tableau.height, &tableau.min_x, &tableau.min_y,
          &tableau.max_x, &tableau.max_y}) {
      out.append(", ").append(*size);
    }
    out.push_back(',');
    write_block(tableau.block, out);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_tableau_materials.py", std::move(out)};
}
