// Which statements assign their first operand, as the build counts the uses
// of variables. The flags are a column of the operation table
// (tables/operation_names.cpp); a code is matched as a whole number, so a
// neg or this_or_next bit makes it a code that no row has.
#include <algorithm>
#include <span>

#include "tables/operation_names.h"
#include "tables/tables.h"

namespace {

FirstOperand first_operand(int64_t code) {
  std::span<const OperationNameRow> rows(kOperationNameRows,
                                         kOperationNameRowCount);
  auto found = std::lower_bound(
      rows.begin(), rows.end(), code,
      [](const OperationNameRow& row, int64_t c) { return row.code < c; });
  if (found == rows.end() || found->code != code) return FirstOperand::kRead;
  return found->first_operand;
}

}  // namespace

bool operation_assigns_global(int64_t code) {
  return first_operand(code) != FirstOperand::kRead;
}

bool operation_assigns_local(int64_t code) {
  return first_operand(code) == FirstOperand::kAssigned;
}
