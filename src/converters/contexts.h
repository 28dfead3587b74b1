#ifndef MSREVERSE_CONVERTERS_CONTEXTS_H_
#define MSREVERSE_CONVERTERS_CONTEXTS_H_

// What every converter's phases read besides their records.
//
// One converter per compiled module file, each in three phases:
//   load_X      reads the file from the current directory and returns its
//               records (throws FatalError on a file it cannot read);
//   resolve_X   spells the records' numbers as the sources write them
//               (ResolveContext, statements/statements.h);
//   write_X     turns the const records into the text of the source.
// A writer never parses and never reports; the driver saves the OutputFile
// that it returns. Texts in the records of the statement files are
// normalised lines (quotes and backslashes escaped) and are written through
// `append_quoted`.

#include <array>
#include <string>
#include <vector>

#include "base/output.h"
#include "base/reporter.h"
#include "statements/statements.h"
#include "tables/operand_kinds.h"
#include "tables/run_mode.h"

// What a loader reads besides its file.
struct LoadContext {
  RunMode mode = RunMode::kCompilable;
  Reporter* reporter = nullptr;
};

// The ID constants of one kind of record, for number fields that refer to
// its records (see converters/layout.h): record k is named by
// "<prefix><id k>" when that is a Python name and no later record has the
// same id (Python rebinding lets the last one win).
struct IdConstants {
  std::string prefix;
  std::vector<std::string> ids;
  std::vector<bool> named;  // one per record
};

// The ID constants of every kind that mode 3 converts, by operand tag; a
// kind whose file was not converted has none, and its number fields stay
// numbers.
struct ModuleIds {
  std::array<IdConstants, kOperandTagCount> by_tag;
};

// What a writer reads besides its records: in mode 3 also the headers whose
// names the kind's resolved blocks write, which its source imports after
// its own lines (see append_imports).
struct WriteContext {
  RunMode mode = RunMode::kCompilable;
  const ModuleIds* ids = nullptr;  // mode 3 only
  UsedHeaders headers{};           // mode 3 only
};

#endif  // MSREVERSE_CONVERTERS_CONTEXTS_H_
