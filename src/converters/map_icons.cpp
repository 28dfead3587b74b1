// map_icons.txt -> reversed/module_map_icons.py
#include "converters/map_icons.h"

#include <optional>

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr int kSoundTag = 16;

// The fields after the mesh: scale, sound, the three offsets and the
// trigger count.
constexpr size_t kRightFields = 6;

// The position of the flags among the fields before the scale, or 0 when
// there is none: the first number after the id's first field that leaves a
// field for the mesh.
size_t flags_position(std::span<const std::string_view> left) {
  for (size_t j = 1; j + 1 < left.size(); ++j) {
    if (is_decimal(left[j])) return j;
  }
  return 0;
}

void append_float(std::string& out, std::string_view fixed6) {
  out.append(", ");
  append_float_literal(out, fixed6);
}

}  // namespace

std::vector<MapIconRecord> load_map_icons(const LoadContext& /*context*/) {
  TextFile file = open_module_file("map_icons.txt");
  read_header_line(file, "map_icons_file version 1");
  const int64_t count = read_count_line(file);
  std::vector<MapIconRecord> icons;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    if (fields.size() < kRightFields + 3) throw_malformed(file);
    std::span<const std::string_view> left =
        std::span(fields).first(fields.size() - kRightFields);
    std::span<const std::string_view> right =
        std::span(fields).last(kRightFields);
    const size_t j = flags_position(left);
    const std::optional<int64_t> trigger_count = decimal_value(right[5]);
    const bool literal_zeros =
        right[2] == "0" && right[3] == "0" && right[4] == "0";
    const bool offsets =
        is_fixed6(right[2]) && is_fixed6(right[3]) && is_fixed6(right[4]);
    if (j == 0 || !is_fixed6(right[0]) || !is_decimal(right[1]) ||
        !(literal_zeros || offsets) || !trigger_count || *trigger_count < 0) {
      throw_malformed(file);
    }
    MapIconRecord icon;
    icon.id = join_fields(left.first(j));
    icon.flags = left[j];
    icon.mesh = join_fields(left.subspan(j + 1));
    icon.scale = right[0];
    icon.sound = right[1];
    icon.has_offsets = offsets;
    if (offsets) {
      icon.offset_x = right[2];
      icon.offset_y = right[3];
      icon.offset_z = right[4];
    }
    icon.triggers = read_simple_triggers(file, *trigger_count);
    read_empty_line(file);
    icons.push_back(std::move(icon));
  }
  expect_end_of_file(file);
  return icons;
}

void resolve_map_icons(std::vector<MapIconRecord>& icons,
                       const ResolveContext& context) {
  for (MapIconRecord& icon : icons) {
    resolve_simple_triggers(icon.triggers, context);
  }
}

OutputFile write_module_map_icons(const std::vector<MapIconRecord>& icons,
                                  const WriteContext& context) {
  std::string out(
      "from header_common import *\n"
      "from header_operations import *\n"
      "from header_triggers import *\n"
      "from module_constants import *\n"
      "from ID_sounds import *\n"
      "\n"
      "from marvek_constant import *\n"
      "\n"
      "\n"
      "map_icons = [\n");
  for (const MapIconRecord& icon : icons) {
    out.append("  (");
    append_quoted_bytes(out, icon.id);
    out.append(", ").append(icon.flags).append(", ");
    append_quoted_bytes(out, icon.mesh);
    append_float(out, icon.scale);
    out.append(", ");
    const std::optional<int64_t> sound = decimal_value(icon.sound);
    if (context.ids != nullptr && sound) {
      append_id_constant(out, context.ids->by_tag[kSoundTag], *sound);
    } else {
      out.append(icon.sound);
    }
    if (icon.has_offsets) {
      append_float(out, icon.offset_x);
      append_float(out, icon.offset_y);
      append_float(out, icon.offset_z);
    }
    if (!icon.triggers.empty()) {
      out.append(",\n   ");
      write_simple_triggers(icon.triggers, out);
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_map_icons.py", std::move(out)};
}
