#ifndef MSREVERSE_CONVERTERS_MESHES_H_
#define MSREVERSE_CONVERTERS_MESHES_H_

#include <array>
#include <string>
#include <vector>

#include "converters/converters.h"

// meshes.txt -> module_meshes.py (mode 3).
//
// The file has no header line: a count line, then one line per mesh,
// "mesh_ID FLAGS RESOURCE" and nine "%f" numbers (position, rotation in
// degrees, scale). The id is raw and may hold blanks; the resource had its
// blanks turned into "_", so the line is read from its right end.

struct MeshRecord {
  std::string id;  // raw, without "mesh_"
  std::string flags;
  std::string resource;
  // The "%f" texts as compiled: x, y, z each.
  std::array<std::string, 3> position;
  std::array<std::string, 3> rotation;
  std::array<std::string, 3> scale;
};

std::vector<MeshRecord> load_meshes(const LoadContext& context);
// "meshes = [...]" with a tuple of the twelve fields per mesh; the module
// imports nothing.
OutputFile write_module_meshes(const std::vector<MeshRecord>& meshes,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MESHES_H_
