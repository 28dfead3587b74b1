// scene_props.txt -> reversed/module_scene_props.py
#include "converters/scene_props.h"

#include "converters/layout.h"

std::vector<ScenePropRecord> load_scene_props(const LoadContext& /*context*/) {
  TextFile file = open_module_file("scene_props.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

void resolve_scene_props(std::vector<ScenePropRecord>& /*records*/,
                          const ResolveContext& /*context*/) {}

OutputFile write_module_scene_props(const std::vector<ScenePropRecord>& /*records*/,
                                     const WriteContext& /*context*/) {
  return {"module_scene_props.py", {}};
}
