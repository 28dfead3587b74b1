// skins.txt -> reversed/module_skins.py
#include "converters/skins.h"

#include "converters/layout.h"

std::vector<SkinRecord> load_skins(const LoadContext& /*context*/) {
  TextFile file = open_module_file("skins.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_skins(const std::vector<SkinRecord>& /*records*/,
                               const WriteContext& /*context*/) {
  return {"module_skins.py", {}};
}
