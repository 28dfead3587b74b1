#ifndef MSREVERSE_DRIVER_COMMAND_LINE_H_
#define MSREVERSE_DRIVER_COMMAND_LINE_H_

// The command line of the tool, read into what it asks for.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/console.h"
#include "base/messages.h"
#include "tables/run_mode.h"

// What the command line asks for:
//   msreverse [--mode 0|1|2|3] [--lang zh|en] [MOD_FOLDER]
//   msreverse --help | --version
// Options may also be written --mode=N and --lang=X; "--" ends the options.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<RunMode> mode;       // given: no dialogue, no key waits
  std::optional<Language> language;  // given: overrides MSREVERSE_LANG
  std::string mod_folder;            // empty: the current directory
  // When the command line is wrong: the message that says why and the
  // argument it names. `help` and the others are then not to be used.
  std::optional<MessageId> error;
  std::string error_argument;
};

// Reads `args`, the arguments after the program's name. Never fails: a
// wrong command line comes back with `error` set.
CommandLine parse_command_line(std::span<const std::string_view> args);

// The language that MSREVERSE_LANG names ("en" or "zh", any case), or
// nothing when it is unset or names another.
std::optional<Language> language_from_environment(const char* value);

#endif  // MSREVERSE_DRIVER_COMMAND_LINE_H_
