// triggers.txt -> reversed/module_triggers.py, and the trigger operations
// shared with the mission templates.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/triggers.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "tables/tables.h"

namespace {

// Swaps a timing's number for its name in the interval table, in place. A number without a name
// keeps its text, so the field stays printable either way.
void resolve_timing(std::string& field) {
  std::string_view name = trigger_interval_name(parse_double(field));
  if (!name.empty()) field.assign(name);
}

}  // namespace

void read_trigger(TokenReader& reader, TriggerRecord* trigger) {
  *trigger = TriggerRecord();
  // The five reads advance one shared reader, so their order is the field order of the file;
  // swapping two would put one field's value into another without changing how many tokens are
  // taken.
  trigger->interval = read_fixed6(reader);
  trigger->delay = read_fixed6(reader);
  trigger->rearm = read_fixed6(reader);
  read_block(reader, &trigger->conditions);
  read_block(reader, &trigger->consequences);
}

// Works in place and has to run before write_trigger, which prints the three timing fields as they
// stand and looks up no names itself.
void resolve_trigger(TriggerRecord& trigger, const ResolveContext& context) {
  resolve_timing(trigger.interval);
  resolve_timing(trigger.delay);
  resolve_timing(trigger.rearm);
  resolve_block(trigger.conditions, context);
  resolve_block(trigger.consequences, context);
}

void write_trigger(const TriggerRecord& trigger, std::string& out,
                   BlockLayout layout) {
  // The layout is a by-value copy, so the deeper level ends with this call. A trigger written with
  // plain_block(1) gets its blocks at depth 2, the same depth that write_module_triggers measures
  // them at.
  if (layout.plain) ++layout.depth;
  out.push_back('(');
  out.append(trigger.interval).push_back(',');
  out.append(trigger.delay).push_back(',');
  out.append(trigger.rearm).push_back(',');
  write_block(trigger.conditions, out, layout);
  out.push_back(',');
  write_block(trigger.consequences, out, layout);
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
  // This sets capacity only; the loop below runs by the count itself, and a count of zero gives an
  // empty list.
  triggers.reserve(most_records(reader, count));
  for (int64_t i = 0; i < count; ++i) {
    triggers.push_back(read_simple_trigger(reader));
  }
  return triggers;
}

void resolve_simple_triggers(std::vector<SimpleTrigger>& triggers,
                             const ResolveContext& context) {
  // The intervals are left as numbers here, because write_simple_triggers parses them again to
  // look up their names.
  for (SimpleTrigger& trigger : triggers) resolve_block(trigger.block, context);
}

void write_simple_triggers(const std::vector<SimpleTrigger>& triggers,
                           std::string& out, int depth) {
  out.push_back('[');
  for (const SimpleTrigger& trigger : triggers) {
    out.push_back('\n');
    // With a depth of 1, the parenthesis stands after 8 blanks, the block is laid out at depth 3
    // and the closing bracket of the list stands after 4 blanks.
    out.append(4 * static_cast<size_t>(depth + 1), ' ');
    out.push_back('(');
    std::string_view name =
        trigger_interval_name(parse_double(trigger.interval));
    if (!name.empty()) {
      out.append(name);
    } else {
      append_float_literal(out, trigger.interval);
    }
    out.push_back(',');
    write_block(trigger.block, out, plain_block(depth + 2));
    out.append("),");
  }
  // Without this test an empty list would be split over two lines instead of reading "[]".
  if (!triggers.empty()) {
    out.push_back('\n');
    out.append(4 * static_cast<size_t>(depth), ' ');
  }
  out.push_back(']');
}

std::vector<TriggerRecord> load_triggers(const LoadContext& context) {
  return load_counted_records<TriggerRecord>(
      {.name = "triggers.txt",
       .header = "triggersfile version 1",
       .any_header_line = true},
      *context.reporter, [](TokenReader& reader) {
        TriggerRecord trigger;
        read_trigger(reader, &trigger);
        return trigger;
      });
}

void resolve_triggers(std::vector<TriggerRecord>& triggers,
                      const ResolveContext& context) {
  for (TriggerRecord& trigger : triggers) resolve_trigger(trigger, context);
}

OutputFile write_module_triggers(const std::vector<TriggerRecord>& triggers,
                                 const WriteContext& context) {
  const bool plain = context.mode == RunMode::kReadable;
  // Reserved up front, so that the text never passes through a copy of
  // twice its size as it grows.
  size_t estimate = 1024;
  for (const TriggerRecord& trigger : triggers) {
    // The 192 covers the fixed text around a trigger: in the listing, three banner lines of about
    // fifty characters each, plus the punctuation. The sum is only a capacity, so a low estimate
    // costs a reallocation and never changes the text.
    estimate += 192 + trigger.interval.size() + trigger.delay.size() +
                trigger.rearm.size() +
                written_size(trigger.conditions, plain_block(2)) +
                written_size(trigger.consequences, plain_block(2));
  }
  std::string out;
  out.reserve(estimate);
  // The last text opens the list that the closing bracket after the loop ends.
  append_imports(out,
                 {"header_common", "header_operations", "header_parties",
                  "header_items", "header_skills", "header_triggers",
                  "header_troops", kModuleConstants},
                 ImportsEnd::kToolConstants, "triggers = [\n", context.headers);
  for (const TriggerRecord& trigger : triggers) {
    if (plain) {
      // Comparing addresses finds the first trigger, so blank lines fall only between triggers. It
      // relies on the loop variable being a reference; a copy would never match.
      if (&trigger != &triggers.front()) out.push_back('\n');
      // write_trigger starts at its parenthesis and leaves the indent of that line to its caller.
      out.append("    ");
      write_trigger(trigger, out, plain_block(1));
    } else {
      out.append(
          "#**************************************************\n"
          "#*              New Trigger Begin                 *\n"
          "#**************************************************\n");
      write_trigger(trigger, out);
    }
  }
  // The listing of modes 0 and 1 ends without a line end, as it always
  // has; mode 3's file ends its last line.
  out.append(plain ? "]\n" : "]");
  return {"module_triggers.py", std::move(out)};
}
