#ifndef MSREVERSE_BASE_FATAL_ERROR_H_
#define MSREVERSE_BASE_FATAL_ERROR_H_

// The one error that ends the work on a file early. Loaders and the codec
// throw it; only the driver catches it, turns it into its message and
// decides what the run does next (for most files it ends the run with exit
// status 1).

#include <cstdint>
#include <string>
#include <string_view>

#include "base/messages.h"

enum class FatalKind {
  kOpenFailure,         // the file cannot be opened or read
  // `line` holds `detail` where the file should hold what `expected` (with
  // `expected_arg`) names; an empty `detail` with `at_end` set: the file
  // ends there.
  kUnexpected,
  // The file ends at `line`, inside record `record` of the `record_count`
  // that its count announces.
  kCutShort,
  kUnsupportedVersion,  // the header names another version; `detail` holds it
  kBlockTooLarge,       // a spelled statement block would pass 4 GiB
};

struct FatalError {
  FatalKind kind = FatalKind::kUnexpected;
  std::string file;    // the compiled file, as opened; may be empty
  int line = 0;        // the line, counted from 1; 0 when none applies
  std::string detail;  // bytes of the file that the message shows
  MessageId expected = MessageId::kExpectText;
  std::string expected_arg;
  bool at_end = false;
  int64_t record = 0;
  int64_t record_count = 0;
};

// The error of `kind` in `file` at `line`.
FatalError fatal_error(FatalKind kind, std::string_view file, int line = 0,
                       std::string_view detail = {});

#endif  // MSREVERSE_BASE_FATAL_ERROR_H_
