#ifndef MSREVERSE_TABLES_TABLES_H_
#define MSREVERSE_TABLES_TABLES_H_

// The fixed tables of the tool: operation names, trigger timing names, the
// constants module that the written sources import, and the check of the
// variables file. The operand kinds are in tables/operand_kinds.h, the
// names of the readable mode in tables/readable_names.h.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "base/reporter.h"

// The name of operation `code`, or an empty text when it has none. Like
// the lookup of a trigger timing, it needs no setup and may be made from
// any thread.
std::string_view operation_name(int32_t code);

// The "ti_" name whose value equals `value` exactly, or an empty text.
std::string_view trigger_interval_name(double value);

// Whether a statement with operation `code` assigns its first operand when
// that operand is a global, as the build counts the assignments of globals:
// `code` is in the header's lhs_operations or global_lhs_operations. The
// code is taken as a whole number: a neg or this_or_next bit makes it a
// code in neither list.
bool operation_assigns_global(int64_t code);

// The same for a local: `code` is in the header's lhs_operations, the list
// by which the build numbers the locals of a block (the in-place arithmetic
// of global_lhs_operations does not count for locals).
bool operation_assigns_local(int64_t code);

// The number of operations with a name (for tests).
size_t operation_name_count();

// The text of the constants module "marvek_constant.py": each operand kind's
// constant bound to its tag in the top eight bits of a 64-bit operand. With
// `complete`, for the module of mode 3 that must compile as written, it also
// binds END_UNRECOGNIZED, which the resolver spells but the other modes'
// module has never defined.
std::string constants_module_text(bool complete = false);

// The text of "module_constants.py" in mode 3: the sources import it, and
// it defines the registers in `registers` (beyond those that the headers
// name) by their operand values, one "regN = VALUE" line each.
std::string module_constants_text(const std::set<int64_t>& registers);

// Reports "variables.txt" with a key wait when it cannot be opened; the run
// goes on either way.
void check_variables_file(Reporter& reporter);

#endif  // MSREVERSE_TABLES_TABLES_H_
