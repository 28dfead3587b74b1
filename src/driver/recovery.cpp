#include "driver/recovery.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/input.h"
#include "base/reporter.h"
#include "base/text.h"
#include "converters/build_lists.h"
#include "converters/layout.h"
#include "tables/readable_names.h"
#include "tables/tables.h"

bool was_converted(const RunState& state, const FileKind& kind) {
  return std::find(state.converted.begin(), state.converted.end(), &kind) !=
         state.converted.end();
}

void name_records(RunState& state) {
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
  for (const FileKind* kind : state.converted) {
    if (kind->ids == nullptr || kind->tag < 0) continue;
    std::vector<std::string> ids = kind->ids(state.store);
    const OperandKind& operand = *operand_kind(kind->tag);
    // The references into the tables of the statement files are named from
    // the store in every mode.
    if (operand.name_use == NameUse::kReadable) {
      std::vector<std::string>& names = state.converted_names[operand.tag];
      names.clear();
      for (const std::string& id : ids) names.push_back(escape_quotes(id));
      state.operand_names.by_tag[operand.tag].assign(names.begin(),
                                                     names.end());
    }
    state.module_ids.by_tag[operand.tag] =
        id_constants(kind->id_prefix, std::move(ids), kind->id_spelling);
  }
}

BuildCounts make_build_counts(RunState& state) {
  TextFile variables;
  if (read_text_file("variables.txt", &variables)) {
    state.globals = read_globals(variables);
  }
  return BuildCounts(state.globals.size(),
                     state.operand_names.by_tag[22].size());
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
  if (!quick_strings_in_first_use_order(counts)) {
    report(state.reporter, MessageId::kQuickStringsRenumbered);
  }
  if (counts.locals_renumbered) {
    report(state.reporter, MessageId::kLocalsRenumbered);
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
