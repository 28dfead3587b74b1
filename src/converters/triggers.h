#ifndef MSREVERSE_CONVERTERS_TRIGGERS_H_
#define MSREVERSE_CONVERTERS_TRIGGERS_H_

// triggers.txt -> module_triggers.py, and the triggers of other files.
//
// The mission templates hold triggers as triggers.txt does, and the object
// files simple trigger lists.

#include <cstdint>
#include <string>
#include <vector>

#include "base/tokens.h"
#include "converters/contexts.h"
#include "statements/statements.h"

// One trigger: three timing texts and two blocks; shared by the triggers of
// triggers.txt and those of the mission templates.
struct TriggerRecord {
  std::string interval;  // as loaded a plain number; resolved maybe a ti_ name
  std::string delay;
  std::string rearm;
  StatementBlock conditions;
  StatementBlock consequences;
};

// Reads one trigger: its three timings, numbers in any spelling kept as
// "%f" prints them, then its conditions and its consequences. Throws the
// file's format error (see base/tokens.h) on a trigger it cannot read.
void read_trigger(TokenReader& reader, TriggerRecord* trigger);
void resolve_trigger(TriggerRecord& trigger, const ResolveContext& context);
// Appends "(interval,delay,rearm," and the two blocks, then "),\n". In the
// listing's layout (`layout` not plain) the blocks stand as the listing
// indents them; in the plain layout they stand one level deeper than the
// trigger's own line, at `layout.depth`.
void write_trigger(const TriggerRecord& trigger, std::string& out,
                   BlockLayout layout = {});

// One trigger of a simple trigger list, as the object files with triggers
// (items, map icons, scene props, presentations) hold them: "%f " and a
// statement block on a line of its own.
struct SimpleTrigger {
  std::string interval;  // the "%f" text as compiled
  StatementBlock block;
};

// Reads one trigger of a simple trigger list: its interval (any spelling,
// kept as "%f" prints it) and its block.
SimpleTrigger read_simple_trigger(TokenReader& reader);

// Reads the `count` triggers of a simple trigger list.
std::vector<SimpleTrigger> read_simple_triggers(TokenReader& reader,
                                                int64_t count);
void resolve_simple_triggers(std::vector<SimpleTrigger>& triggers,
                             const ResolveContext& context);
// Appends "[" and, per trigger on a line of its own one level deeper than
// `depth` (the level of the line that the list starts on), "(interval,"
// (its ti_ name when it has one, else a float literal), the block and
// "),", then "]" on a line at `depth`; an empty list is "[]". The plain
// layout of complete sources, four blanks a level.
void write_simple_triggers(const std::vector<SimpleTrigger>& triggers,
                           std::string& out, int depth);

std::vector<TriggerRecord> load_triggers(const LoadContext& context);
void resolve_triggers(std::vector<TriggerRecord>& triggers,
                      const ResolveContext& context);
// Modes 0 and 1 lay the triggers out as their listing always has (a banner
// over each trigger); mode 3 in the plain layout, four blanks a level and a
// blank line between triggers.
OutputFile write_module_triggers(const std::vector<TriggerRecord>& triggers,
                                 const WriteContext& context = {});

#endif  // MSREVERSE_CONVERTERS_TRIGGERS_H_
