// scripts.txt -> reversed/module_scripts.py
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/scripts.h"
#include "converters/counted_records.h"
#include "converters/source_imports.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "base/tokens.h"

namespace {

// A script as the compiler writes it: "%s %d\n" (its name and its flags, which
// the source does not keep) and its statement block.
ScriptRecord read_script(TokenReader& reader) {
  ScriptRecord script;
  script.id = escape_quotes(read_token(reader));
  read_integer(reader);
  read_block(reader, &script.block);
  return script;
}

}  // namespace

std::vector<ScriptRecord> load_scripts(const LoadContext& context) {
  return load_counted_records<ScriptRecord>(
      {.name = "scripts.txt",
       .header = "scriptsfile version 1",
       .any_header_line = true},
      *context.reporter, read_script);
}

void resolve_scripts(std::vector<ScriptRecord>& scripts,
                     const ResolveContext& context) {
  for (ScriptRecord& script : scripts) resolve_block(script.block, context);
}

namespace {

// The listing of modes 0 and 1 imports the module constants twice, as the
// scripts' source always has; mode 3 imports each module once.
constexpr std::string_view kImportedModules[] = {
    "header_common", "header_operations", kModuleConstants, kModuleConstants,
    "header_parties", "header_skills", "header_mission_templates",
    "header_items", "header_triggers", "header_terrain_types", "header_music",
    "header_map_icons", "ID_animations"};
constexpr std::string_view kModulesOnce[] = {
    "header_common", "header_operations", kModuleConstants,
    "header_parties", "header_skills", "header_mission_templates",
    "header_items", "header_triggers", "header_terrain_types", "header_music",
    "header_map_icons", "ID_animations"};

constexpr std::string_view kBanner =
    "#**************************************************\n"
    "#*               New Script Begin                 *\n"
    "#**************************************************\n";

}  // namespace

OutputFile write_module_scripts(const std::vector<ScriptRecord>& scripts,
                                const WriteContext& context) {
  const bool plain = context.mode == RunMode::kReadable;
  const std::string_view banner = plain ? std::string_view() : kBanner;
  const std::string_view opening = plain ? "    (" : "  (";
  const BlockLayout layout = plain ? plain_block(2) : BlockLayout();
  std::string out;
  append_imports(out,
                 plain ? std::span<const std::string_view>(kModulesOnce)
                       : std::span<const std::string_view>(kImportedModules),
                 ImportsEnd::kToolConstants, "scripts = [\n", context.headers);
  // The file is the largest of the mod: reserved up front, it does not
  // pass through a copy of twice its size as it grows.
  size_t estimate = out.size() + 4;
  for (const ScriptRecord& script : scripts) {
    estimate += banner.size() + 1 + 2 * script.id.size() + 14 +
                written_size(script.block, layout);
  }
  out.reserve(estimate);
  for (const ScriptRecord& script : scripts) {
    if (plain && &script != &scripts.front()) out.push_back('\n');
    out.append(banner);
    out.append(opening);
    append_quoted(out, script.id);
    out.push_back(',');
    write_block(script.block, out, layout);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_scripts.py", std::move(out)};
}
