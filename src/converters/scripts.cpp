// scripts.txt -> reversed/module_scripts.py
#include <string>
#include <string_view>
#include <vector>

#include "converters/converters.h"
#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"

std::vector<ScriptRecord> load_scripts(const LoadContext& /*context*/) {
  TextFile file = open_module_file("scripts.txt");
  read_header(file, true, "scriptsfile version 1");
  std::vector<ScriptRecord> scripts;
  std::string line;
  std::vector<std::string_view> tokens;
  // Each script is a name line (the name, then flags that are dropped) and
  // a block line.
  while (next_tokens(file, &line, &tokens)) {
    if (tokens.empty()) break;  // the rest of the file is not read
    ScriptRecord record;
    record.id = tokens[0];

    // A name without a block is dropped; tokens after the block on its line
    // are ignored.
    if (!next_tokens(file, &line, &tokens)) break;
    if (!take_block(tokens, &record.block)) {
      throw fatal_error(FatalKind::kMalformedLine, file.name,
                        file.line_number);
    }
    scripts.push_back(std::move(record));
  }
  return scripts;
}

void resolve_scripts(std::vector<ScriptRecord>& scripts,
                     const ResolveContext& context) {
  for (ScriptRecord& script : scripts) resolve_block(script.block, context);
}

namespace {

constexpr std::string_view kImportLines =
    "from header_common import *\n"
    "from header_operations import *\n"
    "from module_constants import *\n"
    "from module_constants import *\n"
    "from header_parties import *\n"
    "from header_skills import *\n"
    "from header_mission_templates import *\n"
    "from header_items import *\n"
    "from header_triggers import *\n"
    "from header_terrain_types import *\n"
    "from header_music import *\n"
    "from header_map_icons import *\n"
    "from ID_animations import *\n"
    "\n"
    "from marvek_constant import *\n"
    "\n"
    "\n";

constexpr std::string_view kBanner =
    "#**************************************************\n"
    "#*               New Script Begin                 *\n"
    "#**************************************************\n";

}  // namespace

OutputFile write_module_scripts(const std::vector<ScriptRecord>& scripts) {
  // The file is the largest of the mod: reserved up front, it does not
  // pass through a copy of twice its size as it grows.
  size_t estimate = kImportLines.size() + 16;
  for (const ScriptRecord& script : scripts) {
    estimate += kBanner.size() + 2 * script.id.size() + 12 +
                written_size_estimate(script.block);
  }
  std::string out;
  out.reserve(estimate);
  out.append(kImportLines);
  out.append("scripts = [\n");
  for (const ScriptRecord& script : scripts) {
    out.append(kBanner);
    out.append("  (");
    append_quoted(out, script.id);
    out.push_back(',');
    write_block(script.block, out);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_scripts.py", std::move(out)};
}
