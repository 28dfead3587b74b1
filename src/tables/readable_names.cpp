#include "tables/readable_names.h"

#include <string_view>
#include <vector>

#include "base/console.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "tables/tables.h"

namespace {

// How a names file gives its entries.
enum class NamesRule {
  kVariables,     // one name per line
  kQuickStrings,  // "qstr_ID TEXT" lines after the count line
  kObjects,       // the record lines of a compiled object file
};

struct NamesFile {
  int tag;
  const char* file_name;
  NamesRule rule;
  // For kObjects: where the identifier stands on a record line, and the
  // prefix that marks it. Factions put a number in front of the identifier
  // in some versions of the file, so their identifier may also be token 1.
  size_t token_position;
  bool or_next_token;
  std::string_view compiled_prefix;
  std::string_view source_prefix;  // what the written name starts with
};

// In the order in which the files are read (and their notices printed).
constexpr NamesFile kNamesFiles[] = {
    {2, "variables.txt", NamesRule::kVariables, 0, false, "", "$"},
    {22, "quick_strings.txt", NamesRule::kQuickStrings, 0, false, "", "@"},
    {4, "item_kinds1.txt", NamesRule::kObjects, 0, false, "itm_", "itm_"},
    {6, "factions.txt", NamesRule::kObjects, 0, true, "fac_", "fac_"},
    {7, "quests.txt", NamesRule::kObjects, 0, false, "qst_", "qst_"},
    {8, "party_templates.txt", NamesRule::kObjects, 0, false, "pt_", "pt_"},
    {9, "parties.txt", NamesRule::kObjects, 3, false, "p_", "p_"},
    {10, "scenes.txt", NamesRule::kObjects, 0, false, "scn_", "scn_"},
    {14, "particle_systems.txt", NamesRule::kObjects, 0, false, "psys_",
     "psys_"},
    {15, "scene_props.txt", NamesRule::kObjects, 0, false, "spr_", "spr_"},
    {16, "sounds.txt", NamesRule::kObjects, 0, false, "snd_", "snd_"},
    {19, "skills.txt", NamesRule::kObjects, 0, false, "skl_", "skl_"},
    {20, "meshes.txt", NamesRule::kObjects, 0, false, "mesh_", "mesh_"},
    {21, "presentations.txt", NamesRule::kObjects, 0, false, "prsnt_",
     "prsnt_"},
    {24, "tableau_materials.txt", NamesRule::kObjects, 0, false, "tab_",
     "tableau_"},
};

const NamesFile* names_file_of(int tag) {
  for (const NamesFile& file : kNamesFiles) {
    if (file.tag == tag) return &file;
  }
  return nullptr;
}

// Token `position` of `line` split at " " (empty pieces dropped), or an
// empty view when the line has fewer tokens. Record lines of the object
// files are long runs of numbers, so they are walked, not split.
std::string_view token_at(std::string_view line, size_t position) {
  size_t start = 0;
  for (size_t index = 0;; ++index) {
    start = line.find_first_not_of(' ', start);
    if (start == std::string_view::npos) return {};
    size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (index == position) return line.substr(start, end - start);
    start = end;
  }
}

// Whether `line` is a record line of the object file; if so, stores its name
// (possibly empty: it still takes its position) in `name`.
bool object_name(const NamesFile& file, std::string_view line,
                 std::string_view* name) {
  std::string_view token = token_at(line, file.token_position);
  if (!token.starts_with(file.compiled_prefix) && file.or_next_token) {
    token = token_at(line, file.token_position + 1);
  }
  if (!token.starts_with(file.compiled_prefix)) return false;
  *name = token.substr(file.compiled_prefix.size());
  return true;
}

void read_names(const NamesFile& names_file, TextFile& file,
                std::vector<std::string>* names) {
  std::string line;
  std::vector<std::string> tokens;
  if (names_file.rule != NamesRule::kVariables) next_line(file, &line);
  while (next_line(file, &line)) {
    switch (names_file.rule) {
      case NamesRule::kVariables:
        normalize_line(line);
        if (!line.empty()) names->push_back(line);
        break;
      case NamesRule::kQuickStrings:
        // Lines of another shape take no position, as in the Module
        // System's own reading of this file.
        normalize_line(line);
        split_line(line, " ", &tokens);
        if (tokens.size() == 2) names->push_back(std::move(tokens[1]));
        break;
      case NamesRule::kObjects: {
        std::string_view name;
        if (!object_name(names_file, line, &name)) break;
        std::string escaped(name);
        names->push_back(std::move(normalize_line(escaped)));
        break;
      }
    }
  }
}

}  // namespace

void load_readable_names() {
  ReadableNames& readable = run_state().readable_names;
  readable = ReadableNames();
  for (const NamesFile& names_file : kNamesFiles) {
    TextFile file;
    if (!read_text_file(names_file.file_name, &file)) {
      std::string notice("注意：未找到");
      notice.append(names_file.file_name).append("，这一类引用保持数字形式\n");
      print(notice);
      continue;
    }
    read_names(names_file, file, &readable.by_tag[names_file.tag]);
  }
}

bool append_readable_name(std::string& out, int tag, int64_t value) {
  const NamesFile* names_file = names_file_of(tag);
  if (names_file == nullptr || value < 0) return false;
  const std::vector<std::string>& names =
      run_state().readable_names.by_tag[tag];
  if (static_cast<uint64_t>(value) >= names.size()) return false;
  append_quoted(out, names_file->source_prefix, names[value]);
  return true;
}
