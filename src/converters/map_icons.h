#ifndef MSREVERSE_CONVERTERS_MAP_ICONS_H_
#define MSREVERSE_CONVERTERS_MAP_ICONS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// map_icons.txt -> module_map_icons.py (mode 3). Not converted yet: the loader refuses the
// file.

struct MapIconRecord {
  std::string id;
};

std::vector<MapIconRecord> load_map_icons(const LoadContext& context);
void resolve_map_icons(std::vector<MapIconRecord>& records,
                        const ResolveContext& context);
OutputFile write_module_map_icons(const std::vector<MapIconRecord>& records,
                                   const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MAP_ICONS_H_
