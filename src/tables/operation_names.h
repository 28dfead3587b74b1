#ifndef MSREVERSE_TABLES_OPERATION_NAMES_H_
#define MSREVERSE_TABLES_OPERATION_NAMES_H_

#include <cstddef>
#include <cstdint>

// One row of the operation table: a code and its name.
struct OperationNameRow {
  int32_t code;
  const char* name;
};

// Every named operation, in ascending code order.
extern const OperationNameRow kOperationNameRows[];
extern const size_t kOperationNameRowCount;

#endif  // MSREVERSE_TABLES_OPERATION_NAMES_H_
