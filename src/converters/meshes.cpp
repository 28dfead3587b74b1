// meshes.txt -> reversed/module_meshes.py
#include "converters/meshes.h"

#include "converters/layout.h"

std::vector<MeshRecord> load_meshes(const LoadContext& /*context*/) {
  TextFile file = open_module_file("meshes.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_meshes(const std::vector<MeshRecord>& /*records*/,
                                const WriteContext& /*context*/) {
  return {"module_meshes.py", {}};
}
