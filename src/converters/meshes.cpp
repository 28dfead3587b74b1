// meshes.txt -> reversed/module_meshes.py
#include "converters/meshes.h"

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kFileName = "meshes.txt";
constexpr std::string_view kPrefix = "mesh_";
constexpr size_t kFloats = 9;

// A mesh line as the compiler lays it out, "mesh_ID FLAGS RESOURCE" and
// nine "%f" numbers: the id is raw and may hold blanks, so the line is read
// from its right end. An empty resource has the numbers after it on its
// line, where no other layout of the record puts them.
LineFit fit_mesh_line(std::string_view line, MeshRecord* mesh) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  if (n < kFloats + 3 || !fields[0].starts_with(kPrefix) ||
      !is_decimal(fields[n - kFloats - 2])) {
    return LineFit::kNo;
  }
  for (size_t k = n - kFloats; k < n; ++k) {
    if (!is_fixed6(fields[k])) return LineFit::kNo;
  }
  mesh->id = join_fields(std::span(fields).first(n - kFloats - 2))
                 .substr(kPrefix.size());
  mesh->flags = fields[n - kFloats - 2];
  mesh->resource = fields[n - kFloats - 1];
  const size_t first = n - kFloats;
  for (size_t k = 0; k < 3; ++k) {
    mesh->position[k] = fields[first + k];
    mesh->rotation[k] = fields[first + 3 + k];
    mesh->scale[k] = fields[first + 6 + k];
  }
  return LineFit::kYes;
}

MeshRecord read_mesh(TokenReader& reader) {
  MeshRecord mesh;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_mesh_line(line, &mesh);
      })) {
    return mesh;
  }
  mesh = MeshRecord();
  mesh.id = read_prefixed(reader, kPrefix);
  mesh.flags = read_integer(reader);
  mesh.resource = read_token(reader);
  for (auto* triple : {&mesh.position, &mesh.rotation, &mesh.scale}) {
    for (std::string& value : *triple) value = read_fixed6(reader);
  }
  return mesh;
}

}  // namespace

std::vector<MeshRecord> load_meshes(const LoadContext& context) {
  return load_counted_records<MeshRecord>({.name = kFileName},
                                         *context.reporter, read_mesh);
}

OutputFile write_module_meshes(const std::vector<MeshRecord>& meshes,
                               const WriteContext& /*context*/) {
  std::string out;
  append_imports(out, {"header_meshes"}, ImportsEnd::kBlankLine,
                 "meshes = [\n");
  for (const MeshRecord& mesh : meshes) {
    out.append("    (");
    append_quoted_bytes(out, mesh.id);
    out.append(", ");
    append_flags_by_names(out, mesh.flags, RecordField::kMeshFlags);
    out.append(", ");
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
