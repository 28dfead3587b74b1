#ifndef MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_
#define MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// simple_triggers.txt -> module_simple_triggers.py (mode 3). Not converted yet: the loader refuses the
// file.

struct SimpleTriggerRecord {
  std::string id;
};

std::vector<SimpleTriggerRecord> load_simple_triggers(const LoadContext& context);
void resolve_simple_triggers(std::vector<SimpleTriggerRecord>& records,
                              const ResolveContext& context);
OutputFile write_module_simple_triggers(const std::vector<SimpleTriggerRecord>& records,
                                         const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_
