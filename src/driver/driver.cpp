// The run of one mode, from the mode dialogue to the closing lines.
//
// A conversion runs its phases (load, resolve, write) over the table of
// file kinds; mode 2 runs the merge.
#include "driver/driver.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <thread>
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
#include "driver/parallel.h"
#include "driver/recovery.h"
#include "driver/run_state.h"
#include "converters/layout.h"
#include "merge/merge.h"
#include "tables/operand_kinds.h"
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

namespace {

// What a format error shows of the bytes that it found: at most a few dozen
// bytes, cut where a UTF-8 character ends, and control bytes as "?", so
// that a hostile token neither floods the console nor drives it.
std::string shown_excerpt(std::string_view bytes) {
  constexpr size_t kMostShown = 40;
  std::string shown;
  size_t at = 0;
  while (at < bytes.size() && at < kMostShown) {
    const size_t length = decode_utf8(bytes, at, nullptr);
    if (length == 0) {
      shown.push_back('?');
      ++at;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(bytes[at]);
    if (length == 1 && (c < 0x20 || c == 0x7F)) {
      shown.push_back('?');
    } else {
      shown.append(bytes.substr(at, length));
    }
    at += length;
  }
  if (at < bytes.size()) shown.append("...");
  return shown;
}

}  // namespace

void print_fatal_error(const FatalError& error) {
  switch (error.kind) {
    case FatalKind::kUnexpected: {
      const std::string what =
          format_message(error.expected, {error.expected_arg});
      if (error.at_end) {
        print(MessageId::kUnexpectedEnd, {error.file, error.line, what});
      } else {
        const std::string shown = shown_excerpt(error.detail);
        print(MessageId::kUnexpectedToken,
              {error.file, error.line, what, MessageArg::input(shown)});
      }
      return;
    }
    case FatalKind::kCutShort:
      print(MessageId::kCutShort,
            {error.file, error.line, error.record, error.record_count});
      return;
    case FatalKind::kOpenFailure: {
      print(MessageId::kOpenFailure, {error.file});
      // The hint that the thrower chose, else where to look for the file.
      const std::string& folder = run_state().mod_folder;
      if (error.expected != MessageId::kExpectText) {
        print(error.expected);
      } else if (!folder.empty()) {
        print(MessageId::kHintCheckFolder, {MessageArg::input(folder)});
      } else {
        print(MessageId::kHintMoveProgram);
      }
      return;
    }
    case FatalKind::kUnsupportedVersion:
      print(MessageId::kUnsupportedVersion,
            {error.file, MessageArg::input(error.detail)});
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

// Saves `file` into "reversed"; a failure is counted, and told once per
// reason.
bool save(RunState& state, const OutputFile& file) {
  return save_into(state.output, state.reporter, file);
}

// The size of a source after which the memory that its records held is
// handed back.
constexpr size_t kLargeSource = size_t{1} << 20;

// What the work on one file (its load or its resolving) left for the
// driver: what it printed, what it reported, and how it ended.
struct KindWork {
  ConsoleRecording console;
  Reporter reporter;
  bool loaded = false;
  bool missing = false;       // its file is not there: its source is left out
  bool malformed = false;     // its source is left out, and counted
  std::exception_ptr error;  // ends the run once what came before is shown
};

// Loads the file of `kind` into `store`. A row whose errors end the run
// lets them pass (into `work->error`); otherwise its source is left out: a
// missing file is a notice, any other error is told and counted.
void load_kind(ModuleStore& store, RunMode mode, const FileKind& kind,
               KindWork* work) {
  const LoadContext context{mode, &work->reporter};
  try {
    kind.load(store, context);
    tell_notices(work->reporter);
    print(MessageId::kDone);
    work->loaded = true;
  } catch (const FatalError& error) {
    // What the records read so far gave is told before the error.
    tell_notices(work->reporter);
    // Mode 3 converts whatever the folder holds: a missing file leaves out
    // its source alone, and the run tells what the module then lacks.
    const bool missing = error.kind == FatalKind::kOpenFailure &&
                         (mode == RunMode::kReadable || !kind.errors_end_run);
    if (missing) {
      report(work->reporter, MessageId::kSourceFileMissing,
             {kind.input_file, kind.progress_name});
      work->missing = true;
    } else if (kind.errors_end_run) {
      work->error = std::current_exception();
    } else {
      print_fatal_error(error);
      work->malformed = true;
    }
  } catch (...) {
    work->error = std::current_exception();
  }
}

// Which worker of `pool` works on each file kind (by its place in the
// table), for every phase: the largest files first, each to the worker with
// the fewest bytes so far, so that the largest file sets the pace alone.
std::vector<size_t> assign_workers(const WorkerPool& pool, RunMode mode) {
  const std::span<const FileKind> kinds = file_kinds();
  std::vector<uintmax_t> sizes(kinds.size(), 0);
  std::vector<size_t> order;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (!converts_in(kinds[i], mode)) continue;
    std::error_code error;
    const uintmax_t size =
        std::filesystem::file_size(std::string(kinds[i].input_file), error);
    if (!error) sizes[i] = size;
    order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
  std::vector<uintmax_t> load(pool.workers(), 0);
  std::vector<size_t> worker_of(kinds.size(), 0);
  for (size_t i : order) {
    const size_t worker = static_cast<size_t>(
        std::min_element(load.begin(), load.end()) - load.begin());
    worker_of[i] = worker;
    load[worker] += sizes[i] + 1;
  }
  return worker_of;
}

// The place of `kind` in the table.
size_t kind_index(const FileKind& kind) {
  return static_cast<size_t>(&kind - file_kinds().data());
}

// Runs `run(kind, worker, work)` for each of `kinds` on the pool, each with
// a work record of its own whose printing is kept; then, in the order of
// `kinds`, shows what each printed, takes its reports and lets `take` have
// the rest. The first error ends the run there.
template <typename Run, typename Take>
void work_on_kinds(RunState& state, WorkerPool& pool,
                   const std::vector<size_t>& worker_of,
                   const std::vector<const FileKind*>& kinds, Run run,
                   Take take) {
  std::vector<KindWork> works(kinds.size());
  for (KindWork& work : works) {
    work.reporter.collapse_repeats = state.reporter.collapse_repeats;
  }
  pool.run_in_order(
      kinds.size(),
      [&](size_t i) { return worker_of[kind_index(*kinds[i])]; },
      [&](size_t i) {
        record_console(&works[i].console);
        try {
          run(*kinds[i], worker_of[kind_index(*kinds[i])], &works[i]);
        } catch (...) {
          works[i].error = std::current_exception();
        }
        record_console(nullptr);
      },
      [&](size_t i) {
        KindWork& work = works[i];
        replay_console(work.console);
        work.console = {};
        merge_reports(state.reporter, work.reporter);
        if (work.error) std::rethrow_exception(work.error);
        take(*kinds[i], work);
      });
}

// Loads every file that the mode converts, in the table's order.
void load_files(RunState& state, WorkerPool& pool,
                const std::vector<size_t>& worker_of) {
  std::vector<const FileKind*> kinds;
  for (const FileKind& kind : file_kinds()) {
    if (converts_in(kind, state.mode)) kinds.push_back(&kind);
  }
  // Each loader fills its own part of the store.
  work_on_kinds(
      state, pool, worker_of, kinds,
      [&](const FileKind& kind, size_t, KindWork* work) {
        load_kind(state.store, state.mode, kind, work);
      },
      [&](const FileKind& kind, const KindWork& work) {
        if (work.malformed) ++state.files_not_converted;
        if (work.missing) ++state.sources_missing;
        if (work.loaded) state.converted.push_back(&kind);
      });
}

// The place of `kind` among file_kinds().
size_t kind_row(const FileKind& kind) {
  return static_cast<size_t>(&kind - file_kinds().data());
}

// Resolves the statements and references of every loaded file. Each worker
// counts what the build counts apart; the counts merge in any order.
void resolve_files(RunState& state, WorkerPool& pool,
                   const std::vector<size_t>& worker_of,
                   BuildCounts* counts) {
  std::vector<const FileKind*> kinds;
  for (const FileKind* kind : rows_by(state.mode, &FileKind::resolve_step)) {
    if (kind->resolve != nullptr && was_converted(state, *kind)) {
      kinds.push_back(kind);
    }
  }
  std::vector<BuildCounts> worker_counts;
  std::vector<std::set<int64_t>> worker_registers(pool.workers());
  if (counts != nullptr) worker_counts.assign(pool.workers(), *counts);
  const bool readable = state.mode == RunMode::kReadable;
  // One set per kind, sized before the workers start: each fills its own.
  state.used_headers.assign(file_kinds().size(), UsedHeaders{});
  work_on_kinds(
      state, pool, worker_of, kinds,
      [&](const FileKind& kind, size_t worker, KindWork* work) {
        const ResolveContext context{
            state.mode, &state.operand_names, &work->reporter,
            readable ? &worker_registers[worker] : nullptr,
            counts != nullptr ? &worker_counts[worker] : nullptr,
            kind.assignment_pass, kind.read_pass,
            readable ? &state.used_headers[kind_row(kind)] : nullptr};
        kind.resolve(state.store, context);
        tell_notices(work->reporter);
      },
      [](const FileKind&, const KindWork&) {});
  for (const BuildCounts& part : worker_counts) merge_counts(*counts, part);
  for (const std::set<int64_t>& registers : worker_registers) {
    state.extra_registers.insert(registers.begin(), registers.end());
  }
}

// What the writing of one kind gives: its source and, in mode 3, its ID
// file.
struct MadeFiles {
  OutputFile source;
  std::optional<OutputFile> ids;
};

// Makes the files of `kind` from its records and then frees them: the
// source holds all that the run still needs of them. After a large source
// the memory goes back to the system too, so that the next large source
// does not add to the run's peak; small ones are not worth the walk over
// the heap.
MadeFiles make_files(RunState& state, const FileKind& kind,
                     const WriteContext& context) {
  MadeFiles made{kind.write(state.store, context), std::nullopt};
  // The ID files are the build's own; a complete module needs them before
  // its first step, so mode 3 writes them beside the sources, silently.
  if (state.mode == RunMode::kReadable && kind.write_ids != nullptr) {
    made.ids = kind.write_ids(state.store);
  } else if (state.mode == RunMode::kReadable && kind.ids != nullptr) {
    made.ids = write_id_file(kind.id_file, kind.id_prefix,
                             kind.ids(state.store));
  }
  if (kind.release != nullptr) {
    kind.release(state.store);
    if (made.source.content.size() >= kLargeSource) return_free_memory();
  }
  return made;
}

// How many kinds' files are made at once: one at a time for the first
// kinds of the writing order, while the records of every later kind still
// fill the store, then a few at once. Each kind made ahead holds its
// source in memory until it is saved; on a large mod making is most of
// the phase's time.
constexpr size_t kKindsMadeAlone = 2;
constexpr size_t kKindsMadeAhead = 3;

// Writes every converted kind in the writing order. The writers print
// nothing and each reads its own records only (each kind's records are
// apart from the others'), so the next kinds' files are made on other
// threads while this one's are saved, and a kind's records are freed as
// soon as its files are made.
void write_files(RunState& state) {
  std::vector<const FileKind*> kinds;
  for (const FileKind* kind : rows_by(state.mode, &FileKind::write_step)) {
    if (was_converted(state, *kind)) kinds.push_back(kind);
  }
  auto make = [&](const FileKind* kind) {
    WriteContext context{state.mode, &state.module_ids};
    if (kind_row(*kind) < state.used_headers.size()) {
      context.headers = state.used_headers[kind_row(*kind)];
    }
    return std::async(std::launch::async, [&state, context, kind] {
      return make_files(state, *kind, context);
    });
  };
  // The files of the next kinds are made while the current one's are
  // saved, in order.
  std::deque<std::future<MadeFiles>> ahead;
  size_t started = 0;
  auto fill = [&] {
    const size_t most = started < kKindsMadeAlone ? 1 : kKindsMadeAhead;
    while (started < kinds.size() && ahead.size() < most) {
      ahead.push_back(make(kinds[started++]));
    }
  };
  fill();
  for (size_t i = 0; i < kinds.size(); ++i) {
    print(MessageId::kConverting, {kinds[i]->progress_name});
    const MadeFiles made = ahead.front().get();
    ahead.pop_front();
    fill();
    const int64_t reports = state.reporter.reports;
    if (save(state, made.source)) {
      print(MessageId::kDone);
    } else if (state.reporter.reports == reports) {
      // Its reason was told already, for an earlier file.
      print(MessageId::kNotWritten);
    }
    if (made.ids) save(state, *made.ids);
  }
}

// The closing lines of a conversion that wrote every file it could. Mode 3
// wrote a complete module, or told which files it lacks; the other modes a
// listing of the troops for reading.
void print_closing_lines(const RunState& state) {
  print(MessageId::kAllDone);
  print(MessageId::kFilesInReversed);
  print(MessageId::kConstantsModuleNote);
  if (state.mode == RunMode::kReadable) {
    if (state.sources_missing > 0) {
      print(MessageId::kIncompleteModuleNote);
    } else {
      print(MessageId::kCompleteModuleNote);
    }
    return;
  }
  print(MessageId::kTroopListingNote);
  print(MessageId::kSideBySideNote);
}

// The name of the source that `kind` writes in `mode`.
std::string source_file_name(const FileKind& kind, RunMode mode) {
  if (kind.input_file == "troops.txt" && mode != RunMode::kReadable) {
    return std::string(message_text(MessageId::kTroopListingFileName));
  }
  return std::string(kind.progress_name);
}

using NameSet = std::set<std::string, std::less<>>;

// Every name of a file that some run of the tool writes into "reversed",
// in any mode and language.
NameSet tool_file_names() {
  NameSet names{"marvek_constant.py", "module_constants.py",
                "module_variables.py", "variables.txt"};
  for (std::string_view name : merge_file_names()) names.emplace(name);
  for (const Language language : {Language::kChinese, Language::kEnglish}) {
    names.emplace(message_text_in(MessageId::kTroopListingFileName, language));
  }
  for (const FileKind& kind : file_kinds()) {
    names.emplace(kind.progress_name);
    if (!kind.id_file.empty()) names.emplace(kind.id_file);
  }
  return names;
}

// The files that this conversion writes, now that its files are loaded.
NameSet planned_files(const RunState& state) {
  NameSet names{"marvek_constant.py"};
  for (const FileKind* kind : state.converted) {
    names.insert(source_file_name(*kind, state.mode));
  }
  if (state.mode == RunMode::kReadable) {
    // Every ID file, of the converted kinds and empty for the others, and
    // the modules and list that every build imports or reads.
    for (const FileKind& kind : file_kinds()) {
      if (kind.ids != nullptr) names.emplace(kind.id_file);
    }
    names.insert({"module_constants.py", "module_variables.py",
                  "variables.txt"});
  }
  return names;
}

// Tells the failed lookups once each: in mode 3 those into a kind whose
// file was not found as that kind's references staying numbers, the others
// as print_repeated_reports tells them.
void print_lookup_reports(const RunState& state) {
  Reporter rest = state.reporter;
  rest.out_of_range.clear();
  for (const Reporter::Repeated& repeated : state.reporter.out_of_range) {
    const FileKind* missing = nullptr;
    for (const FileKind& kind : file_kinds()) {
      if (state.mode == RunMode::kReadable && kind.tag >= 0 &&
          !was_converted(state, kind) &&
          operand_kind(kind.tag)->name_prefix == repeated.prefix) {
        missing = &kind;
      }
    }
    if (missing != nullptr) {
      print(MessageId::kMissingKindReferences,
            {missing->input_file, repeated.count, repeated.prefix});
    } else {
      rest.out_of_range.push_back(repeated);
    }
  }
  print_repeated_reports(rest);
}

// Modes 0, 1 and 3. Returns whether every file was read and written.
bool convert_mod_folder(RunState& state) {
  open_output_folder(state.output, state.reporter);
  // The constants module has no progress line; only a failure is told.
  save(state, {"marvek_constant.py",
               constants_module_text(state.mode == RunMode::kReadable)});
  // Mode 3 names every file it does not find among the others.
  if (state.mode != RunMode::kReadable) check_variables_file(state.reporter);

  keep_large_blocks_apart();
  WorkerPool pool(worker_count(file_kinds().size()));
  const std::vector<size_t> worker_of = assign_workers(pool, state.mode);
  load_files(state, pool, worker_of);
  // The loaders' line buffers are free now; resolving allocates anew.
  return_free_memory();
  // The resolver reads the names, so they are in place before its first
  // pass; other modes never read them.
  if (state.mode == RunMode::kReadable) name_records(state, pool);
  add_store_names(state.store, &state.operand_names);
  if (state.mode == RunMode::kReadable) {
    mark_unreachable_names(&state.operand_names);
  }
  // Each tag's names are spelled apart; the largest lists set the pace.
  const std::span<const OperandKind> tags = operand_kinds();
  pool.run_in_order(
      tags.size(), [&](size_t i) { return i % pool.workers(); },
      [&](size_t i) {
        spell_names_of_tag(&state.operand_names,
                           static_cast<size_t>(tags[i].tag), state.mode);
      },
      [](size_t) {});

  const bool readable = state.mode == RunMode::kReadable;
  std::optional<BuildCounts> counts;
  if (readable) counts.emplace(make_build_counts(state));
  resolve_files(state, pool, worker_of, readable ? &*counts : nullptr);
  // Every file is read and resolved, so that no format error or oversized
  // block can stop the run any more: the folder keeps only what this run
  // writes.
  remove_earlier_files(state.output, state.reporter, tool_file_names(),
                       planned_files(state));
  if (readable) save(state, finish_build_lists(state, *counts));
  write_files(state);
  if (state.mode == RunMode::kReadable) {
    // Silent, as the constants module is.
    for (const OutputFile& file : module_glue(state)) save(state, file);
  }
  tell_notices(state.reporter);
  print_lookup_reports(state);
  tell_further_failures(state.output);

  if (state.files_not_converted > 0) {
    print(MessageId::kFilesNotConverted, {state.files_not_converted});
  }
  if (state.output.files_not_written > 0) {
    print(MessageId::kFilesNotWritten, {state.output.files_not_written});
  }
  if (state.files_not_converted > 0 || state.output.files_not_written > 0) {
    return false;
  }
  print_closing_lines(state);
  return true;
}

// Mode 2. Returns whether the new csv was written.
bool merge_mode(RunState& state) {
  const MergeResult merged = merge_conversation(state.reporter);
  open_output_folder(state.output, state.reporter);
  NameSet planned;
  for (const OutputFile& file : merged.files) planned.insert(file.name);
  remove_earlier_files(state.output, state.reporter, tool_file_names(),
                       planned);
  // The merge stops at the first file that it cannot write.
  for (const OutputFile& file : merged.files) {
    if (!save(state, file)) {
      print(MessageId::kFilesNotWritten, {1});
      return false;
    }
  }
  print_merge_counts(merged, state.reporter);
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
    while (!trimmed.empty() && is_c_space(trimmed.front()))
      trimmed.remove_prefix(1);
    while (!trimmed.empty() && is_c_space(trimmed.back()))
      trimmed.remove_suffix(1);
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

int run_mode(RunMode mode, std::string_view mod_folder) {
  reset_run_state();
  RunState& state = run_state();
  state.mode = mode;
  state.mod_folder = mod_folder;
  // The readable mode is for reading: a lookup that fails again and again
  // is told once, with its count.
  state.reporter.collapse_repeats = mode == RunMode::kReadable;
  bool completed;
  try {
    completed = mode == RunMode::kMerge ? merge_mode(state)
                                        : convert_mod_folder(state);
  } catch (const FatalError& error) {
    print_fatal_error(error);
    if (error.kind == FatalKind::kOpenFailure) wait_for_key_to_exit();
    return 1;
  }
  wait_for_key_to_exit();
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
  return run_mode(*mode, command_line.mod_folder);
}
