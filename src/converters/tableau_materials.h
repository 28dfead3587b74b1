#ifndef MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_
#define MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_

// tableau_materials.txt -> module_tableau_materials.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"
#include "statements/statements.h"

// No header: a count, then one line per tableau,
// "tab_ID FLAGS MATERIAL WIDTH HEIGHT MIN_X MIN_Y MAX_X MAX_Y" and its
// statement block, which ends the line with a blank. The file is read as
// the game reads it, as tokens, except for a tableau line that keeps the
// compiler's layout: its id and sample material are raw and may hold
// blanks, so the id ends at the first number after it, and the material at
// its last field that is no number (or takes one field when none is), as
// the six numbers and the block are nothing but numbers. Any such reading
// compiles to the same line. The compiled ids start with "tab_", the ID
// constants and references with "tableau_".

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

// Reads exactly the tableaus that the file's count announces (what follows
// is told and not read); throws the file's format error at the first token
// that the tableau does not take, and the cut-short error when the file
// ends inside a tableau.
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
