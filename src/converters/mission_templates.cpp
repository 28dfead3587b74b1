// mission_templates.txt -> reversed/module_mission_templates.py
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/mission_templates.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "base/tokens.h"
#include "tables/field_spelling.h"
#include "tables/header_names.h"

namespace {

constexpr std::string_view kFileName = "mission_templates.txt";

// A spawn record: "%d %d %d %d %d " (the five values, each written bare into
// the source, so whole numbers), the length of its item list and "%d " per
// item.
SpawnRecord read_spawn_record(TokenReader& reader) {
  SpawnRecord spawn;
  spawn.entry_point = read_integer(reader);
  spawn.spawn_flags = read_integer(reader);
  spawn.alter_flags = read_integer(reader);
  spawn.ai_flags = read_integer(reader);
  spawn.troop_count = read_integer(reader);
  const int64_t items = read_count(reader);
  spawn.items.reserve(most_records(reader, items));
  for (int64_t i = 0; i < items; ++i) {
    spawn.items.push_back(read_integer(reader));
  }
  return spawn;
}

// A template as the compiler writes it: "mst_%s %s %d  %d\n" (id, name,
// flags, type), "%s \n" (description), an empty line, the spawn record count
// and the records, the trigger count and the triggers.
MissionTemplateRecord read_mission_template(TokenReader& reader) {
  MissionTemplateRecord record;
  record.id = escape_quotes(read_token(reader));
  record.name = escape_quotes(read_token(reader));
  record.flags = read_integer(reader);
  record.mission_type = read_integer(reader);
  record.description = escape_quotes(read_token(reader));
  const int64_t spawns = read_count(reader);
  record.spawn_records.reserve(most_records(reader, spawns));
  for (int64_t k = 0; k < spawns; ++k) {
    record.spawn_records.push_back(read_spawn_record(reader));
  }
  const int64_t triggers = read_count(reader);
  record.triggers.reserve(most_records(reader, triggers));
  for (int64_t k = 0; k < triggers; ++k) {
    read_trigger(reader, &record.triggers.emplace_back());
  }
  return record;
}

// Appends a flag field (a "%d" text): in mode 3 by the names of `field`'s
// row, otherwise, and for a value that is negative or beyond 64 bits, which
// no names spell, as the number.
void append_flags(std::string& out, std::string_view flags, RecordField field,
                  bool readable) {
  std::optional<uint64_t> value;
  if (readable) value = unsigned_value(flags);
  if (value) {
    append_field_spelling(out, field, *value);
  } else {
    out.append(flags);
  }
}

// The name of mission type `type` (a "%d" text) among `types`, the mission
// types header's names: the one name of that value, or null for -1 (no
// type) and for any value that no name has, or more than one.
const HeaderName* mission_type_name(std::span<const HeaderName* const> types,
                                    std::string_view type) {
  const std::optional<int64_t> value = decimal_value(type);
  if (!value || *value < 0) return nullptr;
  const HeaderName* found = nullptr;
  for (const HeaderName* name : types) {
    if (name->value_kind != HeaderValueKind::kWhole ||
        name->value != static_cast<uint64_t>(*value)) {
      continue;
    }
    if (found != nullptr) return nullptr;
    found = name;
  }
  return found;
}

void write_spawn_record(const SpawnRecord& spawn, bool readable,
                        std::string& out) {
  out.push_back('(');
  out.append(spawn.entry_point).push_back(',');
  append_flags(out, spawn.spawn_flags, RecordField::kSpawnFlags, readable);
  out.push_back(',');
  append_flags(out, spawn.alter_flags, RecordField::kAlterFlags, readable);
  out.push_back(',');
  append_flags(out, spawn.ai_flags, RecordField::kAiFlags, readable);
  out.push_back(',');
  out.append(spawn.troop_count).append(",[");
  for (const std::string& value : spawn.items) {
    out.append(value).push_back(',');
  }
  out.append("]),\n");
}

// Appends, in the plain layout of mode 3, what follows a template's type:
// its description, spawn records and triggers at level 2, each spawn
// record and trigger at level 3, then the template's end.
void write_plain_body(const MissionTemplateRecord& record, std::string& out) {
  out.append(",\n        ");
  append_quoted_with_blanks(out, record.description);
  out.append(",\n        [");
  for (const SpawnRecord& spawn : record.spawn_records) {
    out.append("\n            ");
    write_spawn_record(spawn, true, out);
    out.pop_back();  // the record's line end, which the list's next line gives
  }
  out.append(record.spawn_records.empty() ? "],\n        ["
                                          : "\n        ],\n        [");
  for (const TriggerRecord& trigger : record.triggers) {
    out.append("\n            ");
    write_trigger(trigger, out, plain_block(3));
    out.pop_back();
  }
  out.append(record.triggers.empty() ? "]),\n" : "\n        ]),\n");
}

}  // namespace

std::vector<MissionTemplateRecord> load_mission_templates(
    const LoadContext& context) {
  return load_counted_records<MissionTemplateRecord>(
      {.name = kFileName,
       .header = "missionsfile version 1",
       .any_header_line = true},
      *context.reporter, read_mission_template);
}

void resolve_mission_templates(std::vector<MissionTemplateRecord>& templates,
                               const ResolveContext& context) {
  for (MissionTemplateRecord& record : templates) {
    for (TriggerRecord& trigger : record.triggers) {
      resolve_trigger(trigger, context);
    }
  }
}

OutputFile write_module_mission_templates(
    const std::vector<MissionTemplateRecord>& templates,
    const WriteContext& context) {
  // The triggers' timing names come from header_triggers, which a complete
  // module imports itself.
  static constexpr std::string_view kModules[] = {
      "header_common", "header_operations", "header_mission_templates",
      "header_animations", "header_sounds", "header_music", "header_items",
      kModuleConstants};
  static constexpr std::string_view kReadableModules[] = {
      "header_common", "header_operations", "header_mission_templates",
      "header_animations", "header_sounds", "header_music", "header_items",
      "header_triggers", kModuleConstants};
  const bool readable = context.mode == RunMode::kReadable;
  // Mode 3 writes a template's type by the mission types header's name
  // where one has its value; the source imports that header only then. The
  // flags' names are header_mission_templates', imported in every mode.
  const std::span<const HeaderName* const> types =
      readable ? family_names("mission_type")
               : std::span<const HeaderName* const>();
  std::vector<const HeaderName*> type_names;
  type_names.reserve(templates.size());
  std::string_view types_header;
  for (const MissionTemplateRecord& record : templates) {
    type_names.push_back(mission_type_name(types, record.mission_type));
    if (type_names.back() != nullptr) types_header = type_names.back()->header;
  }
  // Reserved up front, so that the text never passes through a copy of
  // twice its size as it grows.
  size_t estimate = 512;
  for (const MissionTemplateRecord& record : templates) {
    estimate += 256 + record.name.size() + 2 * record.description.size();
    for (const SpawnRecord& spawn : record.spawn_records) {
      estimate += 160 + 24 * spawn.items.size();
    }
    for (const TriggerRecord& trigger : record.triggers) {
      estimate += 128 + written_size(trigger.conditions, plain_block(4)) +
                  written_size(trigger.consequences, plain_block(4));
    }
  }
  std::string out;
  out.reserve(estimate);
  if (readable) {
    std::vector<std::string_view> modules(std::begin(kReadableModules),
                                          std::end(kReadableModules));
    if (!types_header.empty()) modules.push_back(types_header);
    append_imports(out, modules, ImportsEnd::kToolConstants,
                   "mission_templates = [\n", context.headers);
  } else {
    append_imports(out, kModules, ImportsEnd::kToolConstants,
                   "mission_templates = [\n", context.headers);
  }
  for (size_t k = 0; k < templates.size(); ++k) {
    const MissionTemplateRecord& record = templates[k];
    // Mode 3 lays the templates out plainly, a blank line between them; the
    // listing of modes 0 and 1 has a banner over each.
    if (readable) {
      if (k > 0) out.push_back('\n');
      out.append("    (");
    } else {
      out.append(
          "#**************************************************\n"
          "#*          New Mission Templates Begin           *\n"
          "#**************************************************\n"
          "(\n");
    }
    append_quoted(out, record.name);
    out.push_back(',');
    append_flags(out, record.flags, RecordField::kMissionTemplateFlags,
                 readable);
    out.push_back(',');
    if (type_names[k] != nullptr) {
      out.append(type_names[k]->name);
    } else {
      out.append(record.mission_type);
    }
    if (readable) {
      write_plain_body(record, out);
      continue;
    }
    out.append(",\n");
    append_quoted(out, record.description);
    out.append(",\n");
    out.append("     [");
    for (const SpawnRecord& spawn : record.spawn_records) {
      write_spawn_record(spawn, readable, out);
      out.append("     ");
    }
    out.append("],\n");
    out.append("     [\n");
    for (const TriggerRecord& trigger : record.triggers) {
      write_trigger(trigger, out);
    }
    out.append("    ]\n");
    out.append("  ),\n");
  }
  // The listing of modes 0 and 1 ends without a line end, as it always
  // has; mode 3's file ends its last line.
  out.append(readable ? "]\n" : "]");
  return {"module_mission_templates.py", std::move(out)};
}
