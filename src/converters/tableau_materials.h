#ifndef MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_
#define MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_

#include <string>
#include <vector>

#include "converters/converters.h"
#include "statements/statements.h"

// tableau_materials.txt -> module_tableau_materials.py (mode 3).
//
// No header line: a count line, then one line per tableau,
// "tab_ID FLAGS MATERIAL WIDTH HEIGHT MIN_X MIN_Y MAX_X MAX_Y" and its
// statement block, which ends the line with a blank. The id and the sample
// material are raw and may hold blanks: the id ends at the first number
// after it, and the material at its last field that is no number (or takes
// one field when none is), as the six numbers and the block are nothing
// but numbers. Any such reading compiles to the same line. The compiled
// ids start with "tab_", the ID constants and references with "tableau_".

struct TableauMaterialRecord {
  std::string id;  // raw, without "tab_"
  std::string flags;
  std::string sample_material;
  std::string width;
  std::string height;
  std::string min_x;
  std::string min_y;
  std::string max_x;
  std::string max_y;
  StatementBlock block;
};

// Reads the file; throws the malformed-line error at the first line that
// does not follow the layout, and when the file holds fewer tableaus than
// its count or anything but empty lines after them.
std::vector<TableauMaterialRecord> load_tableau_materials(
    const LoadContext& context);
void resolve_tableau_materials(std::vector<TableauMaterialRecord>& tableaus,
                               const ResolveContext& context);

// The source: `tableaus = [...]` (the list name that the compiler reads) of
// (id, flags, material, width, height, min x, min y, max x, max y,
// statements) tuples.
OutputFile write_module_tableau_materials(
    const std::vector<TableauMaterialRecord>& tableaus,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_
