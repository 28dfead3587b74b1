// map_icons.txt -> reversed/module_map_icons.py
#include "converters/map_icons.h"

#include <optional>

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

// Icon ids have no prefix, so no line shows the start of the next icon.
constexpr std::string_view kNoPrefix;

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

// The icon line as the compiler lays it out,
// "ID FLAGS MESH SCALE SOUND X Y Z TRIGGER_COUNT": the id and the mesh are
// raw and may hold blanks, so the line is read from the right up to the
// flags. Numbers must have the compiler's own spelling, so that a line with
// other spellings is read by tokens. The line ends with numbers, so an
// empty text never stands for a moved line end: every fit is the
// compiler's own line.
LineFit fit_icon_line(std::string_view line, MapIconRecord* icon,
                      int64_t* trigger_count) {
  std::vector<std::string_view> fields = split_fields(line);
  if (fields.size() < kRightFields + 3) return LineFit::kNo;
  std::span<const std::string_view> left =
      std::span(fields).first(fields.size() - kRightFields);
  std::span<const std::string_view> right =
      std::span(fields).last(kRightFields);
  const size_t j = flags_position(left);
  const std::optional<int64_t> count = decimal_value(right[5]);
  const bool literal_zeros =
      right[2] == "0" && right[3] == "0" && right[4] == "0";
  const bool offsets =
      is_fixed6(right[2]) && is_fixed6(right[3]) && is_fixed6(right[4]);
  if (j == 0 || !is_fixed6(right[0]) || !is_decimal(right[1]) ||
      !(literal_zeros || offsets) || !count || *count < 0) {
    return LineFit::kNo;
  }
  icon->id = join_fields(left.first(j));
  icon->flags = left[j];
  icon->mesh = join_fields(left.subspan(j + 1));
  icon->scale = right[0];
  icon->sound = right[1];
  icon->has_offsets = offsets;
  if (offsets) {
    icon->offset_x = right[2];
    icon->offset_y = right[3];
    icon->offset_z = right[4];
  }
  *trigger_count = *count;
  return LineFit::kYes;
}

// Reads the three offsets, or the literal "0 0 0" that stands for none:
// three tokens "0" are that literal, as the compiler prints it; any other
// three numbers are offsets, read by their value.
void read_offsets(TokenReader& reader, MapIconRecord* icon) {
  Token tokens[3];
  for (Token& token : tokens) {
    if (!next_token(reader, &token)) {
      throw_ended(reader, MessageId::kExpectNumber);
    }
  }
  if (tokens[0].text == "0" && tokens[1].text == "0" &&
      tokens[2].text == "0") {
    return;
  }
  std::string* offsets[3] = {&icon->offset_x, &icon->offset_y,
                             &icon->offset_z};
  for (size_t k = 0; k < 3; ++k) {
    if (!append_fixed6(*offsets[k], tokens[k].text)) {
      throw_unexpected(reader, tokens[k], MessageId::kExpectNumber);
    }
  }
  icon->has_offsets = true;
}

// Reads one icon: its line by the compiler's layout where it has it, else
// as tokens, each raw text one token; then its triggers.
MapIconRecord read_icon(TokenReader& reader) {
  MapIconRecord icon;
  int64_t trigger_count = 0;
  if (!take_fitting_line(reader, kNoPrefix, [&](std::string_view line) {
        return fit_icon_line(line, &icon, &trigger_count);
      })) {
    icon = MapIconRecord();
    icon.id = read_token(reader);
    icon.flags = read_integer(reader);
    icon.mesh = read_token(reader);
    icon.scale = read_fixed6(reader);
    icon.sound = read_integer(reader);
    read_offsets(reader, &icon);
    trigger_count = read_count(reader);
  }
  icon.triggers = read_simple_triggers(reader, trigger_count);
  return icon;
}

void append_float(std::string& out, std::string_view fixed6) {
  out.append(", ");
  append_float_literal(out, fixed6);
}

}  // namespace

std::vector<MapIconRecord> load_map_icons(const LoadContext& context) {
  return load_counted_records<MapIconRecord>(
      {.name = "map_icons.txt", .header = "map_icons_file version 1"},
      *context.reporter, read_icon);
}

void resolve_map_icons(std::vector<MapIconRecord>& icons,
                       const ResolveContext& context) {
  for (MapIconRecord& icon : icons) {
    resolve_simple_triggers(icon.triggers, context);
  }
}

OutputFile write_module_map_icons(const std::vector<MapIconRecord>& icons,
                                  const WriteContext& context) {
  std::string out;
  append_imports(out,
                 {"header_common", "header_operations", "header_triggers",
                  kModuleConstants, "ID_sounds", "header_map_icons"},
                 ImportsEnd::kToolConstants, "map_icons = [\n",
                 context.headers);
  for (const MapIconRecord& icon : icons) {
    out.append("    (");
    append_quoted_bytes(out, icon.id);
    out.append(", ");
    append_flags_by_names(out, icon.flags, RecordField::kMapIconFlags);
    out.append(", ");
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
      out.append(",\n        ");
      write_simple_triggers(icon.triggers, out, 2);
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_map_icons.py", std::move(out)};
}
