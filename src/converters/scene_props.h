#ifndef MSREVERSE_CONVERTERS_SCENE_PROPS_H_
#define MSREVERSE_CONVERTERS_SCENE_PROPS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// scene_props.txt -> module_scene_props.py (mode 3). Not converted yet: the loader refuses the
// file.

struct ScenePropRecord {
  std::string id;
};

std::vector<ScenePropRecord> load_scene_props(const LoadContext& context);
void resolve_scene_props(std::vector<ScenePropRecord>& records,
                          const ResolveContext& context);
OutputFile write_module_scene_props(const std::vector<ScenePropRecord>& records,
                                     const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SCENE_PROPS_H_
