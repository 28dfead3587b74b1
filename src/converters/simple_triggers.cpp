// simple_triggers.txt -> reversed/module_simple_triggers.py
#include "converters/simple_triggers.h"

#include "converters/layout.h"

std::vector<SimpleTriggerRecord> load_simple_triggers(
    const LoadContext& context) {
  TextFile file = open_module_file("simple_triggers.txt");
  TokenReader reader = token_reader(file);
  const int64_t count =
      read_header_and_count(reader, "simple_triggers_file version 1");
  std::vector<SimpleTriggerRecord> triggers =
      read_records<SimpleTriggerRecord>(reader, count, [](TokenReader& r) {
        return read_simple_trigger(r);
      });
  tell_left_over(reader, count, *context.reporter);
  return triggers;
}

OutputFile write_module_simple_triggers(
    const std::vector<SimpleTriggerRecord>& triggers,
    const WriteContext& /*context*/) {
  size_t estimate = 256;
  for (const SimpleTriggerRecord& trigger : triggers) {
    estimate += 16 + written_size(trigger.block);
  }
  std::string out;
  out.reserve(estimate);
  out.append(
      "from header_common import *\n"
      "from header_operations import *\n"
      "from header_triggers import *\n"
      "from module_constants import *\n"
      "\n"
      "from marvek_constant import *\n"
      "\n"
      "\n"
      "simple_triggers = ");
  write_simple_triggers(triggers, out);
  out.push_back('\n');
  return {"module_simple_triggers.py", std::move(out)};
}
