// scenes.txt -> reversed/module_scenes.py
#include "converters/scenes.h"

#include "converters/layout.h"

std::vector<SceneRecord> load_scenes(const LoadContext& /*context*/) {
  TextFile file = open_module_file("scenes.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_scenes(const std::vector<SceneRecord>& /*records*/,
                                const WriteContext& /*context*/) {
  return {"module_scenes.py", {}};
}
