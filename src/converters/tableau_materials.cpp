// tableau_materials.txt -> reversed/module_tableau_materials.py
#include "converters/tableau_materials.h"

#include "converters/layout.h"

std::vector<TableauMaterialRecord> load_tableau_materials(const LoadContext& /*context*/) {
  TextFile file = open_module_file("tableau_materials.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

void resolve_tableau_materials(std::vector<TableauMaterialRecord>& /*records*/,
                                const ResolveContext& /*context*/) {}

OutputFile write_module_tableau_materials(const std::vector<TableauMaterialRecord>& /*records*/,
                                           const WriteContext& /*context*/) {
  return {"module_tableau_materials.py", {}};
}
