// music.txt -> reversed/module_music.py
#include "converters/music.h"

#include "converters/layout.h"

std::vector<TrackRecord> load_music(const LoadContext& /*context*/) {
  TextFile file = open_module_file("music.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_music(const std::vector<TrackRecord>& /*records*/,
                               const WriteContext& /*context*/) {
  return {"module_music.py", {}};
}
