#ifndef MSREVERSE_DRIVER_FILE_KINDS_H_
#define MSREVERSE_DRIVER_FILE_KINDS_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "converters/converters.h"
#include "statements/statements.h"
#include "tables/run_mode.h"

// One row per compiled file that the tool converts: what it reads, what it
// writes, in which modes, and its three phases. The driver runs the loads
// in the order of the table; the resolving and writing orders are older
// than the table and are part of what users see (the progress lines and
// reports), so each row names its place in them. Adding a file kind is one
// converter and one row.
struct FileKind {
  std::string_view input_file;
  std::string_view progress_name;  // what the writing progress line names
  uint8_t modes;                   // a bit per RunMode (see `converts_in`)
  int resolve_step;                // place in the resolving order; -1: none
  int write_step;                  // place in the writing order
  // Whether a file that cannot be read ends the run; otherwise its source
  // alone is left out, and a missing file is only a notice.
  bool errors_end_run;
  void (*load)(ModuleStore& store, const LoadContext& context);
  void (*resolve)(ModuleStore& store, const ResolveContext& context);
  OutputFile (*write)(const ModuleStore& store, RunMode mode);
};

constexpr uint8_t mode_bit(RunMode mode) {
  return static_cast<uint8_t>(1u << static_cast<int>(mode));
}

constexpr bool converts_in(const FileKind& kind, RunMode mode) {
  return (kind.modes & mode_bit(mode)) != 0;
}

// Every row, in loading order.
std::span<const FileKind> file_kinds();

#endif  // MSREVERSE_DRIVER_FILE_KINDS_H_
