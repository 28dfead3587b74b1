// simple_triggers.txt -> reversed/module_simple_triggers.py
#include "converters/simple_triggers.h"

#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

// Loads the counted trigger records one by one through read_simple_trigger, and writes them back
// as a Python module whose list text comes from write_simple_triggers.
std::vector<SimpleTriggerRecord> load_simple_triggers(
    const LoadContext& context) {
  return load_counted_records<SimpleTriggerRecord>(
      {.name = "simple_triggers.txt",
       .header = "simple_triggers_file version 1"},
      *context.reporter,
      [](TokenReader& r) { return read_simple_trigger(r); });
}

OutputFile write_module_simple_triggers(
    const std::vector<SimpleTriggerRecord>& triggers,
    const WriteContext& context) {
  // Only sizes the buffer, so a low estimate costs a reallocation and no text: blocks of 100 and
  // 50 give 256 + 124 + 74 = 454.
  size_t estimate = 256;
  for (const SimpleTriggerRecord& trigger : triggers) {
    estimate += 24 + written_size(trigger.block, plain_block(2));
  }
  std::string out;
  out.reserve(estimate);
  append_imports(out,
                 {"header_common", "header_operations", "header_triggers",
                  kModuleConstants},
                 ImportsEnd::kToolConstants,
                 "simple_triggers = ", context.headers);
  // The opening text stops after "= ", so this call supplies the list with its brackets, even for
  // no triggers.
  write_simple_triggers(triggers, out, 0);
  out.push_back('\n');
  return {"module_simple_triggers.py", std::move(out)};
}
