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

namespace {

// A stand-in for lhs_operations until the operation table carries the
// header's lists: only operations that the header lists, so that a local
// that this list takes for unassigned is merely written as a number.
constexpr std::string_view kLocalAssigningOperations[] = {
    "assign",
    "try_for_range",
    "try_for_range_backwards",
    "try_for_parties",
    "try_for_agents",
    "store_script_param_1",
    "store_script_param_2",
    "store_script_param",
    "store_repeat_object",
};

bool assigns_local(std::string_view name) {
  if (name.starts_with("store_")) return true;
  for (std::string_view listed : kLocalAssigningOperations) {
    if (name == listed) return true;
  }
  return false;
}

}  // namespace

bool operation_assigns_local(int64_t code) {
  static const std::vector<bool>* table = [] {
    const size_t codes = static_cast<size_t>(
        kOperationNameRows[kOperationNameRowCount - 1].code) + 1;
    auto* made = new std::vector<bool>(codes);
    for (size_t i = 0; i < kOperationNameRowCount; ++i) {
      (*made)[static_cast<size_t>(kOperationNameRows[i].code)] =
          assigns_local(kOperationNameRows[i].name);
    }
    return made;
  }();
  return code >= 0 && static_cast<uint64_t>(code) < table->size() &&
         (*table)[static_cast<size_t>(code)];
}
