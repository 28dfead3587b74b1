#ifndef MSREVERSE_DRIVER_DRIVER_H_
#define MSREVERSE_DRIVER_DRIVER_H_

#include <cstdio>

// The entry point of a run: shows the mode dialogue, reads the mode from
// `input` with the rules of "%d", runs the fixed order of that mode in the
// current directory, prints the closing lines and waits for a key. Returns
// the exit status: 0 when the run completed, 1 when it ended early on a
// fatal error or a file could not be written.
int run_tool(std::FILE* input);

// Runs the order of `mode` without the dialogue; for tests and fuzzers.
int run_mode(int mode);

// Reads one decimal integer as "%d" does: leading white space skipped, an
// optional sign and the digits; stops at the first other character. Gives 0
// when no number can be read; values beyond 32 bits saturate.
int read_mode_number(std::FILE* input);

#endif  // MSREVERSE_DRIVER_DRIVER_H_
