// scene_props.txt -> reversed/module_scene_props.py
#include "converters/scene_props.h"

#include <cstdint>

#include "base/output.h"
#include "base/reporter.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "tables/header_helpers.h"

namespace {

constexpr std::string_view kPrefix = "spr_";

// Where the windows of the flags that the headers' helpers spell begin.
constexpr int kHitPointsShift = 20;
constexpr int kUseTimeShift = 28;

// Spells the hit-point and use-time windows of a prop's flags with
// spr_hit_points(x) and spr_use_time(x). The hit-point window reaches the
// caller only where it holds more than the four flags that lie inside it.
bool spell_prop_window(std::string& out, FieldWindow window, uint64_t value) {
  switch (window) {
    case FieldWindow::kScenePropHitPoints:
      return append_window_helper(out, WindowHelper::kSprHitPoints,
                                  value << kHitPointsShift) != 0;
    case FieldWindow::kScenePropUseTime:
      return append_window_helper(out, WindowHelper::kSprUseTime,
                                  value << kUseTimeShift) != 0;
    default:
      return false;
  }
}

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

namespace {

// The prop line as the compiler lays it out,
// "spr_ID FLAGS HIT_POINTS MESH PHYSICS_OBJECT TRIGGER_COUNT": the id, the
// mesh and the physics object are raw and may hold blanks, so the id ends
// at the first two numbers after it, the physics object is the field
// before the count and the mesh is what lies between. Numbers must have the
// compiler's own spelling, so that a line with other spellings is read by
// tokens. The line ends with a number, so an empty text never stands for a
// moved line end: every fit is the compiler's own line.
LineFit fit_prop_line(std::string_view line, ScenePropRecord* prop,
                      std::string* hit_points, int64_t* trigger_count) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  const size_t j = flags_position(fields);
  if (j == 0 || !fields[0].starts_with(kPrefix)) return LineFit::kNo;
  const std::optional<int64_t> count = decimal_value(fields[n - 1]);
  if (!count || *count < 0) return LineFit::kNo;
  prop->id = join_fields(std::span(fields).first(j)).substr(kPrefix.size());
  prop->flags = fields[j];
  prop->mesh = join_fields(std::span(fields).subspan(j + 2, n - j - 4));
  prop->physics_object = fields[n - 2];
  *hit_points = fields[j + 1];
  *trigger_count = *count;
  return LineFit::kYes;
}

// Reads one prop: its line by the compiler's layout where it has it, else
// as tokens, each raw text one token; then its triggers.
ScenePropRecord read_prop(TokenReader& reader, Reporter& reporter) {
  ScenePropRecord prop;
  std::string hit_points;
  int64_t trigger_count = 0;
  if (!take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_prop_line(line, &prop, &hit_points, &trigger_count);
      })) {
    prop = ScenePropRecord();
    prop.id = read_prefixed(reader, kPrefix);
    prop.flags = read_integer(reader);
    hit_points = read_integer(reader);
    prop.mesh = read_token(reader);
    prop.physics_object = read_token(reader);
    trigger_count = read_count(reader);
  }
  // The field is a copy that the compiler derives from the flags: the
  // source can only say the flags, which win.
  const int derived = hit_points_of_flags(prop.flags);
  if (decimal_value(hit_points) != derived) {
    report_once_per_kind(reporter, MessageId::kScenePropHitPoints,
           {MessageArg::input(prop.id), MessageArg::input(hit_points),
            derived});
  }
  prop.triggers = read_simple_triggers(reader, trigger_count);
  return prop;
}

}  // namespace

std::vector<ScenePropRecord> load_scene_props(const LoadContext& context) {
  return load_counted_records<ScenePropRecord>(
      {.name = "scene_props.txt", .header = "scene_propsfile version 1"},
      *context.reporter,
      [&](TokenReader& r) { return read_prop(r, *context.reporter); });
}

void resolve_scene_props(std::vector<ScenePropRecord>& props,
                         const ResolveContext& context) {
  for (ScenePropRecord& prop : props) {
    resolve_simple_triggers(prop.triggers, context);
  }
}

OutputFile write_module_scene_props(const std::vector<ScenePropRecord>& props,
                                    const WriteContext& context) {
  std::string out;
  append_imports(out,
                 {"header_common", "header_operations", "header_triggers",
                  "header_scene_props", kModuleConstants},
                 ImportsEnd::kToolConstants, "scene_props = [\n",
                 context.headers);
  for (const ScenePropRecord& prop : props) {
    out.append("    (");
    append_quoted_bytes(out, prop.id);
    out.append(", ");
    append_flags_by_names(out, prop.flags, RecordField::kScenePropFlags,
                          {.spell_window = spell_prop_window});
    out.append(", ");
    append_quoted_bytes(out, prop.mesh);
    out.append(", ");
    append_quoted_bytes(out, prop.physics_object);
    out.append(", ");
    write_simple_triggers(prop.triggers, out, 1);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_scene_props.py", std::move(out)};
}
