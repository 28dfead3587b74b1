// Which operations assign to their first operand, as the build counts the
// uses of globals: the header's lists of left-hand-side operations. The
// list is kept as rules over the operation names: the store_ and get_
// families and every *_get_* query write their result into their first
// operand, as do the loops and the in-place arithmetic.
#include <string_view>
#include <vector>

#include "tables/operation_names.h"
#include "tables/tables.h"

namespace {

constexpr std::string_view kAssigningOperations[] = {
    "assign",
    "try_for_range",
    "try_for_range_backwards",
    "try_for_parties",
    "try_for_agents",
    "try_for_prop_instances",
    "try_for_players",
    "party_count_members_of_type",
    "party_count_companions_of_type",
    "party_count_prisoners_of_type",
    "cast_ray",
    "convert_to_fixed_point",
    "convert_from_fixed_point",
};

bool assigns(std::string_view name) {
  if (name.starts_with("store_") || name.starts_with("get_") ||
      name.starts_with("val_") || name.find("_get_") != std::string_view::npos) {
    return true;
  }
  for (std::string_view listed : kAssigningOperations) {
    if (name == listed) return true;
  }
  return false;
}

}  // namespace

bool is_assignment_operation(int64_t code) {
  static const std::vector<bool>* table = [] {
    auto* made = new std::vector<bool>(
        static_cast<size_t>(kOperationNameRows[kOperationNameRowCount - 1].code) + 1);
    for (size_t i = 0; i < kOperationNameRowCount; ++i) {
      (*made)[static_cast<size_t>(kOperationNameRows[i].code)] =
          assigns(kOperationNameRows[i].name);
    }
    return made;
  }();
  return code >= 0 && static_cast<uint64_t>(code) < table->size() &&
         (*table)[static_cast<size_t>(code)];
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
