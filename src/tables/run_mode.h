#ifndef MSREVERSE_TABLES_RUN_MODE_H_
#define MSREVERSE_TABLES_RUN_MODE_H_

// The modes in which the tool runs.

#include <cstdint>

// What a run does, as the user chooses it at the mode prompt.
enum class RunMode {
  kCompilable = 0,  // sources that compile; troops as TROOP+n
  kAnnotated = 1,   // the same, troops as quoted ids, for reading beside it
  kMerge = 2,       // the conversation merge
  kReadable = 3,    // sources that name every reference they can
};

// The mode of the number typed at the prompt: every number other than 1, 2
// and 3 runs as mode 0.
constexpr RunMode run_mode_from_number(int32_t number) {
  switch (number) {
    case 1: return RunMode::kAnnotated;
    case 2: return RunMode::kMerge;
    case 3: return RunMode::kReadable;
    default: return RunMode::kCompilable;
  }
}

#endif  // MSREVERSE_TABLES_RUN_MODE_H_
