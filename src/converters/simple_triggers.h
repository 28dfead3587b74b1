#ifndef MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_
#define MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_

#include <vector>

#include "converters/converters.h"

// simple_triggers.txt -> module_simple_triggers.py (mode 3).
//
// A header line, a count line, then one line per trigger: "%f " and a
// statement block, as a trigger of a simple trigger list has it; but unlike
// such a list, no empty line follows the last trigger. The triggers have no
// ids; they are resolved by `resolve_simple_triggers` of converters.h.

using SimpleTriggerRecord = SimpleTrigger;

// Reads the file; throws the malformed-line error at the first line that
// does not follow the layout, and when the file holds fewer triggers than
// its count or anything but empty lines after them.
std::vector<SimpleTriggerRecord> load_simple_triggers(
    const LoadContext& context);

// The source: `simple_triggers = [...]` of (interval, statements) tuples,
// importing the headers that the statements and interval names need.
OutputFile write_module_simple_triggers(
    const std::vector<SimpleTriggerRecord>& triggers,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_
