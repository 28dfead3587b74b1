#ifndef MSREVERSE_CONVERTERS_MESHES_H_
#define MSREVERSE_CONVERTERS_MESHES_H_

// meshes.txt -> module_meshes.py (mode 3).

#include <array>
#include <string>
#include <vector>

#include "converters/contexts.h"

// The file has no header line: a count, then per mesh "mesh_ID FLAGS
// RESOURCE" and nine numbers (position, rotation in degrees, scale), which
// the compiler writes on a line of its own with "%f". The id is raw and may
// hold blanks; the resource had its blanks turned into "_", so such a line
// is read from its right end. A mesh laid out otherwise is read as tokens,
// as the game reads it, each number by its value.

struct MeshRecord {
  std::string id;  // raw, without "mesh_"
  std::string flags;
  std::string resource;
  // The "%f" texts as compiled: x, y, z each.
  std::array<std::string, 3> position;
  std::array<std::string, 3> rotation;
  std::array<std::string, 3> scale;
};

// Reads the count's meshes and tells what follows them; throws the format
// error at a token that is not what its field needs, and the cut-short
// error where the file ends inside a mesh.
std::vector<MeshRecord> load_meshes(const LoadContext& context);
// "meshes = [...]" with a tuple of the twelve fields per mesh, the flags by
// the names of header_meshes, which the module imports; the resource keeps
// its "_", as a file name.
OutputFile write_module_meshes(const std::vector<MeshRecord>& meshes,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MESHES_H_
