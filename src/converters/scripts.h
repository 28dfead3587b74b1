#ifndef MSREVERSE_CONVERTERS_SCRIPTS_H_
#define MSREVERSE_CONVERTERS_SCRIPTS_H_

// scripts.txt -> module_scripts.py, each script a name and a block.

#include <string>
#include <vector>

#include "converters/contexts.h"
#include "statements/statements.h"

struct ScriptRecord {
  std::string id;  // the script's name token
  StatementBlock block;
};

std::vector<ScriptRecord> load_scripts(const LoadContext& context);
void resolve_scripts(std::vector<ScriptRecord>& scripts,
                     const ResolveContext& context);
// Modes 0 and 1 lay the scripts out as their listing always has (a banner
// over each script, tabs in the blocks); mode 3 in the plain layout, four
// blanks a level and a blank line between scripts.
OutputFile write_module_scripts(const std::vector<ScriptRecord>& scripts,
                                const WriteContext& context = {});

#endif  // MSREVERSE_CONVERTERS_SCRIPTS_H_
