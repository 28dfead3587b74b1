#include "driver/driver.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/output.h"
#include "base/platform.h"
#include "base/reporter.h"
#include "base/text.h"
#include "driver/command_line.h"
#include "driver/file_kinds.h"
#include "driver/recovery.h"
#include "driver/run_state.h"
#include "converters/layout.h"
#include "merge/merge.h"
#include "tables/readable_names.h"
#include "tables/tables.h"

#ifndef MSR_VERSION
#define MSR_VERSION "0.0.0"
#endif

namespace {

void show_mode_dialogue() {
  for (MessageId line : {MessageId::kMenuTitle, MessageId::kMenuMode0,
                         MessageId::kMenuMode1, MessageId::kMenuMode2,
                         MessageId::kMenuMode3, MessageId::kMenuPrompt}) {
    print(line);
  }
}

}  // namespace

void print_fatal_error(const FatalError& error) {
  switch (error.kind) {
    case FatalKind::kOpenFailure:
      print(MessageId::kOpenFailure, {error.file});
      return;
    case FatalKind::kMissingHeader:
      print(MessageId::kMissingHeader, {error.file});
      return;
    case FatalKind::kMalformedLine:
      print(MessageId::kMalformedLine, {error.file, error.line});
      return;
    case FatalKind::kUnsupportedVersion:
      print(MessageId::kUnsupportedVersion,
            {error.file, MessageArg::input(error.detail)});
      return;
    case FatalKind::kEmptyMenuOption:
      print(MessageId::kEmptyMenuOption);
      return;
    case FatalKind::kUnexpectedEnding:
      print(MessageId::kUnexpectedEnding);
      return;
    case FatalKind::kBlockTooLarge:
      print(MessageId::kBlockTooLarge);
      return;
  }
}

namespace {

// The rows of `mode` ordered by `step`, leaving out those without one.
std::vector<const FileKind*> rows_by(RunMode mode, int FileKind::*step) {
  std::vector<const FileKind*> rows;
  for (const FileKind& kind : file_kinds()) {
    if (converts_in(kind, mode) && kind.*step >= 0) rows.push_back(&kind);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [step](const FileKind* a, const FileKind* b) {
                     return a->*step < b->*step;
                   });
  return rows;
}

// Saves `file` into "reversed"; a failure is reported and counted.
bool save(RunState& state, const OutputFile& file) {
  const std::string path = output_path(file.name);
  const int error =
      save_output_file(path, file.content, file.python_source);
  if (error == 0) return true;
  report_write_failure(state.reporter, path, error);
  ++state.files_not_written;
  return false;
}

// Loads the file of `kind` and returns whether it was loaded. A row whose
// errors end the run lets them pass; otherwise its source is left out: a
// missing file is a notice, any other error is told and counted.
bool load_kind(RunState& state, const FileKind& kind) {
  const LoadContext context{state.mode, &state.reporter};
  if (kind.errors_end_run) {
    kind.load(state.store, context);
    print(MessageId::kDone);
    return true;
  }
  try {
    kind.load(state.store, context);
    print(MessageId::kDone);
    return true;
  } catch (const FatalError& error) {
    if (error.kind == FatalKind::kOpenFailure) {
      report(state.reporter, MessageId::kSourceFileMissing,
             {kind.input_file, kind.progress_name});
    } else {
      print_fatal_error(error);
      ++state.files_not_converted;
    }
    return false;
  }
}

void write_kind(RunState& state, const FileKind& kind) {
  print(MessageId::kConverting, {kind.progress_name});
  const WriteContext context{state.mode, &state.module_ids};
  if (save(state, kind.write(state.store, context))) {
    print(MessageId::kDone);
  }
  // The ID files are the build's own; a complete module needs them before
  // its first step, so mode 3 writes them beside the sources, silently.
  if (state.mode == RunMode::kReadable && kind.write_ids != nullptr) {
    save(state, kind.write_ids(state.store));
  } else if (state.mode == RunMode::kReadable && kind.ids != nullptr) {
    save(state, write_id_file(kind.id_file, kind.id_prefix,
                              kind.ids(state.store)));
  }
}

// The closing lines of a conversion that wrote every file. Mode 3 wrote a
// complete module; the other modes a listing of the troops for reading.
void print_closing_lines(RunMode mode) {
  print(MessageId::kAllDone);
  print(MessageId::kFilesInReversed);
  print(MessageId::kConstantsModuleNote);
  if (mode == RunMode::kReadable) {
    print(MessageId::kCompleteModuleNote);
    return;
  }
  print(MessageId::kTroopListingNote);
  print(MessageId::kSideBySideNote);
}

// Modes 0, 1 and 3. Returns whether every file was read and written.
bool convert_mod_folder(RunState& state) {
  make_directory("reversed");
  build_name_tables();
  // The constants module has no progress line; only a failure is told.
  save(state, {"marvek_constant.py",
               constants_module_text(state.mode == RunMode::kReadable)});
  check_variables_file(state.reporter);

  for (const FileKind& kind : file_kinds()) {
    if (converts_in(kind, state.mode) && load_kind(state, kind)) {
      state.converted.push_back(&kind);
    }
  }
  // The resolver reads the names, so they are in place before its first
  // pass; other modes never read them.
  if (state.mode == RunMode::kReadable) name_records(state);
  add_store_names(state.store, &state.operand_names);
  if (state.mode == RunMode::kReadable) {
    mark_unreachable_names(&state.operand_names);
  }

  const bool readable = state.mode == RunMode::kReadable;
  std::optional<BuildCounts> counts;
  if (readable) counts.emplace(make_build_counts(state));
  for (const FileKind* kind : rows_by(state.mode, &FileKind::resolve_step)) {
    if (kind->resolve == nullptr || !was_converted(state, *kind)) continue;
    const ResolveContext context{
        state.mode, &state.operand_names, &state.reporter,
        readable ? &state.extra_registers : nullptr,
        readable ? &*counts : nullptr, kind->assignment_pass, kind->read_pass};
    kind->resolve(state.store, context);
  }
  if (readable) save(state, finish_build_lists(state, *counts));
  for (const FileKind* kind : rows_by(state.mode, &FileKind::write_step)) {
    if (was_converted(state, *kind)) write_kind(state, *kind);
  }
  if (state.mode == RunMode::kReadable) {
    // Silent, as the constants module is.
    for (const OutputFile& file : module_glue(state)) save(state, file);
  }
  print_repeated_reports(state.reporter);

  if (state.files_not_converted > 0) {
    print(MessageId::kFilesNotConverted, {state.files_not_converted});
  }
  if (state.files_not_written > 0) {
    print(MessageId::kFilesNotWritten, {state.files_not_written});
  }
  if (state.files_not_converted > 0 || state.files_not_written > 0) {
    return false;
  }
  print_closing_lines(state.mode);
  return true;
}

// Mode 2. Returns whether the new csv was written.
bool merge_mode(RunState& state) {
  // The merge stops at the first file that it cannot write.
  if (!merge_conversation(state.reporter)) {
    print(MessageId::kFilesNotWritten, {1});
    return false;
  }
  print(MessageId::kMergeAllDone);
  print(MessageId::kMergeWritten);
  return true;
}

// The mode typed at the prompt. Through a pipe or a file the answer is read
// as "%d" reads it, so that scripts keep working; a person at a terminal
// who types something else is asked again. Returns nothing when the
// terminal's input ends before an answer.
std::optional<RunMode> ask_mode(std::FILE* input) {
  show_mode_dialogue();
  if (!input_is_terminal() || input != stdin) {
    return run_mode_from_number(read_mode_number(input));
  }
  while (true) {
    std::string answer;
    int c;
    while ((c = std::fgetc(input)) != EOF && c != '\n') {
      answer.push_back(static_cast<char>(c));
    }
    std::string_view trimmed(answer);
    while (!trimmed.empty() && is_c_space(trimmed.front())) trimmed.remove_prefix(1);
    while (!trimmed.empty() && is_c_space(trimmed.back())) trimmed.remove_suffix(1);
    if (trimmed.size() == 1 && trimmed[0] >= '0' && trimmed[0] <= '3') {
      return run_mode_from_number(trimmed[0] - '0');
    }
    if (c == EOF) return std::nullopt;
    print(MessageId::kMenuPromptAgain);
  }
}

int usage_error(const CommandLine& command_line) {
  print_error(*command_line.error, {command_line.error_argument});
  print_error(MessageId::kUsage);
  return 2;
}

}  // namespace

int run_mode(RunMode mode) {
  reset_run_state();
  RunState& state = run_state();
  state.mode = mode;
  // The readable mode is for reading: a lookup that fails again and again
  // is told once, with its count.
  state.reporter.collapse_repeats = mode == RunMode::kReadable;
  bool completed;
  try {
    completed = mode == RunMode::kMerge ? merge_mode(state)
                                        : convert_mod_folder(state);
  } catch (const FatalError& error) {
    print_fatal_error(error);
    if (error.kind == FatalKind::kOpenFailure) wait_for_key();
    return 1;
  }
  wait_for_key();
  return completed ? 0 : 1;
}

int read_mode_number(std::FILE* input) {
  int c = std::fgetc(input);
  while (c != EOF && std::isspace(c)) c = std::fgetc(input);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::fgetc(input);
  }
  if (c == EOF || !std::isdigit(c)) return 0;
  int64_t value = 0;
  while (c != EOF && std::isdigit(c)) {
    // Digits beyond the range keep the value saturated.
    if (value <= INT32_MAX) value = value * 10 + (c - '0');
    c = std::fgetc(input);
  }
  if (c != EOF) std::ungetc(c, input);
  return saturate_int32(negative ? -value : value);
}

int run_tool(std::span<const std::string_view> args, std::FILE* input) {
  CommandLine command_line = parse_command_line(args);
  if (command_line.language) {
    set_language(*command_line.language);
  } else if (auto language =
                 language_from_environment(std::getenv("MSREVERSE_LANG"))) {
    set_language(*language);
  }
  if (command_line.error) return usage_error(command_line);
  if (command_line.help) {
    print(MessageId::kHelp, {MSR_VERSION});
    return 0;
  }
  if (command_line.version) {
    print(MessageId::kVersion, {MSR_VERSION});
    return 0;
  }
  if (!command_line.mod_folder.empty() &&
      !change_directory(command_line.mod_folder)) {
    command_line.error = MessageId::kNoSuchFolder;
    command_line.error_argument = command_line.mod_folder;
    return usage_error(command_line);
  }
  std::optional<RunMode> mode = command_line.mode;
  if (mode) {
    set_key_waits(false);
  } else {
    mode = ask_mode(input);
    if (!mode) {
      print(MessageId::kPromptEnded);
      return 1;
    }
  }
  return run_mode(*mode);
}
