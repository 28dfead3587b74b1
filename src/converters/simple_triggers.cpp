// simple_triggers.txt -> reversed/module_simple_triggers.py
#include "converters/simple_triggers.h"

#include "converters/layout.h"

std::vector<SimpleTriggerRecord> load_simple_triggers(
    const LoadContext& /*context*/) {
  TextFile file = open_module_file("simple_triggers.txt");
  read_header_line(file, "simple_triggers_file version 1");
  const int64_t count = read_count_line(file);
  std::vector<SimpleTriggerRecord> triggers;
  for (int64_t i = 0; i < count; ++i) {
    triggers.push_back(read_simple_trigger(file));
  }
  expect_end_of_file(file);
  return triggers;
}

OutputFile write_module_simple_triggers(
    const std::vector<SimpleTriggerRecord>& triggers,
    const WriteContext& /*context*/) {
  size_t estimate = 256;
  for (const SimpleTriggerRecord& trigger : triggers) {
    estimate += 16 + written_size_estimate(trigger.block);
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
