// simple_triggers.txt -> reversed/module_simple_triggers.py
#include "converters/simple_triggers.h"

#include "converters/layout.h"

std::vector<SimpleTriggerRecord> load_simple_triggers(const LoadContext& /*context*/) {
  TextFile file = open_module_file("simple_triggers.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

void resolve_simple_triggers(std::vector<SimpleTriggerRecord>& /*records*/,
                              const ResolveContext& /*context*/) {}

OutputFile write_module_simple_triggers(const std::vector<SimpleTriggerRecord>& /*records*/,
                                         const WriteContext& /*context*/) {
  return {"module_simple_triggers.py", {}};
}
