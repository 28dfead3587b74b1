#ifndef MSREVERSE_DRIVER_RECOVERY_H_
#define MSREVERSE_DRIVER_RECOVERY_H_

// What mode 3 adds to a conversion to make the sources a complete module.
//
// The names of every record, the lists that the build makes from all
// statements, and the modules that every source and build step imports.

#include <vector>

#include "driver/file_kinds.h"
#include "driver/parallel.h"
#include "driver/run_state.h"
#include "statements/statements.h"

// Whether the row `kind` was loaded in this run.
bool was_converted(const RunState& state, const FileKind& kind);

// The names of the records of every kind, for the operands that refer to
// them: those of the names files (their missing files told, but for the
// object files, whose converters told their absence already), replaced by
// the ids of every converted file; and the ID constants of every converted
// kind, for the number fields. First renames, in the store, every record
// whose id the build's own ID file could not hold as a Python name (see
// ids_as_python_names; told once per file), so that every source, ID file
// and reference (the skins' voices included) spells the new id. The kinds
// are named on `pool`, each apart.
void name_records(RunState& state, WorkerPool& pool);

// What the build counts over every statement, sized to the lists of
// globals (read here from variables.txt into state.globals) and quick
// strings that the mod holds; the resolver fills it.
BuildCounts make_build_counts(RunState& state);

// After resolving: reversed/variables.txt, the list of globals that the
// build must start from (it reads the file from its own folder). Reports
// when the counts cannot be explained, when the quick strings do not come
// in the order in which the build makes them (or repeat a text), and what
// the resolver wrote otherwise than by name: the blocks whose locals are
// numbers (each case once, naming its first block), and call_script
// operands named for want of their tag.
OutputFile finish_build_lists(RunState& state, const BuildCounts& counts);

// The modules that every source and build step imports: an empty ID file
// for every kind whose file was not converted, module_constants.py with the
// registers that the headers lack, module_variables.py.
std::vector<OutputFile> module_glue(const RunState& state);

#endif  // MSREVERSE_DRIVER_RECOVERY_H_
