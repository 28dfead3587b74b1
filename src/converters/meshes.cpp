// meshes.txt -> reversed/module_meshes.py
#include "converters/meshes.h"

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "meshes.txt";
constexpr size_t kFloats = 9;

}  // namespace

std::vector<MeshRecord> load_meshes(const LoadContext& /*context*/) {
  TextFile file = open_module_file(kFileName);
  const int64_t count = read_count_line(file);
  std::vector<MeshRecord> meshes;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    const size_t n = fields.size();
    if (n < kFloats + 3 || !fields[0].starts_with("mesh_") ||
        !is_decimal(fields[n - kFloats - 2])) {
      throw_malformed(file);
    }
    for (size_t k = n - kFloats; k < n; ++k) {
      if (!is_fixed6(fields[k])) throw_malformed(file);
    }
    MeshRecord mesh;
    mesh.id = join_fields(std::span(fields).first(n - kFloats - 2)).substr(5);
    mesh.flags = fields[n - kFloats - 2];
    mesh.resource = fields[n - kFloats - 1];
    const size_t first = n - kFloats;
    for (size_t k = 0; k < 3; ++k) {
      mesh.position[k] = fields[first + k];
      mesh.rotation[k] = fields[first + 3 + k];
      mesh.scale[k] = fields[first + 6 + k];
    }
    meshes.push_back(std::move(mesh));
  }
  expect_end_of_file(file);
  return meshes;
}

OutputFile write_module_meshes(const std::vector<MeshRecord>& meshes,
                               const WriteContext& /*context*/) {
  std::string out("meshes = [\n");
  for (const MeshRecord& mesh : meshes) {
    out.append("  (");
    append_quoted_bytes(out, mesh.id);
    out.append(", ").append(mesh.flags).append(", ");
    append_quoted_bytes(out, mesh.resource);
    for (const auto* triple : {&mesh.position, &mesh.rotation, &mesh.scale}) {
      for (const std::string& value : *triple) {
        out.append(", ");
        append_float_literal(out, value);
      }
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_meshes.py", std::move(out)};
}
