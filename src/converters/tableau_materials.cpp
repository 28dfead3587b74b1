// tableau_materials.txt -> reversed/module_tableau_materials.py
#include "converters/tableau_materials.h"

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kPrefix = "tab_";
constexpr size_t kSizeFields = 6;  // width, height and the two corners

// The tableau line as the compiler lays it out,
// "tab_ID FLAGS MATERIAL WIDTH HEIGHT MIN_X MIN_Y MAX_X MAX_Y" and the
// block, which ends the line with a blank: the id and the material are raw
// and may hold blanks, so the id ends at the first number after it and the
// material at its last field that is no number (or takes one field when
// none is). Numbers must have the compiler's own spelling and the block must
// end the line, so that any other line is read by tokens. The line ends
// with the block, so an empty text never stands for a moved line end:
// every fit is the compiler's own line.
LineFit fit_tableau_line(std::string_view line,
                         TableauMaterialRecord* tableau) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  if (n < 1 + 1 + 1 + 1 + kSizeFields + 1 || !fields[0].starts_with(kPrefix) ||
      !fields[n - 1].empty()) {
    return LineFit::kNo;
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
  if (block_start >= n - 1) return LineFit::kNo;
  std::span<const std::string_view> block_tokens =
      std::span(fields).subspan(block_start, n - 1 - block_start);
  std::optional<size_t> used = take_block(block_tokens, &tableau->block);
  if (!used || *used != block_tokens.size() ||
      tableau->block.statement_count() !=
          static_cast<size_t>(tableau->block.count)) {
    return LineFit::kNo;
  }
  tableau->id =
      join_fields(std::span(fields).first(flags)).substr(kPrefix.size());
  tableau->flags = fields[flags];
  tableau->sample_material = join_fields(
      std::span(fields).subspan(flags + 1, material_end - flags));
  std::string* sizes[kSizeFields] = {&tableau->width, &tableau->height,
                                     &tableau->min_x, &tableau->min_y,
                                     &tableau->max_x, &tableau->max_y};
  for (size_t k = 0; k < kSizeFields; ++k) {
    *sizes[k] = fields[material_end + 1 + k];
  }
  return LineFit::kYes;
}

// Reads one tableau: its line by the compiler's layout where it has it,
// else as tokens, each raw text one token.
TableauMaterialRecord read_tableau(TokenReader& reader) {
  TableauMaterialRecord tableau;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_tableau_line(line, &tableau);
      })) {
    return tableau;
  }
  tableau = TableauMaterialRecord();
  tableau.id = read_prefixed(reader, kPrefix);
  tableau.flags = read_integer(reader);
  tableau.sample_material = read_token(reader);
  for (std::string* size : {&tableau.width, &tableau.height, &tableau.min_x,
                            &tableau.min_y, &tableau.max_x, &tableau.max_y}) {
    *size = read_integer(reader);
  }
  read_block(reader, &tableau.block);
  return tableau;
}

}  // namespace

std::vector<TableauMaterialRecord> load_tableau_materials(
    const LoadContext& context) {
  return load_counted_records<TableauMaterialRecord>(
      {.name = "tableau_materials.txt"}, *context.reporter, read_tableau);
}

void resolve_tableau_materials(std::vector<TableauMaterialRecord>& tableaus,
                               const ResolveContext& context) {
  for (TableauMaterialRecord& tableau : tableaus) {
    resolve_block(tableau.block, context);
  }
}

OutputFile write_module_tableau_materials(
    const std::vector<TableauMaterialRecord>& tableaus,
    const WriteContext& context) {
  size_t estimate = 256;
  for (const TableauMaterialRecord& tableau : tableaus) {
    estimate += 64 + tableau.id.size() + tableau.sample_material.size() +
                written_size(tableau.block, plain_block(2));
  }
  std::string out;
  out.reserve(estimate);
  append_imports(out,
                 {"header_common", "header_operations", "header_triggers",
                  kModuleConstants},
                 ImportsEnd::kToolConstants, "tableaus = [\n", context.headers);
  for (const TableauMaterialRecord& tableau : tableaus) {
    out.append("    (");
    append_quoted_bytes(out, tableau.id);
    out.append(", ").append(tableau.flags).append(", ");
    append_quoted_bytes(out, tableau.sample_material);
    for (const std::string* size :
         {&tableau.width, &tableau.height, &tableau.min_x, &tableau.min_y,
          &tableau.max_x, &tableau.max_y}) {
      out.append(", ").append(*size);
    }
    out.push_back(',');
    write_block(tableau.block, out, plain_block(2));
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_tableau_materials.py", std::move(out)};
}
