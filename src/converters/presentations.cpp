// presentations.txt -> reversed/module_presentations.py
#include "converters/presentations.h"

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kPrefix = "prsnt_";
constexpr int kMeshTag = 20;

// Appends the mesh field: an ID constant where one names that mesh, else
// the number as compiled (which may not fit in 64 bits).
void append_mesh(std::string& out, std::string_view mesh,
                 const WriteContext& context) {
  std::optional<int64_t> value = decimal_value(mesh);
  if (value && context.ids != nullptr) {
    append_id_constant(out, context.ids->by_tag[kMeshTag], *value);
  } else {
    out.append(mesh);
  }
}

}  // namespace

std::vector<PresentationRecord> load_presentations(
    const LoadContext& /*context*/) {
  TextFile file = open_module_file("presentations.txt");
  read_header_line(file, "presentationsfile version 1");
  const int64_t count = read_count_line(file);
  std::vector<PresentationRecord> presentations;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    const size_t n = fields.size();
    if (n < 4 || !fields[0].starts_with(kPrefix) ||
        !is_decimal(fields[n - 3]) || !is_decimal(fields[n - 2])) {
      throw_malformed(file);
    }
    std::optional<int64_t> trigger_count = decimal_value(fields[n - 1]);
    if (!trigger_count || *trigger_count < 0) throw_malformed(file);
    PresentationRecord presentation;
    presentation.id =
        join_fields(std::span(fields).first(n - 3)).substr(kPrefix.size());
    presentation.flags = fields[n - 3];
    presentation.background_mesh = fields[n - 2];
    presentation.triggers = read_simple_triggers(file, *trigger_count);
    read_empty_line(file);
    presentations.push_back(std::move(presentation));
  }
  expect_end_of_file(file);
  return presentations;
}

void resolve_presentations(std::vector<PresentationRecord>& presentations,
                           const ResolveContext& context) {
  for (PresentationRecord& presentation : presentations) {
    resolve_simple_triggers(presentation.triggers, context);
  }
}

OutputFile write_module_presentations(
    const std::vector<PresentationRecord>& presentations,
    const WriteContext& context) {
  std::string out(
      "from header_common import *\n"
      "from header_operations import *\n"
      "from header_triggers import *\n"
      "from module_constants import *\n"
      "from ID_meshes import *\n"
      "\n"
      "from marvek_constant import *\n"
      "\n"
      "\n"
      "presentations = [\n");
  for (const PresentationRecord& presentation : presentations) {
    out.append("  (");
    append_quoted_bytes(out, presentation.id);
    out.append(", ").append(presentation.flags).append(", ");
    append_mesh(out, presentation.background_mesh, context);
    out.append(", ");
    write_simple_triggers(presentation.triggers, out);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_presentations.py", std::move(out)};
}
