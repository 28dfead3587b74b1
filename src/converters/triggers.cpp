// triggers.txt -> reversed/module_triggers.py, and the trigger operations
// shared with the mission templates.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/converters.h"
#include "converters/layout.h"
#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "tables/tables.h"

namespace {

// A timing field is written bare into the source, so it must be a plain
// number, unless its value has a "ti_" name that will replace it.
bool is_valid_timing(std::string_view token) {
  return is_plain_number(token, /*allow_fraction=*/true) ||
         !trigger_interval_name(parse_double(token)).empty();
}

void resolve_timing(std::string& field) {
  std::string_view name = trigger_interval_name(parse_double(field));
  if (!name.empty()) field.assign(name);
}

}  // namespace

// LEGACY: line readers, until every loader reads tokens.
bool parse_trigger(std::span<const std::string_view> tokens,
                   TriggerRecord* trigger) {
  *trigger = TriggerRecord();
  if (tokens.size() < 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!is_valid_timing(tokens[i])) return false;
  }
  trigger->interval = tokens[0];
  trigger->delay = tokens[1];
  trigger->rearm = tokens[2];
  if (tokens.size() == 3) return true;

  std::span<const std::string_view> rest = tokens.subspan(3);
  std::optional<size_t> used = take_block(rest, &trigger->conditions);
  if (!used) return false;
  // The consequences follow only when the conditions block left tokens.
  if (*used < rest.size() &&
      !take_block(rest.subspan(*used), &trigger->consequences)) {
    return false;
  }
  // Tokens after the consequences block are ignored.
  return true;
}

SimpleTrigger read_simple_trigger(TextFile& file) {
  std::string line;
  if (!next_line(file, &line)) {
    throw fatal_error(FatalKind::kMalformedLine, file.name,
                      file.line_number + 1);
  }
  std::vector<std::string_view> tokens;
  split_line(line, " ", &tokens);
  // The interval, then a block that takes every further token: a line of
  // any other shape comes from no compiler.
  if (tokens.size() < 2 || !is_fixed6(tokens[0])) throw_malformed(file);
  std::span<const std::string_view> block_tokens(tokens);
  block_tokens = block_tokens.subspan(1);
  for (std::string_view token : block_tokens) {
    if (!is_decimal(token)) throw_malformed(file);
  }
  SimpleTrigger trigger;
  std::optional<size_t> used = take_block(block_tokens, &trigger.block);
  if (!used || *used != block_tokens.size() ||
      trigger.block.statement_count() !=
          static_cast<size_t>(trigger.block.count)) {
    throw_malformed(file);
  }
  trigger.interval = tokens[0];
  return trigger;
}

std::vector<SimpleTrigger> read_simple_triggers(TextFile& file,
                                                int64_t count) {
  std::vector<SimpleTrigger> triggers;
  for (int64_t i = 0; i < count; ++i) {
    triggers.push_back(read_simple_trigger(file));
  }
  read_empty_line(file);
  return triggers;
}

void read_trigger(TokenReader& reader, TriggerRecord* trigger) {
  *trigger = TriggerRecord();
  trigger->interval = read_fixed6(reader);
  trigger->delay = read_fixed6(reader);
  trigger->rearm = read_fixed6(reader);
  read_block(reader, &trigger->conditions);
  read_block(reader, &trigger->consequences);
}

void resolve_trigger(TriggerRecord& trigger, const ResolveContext& context) {
  resolve_timing(trigger.interval);
  resolve_timing(trigger.delay);
  resolve_timing(trigger.rearm);
  resolve_block(trigger.conditions, context);
  resolve_block(trigger.consequences, context);
}

void write_trigger(const TriggerRecord& trigger, std::string& out) {
  out.push_back('(');
  out.append(trigger.interval).push_back(',');
  out.append(trigger.delay).push_back(',');
  out.append(trigger.rearm).push_back(',');
  write_block(trigger.conditions, out);
  out.push_back(',');
  write_block(trigger.consequences, out);
  out.append("),\n");
}

SimpleTrigger read_simple_trigger(TokenReader& reader) {
  SimpleTrigger trigger;
  trigger.interval = read_fixed6(reader);
  read_block(reader, &trigger.block);
  return trigger;
}

std::vector<SimpleTrigger> read_simple_triggers(TokenReader& reader,
                                                int64_t count) {
  std::vector<SimpleTrigger> triggers;
  triggers.reserve(most_records(reader, count));
  for (int64_t i = 0; i < count; ++i) {
    triggers.push_back(read_simple_trigger(reader));
  }
  return triggers;
}

void resolve_simple_triggers(std::vector<SimpleTrigger>& triggers,
                             const ResolveContext& context) {
  for (SimpleTrigger& trigger : triggers) resolve_block(trigger.block, context);
}

void write_simple_triggers(const std::vector<SimpleTrigger>& triggers,
                           std::string& out) {
  out.push_back('[');
  for (const SimpleTrigger& trigger : triggers) {
    out.append("\n  (");
    std::string_view name =
        trigger_interval_name(parse_double(trigger.interval));
    if (!name.empty()) {
      out.append(name);
    } else {
      append_float_literal(out, trigger.interval);
    }
    out.push_back(',');
    write_block(trigger.block, out);
    out.append("),");
  }
  out.push_back(']');
}

std::vector<TriggerRecord> load_triggers(const LoadContext& context) {
  TextFile file = open_module_file("triggers.txt");
  TokenReader reader = token_reader(file);
  read_header_tokens(reader, "triggersfile version 1", /*lenient=*/true);
  const int64_t count = read_count(reader);
  std::vector<TriggerRecord> triggers =
      read_records<TriggerRecord>(reader, count, [](TokenReader& reader) {
        TriggerRecord trigger;
        read_trigger(reader, &trigger);
        return trigger;
      });
  tell_left_over(reader, count, *context.reporter);
  return triggers;
}

void resolve_triggers(std::vector<TriggerRecord>& triggers,
                      const ResolveContext& context) {
  for (TriggerRecord& trigger : triggers) resolve_trigger(trigger, context);
}

OutputFile write_module_triggers(const std::vector<TriggerRecord>& triggers) {
  std::string out(
      "from header_common import *\n"
      "from header_operations import *\n"
      "from header_parties import *\n"
      "from header_items import *\n"
      "from header_skills import *\n"
      "from header_triggers import *\n"
      "from header_troops import *\n"
      "from module_constants import *\n"
      "\n"
      "from marvek_constant import *\n"
      "\n"
      "\n"
      "triggers = [\n");
  for (const TriggerRecord& trigger : triggers) {
    out.append(
        "#**************************************************\n"
        "#*              New Trigger Begin                 *\n"
        "#**************************************************\n");
    write_trigger(trigger, out);
  }
  out.push_back(']');
  return {"module_triggers.py", std::move(out)};
}
