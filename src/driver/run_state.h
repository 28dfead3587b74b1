#ifndef MSREVERSE_DRIVER_RUN_STATE_H_
#define MSREVERSE_DRIVER_RUN_STATE_H_

// The state of one run of the tool, which every phase reads and fills.

#include <set>
#include <vector>

#include "base/reporter.h"
#include "converters/store.h"
#include "driver/file_kinds.h"
#include "driver/output_folder.h"
#include "statements/statements.h"
#include "tables/readable_names.h"
#include "tables/run_mode.h"

// Everything that one run of the tool builds: the loaded records, the names
// that operands are spelled by, and the run's reports.
struct RunState {
  RunMode mode = RunMode::kCompilable;
  ModuleStore store;
  ReadableNames readable_names;  // filled in the readable mode only
  OperandNames operand_names;    // views of the store and the names below
  // Mode 3: the escaped ids of the converted object files, and the ID
  // constants of every converted kind.
  std::array<std::vector<std::string>, kOperandTagCount> converted_names;
  ModuleIds module_ids;
  std::vector<const FileKind*> converted;  // the rows that were loaded
  std::set<int64_t> extra_registers;  // mode 3: see ResolveContext
  // Mode 3: per row of file_kinds(), the headers whose names its resolved
  // blocks write (see ResolveContext).
  std::vector<UsedHeaders> used_headers;
  std::vector<std::string>
      globals;  // mode 3: variables.txt as the build reads it
  Reporter reporter;
  OutputFolder output;
  // The mod folder named on the command line; empty: the current one.
  std::string mod_folder;
  int files_not_converted = 0;  // sources left out for a malformed file
  int sources_missing = 0;  // mode 3: sources left out for a missing file
};

// The state of the current run. Never destroyed: freeing a store of
// millions of texts at exit would cost a tenth of the run for nothing.
RunState& run_state();

// Forgets everything of the previous run, so that one process (a test, a
// fuzzer) can run many conversions.
void reset_run_state();

#endif  // MSREVERSE_DRIVER_RUN_STATE_H_
