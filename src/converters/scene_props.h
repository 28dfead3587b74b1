#ifndef MSREVERSE_CONVERTERS_SCENE_PROPS_H_
#define MSREVERSE_CONVERTERS_SCENE_PROPS_H_

// scene_props.txt -> module_scene_props.py (mode 3).

#include <string>
#include <string_view>
#include <vector>

#include "converters/triggers.h"

// A header and a count, then per prop the line
// "spr_ID FLAGS HIT_POINTS MESH PHYSICS_OBJECT TRIGGER_COUNT", the trigger
// lines of its simple trigger list, the empty line that ends the list and
// one more. The file is read as the game reads it, as tokens, except for a
// prop line that keeps the compiler's layout: its id, mesh and physics
// object are raw and may hold blanks, so the id ends at the first two
// numbers after it, the physics object is the field before the count, and
// the mesh is what lies between (a mesh name that ends in a blank shows as
// a doubled blank). Any such reading compiles to the same line.

struct ScenePropRecord {
  std::string id;  // raw, without "spr_"
  std::string flags;
  std::string mesh;
  std::string physics_object;
  std::vector<SimpleTrigger> triggers;
};

// The hit points that the compiler derives from `flags`, a decimal text of
// any size: bits 20 to 27 of the value in two's complement, as
// (flags >> 20) & 0xff gives them.
int hit_points_of_flags(std::string_view flags);

// Reads exactly the props that the file's count announces (what follows is
// told and not read); throws the file's format error at the first token
// that the prop does not take, and the cut-short error when the file ends
// inside a prop. A hit points field that the flags do not give is
// reported, naming the prop; the source keeps the flags, so the field
// comes back as the flags give it.
std::vector<ScenePropRecord> load_scene_props(const LoadContext& context);
void resolve_scene_props(std::vector<ScenePropRecord>& props,
                         const ResolveContext& context);

// The source: `scene_props = [...]` of (id, flags, mesh, physics object,
// triggers) tuples, the flags by the names and helpers of
// header_scene_props (spr_hit_points(x), spr_use_time(x)); it imports that
// header, whose helper the compiler's step calls too.
OutputFile write_module_scene_props(const std::vector<ScenePropRecord>& props,
                                    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SCENE_PROPS_H_
