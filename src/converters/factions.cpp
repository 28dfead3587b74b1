// factions.txt -> reversed/module_factions.py
#include "converters/factions.h"

#include "converters/layout.h"

std::vector<FactionRecord> load_factions(const LoadContext& /*context*/) {
  TextFile file = open_module_file("factions.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_factions(const std::vector<FactionRecord>& /*records*/,
                                  const WriteContext& /*context*/) {
  return {"module_factions.py", {}};
}
