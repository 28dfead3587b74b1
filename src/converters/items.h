#ifndef MSREVERSE_CONVERTERS_ITEMS_H_
#define MSREVERSE_CONVERTERS_ITEMS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// item_kinds1.txt -> module_items.py (mode 3). Not converted yet: the loader refuses the
// file.

struct ItemRecord {
  std::string id;
};

std::vector<ItemRecord> load_items(const LoadContext& context);
void resolve_items(std::vector<ItemRecord>& records,
                    const ResolveContext& context);
OutputFile write_module_items(const std::vector<ItemRecord>& records,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_ITEMS_H_
