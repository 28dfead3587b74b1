#ifndef MSREVERSE_CONVERTERS_MESHES_H_
#define MSREVERSE_CONVERTERS_MESHES_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// meshes.txt -> module_meshes.py (mode 3). Not converted yet: the loader refuses the
// file.

struct MeshRecord {
  std::string id;
};

std::vector<MeshRecord> load_meshes(const LoadContext& context);
OutputFile write_module_meshes(const std::vector<MeshRecord>& records,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MESHES_H_
