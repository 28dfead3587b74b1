#ifndef MSREVERSE_DRIVER_RUN_STATE_H_
#define MSREVERSE_DRIVER_RUN_STATE_H_

#include "base/reporter.h"
#include "converters/converters.h"
#include "statements/statements.h"
#include "tables/readable_names.h"
#include "tables/run_mode.h"

// Everything that one run of the tool builds: the loaded records, the names
// that operands are spelled by, and the run's reports.
struct RunState {
  RunMode mode = RunMode::kCompilable;
  ModuleStore store;
  ReadableNames readable_names;  // filled in the readable mode only
  OperandNames operand_names;    // views of `store` and `readable_names`
  Reporter reporter;
  int files_not_written = 0;
  int files_not_converted = 0;  // sources left out for a malformed file
};

// The state of the current run. Never destroyed: freeing a store of
// millions of texts at exit would cost a tenth of the run for nothing.
RunState& run_state();

// Forgets everything of the previous run, so that one process (a test, a
// fuzzer) can run many conversions.
void reset_run_state();

#endif  // MSREVERSE_DRIVER_RUN_STATE_H_
