#ifndef MSREVERSE_CONVERTERS_MUSIC_H_
#define MSREVERSE_CONVERTERS_MUSIC_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// music.txt -> module_music.py (mode 3). Not converted yet: the loader refuses the
// file.

struct TrackRecord {
  std::string id;
};

std::vector<TrackRecord> load_music(const LoadContext& context);
OutputFile write_module_music(const std::vector<TrackRecord>& records,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MUSIC_H_
