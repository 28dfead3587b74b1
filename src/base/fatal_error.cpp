#include "base/fatal_error.h"

FatalError fatal_error(FatalKind kind, std::string_view file, int line,
                       std::string_view detail) {
  return FatalError{kind, std::string(file), line, std::string(detail)};
}
