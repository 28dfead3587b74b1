#ifndef MSREVERSE_CONVERTERS_SCENES_H_
#define MSREVERSE_CONVERTERS_SCENES_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// scenes.txt -> module_scenes.py (mode 3). Not converted yet: the loader refuses the
// file.

struct SceneRecord {
  std::string id;
};

std::vector<SceneRecord> load_scenes(const LoadContext& context);
OutputFile write_module_scenes(const std::vector<SceneRecord>& records,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SCENES_H_
