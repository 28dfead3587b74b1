// map_icons.txt -> reversed/module_map_icons.py
#include "converters/map_icons.h"

#include "converters/layout.h"

std::vector<MapIconRecord> load_map_icons(const LoadContext& /*context*/) {
  TextFile file = open_module_file("map_icons.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

void resolve_map_icons(std::vector<MapIconRecord>& /*records*/,
                        const ResolveContext& /*context*/) {}

OutputFile write_module_map_icons(const std::vector<MapIconRecord>& /*records*/,
                                   const WriteContext& /*context*/) {
  return {"module_map_icons.py", {}};
}
