#ifndef MSREVERSE_TABLES_OPERATION_NAMES_H_
#define MSREVERSE_TABLES_OPERATION_NAMES_H_

// The table of the operations: their codes, names and what each does to
// its first operand.

#include <cstddef>
#include <cstdint>

// Whether a statement with the operation assigns its first operand, as the
// build counts the uses of variables: the header's two lists of
// left-hand-side operations.
enum class FirstOperand : uint8_t {
  kRead,            // in neither list
  kAssigned,        // lhs_operations: for locals and globals alike
  kAssignedGlobal,  // global_lhs_operations: for globals only
};

// One row of the operation table: a code, its name, and what the build
// takes the operation to do to its first operand.
struct OperationNameRow {
  int32_t code;
  const char* name;
  FirstOperand first_operand = FirstOperand::kRead;
};

// Every named operation, in ascending code order.
extern const OperationNameRow kOperationNameRows[];
extern const size_t kOperationNameRowCount;

#endif  // MSREVERSE_TABLES_OPERATION_NAMES_H_
