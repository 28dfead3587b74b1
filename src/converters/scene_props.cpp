// scene_props.txt -> reversed/module_scene_props.py
#include "converters/scene_props.h"

#include <cstdint>

#include "base/output.h"
#include "base/reporter.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kPrefix = "spr_";

// The first field of the flags, or 0 when the line has no reading: the id
// takes at least one field, then the flags and the hit points, then at least
// one field each for the mesh and the physics object, then the count.
size_t flags_position(std::span<const std::string_view> fields) {
  const size_t n = fields.size();
  for (size_t j = 1; j + 5 <= n; ++j) {
    if (is_decimal(fields[j]) && is_decimal(fields[j + 1])) return j;
  }
  return 0;
}

}  // namespace

int hit_points_of_flags(std::string_view flags) {
  // The value modulo 2^28 holds bits 20 to 27; a negative value's bits are
  // those of 2^28 minus its magnitude's remainder.
  constexpr uint64_t kModulus = uint64_t{1} << 28;
  const bool negative = flags.starts_with('-');
  uint64_t remainder = 0;
  for (char c : flags.substr(negative ? 1 : 0)) {
    remainder = (remainder * 10 + static_cast<uint64_t>(c - '0')) % kModulus;
  }
  if (negative) remainder = (kModulus - remainder) % kModulus;
  return static_cast<int>(remainder >> 20);
}

std::vector<ScenePropRecord> load_scene_props(const LoadContext& context) {
  TextFile file = open_module_file("scene_props.txt");
  read_header_line(file, "scene_propsfile version 1");
  const int64_t count = read_count_line(file);
  std::vector<ScenePropRecord> props;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    const size_t n = fields.size();
    const size_t j = flags_position(fields);
    if (j == 0 || !fields[0].starts_with(kPrefix)) throw_malformed(file);
    std::optional<int64_t> trigger_count = decimal_value(fields[n - 1]);
    if (!trigger_count || *trigger_count < 0) throw_malformed(file);
    ScenePropRecord prop;
    prop.id = join_fields(std::span(fields).first(j)).substr(kPrefix.size());
    prop.flags = fields[j];
    prop.mesh = join_fields(std::span(fields).subspan(j + 2, n - j - 4));
    prop.physics_object = fields[n - 2];
    // The field is a copy that the compiler derives from the flags: the
    // source can only say the flags, which win.
    const int derived = hit_points_of_flags(prop.flags);
    if (decimal_value(fields[j + 1]) != derived) {
      report(*context.reporter, MessageId::kScenePropHitPoints,
             {MessageArg::input(prop.id), MessageArg::input(fields[j + 1]),
              derived});
    }
    prop.triggers = read_simple_triggers(file, *trigger_count);
    read_empty_line(file);
    props.push_back(std::move(prop));
  }
  expect_end_of_file(file);
  return props;
}

void resolve_scene_props(std::vector<ScenePropRecord>& props,
                         const ResolveContext& context) {
  for (ScenePropRecord& prop : props) {
    resolve_simple_triggers(prop.triggers, context);
  }
}

OutputFile write_module_scene_props(const std::vector<ScenePropRecord>& props,
                                    const WriteContext& /*context*/) {
  std::string out(
      "from header_common import *\n"
      "from header_operations import *\n"
      "from header_triggers import *\n"
      "from header_scene_props import *\n"
      "from module_constants import *\n"
      "\n"
      "from marvek_constant import *\n"
      "\n"
      "\n"
      "scene_props = [\n");
  for (const ScenePropRecord& prop : props) {
    out.append("  (");
    append_quoted_bytes(out, prop.id);
    out.append(", ").append(prop.flags).append(", ");
    append_quoted_bytes(out, prop.mesh);
    out.append(", ");
    append_quoted_bytes(out, prop.physics_object);
    out.append(", ");
    write_simple_triggers(prop.triggers, out);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_scene_props.py", std::move(out)};
}
