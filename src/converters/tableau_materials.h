#ifndef MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_
#define MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// tableau_materials.txt -> module_tableau_materials.py (mode 3). Not converted yet: the loader refuses the
// file.

struct TableauMaterialRecord {
  std::string id;
};

std::vector<TableauMaterialRecord> load_tableau_materials(const LoadContext& context);
void resolve_tableau_materials(std::vector<TableauMaterialRecord>& records,
                                const ResolveContext& context);
OutputFile write_module_tableau_materials(const std::vector<TableauMaterialRecord>& records,
                                           const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_TABLEAU_MATERIALS_H_
