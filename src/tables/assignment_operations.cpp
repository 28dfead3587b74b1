// Which statements assign their first operand, as the build counts the uses
// of variables. The flags are a column of the operation table
// (tables/operation_names.cpp); a code is matched as a whole number, so a
// neg or this_or_next bit makes it a code that no row has.
#include <vector>

#include "tables/operation_names.h"
#include "tables/tables.h"

namespace {

// The flag of every code up to the table's last, built once: the resolver
// asks for each of a mod's millions of statements.
const std::vector<FirstOperand>& flags_by_code() {
  static const std::vector<FirstOperand> flags = [] {
    std::vector<FirstOperand> made(
        static_cast<size_t>(
            kOperationNameRows[kOperationNameRowCount - 1].code) +
            1,
        FirstOperand::kRead);
    for (size_t i = 0; i < kOperationNameRowCount; ++i) {
      made[static_cast<size_t>(kOperationNameRows[i].code)] =
          kOperationNameRows[i].first_operand;
    }
    return made;
  }();
  return flags;
}

FirstOperand first_operand(int64_t code) {
  const std::vector<FirstOperand>& flags = flags_by_code();
  if (code < 0 || static_cast<uint64_t>(code) >= flags.size()) {
    return FirstOperand::kRead;
  }
  return flags[static_cast<size_t>(code)];
}

}  // namespace

bool operation_assigns_global(int64_t code) {
  return first_operand(code) != FirstOperand::kRead;
}

bool operation_assigns_local(int64_t code) {
  return first_operand(code) == FirstOperand::kAssigned;
}
