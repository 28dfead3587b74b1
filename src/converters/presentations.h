#ifndef MSREVERSE_CONVERTERS_PRESENTATIONS_H_
#define MSREVERSE_CONVERTERS_PRESENTATIONS_H_

// presentations.txt -> module_presentations.py (mode 3).

#include <string>
#include <vector>

#include "converters/triggers.h"

// A header and a count, then per presentation the line
// "prsnt_ID FLAGS MESH TRIGGER_COUNT", the trigger lines of its simple
// trigger list, the empty line that ends the list and one more. The file is
// read as the game reads it, as tokens, except for a presentation line that
// keeps the compiler's layout: its id is raw and may hold blanks, so that
// line is read from its right end.

struct PresentationRecord {
  std::string id;  // raw, without "prsnt_"
  std::string flags;
  std::string background_mesh;  // a mesh number, as compiled
  std::vector<SimpleTrigger> triggers;
};

// Reads exactly the presentations that the file's count announces (what
// follows is told and not read); throws the file's format error at the
// first token that the presentation does not take, and the cut-short error
// when the file ends inside a presentation.
std::vector<PresentationRecord> load_presentations(const LoadContext& context);
void resolve_presentations(std::vector<PresentationRecord>& presentations,
                           const ResolveContext& context);

// The source: `presentations = [...]` of (id, flags, mesh, triggers)
// tuples. The flags are spelled by the names of header_presentations, which
// the module imports. The mesh is the ID constant of the mesh that it
// names, when `context` has one, else the number; the module imports
// ID_meshes either way, as the compiler's own step does.
OutputFile write_module_presentations(
    const std::vector<PresentationRecord>& presentations,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PRESENTATIONS_H_
