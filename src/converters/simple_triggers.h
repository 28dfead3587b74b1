#ifndef MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_
#define MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_

// simple_triggers.txt -> module_simple_triggers.py (mode 3).

#include <vector>

#include "converters/triggers.h"

// A header and a count, then one line per trigger: "%f " and a statement
// block, as a trigger of a simple trigger list has it; but unlike such a
// list, no empty line follows the last trigger. The file is read as the game
// reads it, as tokens. The triggers have no ids; they are resolved by
// `resolve_simple_triggers` of converters.h.

using SimpleTriggerRecord = SimpleTrigger;

// Reads exactly the triggers that the file's count announces (what follows
// is told and not read); throws the file's format error at the first token
// that a trigger does not take, and the cut-short error when the file ends
// inside a trigger.
std::vector<SimpleTriggerRecord> load_simple_triggers(
    const LoadContext& context);

// The source: `simple_triggers = [...]` of (interval, statements) tuples,
// importing the headers that the statements and interval names need.
OutputFile write_module_simple_triggers(
    const std::vector<SimpleTriggerRecord>& triggers,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SIMPLE_TRIGGERS_H_
