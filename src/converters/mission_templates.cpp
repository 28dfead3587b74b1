// mission_templates.txt -> reversed/module_mission_templates.py
#include <string>
#include <string_view>
#include <vector>

#include "converters/mission_templates.h"
#include "converters/counted_records.h"
#include "converters/source_imports.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "base/tokens.h"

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

void write_spawn_record(const SpawnRecord& spawn, std::string& out) {
  out.push_back('(');
  out.append(spawn.entry_point).push_back(',');
  out.append(spawn.spawn_flags).push_back(',');
  out.append(spawn.alter_flags).push_back(',');
  out.append(spawn.ai_flags).push_back(',');
  out.append(spawn.troop_count).append(",[");
  for (const std::string& value : spawn.items) {
    out.append(value).push_back(',');
  }
  out.append("]),\n");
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
  std::string out;
  if (context.mode == RunMode::kReadable) {
    append_imports(out, kReadableModules, ImportsEnd::kToolConstants,
                   "mission_templates = [\n", context.headers);
  } else {
    append_imports(out, kModules, ImportsEnd::kToolConstants,
                   "mission_templates = [\n", context.headers);
  }
  for (const MissionTemplateRecord& record : templates) {
    out.append(
        "#**************************************************\n"
        "#*          New Mission Templates Begin           *\n"
        "#**************************************************\n"
        "(\n");
    append_quoted(out, record.name);
    out.push_back(',');
    out.append(record.flags).push_back(',');
    out.append(record.mission_type).append(",\n");
    append_quoted(out, record.description);
    out.append(",\n");
    out.append("     [");
    for (const SpawnRecord& spawn : record.spawn_records) {
      write_spawn_record(spawn, out);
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
  out.push_back(']');
  return {"module_mission_templates.py", std::move(out)};
}
