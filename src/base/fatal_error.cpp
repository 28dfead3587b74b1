// The one error that ends the work on a file.

#include "base/fatal_error.h"

FatalError fatal_error(FatalKind kind, std::string_view file, int line,
                       std::string_view detail) {
  FatalError error;
  error.kind = kind;
  error.file = file;
  error.line = line;
  error.detail = detail;
  return error;
}
