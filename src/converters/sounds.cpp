// sounds.txt -> reversed/module_sounds.py
#include "converters/sounds.h"

#include "converters/layout.h"

std::vector<SoundRecord> load_sounds(const LoadContext& /*context*/) {
  TextFile file = open_module_file("sounds.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_sounds(const std::vector<SoundRecord>& /*records*/,
                                const WriteContext& /*context*/) {
  return {"module_sounds.py", {}};
}
