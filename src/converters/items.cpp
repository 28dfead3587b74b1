// item_kinds1.txt -> reversed/module_items.py
#include "converters/items.h"

#include "converters/layout.h"

std::vector<ItemRecord> load_items(const LoadContext& /*context*/) {
  TextFile file = open_module_file("item_kinds1.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

void resolve_items(std::vector<ItemRecord>& /*records*/,
                    const ResolveContext& /*context*/) {}

OutputFile write_module_items(const std::vector<ItemRecord>& /*records*/,
                               const WriteContext& /*context*/) {
  return {"module_items.py", {}};
}
