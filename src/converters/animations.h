#ifndef MSREVERSE_CONVERTERS_ANIMATIONS_H_
#define MSREVERSE_CONVERTERS_ANIMATIONS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// actions.txt -> module_animations.py (mode 3). Not converted yet: the loader refuses the
// file.

struct AnimationRecord {
  std::string id;
};

std::vector<AnimationRecord> load_animations(const LoadContext& context);
OutputFile write_module_animations(const std::vector<AnimationRecord>& records,
                                    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_ANIMATIONS_H_
