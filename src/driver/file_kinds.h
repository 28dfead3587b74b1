#ifndef MSREVERSE_DRIVER_FILE_KINDS_H_
#define MSREVERSE_DRIVER_FILE_KINDS_H_

// The table of the compiled files that the tool converts, one row each.
//
// Per file kind what it reads and writes, in which modes, its converter's
// phases and its places in the orders of the phases.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/layout.h"
#include "converters/store.h"
#include "statements/statements.h"
#include "tables/run_mode.h"

// One row per compiled file. The driver runs the loads in the order of the
// table, and the other phases in the orders that file_kinds.cpp lists: they
// are older than the table and part of what users see (the progress lines
// and reports).
struct FileKind {
  std::string_view input_file;
  std::string_view progress_name;  // what the writing progress line names
  uint8_t modes;                   // a bit per RunMode (see `converts_in`)
  // Whether a file that cannot be read ends the run; otherwise its source
  // alone is left out, and a missing file is only a notice.
  bool errors_end_run;

  // The converter's phases over the kind's table in the store.
  void (*load)(ModuleStore& store, const LoadContext& context) = nullptr;
  // Null: the kind has nothing to resolve.
  void (*resolve)(ModuleStore& store, const ResolveContext& context) =
      nullptr;
  OutputFile (*write)(const ModuleStore& store,
                      const WriteContext& context) = nullptr;
  // Frees the kind's records once its source and ID file are written: the
  // next files are written in the memory that they held.
  void (*release)(ModuleStore& store) = nullptr;

  // How mode 3 names the kind's records: the operand tag of references to
  // them (-1: none), the ID file that the sources import and the prefix of
  // its constants, and the records' ids in file order (null: no ID file).
  int tag = -1;
  std::string_view id_file = {};
  std::string_view id_prefix = {};
  // Whether the build names the constants by the ids or by what the
  // identifier rule makes of them (see IdSpelling).
  IdSpelling id_spelling = IdSpelling::kRaw;
  std::vector<std::string> (*ids)(const ModuleStore& store) = nullptr;
  // Gives record `index` the id `id`, a Python name that mode 3 writes in
  // place of one that the build's ID file could not hold (null: the kind's
  // ids always are such names).
  void (*set_id)(ModuleStore& store, size_t index, const std::string& id) =
      nullptr;
  // The ID file, for a kind whose file holds more than one line
  // "<prefix><id> = <position>" per record (null: those lines alone).
  OutputFile (*write_ids)(const ModuleStore& store) = nullptr;

  // The kind's places, counted from 0, in the orders of the phases after
  // loading (-1: it takes no part): resolving and writing; and in mode 3
  // the build's pass that counts the assignments of globals and its
  // compiling pass, which reads them and makes the quick strings (the
  // resolver counts for them what the build counts).
  int resolve_step = -1;
  int write_step = -1;
  int assignment_pass = -1;
  int read_pass = -1;
};

constexpr uint8_t mode_bit(RunMode mode) {
  return static_cast<uint8_t>(1u << static_cast<int>(mode));
}

inline constexpr uint8_t kConversionModes = mode_bit(RunMode::kCompilable) |
                                            mode_bit(RunMode::kAnnotated) |
                                            mode_bit(RunMode::kReadable);
inline constexpr uint8_t kReadableModeOnly = mode_bit(RunMode::kReadable);

constexpr bool converts_in(const FileKind& kind, RunMode mode) {
  return (kind.modes & mode_bit(mode)) != 0;
}

// Every row, in loading order.
std::span<const FileKind> file_kinds();

#endif  // MSREVERSE_DRIVER_FILE_KINDS_H_
