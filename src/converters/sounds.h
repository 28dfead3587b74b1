#ifndef MSREVERSE_CONVERTERS_SOUNDS_H_
#define MSREVERSE_CONVERTERS_SOUNDS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// sounds.txt -> module_sounds.py (mode 3). Not converted yet: the loader refuses the
// file.

struct SoundRecord {
  std::string id;
};

std::vector<SoundRecord> load_sounds(const LoadContext& context);
OutputFile write_module_sounds(const std::vector<SoundRecord>& records,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SOUNDS_H_
