// What mode 3 adds to a conversion to make the sources a complete module.
#include "driver/recovery.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/input.h"
#include "base/reporter.h"
#include "base/text.h"
#include "converters/build_lists.h"
#include "converters/layout.h"
#include "driver/parallel.h"
#include "tables/readable_names.h"
#include "tables/tables.h"

bool was_converted(const RunState& state, const FileKind& kind) {
  return std::find(state.converted.begin(), state.converted.end(), &kind) !=
         state.converted.end();
}

namespace {

// The skins' voices name sounds by "snd_" and the id, a text that the game
// looks up: they follow the sounds' new ids.
void rename_voices(ModuleStore& store, const std::vector<std::string>& ids,
                   const std::vector<std::string>& named) {
  std::unordered_map<std::string, std::string> renamed;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (named[i] != ids[i]) renamed.emplace("snd_" + ids[i], "snd_" + named[i]);
  }
  for (SkinRecord& skin : store.skins) {
    for (SkinVoice& voice : skin.voices) {
      auto found = renamed.find(voice.sound);
      if (found != renamed.end()) voice.sound = found->second;
    }
  }
}

// The kinds of this run whose records have ids.
std::vector<const FileKind*> kinds_with_ids(const RunState& state) {
  std::vector<const FileKind*> kinds;
  for (const FileKind* kind : state.converted) {
    if (kind->ids != nullptr) kinds.push_back(kind);
  }
  return kinds;
}

// Where the records of one kind were renamed: the ids as read, as renamed
// (the same where renamed counts none), how many and the first.
struct Renaming {
  std::vector<std::string> ids;
  std::vector<std::string> named;
  size_t renamed = 0;
  size_t first = 0;
};

// Gives every record of `kind` whose id the build's ID file could not
// hold as a Python name (the file would not import, and every later step
// of the build would stop) an id that it can. Changes the kind's own
// records only.
Renaming rename_kind(ModuleStore& store, const FileKind& kind) {
  Renaming renaming;
  if (kind.set_id == nullptr) return renaming;
  renaming.ids = kind.ids(store);
  renaming.named =
      ids_as_python_names(kind.id_prefix, renaming.ids, kind.id_spelling);
  for (size_t i = 0; i < renaming.ids.size(); ++i) {
    if (renaming.named[i] == renaming.ids[i]) continue;
    if (renaming.renamed++ == 0) renaming.first = i;
    kind.set_id(store, i, renaming.named[i]);
  }
  return renaming;
}

// Renames, kind by kind on the pool, before anything names the records;
// told once per file, in the table's order.
void rename_ids_that_are_no_python_names(RunState& state, WorkerPool& pool) {
  const std::vector<const FileKind*> kinds = kinds_with_ids(state);
  std::vector<Renaming> renamings(kinds.size());
  pool.run_in_order(
      kinds.size(), [&](size_t i) { return i % pool.workers(); },
      [&](size_t i) { renamings[i] = rename_kind(state.store, *kinds[i]); },
      [&](size_t i) {
        const Renaming& renaming = renamings[i];
        if (renaming.renamed == 0) return;
        const size_t first = renaming.first;
        report(state.reporter, MessageId::kIdsNotPythonNames,
               {kinds[i]->input_file, renaming.renamed,
                MessageArg::input(renaming.ids[first]),
                renaming.named[first]});
      });
  // The voices are the skins' records: renamed once no worker is busy.
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (renamings[i].renamed > 0 && kinds[i]->input_file == "sounds.txt") {
      rename_voices(state.store, renamings[i].ids, renamings[i].named);
    }
  }
}

// Tells the blocks of one case of locals, naming the first.
void tell_blocks(RunState& state, MessageId id,
                 const BuildCounts::BlockTally& tally) {
  if (tally.blocks == 0) return;
  const std::string place = block_place(state.store, tally.first_block);
  report(state.reporter, id, {tally.blocks, MessageArg::input(place)});
}

}  // namespace

void name_records(RunState& state, WorkerPool& pool) {
  rename_ids_that_are_no_python_names(state, pool);
  std::vector<std::string_view> told;
  for (const FileKind& kind : file_kinds()) {
    if (!kind.errors_end_run) told.push_back(kind.input_file);
  }
  state.readable_names = load_readable_names(state.reporter, told);
  for (const OperandKind& kind : operand_kinds()) {
    for (const std::string& name : state.readable_names.by_tag[kind.tag]) {
      state.operand_names.by_tag[kind.tag].push_back(name);
    }
  }
  // Each kind fills the lists of its own tag, so the kinds are named on the
  // pool at once.
  std::vector<const FileKind*> kinds;
  for (const FileKind* kind : kinds_with_ids(state)) {
    if (kind->tag >= 0) kinds.push_back(kind);
  }
  pool.run_in_order(
      kinds.size(), [&](size_t i) { return i % pool.workers(); },
      [&](size_t i) {
        const FileKind& kind = *kinds[i];
        std::vector<std::string> ids = kind.ids(state.store);
        const OperandKind& operand = *operand_kind(kind.tag);
        // The references into the tables of the statement files are named
        // from the store in every mode.
        if (operand.name_use == NameUse::kReadable) {
          std::vector<std::string>& names = state.converted_names[operand.tag];
          names.clear();
          names.reserve(ids.size());
          for (const std::string& id : ids) names.push_back(escape_quotes(id));
          state.operand_names.by_tag[operand.tag].assign(names.begin(),
                                                         names.end());
        }
        state.module_ids.by_tag[operand.tag] =
            id_constants(kind.id_prefix, std::move(ids), kind.id_spelling);
      },
      [](size_t) {});
}

BuildCounts make_build_counts(RunState& state) {
  TextFile variables;
  if (read_text_file("variables.txt", &variables)) {
    state.globals = read_globals(variables);
  }
  return BuildCounts(state.globals.size(),
                     state.operand_names.by_tag[kQuickStringTag].size());
}

OutputFile finish_build_lists(RunState& state, const BuildCounts& counts) {
  TextFile uses_file;
  std::optional<std::vector<int64_t>> uses;
  const bool uses_found = read_text_file("variable_uses.txt", &uses_file);
  if (uses_found) uses = read_global_uses(uses_file);
  std::optional<std::vector<std::string>> initial =
      infer_initial_globals(state.globals, uses, counts);
  if (!initial) {
    // Every global keeps its number; only the counts may differ.
    initial.emplace();
    for (const std::string& name : state.globals) {
      if (name.starts_with('$')) break;
      initial->push_back(name);
    }
    if (!state.globals.empty()) {
      report(state.reporter, uses_found ? MessageId::kGlobalUsesMayDiffer
                                        : MessageId::kGlobalUsesMissing);
    }
  }
  // Repeated texts renumber the quick strings after them; that notice
  // says so.
  if (counts.repeated_quick_strings > 0) {
    report(state.reporter, MessageId::kQuickStringsRepeated,
           {counts.repeated_quick_strings});
  } else if (!quick_strings_in_first_use_order(counts)) {
    report(state.reporter, MessageId::kQuickStringsRenumbered);
  }
  tell_blocks(state, MessageId::kLocalsUnassigned, counts.locals_unassigned);
  tell_blocks(state, MessageId::kLocalsRenumbered, counts.locals_out_of_order);
  if (counts.untagged_script_calls > 0) {
    report(state.reporter, MessageId::kScriptCallsUntagged,
           {counts.untagged_script_calls});
  }
  std::string list;
  for (const std::string& name : *initial) list.append(name).push_back('\n');
  return {"variables.txt", std::move(list), /*python_source=*/false};
}

std::vector<OutputFile> module_glue(const RunState& state) {
  std::vector<OutputFile> files;
  // The sources and the build import every ID file from its first step on.
  for (const FileKind& kind : file_kinds()) {
    if (kind.ids != nullptr && !was_converted(state, kind)) {
      files.push_back({std::string(kind.id_file), {}});
    }
  }
  files.push_back(
      {"module_constants.py", module_constants_text(state.extra_registers)});
  files.push_back({"module_variables.py", "reserved_variables = []\n"});
  return files;
}
