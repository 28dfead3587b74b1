// actions.txt -> reversed/module_animations.py
#include "converters/animations.h"

#include "converters/layout.h"

std::vector<AnimationRecord> load_animations(const LoadContext& /*context*/) {
  TextFile file = open_module_file("actions.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_animations(const std::vector<AnimationRecord>& /*records*/,
                                    const WriteContext& /*context*/) {
  return {"module_animations.py", {}};
}
