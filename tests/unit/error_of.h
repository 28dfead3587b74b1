#ifndef MSREVERSE_TESTS_UNIT_ERROR_OF_H_
#define MSREVERSE_TESTS_UNIT_ERROR_OF_H_

// What the driver prints for the fatal error of a piece of work, for the
// unit tests that read a file's parts alone.

#include <string>

#include "base/console.h"
#include "base/fatal_error.h"
#include "driver/driver.h"

// The message that the driver prints for `error`.
inline std::string printed_error(const FatalError& error) {
  std::string printed;
  capture_console(&printed, &printed);
  print_fatal_error(error);
  capture_console(nullptr, nullptr);
  return printed;
}

// What the driver prints for the error that `read()` throws, or "no error".
template <typename Read>
std::string error_of(Read read) {
  try {
    read();
  } catch (const FatalError& error) {
    return printed_error(error);
  }
  return "no error";
}

#endif  // MSREVERSE_TESTS_UNIT_ERROR_OF_H_
