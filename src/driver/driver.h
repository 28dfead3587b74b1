#ifndef MSREVERSE_DRIVER_DRIVER_H_
#define MSREVERSE_DRIVER_DRIVER_H_

// The tool's entry point, and the run of one mode.

#include <cstdio>
#include <span>
#include <string_view>

#include "base/fatal_error.h"
#include "tables/run_mode.h"

// The entry point of the tool. `args` are the command-line arguments after
// the program's name. Without arguments it shows the mode dialogue, reads
// the mode from `input`, runs that mode in the current directory, prints
// the closing lines and waits for a key. Returns the exit status: 0 when
// the run completed, 1 when it ended early on a fatal error, a file could
// not be written or converted, 2 when the command line is wrong (nothing is
// done then).
int run_tool(std::span<const std::string_view> args, std::FILE* input);

// Runs `mode` in the current directory without the dialogue, with a fresh
// run state; returns the exit status as run_tool does. `mod_folder` is the
// folder that the command line named (the current directory now), which
// the message of a file that cannot be opened names; empty when none was
// named. For the tool itself, tests and fuzzers.
int run_mode(RunMode mode, std::string_view mod_folder = {});

// Prints the message of `error` as the run that it ends shows it.
void print_fatal_error(const FatalError& error);

// Reads one decimal integer as "%d" does: leading white space skipped, an
// optional sign and the digits; stops at the first other character. Gives 0
// when no number can be read; values beyond 32 bits saturate.
int read_mode_number(std::FILE* input);

#endif  // MSREVERSE_DRIVER_DRIVER_H_
