#ifndef MSREVERSE_CONVERTERS_SCENES_H_
#define MSREVERSE_CONVERTERS_SCENES_H_

// scenes.txt -> module_scenes.py (mode 3).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "converters/contexts.h"

// A header line, a count line that starts with a blank, then four lines per
// scene:
//   "scn_ID SOURCE_ID FLAGS MESH BODY MINX MINY MAXX MAXY WATER TERRAIN "
//   "  N  P1  P2 ..."      the passages, scene numbers
//   "  N  T1 ..."          the chest troops, troop numbers
//   " OUTER " or " 0 "     the outer terrain, or 0 when there is none
// The id and the source id hold no blanks (the compiler turned them into
// "_"); the mesh, the body and the terrain code are raw texts, so the scene
// line is read from both ends. The source refers to passages and chest
// troops by name only: resolve_scenes turns the numbers into names.

struct SceneRecord {
  // The identifier rule of `source_id`: what ID_scenes.py and statement
  // references spell after "scn_". It is the compiled id unless another
  // compiler wrote the file (the loader then warns).
  std::string id;
  std::string source_id;  // the second field, as the source writes the id
  std::string flags;
  std::string mesh;
  std::string body;
  std::string min_x;  // the "%f" texts
  std::string min_y;
  std::string max_x;
  std::string max_y;
  std::string water_level;
  std::string terrain_code;
  std::vector<std::string> passages;      // numbers as read
  std::vector<std::string> chest_troops;  // numbers as read
  std::optional<std::string> outer_terrain;  // none when the file has "0"

  // Filled by resolve_scenes: the names that the source writes.
  std::vector<std::string> passage_names;
  std::vector<std::string> chest_troop_names;
};

// Reads scenes.txt from the current directory as the game reads it: the
// header, the count and exactly that many scenes. A scene whose four lines
// keep the layout above is read by it, as the compiler wrote it (an empty
// outer terrain is a line of two blanks), where the next scene begins after
// it; any other as tokens, its scene and outer terrain lines still by their
// layout where they fit, the outer terrain "0" none. Throws the file's
// format error at a token that is not what the scene needs there, and the
// cut-short error when the file ends inside a scene; tells once what
// follows the last counted scene. When a compiled id is not the identifier
// rule of its source id, warns once for the file and keeps the source id.
std::vector<SceneRecord> load_scenes(const LoadContext& context);

// Names the passages and chest troops of every scene as the compiler looks
// them up: a passage 0 is "", 100000 is "exit", any other the source id of
// that scene (exact, first match); a chest troop is the id of that troop
// among `troop_ids` (the ids of troops.txt without "trp_", exact, first
// match). A number that no name reaches is written as "" with a warning;
// a name that an earlier record has too is written with a warning that the
// rebuild points at that record.
void resolve_scenes(std::vector<SceneRecord>& scenes,
                    std::span<const std::string> troop_ids,
                    Reporter& reporter);

// The source `scenes = [...]` of resolved records, the flags by the names
// of header_scenes, which it imports. The source id keeps its "_": the
// passages name the scene by it, and the ID constants follow it.
OutputFile write_module_scenes(const std::vector<SceneRecord>& scenes,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SCENES_H_
