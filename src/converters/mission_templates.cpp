// mission_templates.txt -> reversed/module_mission_templates.py
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/converters.h"
#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"

namespace {

constexpr std::string_view kFileName = "mission_templates.txt";

// The file ended where a template still needs a line.
FatalError unexpected_ending(const TextFile& file) {
  return fatal_error(FatalKind::kUnexpectedEnding, file.name,
                     file.line_number + 1);
}

FatalError malformed_line(const TextFile& file) {
  return fatal_error(FatalKind::kMalformedLine, file.name, file.line_number);
}

// Reads the next line of a template and normalises it; the file must not
// end here.
void read_template_line(TextFile& file, std::string* line) {
  if (!next_line(file, line)) throw unexpected_ending(file);
  normalize_line(*line);
}

// Reads the next line that is not empty once normalised: the game's own
// reader reads a template's records as a stream of numbers, so hand-edited
// files that it loads may hold blank lines between them.
void read_record_line(TextFile& file, std::string* line) {
  do {
    read_template_line(file, line);
  } while (line->empty());
}

// The spawn record values are written bare into the source: integers only,
// as the compiled file writes them. Token 5 (the number of extra values) is
// not kept, so it is not checked either.
bool parse_spawn_record(std::span<const std::string_view> tokens,
                        SpawnRecord* record) {
  if (tokens.size() < 5) return false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (i != 5 && !is_plain_number(tokens[i], /*allow_fraction=*/false)) {
      return false;
    }
  }
  record->entry_point = tokens[0];
  record->spawn_flags = tokens[1];
  record->alter_flags = tokens[2];
  record->ai_flags = tokens[3];
  record->troop_count = tokens[4];
  if (tokens.size() > 6) {
    record->items.assign(tokens.begin() + 6, tokens.end());
  }
  return true;
}

// Reads one template whose header line, normalised, is `header` and has
// just been read.
MissionTemplateRecord read_mission_template(TextFile& file,
                                            const std::string& header,
                                            Reporter& reporter) {
  MissionTemplateRecord record;
  std::vector<std::string_view> tokens;
  std::string line;

  split_line(header, " ", &tokens);
  if (tokens.size() < 4 ||
      !is_plain_number(tokens[2], /*allow_fraction=*/false) ||
      !is_plain_number(tokens[3], /*allow_fraction=*/false)) {
    throw malformed_line(file);
  }
  record.id = tokens[0];
  record.name = tokens[1];
  record.flags = tokens[2];
  record.mission_type = tokens[3];

  read_template_line(file, &line);
  split_line(line, " ", &tokens);
  if (tokens.empty()) throw malformed_line(file);
  record.description = tokens[0];

  read_template_line(file, &line);  // not looked at

  read_template_line(file, &line);
  split_line(line, " ", &tokens);
  if (tokens.empty()) throw malformed_line(file);
  record.spawn_count = tokens[0];
  int32_t spawn_count = parse_int32(record.spawn_count);

  int32_t trigger_count = 0;
  if (spawn_count >= 1) {
    // The first spawn record shares the spawn line; each further one has a
    // line of its own, and the line after the last holds the trigger count.
    std::span<const std::string_view> values(tokens);
    values = values.subspan(1);
    for (int32_t k = 1;; ++k) {
      SpawnRecord spawn;
      if (!parse_spawn_record(values, &spawn)) throw malformed_line(file);
      record.spawn_records.push_back(std::move(spawn));
      read_record_line(file, &line);
      if (k == spawn_count) break;
      split_line(line, " ", &tokens);
      values = tokens;
    }
    trigger_count = parse_int32(line);
  } else if (record.spawn_count == "0") {
    if (tokens.size() < 2) throw malformed_line(file);
    trigger_count = parse_int32(tokens[1]);
  }

  // Only an empty line or the end of the file cuts a trigger count short.
  for (int32_t i = 0; i < trigger_count; ++i) {
    if (!next_line(file, &line) || normalize_line(line).empty()) {
      report(reporter, MessageId::kTriggerCountWrong);
      break;
    }
    split_line(line, " ", &tokens);
    TriggerRecord trigger;
    if (!parse_trigger(tokens, &trigger)) throw malformed_line(file);
    record.triggers.push_back(std::move(trigger));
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
  TextFile file = open_module_file(kFileName);
  read_header(file, /*required=*/true, "missionsfile version 1");
  std::vector<MissionTemplateRecord> templates;
  std::string line;
  while (next_line(file, &line)) {
    normalize_line(line);
    // Everything between templates is skipped, up to the next header.
    if (!line.starts_with("mst_")) continue;
    templates.push_back(read_mission_template(file, line, *context.reporter));
  }
  return templates;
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
    const std::vector<MissionTemplateRecord>& templates) {
  std::string out(
      "from header_common import *\n"
      "from header_operations import *\n"
      "from header_mission_templates import *\n"
      "from header_animations import *\n"
      "from header_sounds import *\n"
      "from header_music import *\n"
      "from header_items import *\n"
      "from module_constants import *\n"
      "\n"
      "from marvek_constant import *\n"
      "\n"
      "\n"
      "mission_templates = [\n");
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
